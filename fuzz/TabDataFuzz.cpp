// Feeds arbitrary bytes to a tab strip's resource as the values that follow its
// "Tabs.Strings" name: the entry texts, then usually "Tabs.Objects" and its
// records. Reading ends with the tabs or EReadError (and then the strip keeps
// the tabs it had); tabs that were read write bytes that read back to the same.
#include "controls/tabs/QNTabs.h"
#include "platform/classes/ClassInfo.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<Byte> TabStripBytes(TQNTabSetExt& strip)
{
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(strip);
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

void ReadTabStrip(TQNTabSetExt& strip, const void* bytes, std::size_t size)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes, static_cast<Integer>(size));
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&strip);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return 0;
    static const bool started = [] {
        InitializeQNTabsUnit();
        return true;
    }();
    (void)started;
    const char head[] = "TPF0\x0CTQNTabSetExt\x01S\x0CTabs.Strings";
    std::vector<Byte> resource(head, head + sizeof head - 1);
    resource.insert(resource.end(), data, data + size);
    TQNTabSetExt strip(nullptr);
    strip.GetTabs()->Add(u"stara");
    try {
        ReadTabStrip(strip, resource.data(), resource.size());
    } catch (const Exception&) {
        return 0;
    }
    const std::vector<Byte> written = TabStripBytes(strip);
    TQNTabSetExt copy(nullptr);
    ReadTabStrip(copy, written.data(), written.size());
    if (TabStripBytes(copy) != written) std::abort();
    return 0;
}

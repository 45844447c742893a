// Feeds arbitrary bytes to the reader of a lookup list's "Items.Items" as the
// values of its list. Reading ends with the items, EReadError, or EClassNotFound
// for bytes past the list that name a child of no known class; a list that was
// read writes items that read back alike.
#include "platform/classes/ClassInfo.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A resource of a lookup list L whose Items.Items list holds Values.
void WriteResource(TMemoryStream& stream, const std::uint8_t* values, std::size_t size)
{
    const char head[] = "TPF0\x07TLookUp\x01L\x0BItems.Items\x01";
    stream.WriteBuffer(head, static_cast<Integer>(sizeof head - 1));
    stream.WriteBuffer(values, static_cast<Integer>(size));
    const Byte tail[] = { 0x00, 0x00, 0x00 };
    stream.WriteBuffer(tail, sizeof tail);
    stream.SetPosition(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return 0;
    static const bool started = [] {
        InitializeLookUpUnit();
        return true;
    }();
    (void)started;
    TMemoryStream resource;
    WriteResource(resource, data, size);
    TLookUp lookUp(nullptr);
    try {
        TReader(resource).ReadRootComponent(&lookUp);
    } catch (const EReadError&) {
        return 0;
    } catch (const EClassNotFound&) {
        return 0;
    }
    TMemoryStream written;
    TWriter(written).WriteDescendent(lookUp);
    written.SetPosition(0);
    TLookUp copy(nullptr);
    TReader(written).ReadRootComponent(&copy);
    if (copy.GetCount() != lookUp.GetCount()) std::abort();
    for (Integer i = 0; i < copy.GetCount(); ++i)
        if (copy.GetItem(i)->GetCaption() != lookUp.GetItem(i)->GetCaption() ||
            copy.GetItem(i)->GetId() != lookUp.GetItem(i)->GetId())
            std::abort();
    return 0;
}

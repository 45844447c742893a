// Feeds arbitrary bytes, as a file with the framework header, to the object stream
// reading from memory: a collection of lines items is expected inside. Whatever the
// bytes, reading ends with an object or a framework error, never a crash or a leak.
#include "fuzz/FuzzInputFile.h"
#include "objects/ClassRegistry.h"
#include "objects/FileHeader.h"
#include "objects/MemoryHeadroom.h"
#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A lines item with a caption and a number, as in the seed files.
class TFuzzLine : public TLinesItem {
    KELVO_STREAMABLE(TFuzzLine, TLinesItem)
    static Integer RegCode() { return 9101; }

    void Load(TObjectStream& reader) override
    {
        inherited::Load(reader);
        reader.ReadString(Caption);
        reader.ReadInteger(Number);
    }
    void Store(TObjectStream& writer) override
    {
        writer.WriteString(Caption);
        writer.WriteInteger(Number);
    }
    void LoadShort(TObjectStream& reader) override { Load(reader); }

    String Caption;
    Integer Number { 0 };
};
KELVO_DEFINE_STREAMABLE(TFuzzLine, TLinesItem)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        InitializeClassRegistryUnit();
        RegisterCollectionClasses();
        RegisterStreamable(TFuzzLine::StreamableClass());
        LoadFilesIntoMemory = true;
        return true;
    }();
    (void)registered;
    static const std::filesystem::path path = FuzzInputPath("kelvo-objectstream-fuzz");
    if (!WriteFuzzInput(path, data, size))
        return 0;

    TFileVerInfo verInfo(true, u"TESTCOLL1.00", u"", u"", u"", u"", 0);
    try {
        Byte flag = 0;
        auto stream = TObjectStream::CreateWithHeader(0, path.u16string(), &verInfo, 0, flag, true, false);
        auto object = stream->Get();
        if (auto* collection = As<TObjectCollection>(object.get())) {
            // What was read must answer the collection's own walks.
            collection->GetLineCount();
            collection->IsEmpty();
        }
    } catch (const Exception&) {
        // A damaged file is refused with a framework error: that is the expected way out.
    }
    return 0;
}

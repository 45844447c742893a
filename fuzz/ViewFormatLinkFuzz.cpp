// Feeds arbitrary bytes, as an object-stream file, to the view formats: the
// first byte picks a link tree over a record and its field, whose stored form is
// each link's identity and its target's own form, or a view-format object read
// by its registration code. Reading ends with the formats or a framework error,
// never a crash or a leak; a format that was read stores itself again.
#include "fuzz/FuzzInputFile.h"
#include "objects/ClassRegistry.h"
#include "objects/ObjectStream.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "records/viewformats/CustomItemViewFormat.h"
#include "records/viewformats/ViewFormatObjectLink.h"
#include "records/viewformats/ViewFormat.h"
#include "tools/messages/Messages.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// A record with one field, both with view formats, and a link to each.
struct TFuzzedFormats {
    TFuzzedFormats()
    {
        Form->SetName(u"F_Fuzz");
        Record->SetName(u"Rec");
        Field->SetName(u"Pole");
        Field->SetRecord(Record);
        Record->SetHasViewFormat(true);
        Field->SetHasViewFormat(true);
        RecordLink.SetTarget(Record->GetViewFormat());
        auto* fieldLink = new TViewFormatObjectLink();
        fieldLink->SetTarget(Field->GetViewFormat());
        fieldLink->SetParent(&RecordLink);
    }

    std::unique_ptr<TComponent> Form { std::make_unique<TComponent>(nullptr) };
    TQNDBRecord* Record { new TQNDBRecord(Form.get()) };
    TDataStringField* Field { new TDataStringField(Form.get()) };
    TViewFormatObjectLink RecordLink;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 65536) return 0;
    static const bool started = [] {
        MessagesEnabled = false;
        InitializeClassRegistryUnit();
        RegisterViewFormatClasses();
        return true;
    }();
    (void)started;
    static const std::filesystem::path input = FuzzInputPath("kelvo-viewformat-fuzz");
    static const std::filesystem::path again = FuzzInputPath("kelvo-viewformat-fuzz-again");
    if (!WriteFuzzInput(input, data + 1, size - 1)) return 0;

    TFuzzedFormats formats;
    std::unique_ptr<TStreamableObject> object;
    try {
        TObjectStream reader(input.u16string(), 0);
        if (data[0] & 1)
            object = reader.Get();
        else
            formats.RecordLink.Load(reader);
    } catch (const Exception&) {
        return 0;
    }
    TObjectStream writer(again.u16string(), ObjectStreamCreateMode);
    try {
        if (object)
            writer.Put(object.get());
        else
            formats.RecordLink.Store(writer);
    } catch (const Exception&) {
        // A format read without the object it describes may refuse to store.
    }
    return 0;
}

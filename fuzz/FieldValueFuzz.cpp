// Feeds arbitrary bytes to a field's stored value: the first byte picks a string,
// boolean or lookup field and whether it keeps its default value behind the
// value, the rest is the object-stream file it loads from. Loading ends with a
// value or a framework error; a loaded value, stored again in the object stream
// and in an XML form, comes back as it was.
#include "fuzz/FuzzInputFile.h"
#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "platform/os/StringTable.h"
#include "platform/xml/XmlDocument.h"
#include "records/fields/BooleanField.h"
#include "records/fields/BooleanLetters.h"
#include "records/fields/StringField.h"
#include "records/lookups/LookUpField.h"
#include "resources/ProgramResources.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TCustomQNField> NewFuzzedField(Byte choice)
{
    switch (choice % 3) {
    case 0: {
        auto field = std::make_unique<TDataStringField>(nullptr);
        field->SetStoreDefaultValue(choice & 0x80);
        return field;
    }
    case 1: return std::make_unique<TDataBooleanField>(nullptr);
    default: {
        auto field = std::make_unique<TDataLookUpField>(nullptr);
        field->SetStoreDefaultValue(choice & 0x80);
        return field;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 65536) return 0;
    static const bool started = [] {
        MessagesEnabled = false;
        InstallStringTable(StringTableSource());
        CreateCheckResult();
        CreateCalcExpress();
        LoadBooleanLetters();
        InitializeStringFieldUnit();
        InitializeBooleanFieldUnit();
        InitializeLookUpFieldUnit();
        return true;
    }();
    (void)started;
    static const std::filesystem::path input = FuzzInputPath("kelvo-fieldvalue-fuzz");
    static const std::filesystem::path again = FuzzInputPath("kelvo-fieldvalue-fuzz-again");
    if (!WriteFuzzInput(input, data + 1, size - 1)) return 0;

    std::unique_ptr<TCustomQNField> field = NewFuzzedField(data[0]);
    field->SetName(u"Pole");
    try {
        TObjectStream reader(input.u16string(), 0);
        field->LoadFromStream(reader);
    } catch (const Exception&) {
        return 0;
    }

    {
        TObjectStream writer(again.u16string(), ObjectStreamCreateMode);
        field->StoreToStream(writer);
        writer.Flush();
    }
    std::unique_ptr<TCustomQNField> copy = NewFuzzedField(data[0]);
    {
        TObjectStream reader(again.u16string(), 0);
        copy->LoadFromStream(reader);
    }
    if (copy->GetAsString() != field->GetAsString()) std::abort();

    // The XML form holds the same text as the stream.
    TXmlDocument document;
    TXmlCursor cursor(document);
    field->StoreToXml(cursor);
    TXmlDocument reread;
    reread.LoadFromString(document.SaveToString());
    const String stored = field->IsDefaultValue() ? String() : field->GetAsString();
    // XML 1.0 holds no control characters, so only texts without them are compared.
    const bool plain = std::all_of(stored.begin(), stored.end(), [](char16_t c) { return c >= 0x20; });
    if (As<TCustomStringField>(field.get()) && plain && reread.DocumentElement().GetText() != stored) std::abort();
    return 0;
}

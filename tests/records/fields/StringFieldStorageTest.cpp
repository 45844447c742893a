/*
 * Tests the bytes a string field writes to an object stream and reads back, using a scratch file
 * per fixture. The value is written each time, and the DefaultValue follows it only when
 * StoreDefaultValue is on. Loading and skipping must consume exactly those parts. The last test
 * checks that both the stream and the XML form keep the value itself, not its formatted edit text.
 */
#include "tests/records/fields/StringFieldFixture.h"

#include "objects/XmlRecordForms.h"
#include "platform/rtl/Utf.h"
#include "tests/records/ScratchStreamFile.h"

#include <string>
#include <vector>

namespace {

// The string field's stored value in a scratch file of its own.
class StringFieldStorage : public StringFieldFixture {
protected:
    TStoredBytes Stored(const TDataStringField& field)
    {
        // Each call writes a fresh stream holding only this field's value and returns its bytes.
        return FFile.Stored([&](TObjectStream& stream) { field.StoreToStream(stream); });
    }
    std::unique_ptr<TObjectStream> Reader(const TStoredBytes& bytes) { return FFile.Reader(bytes); }

private:
    TScratchStreamFile FFile { "stringfield" };
};

TEST_F(StringFieldStorage, TheDefaultValueFollowsTheValueWhenItIsStored)
{
    Field->SetAsString(u"Ala");
    Field->DefaultValue = u"Łódź";
    // With StoreDefaultValue off, the DefaultValue is left out entirely.
    EXPECT_EQ(Stored(*Field), (TStoredBytes { 0x01, // type byte: string
                                  0x03, 0x00, 0x41, 0x6C, 0x61 })); // "Ala"
    Field->SetStoreDefaultValue(true);
    EXPECT_EQ(Stored(*Field), (TStoredBytes { 0x01,  // type byte: string
                                  0x03, 0x00, 0x41, 0x6C, 0x61, // "Ala"
                                  0x04, 0x00, 0xA3, 0xF3, 0x64, 0x9F })); // DefaultValue "Łódź" in Windows-1250
}

TEST_F(StringFieldStorage, AHandlersDefaultIsStoredAsTheEmptyTextBeforeTheDefaultValue)
{
    Field->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Ełk"; };
    Field->DefaultValue = u"Nowy";
    Field->SetStoreDefaultValue(true);
    // A text taken from OnGetDefaultValue is written as an empty value, so the handler's text
    // never reaches the stream; DefaultValue still follows it.
    EXPECT_EQ(Stored(*Field), (TStoredBytes { 0x01,  // type byte: string
                                  0x00, 0x00,  // empty value: the field holds its default
                                  0x04, 0x00, 0x4E, 0x6F, 0x77, 0x79 })); // DefaultValue "Nowy"
}

TEST_F(StringFieldStorage, LoadingReadsTheDefaultValueAfterTheValue)
{
    Field->SetStoreDefaultValue(true);
    // The bytes hold the value, then the default value, then one extra byte that loading must
    // leave unread.
    const TStoredBytes bytes { 0x01, 0x02, 0x00, 0x4F, 0x6B, 0x03, 0x00, 0x41, 0x62, 0x63, 0x7F };
    auto stream = Reader(bytes);
    Field->LoadFromStream(*stream);
    EXPECT_EQ(Field->StoredText(), u"Ok");
    EXPECT_EQ(Field->DefaultValue, u"Abc");
    // Loading raises no OnChange.
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Control.Values, 1);  // one refresh once the load is over
    Byte next = 0;
    stream->ReadByte(next);
    EXPECT_EQ(next, 0x7F);
}

TEST_F(StringFieldStorage, SkippingConsumesTheDefaultValueToo)
{
    const TStoredBytes bytes { 0x01, 0x02, 0x00, 0x4F, 0x6B, 0x03, 0x00, 0x41, 0x62, 0x63, 0x7F };
    for (bool storeDefault : { false, true }) {
        Field->SetStoreDefaultValue(storeDefault);
        auto stream = Reader(bytes);
        Field->SkipStoredValue(*stream);
        // Without stored defaults, skipping stops after the value at position 5; with them, it
        // also passes the default and stops at 10. In neither case is any text assigned to the
        // field.
        EXPECT_EQ(stream->GetPosition(), storeDefault ? 10 : 5) << storeDefault;
        EXPECT_EQ(Field->StoredText(), u"") << storeDefault;
        EXPECT_EQ(Field->DefaultValue, u"") << storeDefault;
    }
}

// A value whose edit text differs from it: each stored form must hold the value.
struct TStoredValueCase {
    const char* Name;
    const char16_t* EditFormat;
    const char16_t* Units;
    const char16_t* Value;
};

// Rows mix an edit format and units, so the edit text differs from the value; the last row has
// neither.
const TStoredValueCase kStoredValueCases[] = {
    { "edit format", u"<%s>", u"", u"abc" },
    { "units in the value", u"", u"kW", u"abc %U" },
    { "both", u"[%s]", u"m", u"%U" },
    { "plain", u"", u"", u"Łódź" },
};

TEST_F(StringFieldStorage, TheStreamAndTheXmlFormHoldTheValueNotItsEditText)
{
    for (const TStoredValueCase& c : kStoredValueCases) {
        SCOPED_TRACE(c.Name);
        Field->SetEditFormat(c.EditFormat);
        Field->SetUnits(c.Units);
        Field->SetAsString(c.Value);

        // The copy gets the same format and units before loading, so any formatting added on load
        // would show in its stored text.
        const TStoredBytes bytes = Stored(*Field);
        TDataStringField copy(nullptr);
        copy.SetEditFormat(c.EditFormat);
        copy.SetUnits(c.Units);
        auto stream = Reader(bytes);
        copy.LoadFromStream(*stream);
        EXPECT_EQ(StringToUtf8(copy.StoredText()), StringToUtf8(c.Value));
        // Stored again, the bytes do not grow by another layer of the format.
        EXPECT_EQ(Stored(copy), bytes);

        // The XML element's text must equal the value too.
        TXmlDocument document;
        TXmlCursor cursor(document);
        Field->StoreToXml(cursor);
        EXPECT_EQ(StringToUtf8(document.DocumentElement().GetText()), StringToUtf8(c.Value));
    }
}

} // namespace

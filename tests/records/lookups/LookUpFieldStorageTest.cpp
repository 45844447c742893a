/*
 * Tests how a lookup field writes its integer value to a binary object stream, to XML and to the
 * settings store, and how it reads the value back. The stream tests go through a scratch stream
 * file of their own. `Stored` runs a write callback and returns the exact bytes written, and
 * `Reader` reopens given bytes as a stream for loading. The settings tests use a separate program
 * fixture that starts the application, with two same-named fields, so one saves and the other
 * reads back.
 */
#include "tests/records/lookups/LookUpFieldFixture.h"
#include "tests/records/ScratchStreamFile.h"

#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "platform/xml/XmlDocument.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/SettingsStores.h"
#include "tools/startup/Startup.h"

#include <string>
#include <vector>

namespace {

// The lookup fields' stored values in a scratch file of their own.
class LookUpFieldStorage : public LookUpFieldFixture {
protected:
    // Each call hands the callback a fresh stream, so the whole returned byte sequence can be
    // compared against an expected one.
    template <typename TWrite>
    TStoredBytes Stored(const TWrite& write) { return FFile.Stored(write); }
    std::unique_ptr<TObjectStream> Reader(const TStoredBytes& bytes) { return FFile.Reader(bytes); }

private:
    TScratchStreamFile FFile { "lookupfield" };
};

TEST_F(LookUpFieldStorage, TheValueIsTypeByte11AndAnInteger)
{
    // After the type byte the integer follows in little-endian order, so 12 becomes 0C 00 00 00.
    ById->SetAsInteger(12);
    EXPECT_EQ(Stored([&](TObjectStream& s) { ById->StoreToStream(s); }),
        (TStoredBytes { 0x0B,                       // type byte: lookup
            0x0C, 0x00, 0x00, 0x00 }));             // 12
    // By position, an unknown hint finds no item and leaves -1, the position marker; that is what
    // gets stored.
    ByIndex->LookUpReturnStr = rsHint;
    ByIndex->SetAsString(u"pustynny");
    EXPECT_EQ(Stored([&](TObjectStream& s) { ByIndex->StoreToStream(s); }),
        (TStoredBytes { 0x0B, 0xFF, 0xFF, 0xFF, 0xFF }));   // -1: no item by position
}

// The default value is stored as the marker; the display form stores it as it reads.
TEST_F(LookUpFieldStorage, ADefaultValueIsStoredAsTheMarker)
{
    // Setting only `DefaultValue` leaves the stored value at the marker. `StoreToStream` writes
    // that marker, while `StoreDisplayToStream` writes what the field answers, the default 7.
    ById->DefaultValue = 7;
    EXPECT_EQ(Stored([&](TObjectStream& s) { ById->StoreToStream(s); }),
        (TStoredBytes { 0x0B, 0x01, 0x00, 0x00, 0x80 }));   // 0x80000001
    EXPECT_EQ(Stored([&](TObjectStream& s) { ById->StoreDisplayToStream(s); }),
        (TStoredBytes { 0x0B, 0x07, 0x00, 0x00, 0x00 }));   // 7
    // With `StoreDefaultValue` on, four more bytes carrying `DefaultValue` follow the value.
    ById->SetStoreDefaultValue(true);
    EXPECT_EQ(Stored([&](TObjectStream& s) { ById->StoreToStream(s); }),
        (TStoredBytes { 0x0B, 0x01, 0x00, 0x00, 0x80,       // the value: the marker
            0x07, 0x00, 0x00, 0x00 }));                     // DefaultValue 7
}

TEST_F(LookUpFieldStorage, LoadingSetsTheValueWithoutEventsAndThenTheDefault)
{
    // The bytes are the type byte, value 3, `DefaultValue` 12 and a trailing 0x7F. Reading 0x7F
    // next proves the load took exactly nine bytes.
    const TStoredBytes bytes { 0x0B, 0x03, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x7F };
    ById->SetStoreDefaultValue(true);
    auto stream = Reader(bytes);
    ById->LoadFromStream(*stream);
    EXPECT_EQ(ById->StoredValue(), 3);
    EXPECT_EQ(ById->DefaultValue, 12);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Control.Values, 1);  // one refresh once the load is over
    Byte next = 0;
    stream->ReadByte(next);
    EXPECT_EQ(next, 0x7F);

    // Skipping must pass 5 bytes, or 9 with a stored default, and must leave the field's own value
    // untouched.
    for (bool storeDefault : { false, true }) {
        ByIndex->SetStoreDefaultValue(storeDefault);
        auto skipped = Reader(bytes);
        ByIndex->SkipStoredValue(*skipped);
        EXPECT_EQ(skipped->GetPosition(), storeDefault ? 9 : 5) << storeDefault;
        EXPECT_EQ(ByIndex->StoredValue(), NoIntValue) << storeDefault;
    }
}

TEST_F(LookUpFieldStorage, TheXmlFormIsAnIntegerNamedAfterTheField)
{
    ById->SetAsInteger(12);
    TXmlDocument document;
    TXmlCursor cursor(document);
    ById->StoreToXml(cursor);
    EXPECT_EQ(document.DocumentElement().GetName(), u"ById");
    EXPECT_EQ(document.DocumentElement().GetText(), u"12");

    // With the value at the marker, the XML text is the marker itself, -2147483647, and not the
    // default 3.
    ById->SetAsInteger(NoIntValue);
    ById->DefaultValue = 3;
    TXmlDocument atDefault;
    TXmlCursor defaultCursor(atDefault);
    ById->StoreToXml(defaultCursor);
    EXPECT_EQ(atDefault.DocumentElement().GetText(), u"-2147483647");
}

// Lookup fields keep their integer under section\name in the value "V".
class LookUpFieldSettings : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
        // Both fields carry the same name, because the name becomes the key under the section.
        Saving.SetName(u"Kolor");
        Reading.SetName(u"Kolor");
    }

    TDataLookUpField Saving { nullptr };
    TDataLookUpField Reading { nullptr };
};

TEST_F(LookUpFieldSettings, TheIntegerGoesIntoValueVAndReadsBack)
{
    Saving.SetAsInteger(12);
    Saving.SaveToSettings(u"Dialogi\\Farby", UserStore);
    // The key path is the section plus the field name, and 12 appears as the dword 0000000c.
    const std::string hive = HiveText("HKEY_CURRENT_USER");
    EXPECT_NE(hive.find("[HKEY_CURRENT_USER\\Software\\TorVek\\KVT_71_TORVEK_POL\\Dialogi\\Farby\\Kolor]\r\n"
                        "\"V\"=dword:0000000c"),
        std::string::npos)
        << hive;
    Reading.LoadFromSettings(u"Dialogi\\Farby", UserStore);
    EXPECT_EQ(Reading.GetAsInteger(), 12);
}

TEST_F(LookUpFieldSettings, ADefaultValueIsSavedAsTheMarkerAndAMissingValueKeepsTheField)
{
    Saving.DefaultValue = 7;
    // Saving holds only a default, so the marker is saved, and loading it overwrites Reading's 5.
    Saving.SaveToSettings(u"Farby", UserStore);
    Reading.SetAsInteger(5);
    Reading.LoadFromSettings(u"Farby", UserStore);
    EXPECT_EQ(Reading.StoredValue(), NoIntValue);

    Reading.SetAsInteger(5);
    // Nothing was saved under "Nic", so the load finds no value and Reading keeps 5.
    Reading.LoadFromSettings(u"Nic", UserStore);
    EXPECT_EQ(Reading.StoredValue(), 5);
}

} // namespace

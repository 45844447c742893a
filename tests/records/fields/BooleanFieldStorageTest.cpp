/*
 * Tests how a boolean field writes and reads its value in four places: an object stream, where it
 * is a type byte and a Boolean; an XML element named after the field; the form's resource text;
 * and a settings key. The stream, XML and form tests use the fixture's record of four fields and a
 * scratch file. The settings test uses two fields with no owner, under a program fixture whose
 * user store can be read back as hive text.
 */
#include "tests/records/fields/BooleanFieldFixture.h"
#include "tests/records/ScratchStreamFile.h"

#include "objects/XmlRecordForms.h"
#include "platform/rtl/Utf.h"
#include "platform/xml/XmlDocument.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/startup/SettingsStores.h"
#include "tools/startup/Startup.h"

#include <string>

namespace {

// Stored runs a writer and returns the bytes it left. Reader opens a stream over the given bytes.
class BooleanFieldStorage : public BooleanFieldFixture {
protected:
    TScratchStreamFile File { "booleanfield" };
};

// The stored form and the display form give the same two bytes, so either can be read by
// LoadFromStream. For true the pair is 0x06 0x01.
TEST_F(BooleanFieldStorage, TheValueIsTypeByte6AndABoolean)
{
    for (bool value : { false, true }) {
        Heating().SetAsBoolean(value);
        const TStoredBytes expected { 0x06,   // type byte: boolean
            Byte(value ? 0x01 : 0x00) };      // the Boolean
        EXPECT_EQ(File.Stored([&](TObjectStream& s) { Heating().StoreToStream(s); }), expected) << value;
        EXPECT_EQ(File.Stored([&](TObjectStream& s) { Heating().StoreDisplayToStream(s); }), expected) << value;
    }
}

// Loading sets the value silently and runs the group step; the next stored
// value stays in the stream.
TEST_F(BooleanFieldStorage, LoadingSetsTheValueWithoutEvents)
{
    // Cooling starts true without clearing Heating, its group-1 partner. Loading true into Heating
    // must then clear Cooling through the group step.
    Cooling().StoreWithoutGroup(true);
    // Two stored values follow each other, true and then false. The load must take only the first
    // pair.
    auto stream = File.Reader({ 0x06, 0x01, 0x06, 0x00 });
    Heating().LoadFromStream(*stream);
    EXPECT_TRUE(Heating().GetAsBoolean());
    EXPECT_FALSE(Cooling().GetAsBoolean());
    EXPECT_EQ(Changes[0], 0);
    EXPECT_EQ(Controls[0].Values, 1);  // one refresh once the load is over
    // Position 2 means the load read just the type byte and its value, and left the second pair
    // unread.
    EXPECT_EQ(stream->GetPosition(), 2);
    // SkipStoredValue passes over the second pair without applying it, so the position goes from 2
    // to 4.
    Heating().SkipStoredValue(*stream);
    EXPECT_EQ(stream->GetPosition(), 4);
}

TEST_F(BooleanFieldStorage, TheXmlFormIsABooleanNamedAfterTheField)
{
    for (bool value : { false, true }) {
        Heating().SetAsBoolean(value);
        TXmlDocument document;
        TXmlCursor cursor(document);
        Heating().StoreToXml(cursor);
        // The element takes the component name, which here happens to match the caption.
        EXPECT_EQ(document.DocumentElement().GetName(), u"Grzanie");
        EXPECT_EQ(document.DocumentElement().GetAttribute(u"Typ"), u"Boolean");
        EXPECT_EQ(document.DocumentElement().GetText(), value ? u"True" : u"False");
    }
}

// The value is always written; the other properties only away from their defaults.
TEST_F(BooleanFieldStorage, TheFormWritesTheFieldsPublishedProperties)
{
    // ReadOnly, LookUp and DisplayValues are moved off their defaults so that they appear in the
    // text. The search is for one exact block, so the order of the written properties is checked
    // too. The two untouched fields write only Caption, their GroupIndex when it is set, and
    // Value.
    Heating().SetAsBoolean(true);
    Heating().SetReadOnly(true);
    Heating().SetLookUp(YesNo);
    Heating().SetDisplayValues(u"Tak;Nie");
    const String written = WrittenResourceText(*Form);
    EXPECT_NE(written.find(uR"(    object Grzanie: TDataBooleanField
      Caption = 'Grzanie'
      ReadOnly = True
      LookUp = TakNie
      GroupIndex = 1
      Value = True
      DisplayValues = 'Tak;Nie'
    end
    object Chlodzenie: TDataBooleanField
      Caption = 'Ch'#322'odzenie'
      GroupIndex = 1
      Value = False
    end
    object Wentylacja: TDataBooleanField
      Caption = 'Wentylacja'
      Value = False
    end)"), String::npos) << StringToUtf8(written);
}

// Boolean fields keep their value under section\name in the value "V".
class BooleanFieldSettings : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
        // Both fields carry the same name, so the key one saves is the key the other reads. The
        // name becomes the last key below the section.
        Saving.SetName(u"Grzanie");
        Reading.SetName(u"Grzanie");
    }

    // Each field has no owner and belongs to no record.
    TDataBooleanField Saving { nullptr };
    TDataBooleanField Reading { nullptr };
};

TEST_F(BooleanFieldSettings, TheValueGoesIntoValueVAndReadsBack)
{
    Saving.SetAsBoolean(true);
    Saving.SaveToSettings(u"Dialogi\\Kociol", UserStore);
    // The user store is written out as registry-file text. True is stored as the string "1" in the
    // value "V".
    const std::string hive = HiveText("HKEY_CURRENT_USER");
    EXPECT_NE(hive.find("[HKEY_CURRENT_USER\\Software\\TorVek\\KVT_71_TORVEK_POL\\Dialogi\\Kociol\\Grzanie]\r\n"
                        "\"V\"=\"1\""),
        std::string::npos)
        << hive;
    // The reading field starts false, so true here can only come from the saved key.
    Reading.LoadFromSettings(u"Dialogi\\Kociol", UserStore);
    EXPECT_TRUE(Reading.GetAsBoolean());
    // A missing value keeps the field as it is.
    Reading.LoadFromSettings(u"Nic", UserStore);
    EXPECT_TRUE(Reading.GetAsBoolean());
}

} // namespace

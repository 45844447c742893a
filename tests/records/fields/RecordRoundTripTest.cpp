#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/QNField.h"
#include "records/fields/StringField.h"
#include "resources/test/TestResources.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/startup/SettingsStores.h"
#include "tools/startup/Startup.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The address form of resources/test/F_Adres.txt: it logs the object its record
// links again and gives the region field its default text.
class TF_Adres : public TComponent {
    KELVO_CLASS(TF_Adres, TComponent)
    explicit TF_Adres(TComponent* owner) : TComponent(owner) {}

    void RecFLinkObject(TCustomQNDBRecord* sender) { Links.push_back(sender->LinkedObject()); }
    void RegionGetDefaultValue(TCustomQNField*, String& text) { text = u"małopolskie"; }

    std::vector<TObject*> Links;
};

const TPublishedProperties& AdresFormProperties()
{
    static const TPublishedProperties properties { {},
        { TypedPublishedMethod(u"RecFLinkObject", &TF_Adres::RecFLinkObject),
            TypedPublishedMethod(u"RegionGetDefaultValue", &TF_Adres::RegionGetDefaultValue) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_Adres, TComponent, AdresFormProperties)

namespace {

using TValueBytes = std::vector<Byte>;

// What StoreValueFor writes for each field of the form, in record order: type
// byte 1, a 16-bit count, the text in Windows-1250.
struct TStoredField {
    const char16_t* Name;
    TValueBytes Bytes;
};

const std::vector<TStoredField>& StoredFields()
{
    static const std::vector<TStoredField> fields = {
        { u"FieldStreet", { 0x01, 0x06, 0x00, 0xA3, 0xB9, 'k', 'a', ' ', '7' } },           // "Łąka 7"
        { u"FieldNotes", { 0x01, 0x09, 0x00, 'D', 'o', 'm', 0xB6, 'O', 'g', 'r', 0xF3, 'd' } }, // "Dom¶Ogród"
        { u"FieldPost", { 0x01, 0x04, 0x00, 0xAF, 'n', 'i', 'n' } },                        // "Żnin"
        // Without a handler the DefaultValue is the field's text.
        { u"FieldCountry", { 0x01, 0x06, 0x00, 'P', 'o', 'l', 's', 'k', 'a' } },
        // "Łódź", then the DefaultValue "Kraków"
        { u"FieldCity", { 0x01, 0x04, 0x00, 0xA3, 0xF3, 'd', 0x9F, 0x06, 0x00, 'K', 'r', 'a', 'k', 0xF3, 'w' } },
        // At the handler's default the text is empty.
        { u"FieldRegion", { 0x01, 0x00, 0x00 } },
        // A field that holds no value stores the empty text.
        { u"FieldTitle", { 0x01, 0x00, 0x00 } },
    };
    return fields;
}

// The field that takes no stored value keeps its own; this is its value in the copy.
constexpr const char16_t* CopyPost = u"Sopot";
const TValueBytes CopyPostBytes { 0x01, 0x05, 0x00, 'S', 'o', 'p', 'o', 't' };

TValueBytes StreamOf(const std::vector<TStoredField>& fields, const char16_t* replaced = nullptr,
    const TValueBytes& replacement = {})
{
    TValueBytes bytes;
    for (const TStoredField& field : fields) {
        const TValueBytes& part = replaced && String(field.Name) == replaced ? replacement : field.Bytes;
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

// Two copies of the address form read from the same resource, each record
// showing an object of its own, and boxes scripted.
class RecordRoundTripTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitializeRecordUnits();
        RegisterClass(TQNField::ClassInfo());
        InitApplication(false);
        ReadResourceText(*Original, F_AdresResourceText());
        ReadResourceText(*Copy, F_AdresResourceText());
        RecordOf(*Original).ClearLinkedObject(&OriginalShown);
        RecordOf(*Copy).ClearLinkedObject(&CopyShown);
    }

    void TearDown() override
    {
        Original.reset();
        Copy.reset();
        std::filesystem::remove(FPath);
        UnRegisterClass(TQNField::ClassInfo());
        FinalizeRecordUnits();
        ProgramFixture::TearDown();
    }

    static TQNDBRecord& RecordOf(TF_Adres& form) { return *static_cast<TQNDBRecord*>(form.FindComponent(u"Rec")); }
    static TDataStringField& StringField(TF_Adres& form, const char16_t* name)
    {
        return *static_cast<TDataStringField*>(form.FindComponent(name));
    }

    // The copy's values other than the original's, so that only what is read
    // back can make them equal; the field that takes no stored value gets its own.
    void ChangeCopy()
    {
        for (const char16_t* name : { u"FieldStreet", u"FieldNotes", u"FieldCountry", u"FieldCity" }) {
            StringField(*Copy, name).SetAsString(u"");
            StringField(*Copy, name).DefaultValue.clear();
        }
        StringField(*Copy, u"FieldPost").SetAsString(CopyPost);
        StringField(*Copy, u"FieldRegion").SetAsString(u"śląskie");
    }

    // The copy holds the original's values; the region is back at its default.
    void ExpectCopyHoldsTheOriginalsValues()
    {
        const std::pair<const char16_t*, const char16_t*> values[] = {
            { u"FieldStreet", u"Łąka 7" },
            { u"FieldNotes", u"Dom¶Ogród" },
            { u"FieldCountry", u"Polska" },
            { u"FieldCity", u"Łódź" },
            { u"FieldRegion", u"małopolskie" },
        };
        for (const auto& [name, value] : values)
            EXPECT_EQ(StringField(*Copy, name).GetAsString(), value) << StringToUtf8(name);
        TDataStringField& region = StringField(*Copy, u"FieldRegion");
        EXPECT_EQ(region.StoredText(), u"");
        EXPECT_TRUE(region.IsDefaultValue());
    }

    // Every box shown is about the field that holds no value; the string fields show none.
    void ExpectBoxesOnlyForThePlainField() const
    {
        for (const TMessageBoxRequest& box : Boxes.Boxes)
            EXPECT_NE(box.Text.find(u"F_Adres.FieldTitle"), String::npos) << StringToUtf8(box.Text);
    }

    template <typename TWork>
    TValueBytes Written(const TWork& work)
    {
        {
            TObjectStream stream(FPath.u16string(), ObjectStreamCreateMode);
            work(stream);
            stream.Flush();
        }
        std::ifstream file(FPath, std::ios::binary);
        return TValueBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<TObjectStream> OpenStored() const { return std::make_unique<TObjectStream>(FPath.u16string(), 0); }

    // Every field of Form's record in record order, as the host stores them.
    TValueBytes StoredValues(TF_Adres& form)
    {
        TQNDBRecord& record = RecordOf(form);
        return Written([&](TObjectStream& stream) {
            for (Integer i = 0; i < record.GetFieldCount(); ++i) record.GetField(i)->StoreValueFor(stream, &Stored);
        });
    }

    std::unique_ptr<TF_Adres> Original { std::make_unique<TF_Adres>(nullptr) };
    std::unique_ptr<TF_Adres> Copy { std::make_unique<TF_Adres>(nullptr) };
    TObject OriginalShown;
    TObject CopyShown;
    TObject Stored;
    TScriptedMessageBoxes Boxes;

private:
    std::filesystem::path FPath { std::filesystem::temp_directory_path() /
        ("kelvo-roundtrip-" + std::to_string(::getpid()) + ".bin") };
};

TEST_F(RecordRoundTripTest, TheFormGivesTheRecordItsFieldsInOrder)
{
    TQNDBRecord& record = RecordOf(*Original);
    ASSERT_EQ(record.GetFieldCount(), static_cast<Integer>(StoredFields().size()));
    for (Integer i = 0; i < record.GetFieldCount(); ++i)
        EXPECT_EQ(record.GetField(i)->GetName(), StoredFields()[i].Name);
    EXPECT_EQ(record.GetField(6)->GetDataType(), 0);
    EXPECT_FALSE(StringField(*Original, u"FieldPost").GetStoreEnabled());
    EXPECT_TRUE(StringField(*Original, u"FieldNotes").IsMultiLine());
    EXPECT_TRUE(StringField(*Original, u"FieldRegion").IsDefaultValue());
}

TEST_F(RecordRoundTripTest, ValuesGoThroughTheObjectStreamForAnObject)
{
    const TValueBytes stored = StoredValues(*Original);
    EXPECT_EQ(stored, StreamOf(StoredFields()));
    const std::vector<TObject*> eachField(StoredFields().size(), &OriginalShown);
    EXPECT_EQ(Original->Links, eachField);
    EXPECT_EQ(RecordOf(*Original).LinkedObject(), &OriginalShown);

    ChangeCopy();
    {
        auto stream = OpenStored();
        TQNDBRecord& record = RecordOf(*Copy);
        for (Integer i = 0; i < record.GetFieldCount(); ++i) record.GetField(i)->LoadValueFor(*stream, &Stored);
        EXPECT_EQ(stream->BytesLeft(), 0);
    }
    EXPECT_EQ(Copy->Links, std::vector<TObject*>(StoredFields().size(), &CopyShown));
    ExpectCopyHoldsTheOriginalsValues();
    EXPECT_EQ(StringField(*Copy, u"FieldCity").DefaultValue, u"Kraków");
    EXPECT_EQ(StringField(*Copy, u"FieldPost").GetAsString(), CopyPost);

    EXPECT_EQ(StoredValues(*Copy), StreamOf(StoredFields(), u"FieldPost", CopyPostBytes));
    EXPECT_FALSE(Boxes.Boxes.empty());
    ExpectBoxesOnlyForThePlainField();
}

// No field reads its XML form back; the record form is the text below.
TEST_F(RecordRoundTripTest, TheXmlRecordFormHoldsEveryFieldsText)
{
    TXmlDocument document;
    TXmlCursor cursor(document, document.Root().AddChild(u"Adres"));
    TQNDBRecord& record = RecordOf(*Original);
    for (Integer i = 0; i < record.GetFieldCount(); ++i) record.GetField(i)->StoreToXml(cursor);
    const String written = document.SaveToString();
    EXPECT_EQ(written, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       u"<Adres>\n"
                       u"  <FieldStreet Typ=\"String\">Łąka 7</FieldStreet>\n"
                       u"  <FieldNotes Typ=\"String\">Dom¶Ogród</FieldNotes>\n"
                       u"  <FieldPost Typ=\"String\">Żnin</FieldPost>\n"
                       u"  <FieldCountry Typ=\"String\">Polska</FieldCountry>\n"
                       u"  <FieldCity Typ=\"String\">Łódź</FieldCity>\n"
                       u"  <FieldRegion Typ=\"String\"></FieldRegion>\n"
                       u"  <FieldTitle Typ=\"String\"></FieldTitle>\n"
                       u"</Adres>\n");

    TXmlDocument read;
    read.LoadFromString(written);
    for (Integer i = 0; i < record.GetFieldCount(); ++i) {
        TCustomQNField& field = *record.GetField(i);
        SCOPED_TRACE(StringToUtf8(field.GetName()));
        EXPECT_EQ(read.DocumentElement().FindChild(field.GetName()).GetText(),
            field.IsDefaultValue() ? String() : field.GetText());
    }
    ExpectBoxesOnlyForThePlainField();
}

TEST_F(RecordRoundTripTest, ValuesGoThroughTheSettingsUnderOneSection)
{
    TQNDBRecord& original = RecordOf(*Original);
    for (Integer i = 0; i < original.GetFieldCount(); ++i) original.GetField(i)->SaveToSettings(u"Adres", UserStore);
    const std::string hive = HiveText("HKEY_CURRENT_USER");
    EXPECT_NE(hive.find("\\Adres\\FieldNotes]\r\n\"F\"=\"Dom¶Ogród\""), std::string::npos) << hive;
    // The handler's default is stored as an empty text, not left out.
    EXPECT_NE(hive.find("\\Adres\\FieldRegion]\r\n\"F\"=\"\""), std::string::npos) << hive;

    ChangeCopy();
    TQNDBRecord& copy = RecordOf(*Copy);
    for (Integer i = 0; i < copy.GetFieldCount(); ++i) copy.GetField(i)->LoadFromSettings(u"Adres", UserStore);
    ExpectCopyHoldsTheOriginalsValues();
    // The settings keep the text alone, of every field.
    EXPECT_EQ(StringField(*Copy, u"FieldCity").DefaultValue, u"");
    EXPECT_EQ(StringField(*Copy, u"FieldPost").GetAsString(), u"Żnin");
    ExpectBoxesOnlyForThePlainField();
}

} // namespace

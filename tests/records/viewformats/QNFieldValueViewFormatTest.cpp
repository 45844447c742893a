/*
 * Checks how TQNFieldObjectValueViewFormat streams a field's value. A written format is its class
 * code followed by the field's value between two zero bytes. A newly read format has no field and
 * must still consume exactly the stored form. A format with a field loads the value into it,
 * unless the field stores nothing. A string field that stores its DefaultValue writes a counted
 * value that any reader can pass. Name, caption, data object, visibility and copies follow the
 * field. ViewFormatStreamFixture's Written, Reading, NextByte and Sentinel turn streams into bytes
 * and check where reading stopped.
 */
#include "records/fields/StringField.h"
#include "tests/records/viewformats/ViewFormatStreamFixture.h"

KELVO_DEFINE_CLASS(TTextValueField, TCustomQNField)

namespace {

class QNFieldValueViewFormatTest : public ViewFormatStreamFixture {};

// Code 163, the 0 byte, type 1 with the text "ab", the closing 0 byte.
const TBytes StoredAb { 0xA3, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 'a', 'b', 0x00 };

TEST_F(QNFieldValueViewFormatTest, StoresTheFieldsValueBetweenTwoZeroBytes)
{
    Field->Value = u"ab";
    TComponent object(nullptr);
    auto format = ValueFormat(Field, &object);
    // Put writes the whole object, class code included, and the result must match StoredAb byte
    // for byte.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(format.get()); }), StoredAb);
    EXPECT_EQ(Record->LinkedObject(), nullptr) << "the record shows what it showed before";
}

TEST_F(QNFieldValueViewFormatTest, WithoutFieldOnlyTheTwoZeroBytesAreStored)
{
    TQNFieldObjectValueViewFormat format;
    // A format with no field writes a six-byte form with no value bytes.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(&format); }), (TBytes { 0xA3, 0x00, 0x00, 0x00, 0x00, 0x00 }));
}

struct TLoadCase {
    const char* Name;
    TBytes Stored;
};

// Three forms, one of them with a boolean value, each of which a fresh reader must consume whole.
const TLoadCase LoadCases[] = {
    { "text value", StoredAb },
    { "no value", { 0xA3, 0x00, 0x00, 0x00, 0x00, 0x00 } },
    { "boolean value", { 0xA3, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00 } },
};

class ValueFormatLoadTest : public ViewFormatStreamFixture, public ::testing::WithParamInterface<TLoadCase> {};

// The stream stands right after the form, however the value was stored: a newly
// read format has no field and drops the value.
TEST_P(ValueFormatLoadTest, ANewFormatReadsExactlyTheStoredForm)
{
    TBytes bytes = GetParam().Stored;
    // The sentinel after the form is read next only if Get consumed exactly the stored bytes.
    bytes.push_back(Sentinel);
    auto stream = Reading(bytes);
    auto loaded = stream->Get();
    EXPECT_NE(As<TQNFieldObjectValueViewFormat>(loaded.get()), nullptr);
    EXPECT_EQ(NextByte(*stream), Sentinel);
}

INSTANTIATE_TEST_SUITE_P(Forms, ValueFormatLoadTest, ::testing::ValuesIn(LoadCases),
    [](const auto& info) {
        // Spaces become underscores because the case names are used as test names.
        std::string name = info.param.Name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(QNFieldValueViewFormatTest, LoadingIntoAFormatWithAFieldSetsTheValueAndStoresTheSameBytes)
{
    TComponent object(nullptr);
    auto format = ValueFormat(Field, &object);
    {
        TBytes bytes(StoredAb.begin() + 4, StoredAb.end()); // the body, without the code
        bytes.push_back(Sentinel);
        auto stream = Reading(bytes);
        // Load on a format with a field writes the value into the field and stops at the closing
        // byte.
        format->Load(*stream);
        EXPECT_EQ(NextByte(*stream), Sentinel);
    }
    EXPECT_EQ(Field->Value, u"ab");
    // Writing again gives StoredAb, so a load followed by a store keeps the same bytes.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(format.get()); }), StoredAb);
}

TEST_F(QNFieldValueViewFormatTest, AFieldThatStoresNothingConsumesTheValue)
{
    Field->Value = u"kept";
    Field->SetStoreEnabled(false);
    auto format = ValueFormat(Field, nullptr);
    TBytes bytes(StoredAb.begin() + 4, StoredAb.end());
    bytes.push_back(Sentinel);
    auto stream = Reading(bytes);
    // With storing disabled, the value bytes are still read past, and the field keeps "kept".
    format->Load(*stream);
    EXPECT_EQ(NextByte(*stream), Sentinel);
    EXPECT_EQ(Field->Value, u"kept");
}

// A string field with StoreDefaultValue stores its DefaultValue after its typed value;
// the count before them lets every reader pass the whole value, with or without the
// field, and whatever its own field stores.
TEST_F(QNFieldValueViewFormatTest, AValueWithMoreThanItsTypedValueIsCountedSoThatEveryReaderPassesIt)
{
    auto* city = new TDataStringField(Form.get());
    city->SetName(u"Miasto");
    city->SetRecord(Record);
    city->SetStoreDefaultValue(true);
    city->DefaultValue = u"Kraków";
    city->SetAsString(u"ab");
    // The count 13 covers both parts: five bytes for the typed value and eight for DefaultValue.
    const TBytes stored {
        0xA3, 0x00, 0x00, 0x00,                    // code 163
        0x01, 0x0D, 0x00, 0x00, 0x00,              // a counted value of 13 bytes:
        0x01, 0x02, 0x00, 'a', 'b',                //   type 1, "ab"
        0x06, 0x00, 'K', 'r', 'a', 'k', 0xF3, 'w', //   DefaultValue "Kraków"
        0x00,                                      // the closing 0 byte
    };
    auto format = ValueFormat(city, nullptr);
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(format.get()); }), stored);

    TBytes withSentinel = stored;
    withSentinel.push_back(Sentinel);
    {
        auto stream = Reading(withSentinel);
        // A new format with no field uses the count to pass both parts and stops before the
        // sentinel.
        EXPECT_NE(As<TQNFieldObjectValueViewFormat>(stream->Get().get()), nullptr);
        EXPECT_EQ(NextByte(*stream), Sentinel);
    }

    const TBytes body(withSentinel.begin() + 4, withSentinel.end());
    for (bool storesDefault : { true, false }) {
        SCOPED_TRACE(storesDefault);
        // The value and default are cleared before each load so that the checks below see only
        // what came from the stream.
        city->SetAsString(u"");
        city->DefaultValue = u"";
        city->SetStoreDefaultValue(storesDefault);
        auto stream = Reading(body);
        format->Load(*stream);
        EXPECT_EQ(NextByte(*stream), Sentinel);
        EXPECT_EQ(city->GetAsString(), u"ab");
        // The typed value is always loaded, but DefaultValue is set only when the field itself
        // stores defaults.
        EXPECT_EQ(city->DefaultValue, storesDefault ? u"Kraków" : u"");
    }
}

TEST_F(QNFieldValueViewFormatTest, NamesAndDataComeFromTheField)
{
    Field->SetCaption(u"Moc grzewcza");
    auto format = ValueFormat(Field, nullptr);
    EXPECT_EQ(format->GetName(), u"Moc");
    EXPECT_EQ(format->GetCaption(), u"Moc grzewcza");
    EXPECT_EQ(format->GetDataObject(), Record);
    EXPECT_TRUE(format->GetVisible());
    Field->SetVisible(false);
    // GetVisible reads the field's flag on each call, so hiding the field after the format was
    // made still shows.
    EXPECT_FALSE(format->GetVisible());

    TQNFieldObjectValueViewFormat loose;
    // A format with no field has no data object.
    EXPECT_EQ(loose.GetDataObject(), nullptr);
}

TEST_F(QNFieldValueViewFormatTest, CopyIsOfItsOwnClassWithTheFieldAndObject)
{
    TComponent object(nullptr);
    auto format = ValueFormat(Field, &object);
    TStreamableObject* dest = nullptr;
    // Given a null dest, CopyTo creates the copy, and the unique_ptr then owns it.
    format->CopyTo(dest);
    std::unique_ptr<TStreamableObject> owned(dest);
    auto* copy = As<TQNFieldObjectValueViewFormat>(dest);
    ASSERT_NE(copy, nullptr);
    // The copy refers to the same field and object as the source.
    EXPECT_EQ(copy->GetValueField(), Field);
    EXPECT_EQ(copy->GetValueObject(), &object);
}

} // namespace

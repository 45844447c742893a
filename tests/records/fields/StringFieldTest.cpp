/*
 * Tests the string field's conversions and properties. Booleans are held as letters from the
 * boolean letter table, and numbers are written padded to the display length. Texts are read back
 * as numbers tolerantly, with no-value markers for blanks. SetAsString fires changes only for a
 * new text. An empty field reads DefaultValue or the OnGetDefaultValue text; the handler's text
 * shows green and is guarded against re-entry. Published properties must survive a form resource
 * round trip, and the record units register the class and load the letters.
 */
#include "tests/records/fields/StringFieldFixture.h"

#include "platform/classes/Writer.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/PickEvents.h"

namespace {

TEST(BooleanLetters, TrueIsTheFirstLetterAndFalseTheFifth)
{
    InstallStringTable(StringTableSource());
    LoadBooleanLetters();
    // The first four letters count as true and the next four as false; BooleanLetterFor returns
    // the first letter of each half.
    EXPECT_EQ(BooleanLetterText(), u"TtPpFfNn");
    EXPECT_EQ(BooleanLetterFor(true), u"T");
    EXPECT_EQ(BooleanLetterFor(false), u"F");
    for (WideChar letter : String(u"TtPp")) EXPECT_TRUE(IsTrueLetter(letter)) << char(letter);
    for (WideChar letter : String(u"FfNnXx1 ")) EXPECT_FALSE(IsTrueLetter(letter)) << char(letter);
    // A character whose low byte is a true letter.
    EXPECT_FALSE(IsTrueLetter(static_cast<WideChar>(0x100 + u'T')));
    FreeBooleanLetters();
    // Once the letters are freed, no letter is true and BooleanLetterFor gives an empty text.
    EXPECT_FALSE(IsTrueLetter(u'T'));
    EXPECT_EQ(BooleanLetterFor(true), u"");
}

TEST_F(StringFieldFixture, BooleansAreWrittenAsLettersAndReadBack)
{
    Field->SetAsBoolean(true);
    EXPECT_EQ(Field->StoredText(), u"T");
    EXPECT_TRUE(Field->GetAsBoolean());
    Field->SetAsBoolean(false);
    EXPECT_EQ(Field->StoredText(), u"F");
    EXPECT_FALSE(Field->GetAsBoolean());
    // GetAsBooleanExt gives 0 for false.
    EXPECT_EQ(Field->GetAsBooleanExt(), 0);
}

TEST_F(StringFieldFixture, ATextReadsAsABooleanByItsFirstLetter)
{
    struct TCase {
        const char* Name;
        String Text;
        bool Boolean;
        Byte BooleanExt;
    };
    // Only the first character decides. A true letter in either case gives true and 1, and empty
    // or blank gives false and 128. Any other first character, a leading blank included, gives
    // false and 0.
    const TCase cases[] = {
        { "empty", u"", false, 128 },
        { "blanks", u"   ", false, 128 },
        { "word for true", u"Tak", true, 1 },
        { "lower-case true letter", u"tak", true, 1 },
        { "second true letter", u"prawda", true, 1 },
        { "word for false", u"Nie", false, 0 },
        { "false letter", u"f", false, 0 },
        { "other letter", u"X", false, 0 },
        { "digit one", u"1", false, 0 },
        { "blank before a true letter", u" T", false, 0 },
        { "wide character", u"\u0154", false, 0 },
    };
    for (const TCase& row : cases) {
        Field->SetAsString(row.Text);
        EXPECT_EQ(Field->GetAsBoolean(), row.Boolean) << row.Name;
        EXPECT_EQ(Field->GetAsBooleanExt(), row.BooleanExt) << row.Name;
        // The GetValueAs forms must agree with the GetAs forms.
        EXPECT_EQ(Field->GetValueAsBoolean(), row.Boolean) << row.Name;
        EXPECT_EQ(Field->GetValueAsBooleanExt(), row.BooleanExt) << row.Name;
    }
}

TEST_F(StringFieldFixture, SetAsBooleanExtTakesThreeStates)
{
    struct TCase {
        Byte Value;
        String Stored;
    };
    // 0 writes F, 1 and 127 write T, and 128 and 255 clear the text.
    const TCase cases[] = { { 0, u"F" }, { 1, u"T" }, { 127, u"T" }, { 128, u"" }, { 255, u"" } };
    for (const TCase& row : cases) {
        Field->SetAsString(u"x");
        Field->SetAsBooleanExt(row.Value);
        EXPECT_EQ(Field->StoredText(), row.Stored) << int(row.Value);
    }
}

TEST_F(StringFieldFixture, SetAsStringChangesOnlyForANewText)
{
    // The first new text fires one OnChange and one value refresh of the bound control, but no
    // property refresh.
    Field->SetAsString(u"Kraków");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Control.Values, 1);
    EXPECT_EQ(Control.Props, 0);

    Field->SetAsString(u"Kraków");
    // Repeating the same text or passing KeepValueText changes nothing: the text stays and neither
    // counter moves.
    Field->SetAsString(String(KeepValueText));
    EXPECT_EQ(Field->StoredText(), u"Kraków");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Control.Values, 1);

    // Clearing the text is a change too and leaves the field null.
    Field->SetAsString(u"");
    EXPECT_TRUE(Field->IsNull());
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Control.Values, 2);
}

TEST_F(StringFieldFixture, VariantsCarryTheText)
{
    // An integer variant is stored as its decimal text, and the field reports data type 1.
    Field->SetAsVariant(Variant(Integer { 42 }));
    EXPECT_EQ(Field->StoredText(), u"42");
    EXPECT_EQ(VarToStr(Field->GetAsVariant()), u"42");
    EXPECT_EQ(VarToStr(Field->GetValueAsVariant()), u"42");
    EXPECT_EQ(Field->GetDataType(), 1);
    Field->MultyLine = true;
    EXPECT_TRUE(Field->IsMultiLine());
}

TEST_F(StringFieldFixture, NumbersAreWrittenInTheWidthOfTheDisplayLength)
{
    struct TCase {
        const char* Name;
        Integer Width;
        std::function<void(TCustomStringField&)> Set;
        String Stored;
    };
    // A positive display length pads a number on the left with blanks, and a wider number is
    // written whole. A no-value marker becomes blanks of that width, or an empty text at width 0.
    const TCase cases[] = {
        { "integer", 0, [](TCustomStringField& f) { f.SetAsInteger(-42); }, u"-42" },
        { "integer in a width", 6, [](TCustomStringField& f) { f.SetAsInteger(-42); }, u"   -42" },
        { "integer wider than the width", 2, [](TCustomStringField& f) { f.SetAsInteger(12345); }, u"12345" },
        { "integer marker", 4, [](TCustomStringField& f) { f.SetAsInteger(NoIntValue); }, u"    " },
        { "word", 5, [](TCustomStringField& f) { f.SetAsWord(65534); }, u"65534" },
        { "word marker", 3, [](TCustomStringField& f) { f.SetAsWord(NoWordValue); }, u"   " },
        { "byte", 4, [](TCustomStringField& f) { f.SetAsByte(7); }, u"   7" },
        { "byte marker", 0, [](TCustomStringField& f) { f.SetAsByte(NoByteValue); }, u"" },
    };
    for (const TCase& row : cases) {
        // Each row starts from a non-empty text, so an empty result comes from the setter.
        Field->SetAsString(u"x");
        Field->SetDisplayLength(row.Width);
        row.Set(*Field);
        EXPECT_EQ(Field->StoredText(), row.Stored) << row.Name;
    }
}

TEST_F(StringFieldFixture, ATextIsReadAsANumberTolerantly)
{
    struct TCase {
        const char* Name;
        String Text;
        Double AsDouble;
        Integer AsInteger;
        Word AsWord;
        Byte AsByte;
    };
    // Reading trims blanks and evaluates a text starting with =. Integers round half to even, so
    // 2.5 gives 2 and 6.5 gives 6. Word and byte clamp to their ranges: 70000 gives 65535 and 255,
    // and -3 gives 0. An empty text gives each type's no-value marker.
    const TCase cases[] = {
        { "plain", u"12", 12, 12, 12, 12 },
        { "blanks around", u"  7 ", 7, 7, 7, 7 },
        { "expression", u"=2*3+0.5", 6.5, 6, 6, 6 },
        { "half rounds to even", u"2.5", 2.5, 2, 2, 2 },
        { "word and byte saturate", u"70000", 70000, 70000, 65535, 255 },
        { "negative", u"-3", -3, -3, 0, 0 },
        { "blank", u"", NoFloatValue, NoIntValue, NoWordValue, NoByteValue },
    };
    for (const TCase& row : cases) {
        Field->SetAsString(row.Text);
        EXPECT_DOUBLE_EQ(Field->GetAsDouble(), row.AsDouble) << row.Name;
        EXPECT_EQ(Field->GetAsInteger(), row.AsInteger) << row.Name;
        EXPECT_EQ(Field->GetAsWord(), row.AsWord) << row.Name;
        EXPECT_EQ(Field->GetAsByte(), row.AsByte) << row.Name;
        EXPECT_DOUBLE_EQ(Field->GetValueAsDouble(), row.AsDouble) << row.Name;
        EXPECT_EQ(Field->GetValueAsInteger(), row.AsInteger) << row.Name;
        EXPECT_EQ(Field->GetValueAsWord(), row.AsWord) << row.Name;
        EXPECT_EQ(Field->GetValueAsByte(), row.AsByte) << row.Name;
    }
    // None of these texts shows a box.
    EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(StringFieldFixture, ATextThatIsNoNumberGivesTheMarkerWithABox)
{
    // A text that is no number gives the integer marker and one box.
    Field->SetAsString(u"abc");
    EXPECT_EQ(Field->GetAsInteger(), NoIntValue);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

TEST_F(StringFieldFixture, AFloatIsWrittenAsThePlatformText)
{
    Field->SetAsFloat(2.25);
    EXPECT_DOUBLE_EQ(Field->GetAsDouble(), 2.25);
    EXPECT_EQ(Field->StoredText(), FloatToStr(2.25));
}

TEST_F(StringFieldFixture, AnEmptyFieldReadsItsDefaultValue)
{
    // A plain DefaultValue is returned for an empty field but not marked as a default: IsNull is
    // false, the state bit stays clear and the colour stays the design colour.
    Field->DefaultValue = u"Warszawa";
    EXPECT_EQ(Field->GetAsString(), u"Warszawa");
    EXPECT_FALSE(Field->IsNull());
    EXPECT_EQ(Field->State() & fsValueIsDefault, 0);
    EXPECT_EQ(Field->GetFontColor(), Field->DesignFontColor());
    Field->SetAsString(u"Łódź");
    EXPECT_EQ(Field->GetAsString(), u"Łódź");
}

TEST_F(StringFieldFixture, AHandlersDefaultTextShowsGreenAndIsTheDefaultValue)
{
    Field->DefaultValue = u"unused";
    // The handler's text wins over DefaultValue; it sets fsValueIsDefault, turns the font green
    // and counts as the default value.
    Field->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Gdańsk"; };
    EXPECT_EQ(Field->GetAsString(), u"Gdańsk");
    EXPECT_NE(Field->State() & fsValueIsDefault, 0);
    EXPECT_EQ(Field->GetFontColor(), clGreen);
    EXPECT_TRUE(Field->IsDefaultValue());

    // A text of its own puts the design colour back.
    Field->SetAsString(u"Sopot");
    EXPECT_EQ(Field->GetAsString(), u"Sopot");
    EXPECT_EQ(Field->State() & fsValueIsDefault, 0);
    EXPECT_EQ(Field->GetFontColor(), Field->DesignFontColor());
    EXPECT_FALSE(Field->IsDefaultValue());
}

TEST_F(StringFieldFixture, AHandlerThatGivesNothingLeavesTheDesignColour)
{
    // A handler that leaves the text empty marks no default, so GetFontColor equals
    // DesignFontColor even after green was set.
    Field->SetFontColor(clGreen);
    Field->OnGetDefaultValue = [](TCustomQNField*, String&) {};
    EXPECT_EQ(Field->GetAsString(), u"");
    EXPECT_EQ(Field->State() & fsValueIsDefault, 0);
    EXPECT_EQ(Field->GetFontColor(), Field->DesignFontColor());
}

TEST_F(StringFieldFixture, AHandlerThatReadsTheFieldGetsNoDefaultAgain)
{
    Integer calls = 0;
    String inner = u"unset";
    // The handler reads the field from inside itself. That inner read gets an empty text rather
    // than another handler call, so the handler runs once and the guard bit is clear afterwards.
    Field->OnGetDefaultValue = [&](TCustomQNField* sender, String& text) {
        ++calls;
        inner = sender->GetAsString();
        text = u"Puck";
    };
    EXPECT_EQ(Field->GetAsString(), u"Puck");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(inner, u"");
    EXPECT_EQ(Field->State() & fsDefaultTextGuard, 0);
}

TEST_F(StringFieldFixture, TheGuardIsLiftedWhenTheHandlerRaises)
{
    // When the handler throws, the guard bit is still cleared, so the next read calls the new
    // handler.
    Field->OnGetDefaultValue = [](TCustomQNField*, String&) { throw Exception(u"no default"); };
    EXPECT_THROW(Field->GetAsString(), Exception);
    EXPECT_EQ(Field->State() & fsDefaultTextGuard, 0);
    Field->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Hel"; };
    EXPECT_EQ(Field->GetAsString(), u"Hel");
}

TEST_F(StringFieldFixture, TheFieldIsReadFromAFormWithItsPublishedProperties)
{
    TTestRecordForm form(nullptr);
    // LenCompare, BuildingItemNoCompare and UseDisplayFormatWhenEditing are read into option bits;
    // the other properties go to their own members.
    ReadResourceText(form, R"(object Adresy: TTestRecordForm
  object Rec: TQNDBRecord
    object FieldStreet: TDataStringField
      ReadOnly = True
      LenCompare = True
      BuildingItemNoCompare = True
      MultyLine = True
      FormulaEnabled = True
      DisplayFormat = 'ul. %s'
      UseDisplayFormatWhenEditing = True
      DefaultValue = 'Długa'
      Text = 'Krótka'
      StoreDefaultValue = True
    end
  end
end
)");
    auto* field = dynamic_cast<TDataStringField*>(form.FindComponent(u"FieldStreet"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Record(), form.FindComponent(u"Rec"));
    EXPECT_TRUE(field->GetReadOnly());
    EXPECT_TRUE(field->GetOptionBit(foLenCompare));
    EXPECT_TRUE(field->GetOptionBit(foBuildingItemNoCompare));
    EXPECT_TRUE(field->MultyLine);
    EXPECT_TRUE(field->GetFormulaEnabled());
    EXPECT_EQ(field->GetDisplayFormat(), u"ul. %s");
    EXPECT_TRUE(field->GetOptionBit(foUseDisplayFormatWhenEditing));
    EXPECT_EQ(field->DefaultValue, u"Długa");
    EXPECT_TRUE(field->GetStoreDefaultValue());
    // ReadOnly came first, yet the form's text is the field's text.
    EXPECT_EQ(field->StoredText(), u"Krótka");
}

TEST_F(StringFieldFixture, AWrittenFieldReadsBackWithItsProperties)
{
    Field->MultyLine = true;
    Field->SetFormulaEnabled(true);
    Field->SetDisplayFormat(u"[%s]");
    Field->SetEditFormat(u"<%s>");
    Field->SetOptionBit(foUseDisplayFormatWhenEditing, true);
    Field->DefaultValue = u"Długa";
    Field->SetStoreDefaultValue(true);

    TMemoryStream binary;
    // The form is written in binary and converted to text, to see which properties are written.
    TWriter(binary).WriteDescendent(*Form);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    const std::string written(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()));
    // A default text is not written; an edit format of its own is, although the
    // field would fall back to the display format without one.
    EXPECT_EQ(written.find("Text ="), std::string::npos) << written;
    EXPECT_NE(written.find("EditFormat = '<%s>'"), std::string::npos) << written;

    TTestRecordForm copy(nullptr);
    // Reading the written text back must restore every property; since no text was written, the
    // field reads as its DefaultValue.
    ReadResourceText(copy, written);
    auto* field = dynamic_cast<TDataStringField*>(copy.FindComponent(u"FieldCity"));
    ASSERT_NE(field, nullptr) << written;
    EXPECT_TRUE(field->MultyLine);
    EXPECT_TRUE(field->GetFormulaEnabled());
    EXPECT_EQ(field->GetDisplayFormat(), u"[%s]");
    EXPECT_EQ(field->GetEditFormat(), u"<%s>");
    EXPECT_EQ(field->DefaultValue, u"Długa");
    EXPECT_TRUE(field->GetStoreDefaultValue());
    EXPECT_EQ(field->StoredText(), u"");
    EXPECT_EQ(field->GetAsString(), u"Długa");

    // The display format it falls back to is not written again as the edit format.
    field->SetEditFormat(u"");
    // With its own edit format cleared, GetEditFormat reports the display format [%s].
    EXPECT_EQ(field->GetEditFormat(), u"[%s]");
    EXPECT_EQ(StringToUtf8(WrittenResourceText(copy)).find("EditFormat"), std::string::npos);
}

} // namespace

namespace {

TEST(StringFieldUnit, TheRecordUnitsRegisterTheFieldAndLoadTheLetters)
{
    InstallStringTable(StringTableSource());
    // InitializeRecordUnits registers TDataStringField and loads the boolean letters, and
    // FinalizeRecordUnits undoes both.
    InitializeRecordUnits();
    EXPECT_EQ(GetClass(u"TDataStringField"), &TDataStringField::ClassInfo());
    EXPECT_EQ(BooleanLetterText(), u"TtPpFfNn");
    FinalizeRecordUnits();
    EXPECT_EQ(GetClass(u"TDataStringField"), nullptr);
    EXPECT_EQ(BooleanLetterText(), u"");
}

} // namespace

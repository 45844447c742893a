/*
 * Tests how a field builds its hint. The caption stands in for a missing hint, and paragraphs are
 * added according to data type, read-only, required, range and value. It also tests the %C, %U and
 * %T macros, the designer showing the hint as written, an inherited empty hint taking the source's
 * caption, and the resolved hint without ampersands. The parameterised test table shares the
 * caption "Średnica %U" and the units "mm". Shown is applied to both sides of every hint
 * comparison.
 */
#include "tests/records/fields/FieldTextFixture.h"

#include "platform/rtl/StrUtils.h"

namespace {

// The separator that the expected hints put between hint sections.
constexpr StringView Paragraph = u"\r\n\r\n";

struct TFieldHintCase {
    const char* Name;
    Byte DataType;
    bool ReadOnly;
    bool Required;
    const char16_t* Value;
    const char16_t* MinText;
    const char16_t* MaxText;
    const char16_t* Hint;
};

// Expected hints are written with the raw caption. The test rewrites that caption into its
// expanded form before comparing, so the table only lists the paragraphs each case adds.
const TFieldHintCase kHintCases[] = {
    { "string with a value", 1, false, true, u"12", u"", u"", u"Średnica %U\r\n\r\n!B12!b" },
    { "empty string", 1, false, true, u"", u"", u"", u"Średnica %U" },
    { "optional string", 1, false, false, u"", u"", u"",
        u"Średnica %U\r\n\r\nPole może pozostać niewypełnione." },
    { "integer with its range", 3, false, true, u"", u"1", u"99",
        u"Średnica %U!=\r\n\r\nZakres wartości: = !B1 .. 99!b mm!=" },
    { "word with a lower bound only", 4, false, true, u"", u"0", u"",
        u"Średnica %U!=\r\n\r\nZakres wartości: = !B0!b mm!=" },
    { "float with a value", 7, false, true, u"2,5", u"", u"",
        u"Średnica %U\r\n\r\nWyrażenie:!=\r\n!B2,5 = 2,5!b mm!=\r\n\r\n!B2,5!b" },
    { "optional editable numeric", 10, false, false, u"3", u"1", u"9",
        u"Średnica %U!=\r\n\r\nZakres wartości: = !B1 .. 9!b mm!=\r\n\r\nWyrażenie:!=\r\n!B3 = 3!b mm!=\r\n\r\n!B3!b"
        u"\r\n\r\nPole może pozostać niewypełnione." },
    { "read-only numeric", 5, true, false, u"3", u"1", u"9", u"Średnica %U\r\n\r\n!B3!b" },
    { "integer kind 8 shows no range", 8, false, true, u"", u"1", u"9", u"Średnica %U" },
};

// Parameterised over kHintCases, with the case names supplied by CaseName.
class FieldHint : public FieldTextFixture, public ::testing::WithParamInterface<TFieldHintCase> {};

// The caption stands for the missing hint; "%U" is replaced in it by the caption
// getter, so only the macro texts of the hint itself stay as written.
TEST_P(FieldHint, GainsTheParagraphsOfItsTypeAndValue)
{
    const TFieldHintCase& c = GetParam();
    Field.SetCaption(u"Średnica %U");
    Field.SetUnits(u"mm");
    Field.DataType = c.DataType;
    Field.SetReadOnly(c.ReadOnly);
    Field.SetRequired(c.Required);
    Field.Value = c.Value;
    Field.MinText = c.MinText;
    Field.MaxText = c.MaxText;
    // "%U" in the caption expands to "mm!=", so every occurrence of the raw caption becomes
    // "Średnica mm!=".
    const String expected = StringReplace(c.Hint, u"Średnica %U", u"Średnica mm!=", rfReplaceAll);
    EXPECT_EQ(Shown(Field.GetHint()), Shown(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldHint, ::testing::ValuesIn(kHintCases), CaseName());

TEST_F(FieldTextFixture, HintMacrosStandForUnitsCaptionAndDisplayText)
{
    Field.SetCaption(u"Moc");
    Field.SetUnits(u"kW");
    Field.Value = u"7";
    Field.SetHint(u"%C w %U: %T");
    // %C, %U and %T each expand with "!=" after them. A hint with a value still gains the value
    // paragraph after the written text.
    EXPECT_EQ(Shown(Field.GetHint()), Shown(u"Moc!= w kW!=: 7!=" + String(Paragraph) + u"!B7!b"));
    // Every occurrence of a macro is replaced, not just the first.
    EXPECT_EQ(Field.ReplaceMacros(u"%U%U"), u"kW!=kW!=");
}

TEST_F(FieldTextFixture, ADesignedFieldShowsItsHintAsWritten)
{
    Field.SetCaption(u"Moc");
    Field.SetHint(u"Moc %U");
    Field.SetRequired(false);
    Field.Value = u"7";
    Field.DataType = 3;
    Field.MinText = u"1";
    Field.SetDesigning(true);
    // While designing, the macros stay unexpanded and no range paragraph is added, even though a
    // minimum is set. The note about an optional field is still appended.
    EXPECT_EQ(Shown(Field.GetHint()), Shown(u"Moc %U" + String(Paragraph) + u"Pole może pozostać niewypełnione."));
}

TEST_F(FieldTextFixture, AnEmptyInheritedHintTakesTheSourcesCaption)
{
    TTextTestField source;
    source.SetCaption(u"Źródło");
    Field.SetCaption(u"Własny");
    Field.SetSourceField(&source);
    Field.SetInherOptions(TInherOptions { io_Hint });
    // With io_Hint and an empty source hint, the source's caption is used, not the field's own
    // caption.
    EXPECT_EQ(Field.GetHint(), u"Źródło");
    source.SetHint(u"Podpowiedź źródła");
    EXPECT_EQ(Field.GetHint(), u"Podpowiedź źródła");
}

TEST_F(FieldTextFixture, TheResolvedHintHasNoAmpersandsAndFallsBackToTheCaption)
{
    Field.SetCaption(u"&Moc %U");
    Field.SetUnits(u"kW");
    Field.SetHint(u"&Moc && %C");
    // Trace: %C expands to the caption "&Moc %U", and its %U becomes "kW!=". Every ampersand is
    // then dropped, including the pair, which leaves "Moc  Moc kW!=!=".
    EXPECT_EQ(Field.GetResolvedHint(), u"Moc  Moc kW!=!=");
    Field.SetHint(u"");
    Field.SetCaption(u"  ");
    Field.OnGetHint = [](TCustomQNField*, String& text, bool&) { text = u" "; };
    // A whitespace-only hint from OnGetHint counts as missing, so the two-space caption is
    // returned instead.
    EXPECT_EQ(Field.GetResolvedHint(), u"  ");
}

} // namespace

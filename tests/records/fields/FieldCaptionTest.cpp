/*
 * Tests how a field reads its caption, tab caption, units and hint. "%U" gives way to the units
 * and one leading caret is dropped. The tab caption falls back to the caption. With inherit
 * options set, the field reads and writes its source field instead of its own texts. What is
 * stored stays as it was set, except that units lose their square brackets and a hint equal to the
 * caption, or a field reference, is dropped. An OnGetHint handler comes before the stored hint
 * unless it hands back.
 */
#include "tests/records/fields/FieldTextFixture.h"

namespace {

struct TCaptionCase {
    const char* Name;
    const char16_t* Caption;
    const char16_t* TabCaption;
    const char16_t* Units;
    bool Designing;
    const char16_t* ShownCaption;
    const char16_t* ShownTabCaption;
};

// "^^Osoba" loses one caret for the caption, "^Osoba". The tab caption, taken from that, loses the
// second and reads "Osoba". An own tab caption loses its one caret in the same way. While
// designing the caption keeps its "%U", but the tab caption still has the units put in.
const TCaptionCase kCaptionCases[] = {
    { "plain", u"Długość", u"", u"m", false, u"Długość", u"Długość" },
    { "units in place of the macro", u"Długość %U", u"", u"m", false, u"Długość m!=", u"Długość m!=" },
    { "caret dropped once", u"^^Osoba", u"", u"", false, u"^Osoba", u"Osoba" },
    { "own tab caption loses one caret", u"^Osoba", u"^^Os.", u"", false, u"Osoba", u"^Os." },
    { "caret before the macro", u"^%U w", u"", u"kg", false, u"kg!= w", u"kg!= w" },
    { "designing keeps the caption's macro", u"Długość %U", u"", u"m", true, u"Długość %U", u"Długość m!=" },
    { "own tab caption", u"Długość", u"^Dł. %U", u"m", false, u"Długość", u"Dł. m!=" },
    { "tab caption replaces while designing", u"A", u"B %U", u"m", true, u"A", u"B m!=" },
};

class FieldCaption : public FieldTextFixture, public ::testing::WithParamInterface<TCaptionCase> {};

TEST_P(FieldCaption, ReadsWithUnitsAndWithoutTheLeadingCaret)
{
    const TCaptionCase& c = GetParam();
    Field.SetUnits(c.Units);
    Field.SetCaption(c.Caption);
    Field.SetTabCaption(c.TabCaption);
    Field.SetDesigning(c.Designing);
    // Shown brings both sides into the same form before they are compared.
    EXPECT_EQ(Shown(Field.GetCaption()), Shown(c.ShownCaption));
    EXPECT_EQ(Shown(Field.GetTabCaption()), Shown(c.ShownTabCaption));
    // Whatever it reads as, the stored caption is the text that was given.
    EXPECT_EQ(Field.StoredCaption(), c.Caption);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldCaption, ::testing::ValuesIn(kCaptionCases), CaseName());

// The setters compare with what is stored, not with what reads.
TEST_F(FieldTextFixture, ACaptionThatReadsTheSameWithoutItsCaretIsStored)
{
    Field.SetCaption(u"^Nazwa");
    // "^Nazwa" already reads as "Nazwa", yet this call still replaces it.
    Field.SetCaption(u"Nazwa");
    EXPECT_EQ(Field.StoredCaption(), u"Nazwa");
    Field.SetTabCaption(u"^Skrót");
    Field.SetTabCaption(u"Skrót");
    EXPECT_EQ(Field.StoredTabCaption(), u"Skrót");
}

TEST_F(FieldTextFixture, InheritingACaretCaptionLeavesTheSourceAsItIs)
{
    TTextTestField source;
    source.SetCaption(u"^Źródło");
    Field.SetSourceField(&source);
    // The caret is dropped only when the field reads; the source still stores it.
    Field.SetInherOptions(TInherOptions { io_Caption, io_TabCaption });
    EXPECT_EQ(source.StoredCaption(), u"^Źródło");
    EXPECT_EQ(Field.GetCaption(), u"Źródło");
}

TEST_F(FieldTextFixture, UnitsAreStoredWithoutSquareBrackets)
{
    // Brackets are removed at every depth: "[m[2]]" becomes "m2".
    Field.SetUnits(u"[m[2]]");
    EXPECT_EQ(Field.GetUnits(), u"m2");
}

TEST_F(FieldTextFixture, AnInheritedCaptionReadsAndWritesTheSource)
{
    TTextTestField source;
    source.SetCaption(u"Źródło");
    source.SetUnits(u"kW");
    Field.SetCaption(u"Własny");
    Field.SetSourceField(&source);
    // Once the options are set the field reads from its source, and its own "Własny" is no longer
    // shown.
    Field.SetInherOptions(TInherOptions { io_Caption, io_TabCaption, io_Units });
    EXPECT_EQ(Field.GetCaption(), u"Źródło");
    EXPECT_EQ(Field.GetUnits(), u"kW");
    source.SetCaption(u"Zmienione");
    EXPECT_EQ(Field.GetCaption(), u"Zmienione");
    // With no tab caption of its own, the tab caption follows the caption it inherits.
    EXPECT_EQ(Field.GetTabCaption(), u"Zmienione");
    // The write goes through to the source. The field stores no caption of its own, so only the
    // source reports a stored caption.
    Field.SetCaption(u"Nowe");
    EXPECT_EQ(source.GetCaption(), u"Nowe");
    EXPECT_FALSE(Field.IsCaptionStored());
    EXPECT_TRUE(source.IsCaptionStored());
}

TEST_F(FieldTextFixture, ACycleOfSourcesEndsAtTheFieldThatComesRoundAgain)
{
    TTextTestField other;
    other.SetCaption(u"Drugie");
    other.SetHint(u"Podpowiedź drugiego");
    Field.SetCaption(u"Pierwsze");
    Field.SetHint(u"Podpowiedź pierwszego");
    const TInherOptions options { io_Caption, io_Hint, io_TabDisplayLength };
    Field.SetSourceField(&other);
    Field.SetInherOptions(options);
    other.SetSourceField(&Field);
    other.SetInherOptions(options);
    // Each option change copied from the other side; the reads end and agree.
    EXPECT_EQ(Field.GetCaption(), u"Pierwsze");
    EXPECT_EQ(other.GetCaption(), u"Pierwsze");
    EXPECT_EQ(Field.GetRawHint(), u"Podpowiedź drugiego");
    EXPECT_EQ(Field.GetTabDisplayLength(), 0);
    // After the cycle is set up, a write from either side reaches both fields and the reads still
    // end.
    Field.SetCaption(u"Wspólne");
    EXPECT_EQ(Field.GetCaption(), u"Wspólne");
    Field.SetHint(u"Wspólna");
    EXPECT_EQ(other.StoredHint(), u"Wspólna");
    EXPECT_EQ(Field.StoredHint(), u"Wspólna");
}

TEST_F(FieldTextFixture, AHintEqualToTheCaptionOrAFieldReferenceIsNotKept)
{
    Field.SetCaption(u"Długość");
    Field.SetHint(u"Długość");
    EXPECT_EQ(Field.StoredHint(), u"");
    // "@$12" is dropped like a hint equal to the caption.
    Field.SetHint(u"@$12");
    EXPECT_EQ(Field.StoredHint(), u"");
    Field.SetHint(u"Długość przewodu");
    EXPECT_EQ(Field.StoredHint(), u"Długość przewodu");
    EXPECT_TRUE(Field.IsHintStored());
}

TEST_F(FieldTextFixture, TheRawHintComesFromTheHandlerUnlessItHandsBack)
{
    TTextTestField source;
    source.SetHint(u"Ze źródła");
    Field.SetHint(u"Własna");
    bool handBack = false;
    Field.OnGetHint = [&](TCustomQNField*, String& text, bool& useDefaultProc) {
        // Each call starts with empty text and useDefaultProc false.
        EXPECT_EQ(text, u"");
        EXPECT_FALSE(useDefaultProc);
        text = u"Z procedury";
        useDefaultProc = handBack;
    };
    EXPECT_EQ(Field.GetRawHint(), u"Z procedury");
    handBack = true;
    // Handing back makes the field use its own hint and ignore the handler's text.
    EXPECT_EQ(Field.GetRawHint(), u"Własna");
    Field.SetSourceField(&source);
    Field.SetInherOptions(TInherOptions { io_Hint });
    // Once the hint is inherited the source wins, and the field stores no hint of its own.
    EXPECT_EQ(Field.GetRawHint(), u"Ze źródła");
    EXPECT_FALSE(Field.IsHintStored());
}

TEST_F(FieldTextFixture, AnInheritedCaptionIsNotPassedOnWhileLoading)
{
    TTextTestField source;
    source.SetCaption(u"Źródło");
    Field.SetSourceField(&source);
    Field.SetInherOptions(TInherOptions { io_Caption, io_Hint });
    // While loading, the setters write to the field's own store, so a form's caption and hint do
    // not reach the source.
    Field.SetLoading(true);
    Field.SetCaption(u"Z formularza");
    Field.SetHint(u"Podpowiedź z formularza");
    Field.SetLoading(false);
    EXPECT_EQ(source.StoredCaption(), u"Źródło");
    EXPECT_EQ(source.StoredHint(), u"");
    EXPECT_EQ(Field.StoredCaption(), u"Z formularza");
}

} // namespace

/*
 * Exercises the number edit as a user would, through the fixture's key, focus and wheel helpers,
 * and then checks its text, hint, colour and normal state. Leaving the edit computes a typed
 * formula and shows the formatted value. On failure it keeps the text and shows the error look,
 * with its message as the hint. In FormulaMode the formula comes back when the edit is entered
 * again. SetUp gives the edit a normal hint so the tests can see it restored.
 */
#include "controls/edits/QNCustomNumEdit.h"

#include "tests/controls/EditFixture.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

class QNCustomNumEditTest : public NumEditFixture {
protected:
    void SetUp() override
    {
        NumEditFixture::SetUp();
        FEdit->SetNormalHint(u"Długość");
    }

    // Types Text into the focused edit and leaves it.
    void Enter(const String& text)
    {
        // Focus, select-all and Delete come first so the typed text replaces any old one; Leave
        // then runs the exit checks.
        ShowAndFocus(*FEdit);
        FEdit->SelectAll();
        Press(VK_DELETE);
        Type(text);
        Leave();
    }
};

// The entry shows the text as typed last (a formula) in place of its value; by
// Tab it is selected whole, as a text that needs no change is, so typing replaces it.
TEST_F(QNCustomNumEditTest, EnteringByTabSelectsTheWholeTextToEdit)
{
    const struct {
        const char* Name;
        const char16_t* Typed;
    } cases[] = { { "the text shown", u"84" }, { "a formula", u"12*(3+4)" } };
    // FormulaMode makes entry show ValueText instead of the formatted value.
    FEdit->FormulaMode = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowAndFocus(*FOther);
        FEdit->SetText(u"84");
        FEdit->ValueText = c.Typed;
        // Shift+Tab from FOther enters the edit by the Tab path, which selects the whole text.
        Press(VK_TAB, { ssShift });
        ASSERT_TRUE(FEdit->Focused());
        EXPECT_EQ(FEdit->GetText(), c.Typed);
        EXPECT_EQ(FEdit->GetSelStart(), 0);
        EXPECT_EQ(FEdit->GetSelLength(), static_cast<Integer>(String(c.Typed).size()));
        Type(u"5");
        EXPECT_EQ(FEdit->GetText(), u"5");
    }
}

TEST_F(QNCustomNumEditTest, StartsEmptyAndWholeNumbersRoundAwayFromTheTie)
{
    EXPECT_EQ(FEdit->GetText(), u"");
    EXPECT_TRUE(IsNoFloatValue(FEdit->GetValue()));
    struct TCase {
        Byte ValueType;
        Byte Decimals;
        Double Value;
        const char16_t* Text;
    };
    // Whole-number kinds round halves away from zero, so 2,5 gives 3 and -2,5 gives -3, and 5e9 is
    // shown in full beyond the 32-bit range. Kind 4 rounds 7,46 to 7 yet shows one decimal place.
    // NoFloatValue shows as a blank text.
    const TCase cases[] = {
        { 3, 0, 2.5, u"3" },
        { 3, 0, -2.5, u"-3" },
        { 2, 0, 3.5, u"4" },
        { 5, 0, 0.49, u"0" },
        { 4, 1, 7.46, u"7,0" },
        { 7, 1, 2.5, u"2,5" },
        { 3, 0, NoFloatValue, u"" },
        { 3, 0, 5e9, u"5000000000" },
    };
    for (const TCase& c : cases) {
        FEdit->Setup.ValueType = c.ValueType;
        FEdit->Setup.Decimals = c.Decimals;
        FEdit->SetValue(c.Value);
        EXPECT_EQ(FEdit->GetText(), c.Text) << "type " << int(c.ValueType) << ", value " << c.Value;
    }
}

TEST_F(QNCustomNumEditTest, AFormulaIsShownAgainOnEntryInFormulaMode)
{
    // The exit result is the same in both modes; only the text shown on entry differs.
    for (const bool formulaMode : { true, false }) {
        SCOPED_TRACE(formulaMode);
        FEdit->FormulaMode = formulaMode;
        Enter(u"2+3");
        EXPECT_EQ(FEdit->GetText(), u"5,0");
        EXPECT_TRUE(FEdit->GetNormalState());
        FEdit->SetFocus();
        Application->ProcessMessages();
        EXPECT_EQ(FEdit->GetText(), formulaMode ? u"2+3" : u"5,0");
    }
}

TEST_F(QNCustomNumEditTest, OnExitSeesTheTypedTextAndOnAfterExitTheFormattedOne)
{
    std::vector<String> seen;
    FEdit->OnExit = [&](TObject*) { seen.push_back(u"exit " + FEdit->GetText()); };
    FEdit->OnAfterExit = [&](TObject*) { seen.push_back(u"after " + FEdit->GetText()); };
    // OnExit runs before the reformatting and OnAfterExit after it: (1+1)*2,25 is 4,5.
    Enter(u"(1+1)*2,25");
    EXPECT_EQ(seen, (std::vector<String> { u"exit (1+1)*2,25", u"after 4,5" }));
}

struct TNumberExitCase {
    const char* Name;
    const char16_t* Typed;
    Double Min, Max;
    const char16_t* ErrorMsg;
    bool Valid;
    const char16_t* TextAfter;
    const char16_t* Hint;
};

// Hints put the entered text between !B and !b. With an inverted range no bounds are checked.
const TNumberExitCase kNumberExitCases[] = {
    { "in range", u"7", 1, 10, u"", true, u"7,0", u"Długość" },
    { "a blank text", u"", 1, 10, u"", true, u"", u"Długość" },
    { "above the range", u"11", 1, 10, u"", false, u"11,0",
        u"Wprowadzona wartość !B11!b nie mieści się w przedziale 1 .. 10." },
    { "no number", u"7x", 1, 10, u"", false, u"7x",
        u"Wprowadzona wielkość !B7x!b nie jest liczbą lub nie mieści się w dopuszczalnym zakresie." },
    { "a formula that cannot be computed", u"1/0", 1, 10, u"", false, u"1/0",
        u"Wprowadzona wielkość !B1/0!b nie jest liczbą lub nie mieści się w dopuszczalnym zakresie." },
    { "an inverted range takes any number", u"-500", 10, 1, u"", true, u"-500,0", u"Długość" },
    { "the own message", u"0", 1, 10, u"Od 1 do 10 m", false, u"0,0", u"Od 1 do 10 m" },
    // A stray "%" is no pattern for the value and the range: the text stands as it is.
    { "the own message with a stray percent", u"0", 1, 10, u"Najwyżej 100% długości", false, u"0,0",
        u"Najwyżej 100% długości" },
    { "the own message with a text placeholder", u"0", 1, 10, u"Pole %s poza zakresem", false, u"0,0",
        u"Pole %s poza zakresem" },
};

TEST_F(QNCustomNumEditTest, TheNumericExitTestsAndReformatsTheValue)
{
    for (const TNumberExitCase& c : kNumberExitCases) {
        SCOPED_TRACE(c.Name);
        FEdit->Setup.Min = c.Min;
        FEdit->Setup.Max = c.Max;
        FEdit->Setup.ErrorMsg = c.ErrorMsg;
        // Leaving must not throw, even for a formula such as 1/0.
        EXPECT_NO_THROW(Enter(c.Typed));
        EXPECT_EQ(FEdit->GetNormalState(), c.Valid);
        EXPECT_EQ(FEdit->GetText(), c.TextAfter);
        EXPECT_EQ(FEdit->GetColor(), c.Valid ? clWindow : clRed);
        EXPECT_EQ(FEdit->Hint, c.Hint);
        // Entering again restores the normal look before the next case.
        FEdit->SetFocus();
        Application->ProcessMessages();
    }
}

TEST_F(QNCustomNumEditTest, TheErrorTextExplainsTheFailure)
{
    struct TCase {
        const char* Name;
        Byte ValueType;
        bool Required;
        const char16_t* Text;
        const char16_t* ErrorMsg;
        const char16_t* Hint;
    };
    // Own %G patterns are filled with the value, min and max, so "%G poza %G..%G" with 12 gives
    // "12 poza 1..10". A pattern that asks for four values is shown as written.
    const TCase cases[] = {
        { "a required boolean", 6, true, u"x", u"", u"W polu nie została podana prawidłowa wartość logiczna." },
        { "a boolean", 12, false, u"x", u"", u"Wprowadzony tekst !Bx!b nie jest wartością logiczną" },
        { "a number with its own pattern", 7, false, u"12", u"%G poza %G..%G", u"12 poza 1..10" },
        { "a pattern short of arguments", 7, false, u"12", u"%G %G %G %G", u"%G %G %G %G" },
    };
    FEdit->Setup.Min = 1;
    FEdit->Setup.Max = 10;
    for (const TCase& c : cases) {
        FEdit->Setup.ValueType = c.ValueType;
        FEdit->Setup.Required = c.Required;
        FEdit->Setup.ErrorMsg = c.ErrorMsg;
        FEdit->SetText(c.Text);
        // The returned text is dropped; only the hint it sets is compared.
        FEdit->GetValueErrorText();
        EXPECT_EQ(FEdit->Hint, c.Hint) << c.Name;
    }
}

TEST_F(QNCustomNumEditTest, ANewValueTextIsReformattedWhileUnfocused)
{
    struct TCase {
        const char* Name;
        Byte ValueType;
        Byte DisplayLength;
        TAlignment Alignment;
        const char16_t* ValueText;
        const char16_t* Text;
    };
    // SetValueText keeps ValueText as given and, while the edit is unfocused, shows a formatted
    // text. A number is padded with blanks to DisplayLength on the side away from its alignment,
    // and a text is cut to that length. A recognised boolean shows its display text, while lookup
    // texts and unrecognised booleans stay as they are.
    const TCase cases[] = {
        { "a number", 7, 0, taLeftJustify, u"1+1", u"2,0" },
        { "a number in a right-aligned width", 7, 6, taRightJustify, u"3", u"   3,0" },
        { "a number in a left-aligned width", 7, 6, taLeftJustify, u"4", u"4,0   " },
        { "a text cut to the width", 1, 3, taLeftJustify, u"abcdef", u"abc" },
        { "a lookup text as it is", 11, 0, taLeftJustify, u"Zielony", u"Zielony" },
        { "a boolean's display text", 6, 0, taLeftJustify, u"pr", u"Prawda" },
        { "no boolean stays", 6, 0, taLeftJustify, u"może", u"może" },
    };
    for (const TCase& c : cases) {
        FEdit->Setup.ValueType = c.ValueType;
        FEdit->Setup.DisplayLength = c.DisplayLength;
        FEdit->SetAlignment(c.Alignment);
        FEdit->SetValueText(c.ValueText);
        EXPECT_EQ(FEdit->ValueText, c.ValueText) << c.Name;
        EXPECT_EQ(FEdit->GetText(), c.Text) << c.Name;
    }
}

TEST_F(QNCustomNumEditTest, TheWheelStepsAwayFromTheUserUp)
{
    ShowAndFocus(*FEdit);
    FEdit->SetValue(5);
    // The wheel is injected at client point 20,10 of the edit, turned into screen coordinates.
    const TPoint middle = FEdit->ClientToScreen({ 20, 10 });
    InjectMouseWheel(WHEEL_DELTA, middle);
    Application->ProcessMessages();
    EXPECT_EQ(FEdit->GetText(), u"6,0");
    InjectMouseWheel(-2 * WHEEL_DELTA, middle);
    Application->ProcessMessages();
    EXPECT_EQ(FEdit->GetText(), u"5,0") << "one step a turn, however far";
}

TEST_F(QNCustomNumEditTest, AReadOnlyEditTakesNoPasteAndGivesNoCut)
{
    ShowAndFocus(*FEdit);
    FEdit->SetText(u"12");
    FEdit->SelectAll();
    FEdit->SetReadOnly(true);
    // The clipboard must still hold "3" afterwards, so Ctrl+X put nothing on it and Ctrl+V changed
    // no text.
    Clipboard().SetAsText(u"3");
    Press(u'V', { ssCtrl });
    Press(u'X', { ssCtrl });
    EXPECT_EQ(FEdit->GetText(), u"12");
    EXPECT_EQ(Clipboard().GetAsText(), u"3");
}

} // namespace

namespace {

// A number edit that falls back on a stored value while its text is no number,
// as the field-bound edit falls back on its field.
class TFallbackNumEdit : public TTestNumEdit {
public:
    explicit TFallbackNumEdit(TComponent* owner) : TTestNumEdit(owner) {}
    // Gives 3,5 in place of no value, so the value reads as valid even while the text is no
    // number.
    Double GetValue() const override
    {
        const Double typed = TTestNumEdit::GetValue();
        return IsNoFloatValue(typed) ? 3.5 : typed;
    }
};

TEST_F(QNCustomNumEditTest, ATextThatIsNoNumberIsNamedEvenWhenTheValueFallsBack)
{
    // The range of ±1E12 holds the fallback 3,5, so only the text can make the exit fail.
    auto* edit = Add<TFallbackNumEdit>({ 10, 40, 150, 65 });
    edit->Setup.ValueType = 7;
    edit->Setup.Min = -1E12;
    edit->Setup.Max = 1E12;
    edit->SetNormalHint(u"Długość");
    // Each of these texts fails to read as a number, and the hint must name the typed text, not
    // the fallback value.
    for (const char16_t* typed : { u"NaN", u"1/0", u"abc" }) {
        SCOPED_TRACE(StringToUtf8(typed));
        ShowAndFocus(*edit);
        edit->SelectAll();
        Press(VK_DELETE);
        Type(typed);
        Leave();
        EXPECT_FALSE(edit->GetNormalState());
        EXPECT_EQ(edit->Hint, u"Wprowadzona wielkość !B" + String(typed) +
                                  u"!b nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");
    }
}

} // namespace

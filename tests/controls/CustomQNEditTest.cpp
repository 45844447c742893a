/*
 * Tests of the plain QN edit as it stands alone on the fixture's form: its starting properties and
 * window style, the blanking of pasted control characters, hints gated by the program-wide
 * ShowControlHints switch, the clearing of pointers to freed objects, and the normal look that
 * Loaded records. Each test adds its edit through the fixture, which makes the form the edit's
 * owner and parent.
 */
#include "controls/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"

#include "controls/dxBarForm.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

namespace {

class CustomQNEditTest : public EditFixture {};

TEST_F(CustomQNEditTest, StartsInTheNormalStateWithTheStandAloneDefaults)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    EXPECT_EQ(edit->PaintedColor, clNone);
    EXPECT_TRUE(edit->GetNormalState());
    EXPECT_EQ(edit->GetNormalColor(), clWindow);
    EXPECT_EQ(edit->GetDisplayStyle(), dsCaption);
    EXPECT_EQ(edit->GetAlignment(), taLeftJustify);
    EXPECT_EQ(edit->GetErrorColor(), clRed);
    EXPECT_EQ(edit->GetBtnStyle(), btnsNo);
    EXPECT_EQ(edit->GetSetTextMode(), stmReplace);
    EXPECT_EQ(edit->GetLookUp(), nullptr);
    EXPECT_EQ(edit->GetLookUpId(), -1);
    EXPECT_EQ(edit->GetBooleanTexts(), (TBooleanTexts { u"Fałsz", u"Prawda" }));
    EXPECT_FALSE(edit->GetControlStyle().Contains(csSetCaption));
    // WindowParams is read only after HandleNeeded has forced the window to exist, so it reports
    // the style the window was really created with.
    edit->HandleNeeded();
    EXPECT_NE(edit->WindowParams().Style & WS_CLIPCHILDREN, 0u);
}

// A pasted line break would otherwise end up in a single-line text.
TEST_F(CustomQNEditTest, ControlCharactersBecomeBlanksWithOneChangePerEdit)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    std::vector<String> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->GetText()); };
    ShowAndFocus(*edit);

    Type(u"a");
    EXPECT_EQ(changes, (std::vector<String> { u"a" })) << "a typed character changes the text once";

    // Ctrl+V pastes this line break, so the expected text shows it as a blank: "a" plus "b c"
    // gives "ab c", with the caret at 4.
    Clipboard().SetAsText(u"b\nc");
    Press(u'V', { ssCtrl });
    EXPECT_EQ(edit->GetText(), u"ab c");
    EXPECT_EQ(changes, (std::vector<String> { u"a", u"ab c" })) << "the blanked text is reported once";
    EXPECT_TRUE(edit->GetModified()) << "the paste stays the user's edit";
    EXPECT_EQ(edit->GetSelStart(), 4) << "the caret stays after the pasted text";
}

TEST_F(CustomQNEditTest, HintsShowOnlyWhileTheProgramAllowsThem)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    edit->Hint = u"Średnica";
    THintInfo info;
    info.HintControl = edit;
    // The same THintInfo serves both passes. Perform returns 0 when the hint may show and 1 when
    // it is cancelled.
    for (const bool allowed : { true, false }) {
        ShowControlHints = allowed;
        EXPECT_EQ(edit->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), allowed ? 0 : 1) << allowed;
    }
    // ShowControlHints is a program-wide switch, so it is set back here for the tests that follow.
    ShowControlHints = true;
}

TEST_F(CustomQNEditTest, ForgetsTheCurrentControlAndTheLinkedComponentWhenTheyGo)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    // The component has no owner, so only the edit's link to it must be dropped when this delete
    // frees it.
    auto* linked = new TComponent(nullptr);
    edit->SetLinkedComponent(linked);
    delete linked;
    EXPECT_EQ(edit->GetLinkedComponent(), nullptr);

    // CurrentControl is a global, so it must read null once the edit it points to is freed.
    CurrentControl = edit;
    delete edit;
    EXPECT_EQ(CurrentControl, nullptr);
}

// A streamed edit's colour, hint and ShowHint are its normal look.
class TLoadedEdit : public TCustomQNEdit {
public:
    using TCustomQNEdit::TCustomQNEdit;
    using TCustomQNEdit::Loaded;
};

TEST_F(CustomQNEditTest, LoadedAndTheParentsShowHintSetTheNormalLook)
{
    auto* edit = Add<TLoadedEdit>({ 10, 10, 150, 35 });
    edit->SetColor(clYellow);
    edit->Hint = u"Podaj długość";
    edit->SetShowHint(true);
    // Loaded is called directly here, through the using-declaration in TLoadedEdit, in the way
    // streaming calls it.
    edit->Loaded();
    EXPECT_EQ(edit->GetNormalColor(), clYellow);
    EXPECT_EQ(edit->GetNormalHint(), u"Podaj długość");
    EXPECT_TRUE(edit->GetNormalShowHint());

    // With ParentShowHint set, the normal ShowHint follows the form's value, so switching the form
    // off turns it false.
    edit->SetParentShowHint(true);
    FForm->SetShowHint(false);
    EXPECT_FALSE(edit->GetNormalShowHint());
}

} // namespace

/*
 * Tests TCustomQNEdit and TTestNumEdit directly: the stand-alone defaults and control characters
 * in a paste. Further tests cover hints gated by ShowControlHints and the clearing of references
 * to a deleted linked component and to CurrentControl. Others check the normal look taken at
 * Loaded and from ParentShowHint, and the popup menu's live id. The rest cover the spin strip the
 * edit hosts, with its hold-to-repeat, its hot state and the ReadOnly beep. TLoadedEdit only makes
 * Loaded public, so a test can call it the way streaming would.
 */
#include "controls/edits/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"

#include "controls/base/dxBarForm.h"
#include "platform/classes/LiveObjects.h"
#include "platform/os/Sound.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Timers.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

namespace {

class CustomQNEditTest : public EditFixture {};

TEST_F(CustomQNEditTest, StartsInTheNormalStateWithTheStandAloneDefaults)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    // clNone until the edit has painted once.
    EXPECT_EQ(edit->PaintedColor, clNone);
    EXPECT_TRUE(edit->GetNormalState());
    EXPECT_EQ(edit->GetNormalColor(), clWindow);
    EXPECT_EQ(edit->GetDisplayStyle(), dsCaption);
    EXPECT_EQ(edit->GetAlignment(), taLeftJustify);
    EXPECT_EQ(edit->GetErrorColor(), clRed);
    EXPECT_EQ(edit->GetBtnStyle(), btnsNo);
    EXPECT_EQ(edit->GetSetTextMode(), stmReplace);
    EXPECT_EQ(edit->GetLookUp(), nullptr);
    // -1 when there is no lookup at all.
    EXPECT_EQ(edit->GetLookUpId(), -1);
    EXPECT_EQ(edit->GetBooleanTexts(), (TBooleanTexts { u"Fałsz", u"Prawda" }));
    EXPECT_FALSE(edit->GetControlStyle().Contains(csSetCaption));
    edit->HandleNeeded();
    // The window style can only be read once the handle exists.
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

    Clipboard().SetAsText(u"b\nc");
    // Ctrl+V pastes "b\nc" after the typed "a".
    Press(u'V', { ssCtrl });
    EXPECT_EQ(edit->GetText(), u"ab c");
    EXPECT_EQ(changes, (std::vector<String> { u"a", u"ab c" })) << "the blanked text is reported once";
    EXPECT_TRUE(edit->GetModified()) << "the paste stays the user's edit";
    // 4 is the length of "ab c", so the caret sits after the blanked paste.
    EXPECT_EQ(edit->GetSelStart(), 4) << "the caret stays after the pasted text";
}

TEST_F(CustomQNEditTest, HintsShowOnlyWhileTheProgramAllowsThem)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    edit->Hint = u"Średnica";
    // HintControl is the only field set in info before the edit is asked about it.
    THintInfo info;
    info.HintControl = edit;
    for (const bool allowed : { true, false }) {
        ShowControlHints = allowed;
        // Perform answers 0 to let the hint show and 1 to stop it.
        EXPECT_EQ(edit->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), allowed ? 0 : 1) << allowed;
    }
    // Restores the global so later tests see hints allowed.
    ShowControlHints = true;
}

TEST_F(CustomQNEditTest, ForgetsTheCurrentControlAndTheLinkedComponentWhenTheyGo)
{
    auto* edit = Add<TCustomQNEdit>({ 10, 10, 150, 35 });
    auto* linked = new TComponent(nullptr);
    edit->SetLinkedComponent(linked);
    // Deleting the component must clear the edit's reference to it.
    delete linked;
    EXPECT_EQ(edit->GetLinkedComponent(), nullptr);

    // CurrentControl is a global, and deleting the edit it points at must reset it to nullptr.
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
    // Colour, hint and ShowHint are set before Loaded, as streaming would set them.
    edit->SetColor(clYellow);
    edit->Hint = u"Podaj długość";
    edit->SetShowHint(true);
    edit->Loaded();
    EXPECT_EQ(edit->GetNormalColor(), clYellow);
    EXPECT_EQ(edit->GetNormalHint(), u"Podaj długość");
    EXPECT_TRUE(edit->GetNormalShowHint());

    // With ParentShowHint the normal ShowHint follows the form's, so turning the form's off turns
    // it off.
    edit->SetParentShowHint(true);
    FForm->SetShowHint(false);
    EXPECT_FALSE(edit->GetNormalShowHint());
}

// The popup menu is told the edit's id among the live objects, never its address.
TEST_F(CustomQNEditTest, LoadedGivesThePopupMenuTheEditsLiveId)
{
    auto* edit = Add<TLoadedEdit>({ 10, 10, 150, 35 });
    auto* menu = new TPopupMenu(FForm);
    edit->SetPopupMenu(menu);
    edit->Loaded();
    // HelpContext carries the id and is nonzero once Loaded has run.
    ASSERT_NE(menu->HelpContext, 0);
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(menu->HelpContext)), edit);
    const Integer context = menu->HelpContext;
    delete edit;
    // Once the edit is deleted, the same id finds nothing.
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(context)), nullptr);
}

// The edit holds the button strip: a held lower spin half steps the number down
// at once and every 200 ms until the release.
TEST_F(CustomQNEditTest, HoldingTheLowerSpinHalfStepsDownUntilTheRelease)
{
    // Height 34 leaves room for both spin halves.
    auto* edit = Add<TTestNumEdit>({ 10, 10, 150, 34 });
    edit->Setup.ValueType = 3;
    edit->Setup.BtnStyle = btnsSpin;
    edit->Setup.Decimals = 0;
    ShowAndFocus(*edit);
    edit->SetValue(10);
    const TRect window = ControlScreenBounds(*edit);
    // The strip is 17 pixels wide, so the client area must be narrower than the window by more
    // than that.
    ASSERT_LT(edit->ClientWidth(), window.Width() - 17) << "the strip takes its room from the client area";
    // 8 pixels in from the right and 5 up from the bottom lies on the lower spin half.
    const TPoint lowerHalf { window.Right - 8, window.Bottom - 5 };

    InjectMouseDown(mbLeft, lowerHalf);
    Application->ProcessMessages();
    // The press steps 10 down to 9 at once, before any timer tick.
    EXPECT_EQ(edit->GetText(), u"9");
    AdvanceClock(200);
    EXPECT_EQ(edit->GetText(), u"8");
    AdvanceClock(200);
    EXPECT_EQ(edit->GetText(), u"7");
    InjectMouseUp(mbLeft, lowerHalf);
    Application->ProcessMessages();
    // 600 ms would be three more steps if the repeat were still running.
    AdvanceClock(600);
    EXPECT_EQ(edit->GetText(), u"7");
    // The release gives the mouse capture back.
    EXPECT_EQ(GetCapture(), 0);
}

// The pointer may leave the window straight from the strip, which no client
// message sees; the strip is not hot after that.
TEST_F(CustomQNEditTest, TheStripIsNotHotOnceThePointerLeftTheEdit)
{
    auto* edit = Add<TTestEdit>({ 10, 10, 150, 34 });
    edit->Setup.BtnStyle = btnsDots;
    ShowAndFocus(*edit);
    const TRect window = ControlScreenBounds(*edit);
    // 6 pixels in from the right edge lies on the dots button.
    InjectMouseMove({ window.Right - 6, window.Top + 10 });
    Application->ProcessMessages();
    ASSERT_TRUE(edit->GetButtonHot());
    // The pointer jumps straight from the strip to a point outside the window.
    InjectMouseMove({ window.Right + 40, window.Bottom + 40 });
    Application->ProcessMessages();
    EXPECT_FALSE(edit->GetButtonHot());
}

TEST_F(CustomQNEditTest, AReadOnlyEditShowsNoStripAndBeepsInsteadOfStepping)
{
    auto* edit = Add<TTestNumEdit>({ 10, 10, 150, 34 });
    edit->Setup.ValueType = 3;
    edit->Setup.BtnStyle = btnsSpin;
    ShowAndFocus(*edit);
    const Integer withStrip = edit->ClientWidth();
    edit->SetReadOnly(true);
    // Without the strip the client area widens again.
    EXPECT_GT(edit->ClientWidth(), withStrip) << "the frame is calculated again without the strip";
    ClearSoundRequests();
    Press(VK_UP);
    ASSERT_EQ(SoundRequests().size(), 1u);
    // The up key asks for one MB_ICONHAND beep.
    EXPECT_EQ(SoundRequests()[0].BeepType, MB_ICONHAND);
    // The text stays empty because no value was set and nothing stepped.
    EXPECT_EQ(edit->GetText(), u"");
}

} // namespace

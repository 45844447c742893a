/*
 * Checks the edit's key handling through a fixture that logs each handler call into FLog. Enter
 * runs the exit check and hands on to the default button or the form, Up and Down step only when a
 * spin strip is shown, and F1 goes to OnHelp with the pick handler. SetUp gives the edit ValueType
 * 6, under which "może" fails the check and "pr" is completed to "Prawda".
 */
#include "controls/edits/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"

#include "platform/stdctrls/Buttons.h"

#include <gtest/gtest.h>

namespace {

class CustomQNEditKeysTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        FEdit = Add<TTestEdit>({ 10, 10, 150, 35 });
        FEdit->Setup.ValueType = 6;
        // The exit entry carries GetNormalState, so "exit 0" means the check failed and "exit 1"
        // means it passed.
        FEdit->OnExit = [this](TObject*) { Log("exit " + std::to_string(FEdit->GetNormalState())); };
        FEdit->OnEnter = [this](TObject*) { Log("enter"); };
        FEdit->OnAfterExit = [this](TObject*) { Log("after exit"); };
        FEdit->OnKeyDown = [this](TObject*, Word& key, TShiftState) { Log("edit key " + std::to_string(key)); };
        // The form's OnKeyDown shows which keys the edit passes on to its parent.
        FForm->OnKeyDown = [this](TObject*, Word& key, TShiftState) { Log("form key " + std::to_string(key)); };
    }

    TButton* AddButton(const String& caption, bool isDefault)
    {
        auto* button = Add<TButton>({ 160, 10, 240, 35 });
        button->SetCaption(caption);
        button->SetDefault(isDefault);
        // The caption is captured by value, so the handler does not depend on the parameter
        // outliving the call.
        button->OnClick = [this, caption](TObject*) { Log("click " + std::string(caption.begin(), caption.end())); };
        return button;
    }

    void Log(std::string entry) { FLog.push_back(std::move(entry)); }

    TTestEdit* FEdit { nullptr };
    std::vector<std::string> FLog;
};

// The check runs as on leaving (its error shows and is cleared again by the
// entry), OnExit and OnEnter fire, and the default button is clicked.
TEST_F(CustomQNEditKeysTest, EnterChecksTheTextAndPressesTheDefaultButton)
{
    // A non-default button is added first, so only the Default flag can make OK the button that
    // Enter presses.
    AddButton(u"Anuluj", false);
    AddButton(u"OK", true);
    ShowAndFocus(*FEdit);
    // Drops the "enter" logged by the first focusing, so the log starts with the key handling.
    FLog.clear();
    Type(u"może");
    Press(VK_RETURN);
    // The button's press takes the focus, which is a real exit with OnAfterExit.
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit 0", "enter", "exit 0", "after exit", "click OK" }));
    EXPECT_EQ(FEdit->GetText(), u"może");
}

TEST_F(CustomQNEditKeysTest, WithoutADefaultButtonTheParentGetsTheEnterKey)
{
    AddButton(u"OK", false);
    ShowAndFocus(*FEdit);
    FLog.clear();
    Type(u"pr");
    Press(VK_RETURN);
    // Without a default button the form's OnKeyDown gets key 13. The edit keeps the focus, with
    // "pr" completed by the check.
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit 1", "enter", "form key 13" }));
    EXPECT_EQ(FEdit->GetText(), u"Prawda");
    EXPECT_TRUE(FEdit->Focused());
}

TEST_F(CustomQNEditKeysTest, UpAndDownStepOnlyWithASpinStrip)
{
    FEdit->OnUpClick = [this](TObject*) { Log("up"); };
    FEdit->OnDownClick = [this](TObject*) { Log("down"); };
    FEdit->OnAfterUpDownClick = [this](TObject*) { Log("after"); };
    ShowAndFocus(*FEdit);
    FLog.clear();
    Press(VK_UP);
    Press(VK_DOWN);
    // Without a spin strip the arrows are ordinary keys that OnKeyDown sees, and no step handler
    // runs.
    EXPECT_EQ(FLog, (std::vector<std::string> { "edit key 38", "edit key 40" }));

    FEdit->Setup.BtnStyle = btnsSpin;
    FLog.clear();
    Press(VK_UP);
    Press(VK_DOWN);
    // With btnsSpin each arrow fires its click and then OnAfterUpDownClick, and OnKeyDown no
    // longer logs them.
    EXPECT_EQ(FLog, (std::vector<std::string> { "up", "after", "down", "after" }));

    FEdit->SetReadOnly(true);
    FLog.clear();
    Press(VK_UP);
    EXPECT_EQ(FLog, (std::vector<std::string> { "after" })) << "a ReadOnly edit beeps instead";
}

TEST_F(CustomQNEditKeysTest, F1GoesToTheHelpHookWithThePickHandler)
{
    FEdit->OnHelp = [this](TObject*, const TSetTextEvent& onSetText, const String& text) {
        Log("help " + std::string(text.begin(), text.end()));
        // The hook answers through the handler it was given. In the default stmReplace mode that
        // replaces "xy" and selects the 5 characters of "Fałsz".
        onSetText(nullptr, u"Fałsz", u"");
    };
    ShowAndFocus(*FEdit);
    Type(u"xy");
    FLog.clear();
    Press(VK_F1);
    EXPECT_EQ(FLog, (std::vector<std::string> { "help xy" })) << "OnKeyDown does not see F1";
    EXPECT_EQ(FEdit->GetText(), u"Fałsz");
    EXPECT_EQ(FEdit->GetSelLength(), 5);

    FEdit->SetReadOnly(true);
    FLog.clear();
    Press(VK_F1);
    EXPECT_TRUE(FLog.empty()) << "a ReadOnly edit without a hint has no help";
}

} // namespace

/*
 * Drives a TTestEdit through the fixture's focus, typing and leaving helpers, then checks what the
 * exit check leaves behind: the normal state, the text, the colour, the hint and ShowHint. The
 * table of exit cases runs through one loop that creates and deletes an edit per case, so no edit
 * state carries from one case to the next. The other tests cover re-entry bringing the normal look
 * back, the normal look following whatever the program last set, the order of OnExit and
 * OnAfterExit against the error hint, and the AutoSelect behaviour of a click that focuses the
 * edit.
 */
#include "controls/edits/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"

#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

namespace {

class CustomQNEditEntryTest : public EditFixture {
protected:
    // Each edit gets the same bounds, the normal hint "Kolor" and the fixture's lookup, which is
    // why every error hint in kExitCases begins with "Kolor\r\n". The whole Setup record is
    // replaced, so fields a case leaves out keep TEditSetup's defaults.
    TTestEdit* AddEdit(const TEditSetup& setup)
    {
        auto* edit = Add<TTestEdit>({ 10, 10, 150, 35 });
        edit->Setup = setup;
        edit->SetNormalHint(u"Kolor");
        edit->SetLookUpList(&FLookUp);
        return edit;
    }

    // The item fields are id, caption, hint, id string and colour, as the pick tests read them.
    // Only the captions Czerwony and Zielony are in the list, so Niebieski is the text the list
    // lacks.
    TFakeLookUp FLookUp { { { 1, u"Czerwony", u"", u"R", clRed }, { 2, u"Zielony", u"", u"G", clGreen } } };
};

// TextAfter can differ from Typed when the exit check completes the text, as "Pra" becomes
// "Prawda" and "fa" becomes "Fałsz".
struct TExitCase {
    const char* Name;
    Byte ValueType;
    bool Required;
    const char16_t* ErrorMsg;
    const char16_t* Typed;
    bool Valid;
    const char16_t* TextAfter;
    const char16_t* HintAfter; // in the error state
};

const TExitCase kExitCases[] = {
    { "a text is not checked", 1, true, u"", u"cokolwiek", true, u"cokolwiek", u"" },
    { "a lookup caption", 11, false, u"", u"Zielony", true, u"Zielony", u"" },
    { "a blank lookup text", 11, true, u"", u"", true, u"", u"" },
    { "a text missing from the lookup", 11, false, u"", u"Niebieski", false, u"Niebieski",
        u"Kolor\r\nWprowadzony tekst !BNiebieski!b nie występuje w liście tekstów związanych z polem." },
    { "the own message of a missing lookup text", 11, false, u"Tylko kolory z listy", u"Niebieski", false,
        u"Niebieski", u"Kolor\r\nTylko kolory z listy" },
    { "a boolean prefix", 6, false, u"", u"Pra", true, u"Prawda", u"" },
    { "a boolean of the third state", 12, false, u"", u"fa", true, u"Fałsz", u"" },
    { "a blank boolean", 6, false, u"", u"", true, u"", u"" },
    { "a required blank boolean", 6, true, u"", u"", false, u"",
        u"Kolor\r\nW polu nie została podana prawidłowa wartość logiczna." },
    { "no boolean without a message of its own", 6, false, u"", u"może", false, u"może",
        u"Kolor\r\nWprowadzony tekst !Bmoże!b nie jest wartością logiczną" },
    { "no boolean", 6, false, u"Tak albo nie", u"może", false, u"może", u"Kolor\r\nTak albo nie" },
    { "a number waits for the numeric edit", 7, false, u"", u"abc", true, u"abc", u"" },
};

TEST_F(CustomQNEditEntryTest, TheExitCheckShowsItsVerdictInColourAndHint)
{
    for (const TExitCase& c : kExitCases) {
        SCOPED_TRACE(c.Name);
        // Designated initializers name only what the case varies; the rest of the setup keeps its
        // defaults.
        TTestEdit* edit = AddEdit({ .ValueType = c.ValueType, .ErrorMsg = c.ErrorMsg, .Required = c.Required });
        ShowAndFocus(*edit);
        Type(c.Typed);
        // The check under test runs here, when the focus leaves the edit.
        Leave();
        EXPECT_EQ(edit->GetNormalState(), c.Valid);
        EXPECT_EQ(edit->GetText(), c.TextAfter);
        // A failed exit paints clRed, the default error colour, and a passed one keeps clWindow.
        EXPECT_EQ(edit->GetColor(), c.Valid ? clWindow : clRed);
        EXPECT_EQ(edit->Hint, c.Valid ? String(u"Kolor") : String(c.HintAfter));
        // AddEdit never turns ShowHint on, so the error state must switch it on for the message to
        // show.
        if (!c.Valid) {
            EXPECT_TRUE(edit->GetShowHint());
        }
        // Deleting the edit before the next case keeps earlier cases from leaving edits on the
        // form.
        delete edit;
    }
}

TEST_F(CustomQNEditEntryTest, EnteringAgainBringsTheNormalLookBack)
{
    TTestEdit* edit = AddEdit({ .ValueType = 6 });
    ShowAndFocus(*edit);
    Type(u"może");
    Leave();
    // ASSERT stops the test if the exit did not fail, since the rest would prove nothing.
    ASSERT_FALSE(edit->GetNormalState());
    edit->SetFocus();
    // Lets the focus change reach the edit before its look is read.
    Application->ProcessMessages();
    EXPECT_TRUE(edit->GetNormalState());
    EXPECT_EQ(edit->GetColor(), clWindow);
    EXPECT_EQ(edit->Hint, u"Kolor");
    EXPECT_FALSE(edit->GetShowHint());
}

// What the program sets in code is the normal look, before the first entry or
// while an error covers it.
TEST_F(CustomQNEditEntryTest, TheNormalLookIsWhatTheProgramLastSet)
{
    // Built without AddEdit, so this edit has no lookup and no normal hint of its own.
    auto* edit = Add<TTestEdit>({ 10, 10, 150, 35 });
    edit->Setup.ValueType = 6;
    edit->SetColor(clYellow);
    edit->Hint = u"Kolor|Kolor tła";
    edit->SetShowHint(true);
    ShowAndFocus(*edit);
    EXPECT_EQ(edit->GetColor(), clYellow) << "the first entry";
    EXPECT_EQ(edit->Hint, u"Kolor|Kolor tła");
    EXPECT_TRUE(edit->GetShowHint());

    Type(u"może");
    Leave();
    ASSERT_FALSE(edit->GetNormalState());
    EXPECT_EQ(edit->GetColor(), clRed);
    // The colour is set while the error colour shows. The expectation after re-entry is that this
    // becomes the normal colour rather than being lost.
    edit->SetColor(clAqua);
    edit->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetColor(), clAqua) << "set while the error look was shown";
    EXPECT_EQ(edit->Hint, u"Kolor|Kolor tła") << "the error hint is not taken for the normal one";
    EXPECT_TRUE(edit->GetShowHint());
}

TEST_F(CustomQNEditEntryTest, OnExitRunsBeforeTheErrorHintAndOnAfterExitAtTheEnd)
{
    TTestEdit* edit = AddEdit({ .ValueType = 6 });
    std::vector<std::string> log;
    // The logged state is 0 here, so the exit check has already marked the edit invalid before
    // OnExit runs.
    edit->OnExit = [&](TObject*) { log.push_back("exit " + std::to_string(edit->GetNormalState())); };
    edit->OnAfterExit = [&](TObject*) {
        // A hint starting with "Kolor\r\n" is the error hint joined to the normal one, and
        // anything else is the normal hint.
        log.push_back(std::string("after exit, hint ") + (edit->Hint.starts_with(u"Kolor\r\n") ? "joined" : "own"));
    };
    ShowAndFocus(*edit);
    Type(u"może");
    Leave();
    EXPECT_EQ(log, (std::vector<std::string> { "exit 0", "after exit, hint joined" }));
}

TEST_F(CustomQNEditEntryTest, AClickThatFocusesTheEditSelectsTheWholeText)
{
    for (const bool autoSelect : { true, false }) {
        SCOPED_TRACE(autoSelect);
        TTestEdit* edit = AddEdit({});
        edit->SetText(u"czerwony");
        edit->AutoSelect = autoSelect;
        // The focus is put on another control first, so the click below is the one that focuses
        // the edit.
        ShowAndFocus(*FOther);
        ClickAt(*edit, { 20, 10 });
        EXPECT_TRUE(edit->Focused());
        // 8 is the length of "czerwony": with AutoSelect the focusing click selects the whole
        // text.
        EXPECT_EQ(edit->GetSelLength(), autoSelect ? 8 : 0);
        // Waiting past the double-click time keeps the second click from counting as a double
        // click.
        AdvanceClock(GetDoubleClickTime() + 1);
        ClickAt(*edit, { 20, 10 });
        EXPECT_EQ(edit->GetSelLength(), 0) << "a click in the focused edit places the caret";
        delete edit;
    }
}

} // namespace

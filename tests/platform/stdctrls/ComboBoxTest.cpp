/*
 * Drives a shown TComboBox with injected keys, clicks and messages. It checks the drop-down list,
 * the item and text the combo ends on, owner drawing, and the order of its events. The fixture
 * builds a five-item owner-drawn combo with 16-pixel rows and a three-row drop-down, plus a second
 * combo that can take the focus. It records OnDropDown, OnCloseUp, OnClick and OnChange as strings
 * in FLog, which tests compare against a whole Log. Every input is followed by ProcessMessages, so
 * its effects have settled before the checks.
 */
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/stdctrls/ComboDropDown.h"
#include "platform/stdctrls/CustomComboBox.h"
#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A drop-down list combo at (10, 10) with the items "Alpha".."Echo", 16 pixels
// each; its events go to the log.
class ComboBoxTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        // Runs the fixture's own setup before any control is added to its form.
        ShownFormFixture::SetUp();
        FCombo = Add<TComboBox>(Bounds(10, 10, 120, 24));
        // The owner-drawn fixed style has no edit part, so a click on the body drops the list, and
        // rows are drawn at ItemHeight. Tests that need an edit part or variable heights switch
        // the style themselves.
        FCombo->SetStyle(csOwnerDrawFixed);
        FCombo->SetItemHeight(16);
        // Three rows for five items: the open list shows three of them and must scroll to reach
        // the rest, which KeysMoveTheHighlightAndEnterTakesIt checks through TopIndex.
        FCombo->SetDropDownCount(3);
        FCombo->Items().SetCommaText(u"Alpha,Bravo,Charlie,Delta,Echo");
        FOther = Add<TComboBox>(Bounds(10, 100, 120, 24));
        FCombo->OnDropDown = [this](TObject*) { FLog.push_back("dropdown"); };
        FCombo->OnCloseUp = [this](TObject*) { FLog.push_back("closeup"); };
        FCombo->OnClick = [this](TObject*) { FLog.push_back("click"); };
        FCombo->OnChange = [this](TObject*) { FLog.push_back("change"); };
        FForm->Show();
        // The injected keys reach the focused control, so the combo must have the focus and the
        // queue must be drained before any test runs.
        FCombo->SetFocus();
        Application->ProcessMessages();
    }

    // Sends a full key press, down then up, with the given shift state. It then drains the queue
    // so the combo has handled the press before the caller checks anything.
    void Key(Word key, TShiftState shift = {})
    {
        InjectKeyDown(key, shift);
        InjectKeyUp(key, shift);
        Application->ProcessMessages();
    }

    // Searches the combo's owned components for the first TComboDropDown and returns nullptr if
    // there is none. The list is looked up on each call.
    TComboDropDown* DropDownList() const
    {
        for (Integer i = 0; i < FCombo->ComponentCount(); ++i)
            if (auto* list = As<TComboDropDown>(FCombo->Components(i))) return list;
        return nullptr;
    }

    // False both when no list exists and when it exists but is hidden, so tests need not know
    // which of the two a close leaves behind.
    bool ListShowing() const { return DropDownList() && DropDownList()->GetVisible(); }

    TComboBox* FCombo { nullptr };
    TComboBox* FOther { nullptr };
};

TEST_F(ComboBoxTest, AltDownAndF4OpenATopMostListBelowTheControl)
{
    struct TCase {
        const char* Name;
        Word Key;
        TShiftState Shift;
    };
    const TCase cases[] = { { "Alt+Down", VK_DOWN, { ssAlt } }, { "F4", VK_F4, {} } };
    for (const TCase& c : cases) {
        FLog.clear();
        Key(c.Key, c.Shift);
        ASSERT_TRUE(FCombo->GetDroppedDown()) << c.Name;
        ASSERT_TRUE(ListShowing()) << c.Name;
        TComboDropDown& list = *DropDownList();
        // No parent, no child controls, and a topmost popup style: the list is a window of its own
        // that can reach past the form and sit above other windows.
        EXPECT_EQ(list.GetParent(), nullptr);
        EXPECT_EQ(list.ControlCount(), 0);
        EXPECT_NE(list.WindowParams().Style & WS_POPUP, 0u);
        EXPECT_NE(list.WindowParams().ExStyle & WS_EX_TOPMOST, 0u);
        // The expected spot is the combo's bottom-left corner, (10, 10 + 24) in the form's client
        // coordinates, turned into screen coordinates.
        const TPoint below = FCombo->GetParent()->ClientToScreen({ FCombo->GetLeft(), FCombo->GetTop() + FCombo->GetHeight() });
        EXPECT_EQ(list.GetLeft(), below.X) << c.Name;
        EXPECT_EQ(list.GetTop(), below.Y) << c.Name;
        // Three rows of 16 pixels give a 48-pixel client height.
        EXPECT_EQ(list.ClientHeight(), 3 * 16) << "DropDownCount rows";
        EXPECT_EQ(FCombo->Perform(CB_GETDROPPEDSTATE), 1);
        Key(VK_ESCAPE);
        EXPECT_FALSE(ListShowing());
        EXPECT_EQ(FLog, (Log { "dropdown", "closeup" })) << c.Name;
    }
}

TEST_F(ComboBoxTest, AClickOnAnItemTakesItInThePlatformsOrder)
{
    // The first click drops the list. Bravo occupies rows 16 to 32 of the list, so y = 24 hits its
    // middle.
    ClickAt(*FCombo, { 10, 10 });
    ASSERT_TRUE(ListShowing());
    ClickAt(*DropDownList(), { 10, 16 + 8 });
    EXPECT_FALSE(ListShowing());
    EXPECT_EQ(FCombo->GetItemIndex(), 1);
    EXPECT_EQ(FCombo->GetText(), u"Bravo");
    EXPECT_EQ(FLog, (Log { "dropdown", "click", "change", "closeup" }));
}

TEST_F(ComboBoxTest, OnSelectTakesThePlaceOfOnChangeForASelection)
{
    // With OnSelect assigned, a keyboard selection logs "select" after "click" where "change"
    // would otherwise come.
    FCombo->OnSelect = [this](TObject*) { FLog.push_back("select"); };
    Key(VK_DOWN);
    EXPECT_EQ(FLog, (Log { "click", "select" }));
}

TEST_F(ComboBoxTest, KeysMoveTheHighlightAndEnterTakesIt)
{
    // Starting at Alpha, three Downs in the open list move the highlight to Delta, index 3. With
    // three visible rows the top must scroll to 1 so that rows 1 to 3 show it.
    FCombo->SetItemIndex(0);
    Key(VK_DOWN, { ssAlt });
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(FCombo->GetItemIndex(), 0) << "the list only highlights while it is open";
    EXPECT_EQ(DropDownList()->GetHighlighted(), 3);
    EXPECT_EQ(DropDownList()->GetTopIndex(), 1) << "the highlighted item is scrolled into view";
    Key(VK_RETURN);
    EXPECT_FALSE(FCombo->GetDroppedDown());
    EXPECT_EQ(FCombo->GetText(), u"Delta");
    EXPECT_EQ(FLog, (Log { "dropdown", "click", "change", "closeup" }));
}

TEST_F(ComboBoxTest, EscAClickOutsideAndTheLossOfTheFocusCloseWithoutAChoice)
{
    struct TCase {
        const char* Name;
        std::function<void()> Close;
    };
    const TCase cases[] = {
        { "Esc", [this] { Key(VK_ESCAPE); } },
        { "a click outside", [this] { ClickAt(*FForm, { 250, 150 }); } },
        { "focus loss", [this] { FOther->SetFocus(); Application->ProcessMessages(); } },
        { "WM_CANCELMODE", [this] { PostMessage(FCombo->GetHandle(), WM_CANCELMODE, 0, 0); Application->ProcessMessages(); } },
    };
    for (const TCase& c : cases) {
        // Each case starts from the same state: focused, on item 0, list open, highlight moved to
        // Bravo. A close that took the highlight would leave index 1. The log is cleared after
        // opening, so only the close's own events remain.
        FCombo->SetFocus();
        FCombo->SetItemIndex(0);
        Key(VK_DOWN, { ssAlt });
        Key(VK_DOWN);
        FLog.clear();
        c.Close();
        EXPECT_FALSE(FCombo->GetDroppedDown()) << c.Name;
        EXPECT_FALSE(ListShowing()) << c.Name;
        EXPECT_EQ(FCombo->GetItemIndex(), 0) << c.Name;
        EXPECT_EQ(FLog, (Log { "closeup" })) << c.Name;
        // The list must not keep the mouse capture after it closes.
        EXPECT_EQ(GetCapture(), 0) << c.Name;
    }
}

TEST_F(ComboBoxTest, UpAndDownChangeTheItemWhileClosed)
{
    // From Charlie, one Down gives Delta and two Ups give Bravo, and each step logs "click" then
    // "change".
    FCombo->SetItemIndex(2);
    Key(VK_DOWN);
    EXPECT_EQ(FCombo->GetText(), u"Delta");
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(FCombo->GetText(), u"Bravo");
    EXPECT_EQ(FLog, (Log { "click", "change", "click", "change", "click", "change" }));
    FCombo->SetItemIndex(0);
    FLog.clear();
    Key(VK_UP);
    EXPECT_TRUE(FLog.empty()) << "nothing changes above the first item";
}

TEST_F(ComboBoxTest, TextFollowsTheStyle)
{
    struct TCase {
        const char* Name;
        TComboBoxStyle Style;
        String Typed;
        Integer ExpectedIndex;
        String ExpectedText;
    };
    const TCase cases[] = {
        { "a list style selects the item a text names", csDropDownList, u"charlie", 2, u"Charlie" },
        { "a list style shows no text that names no item", csDropDownList, u"Zulu", -1, u"" },
        { "an owner-drawn style keeps the text it is given", csOwnerDrawVariable, u"Zulu", 1, u"Zulu" },
        { "an edit part keeps any text and the selection", csDropDown, u"Zulu", 1, u"Zulu" },
        { "so does csSimple", csSimple, u"charlie", 1, u"charlie" },
    };
    for (const TCase& c : cases) {
        FCombo->SetStyle(c.Style);
        // Each case starts at index 1, so a style that keeps the selection shows 1 and a list
        // style shows the index its text names, or -1.
        FCombo->SetItemIndex(1);
        FCombo->SetText(c.Typed);
        EXPECT_EQ(FCombo->GetItemIndex(), c.ExpectedIndex) << c.Name;
        EXPECT_EQ(FCombo->GetText(), c.ExpectedText) << c.Name;
    }
    EXPECT_TRUE(FLog.empty()) << "setting the text in code fires nothing";
}

TEST_F(ComboBoxTest, TypingInTheEditPartChangesTheTextUpToMaxLength)
{
    FCombo->SetStyle(csDropDown);
    FCombo->SetText(u"Al");
    // MaxLength 4 is set after "Al": P and H make "Alph", the A is refused, and backspace removes
    // the "h". That gives three changes, because the refused key fires none.
    FCombo->SetMaxLength(4);
    for (Word key : { Word('P'), Word('H'), Word('A') }) Key(key);
    EXPECT_EQ(FCombo->GetText(), u"Alph");
    Key(VK_BACK);
    EXPECT_EQ(FCombo->GetText(), u"Alp");
    EXPECT_EQ(FLog, (Log { "change", "change", "change" }));
}

TEST_F(ComboBoxTest, AClickOnTheTextOfAnEditableComboDoesNotDropItDown)
{
    FCombo->SetStyle(csDropDown);
    ClickAt(*FCombo, { 10, 10 });
    EXPECT_FALSE(FCombo->GetDroppedDown());
    // Five pixels from the right edge falls on the arrow button rather than the edit text.
    ClickAt(*FCombo, { FCombo->ClientWidth() - 5, 10 });
    EXPECT_TRUE(FCombo->GetDroppedDown()) << "the arrow button drops it down";
}

TEST_F(ComboBoxTest, OwnerDrawReachesTheEditPartAndTheListRows)
{
    FCombo->SetItemIndex(1);
    Log drawn;
    FCombo->OnDrawItem = [&](TWinControl*, Integer index, TRect rect, TOwnerDrawState state) {
        std::string text = std::to_string(index) + " " + std::to_string(rect.Top) + "-" + std::to_string(rect.Bottom);
        if (state.Contains(odComboBoxEdit)) text += " edit";
        if (state.Contains(odSelected)) text += " selected";
        drawn.push_back(text);
    };
    FCombo->Invalidate();
    FCombo->Update();
    // Before the list opens, there is a single draw for the edit part, carrying both the edit and
    // the selected flags.
    EXPECT_EQ(drawn, (Log { "1 1-19 edit selected" })) << "the focused combo shows its item selected";

    drawn.clear();
    Key(VK_DOWN, { ssAlt });
    DropDownList()->Update();
    // The open list draws its three visible rows at 16 pixels each, and only Bravo's row keeps the
    // selected flag.
    EXPECT_EQ(drawn, (Log { "1 1-19 edit", "0 0-16", "1 16-32 selected", "2 32-48" }))
        << "while the list is open the edit part no longer shows the selection";
}

TEST_F(ComboBoxTest, WmCancelModePostedFromOnDropDownKeepsTheListShut)
{
    FCombo->OnDropDown = [this](TObject*) {
        FLog.push_back("dropdown");
        // The cancel message is queued from inside OnDropDown, so it arrives after the list has
        // opened and must shut it again.
        PostMessage(FCombo->GetHandle(), WM_CANCELMODE, 0, 0);
    };
    Key(VK_DOWN, { ssAlt });
    EXPECT_FALSE(FCombo->GetDroppedDown());
    EXPECT_EQ(FLog, (Log { "dropdown", "closeup" }));
}

TEST_F(ComboBoxTest, AVariableStyleAsksEachItemsHeightAndLaysTheListOutByIt)
{
    FCombo->SetStyle(csOwnerDrawVariable);
    FCombo->SetItemIndex(2);
    std::vector<Integer> asked;
    FCombo->OnMeasureItem = [&](TWinControl*, Integer index, Integer& height) {
        asked.push_back(index);
        EXPECT_EQ(height, 16) << "starts at ItemHeight";
        // Heights become 10, 15, 20, 25 and 30. The three visible rows are 10 + 15 + 20 = 45
        // pixels, so the rows span 0-10, 10-25 and 25-45.
        height = 10 + 5 * index;
    };
    Log drawn;
    FCombo->OnDrawItem = [&](TWinControl*, Integer index, TRect rect, TOwnerDrawState state) {
        std::string text = std::to_string(index) + " " + std::to_string(rect.Top) + "-" + std::to_string(rect.Bottom);
        if (state.Contains(odComboBoxEdit)) text += " edit";
        drawn.push_back(text);
    };
    Key(VK_DOWN, { ssAlt });
    ASSERT_TRUE(ListShowing());
    drawn.clear();
    DropDownList()->Invalidate();
    DropDownList()->Update();
    FCombo->Invalidate();
    FCombo->Update();

    EXPECT_EQ(asked, (std::vector<Integer> { 0, 1, 2, 3, 4 })) << "each item once";
    EXPECT_EQ(DropDownList()->GetHeight(), 10 + 15 + 20 + 2) << "three rows of their own heights and the border";
    EXPECT_EQ(drawn, (Log { "0 0-10", "1 10-25", "2 25-45", "2 1-19 edit" }));

    asked.clear();
    // Adding Foxtrot must lead to all six items being measured again on the next drop-down, not
    // just the new one.
    FCombo->Items().Add(u"Foxtrot");
    FCombo->Invalidate();
    FCombo->Update();
    Key(VK_ESCAPE);
    Key(VK_DOWN, { ssAlt });
    EXPECT_EQ(asked.size(), 6u) << "a change of the items measures them again";
}

TEST_F(ComboBoxTest, TheFormsCancelModeClosesTheListOfItsActiveControl)
{
    Key(VK_DOWN, { ssAlt });
    ASSERT_TRUE(FCombo->GetDroppedDown());
    // The form's cancel mode reaches its active control, the combo, which closes its list and logs
    // "closeup".
    FForm->SendCancelMode(nullptr);
    EXPECT_FALSE(FCombo->GetDroppedDown());
    EXPECT_EQ(FLog, (Log { "dropdown", "closeup" }));
}

} // namespace

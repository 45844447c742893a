/*
 * Drives the pop-up lookup list as a user would. Each test fills the fixture's lookup and drops a
 * list down under Target or at a screen rectangle. It then injects keys, mouse moves and clicks
 * and pumps messages. Last it checks what reached Picked, whether TCustomLookUpList::OpenPopup
 * still answers the list, and whether the keyboard, call-window and mouse hooks are installed. A
 * closed list leaves OpenPopup at once, but the lookup keeps it as a client until the message loop
 * frees it, so several tests Pump before counting clients.
 */
#include "tests/records/LookUpListFixture.h"


#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/Timers.h"
#include "records/lookups/ActionsLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpComboBox0.h"
#include "records/lookups/SharedGlyphImages.h"
#include "tests/records/LookUpFixture.h"

namespace {

// Fixture with the steps the pop-up tests share: opening a filled list, checking the three hooks
// together and clicking a cell by its screen point.
class LookUpListPopup : public LookUpListFixture {
protected:
    // A pop-up of Count items under the focused control, the picks recorded.
    TCustomLookUpList* DropDown(Integer count, TReturnStr returnStr = rsCaption)
    {
        // The lookup is filled before dropping down, so the list shows count items. OpenPopup then
        // answers the list just opened.
        FillItems(count);
        LookUp->DropDown(Target, returnStr, Recorder());
        return TCustomLookUpList::OpenPopup();
    }

    static bool HooksInstalled()
    {
        // All three hooks must be in place while a list is open. NoHooks is stricter than the
        // negation of this: one leftover hook fails both.
        return HookInstalled(WH_KEYBOARD) && HookInstalled(WH_CALLWNDPROC) && HookInstalled(WH_MOUSE);
    }

    static bool NoHooks()
    {
        return !HookInstalled(WH_KEYBOARD) && !HookInstalled(WH_CALLWNDPROC) && !HookInstalled(WH_MOUSE);
    }

    // A point of cell Index on the screen.
    static TPoint CellPoint(const TCustomLookUpList& list, Integer index)
    {
        const TRect cell = list.CellRect(index);
        // Three pixels in from the cell's top-left corner, so the point lies inside the cell and
        // not on a border it shares with a neighbour. It is converted to screen coordinates
        // because injected mouse input is placed on the screen.
        return list.ClientToScreen({ cell.Left + 3, cell.Top + 3 });
    }

    static void Click(TPoint point, TMouseButton button = mbLeft)
    {
        // Pumping after each half lets the hooks and the list handle the press before the release
        // arrives.
        InjectMouseDown(button, point);
        Pump();
        InjectMouseUp(button, point);
        Pump();
    }
};

TEST_F(LookUpListPopup, OpensAsATopmostToolWindowWithItsSoundAndHooks)
{
    TCustomLookUpList* list = DropDown(3);
    ASSERT_NE(list, nullptr);
    // A dropped-down list is not placed on a form. The timer test at the end shows FormPlaced
    // turning true for a list parented on a form.
    EXPECT_FALSE(list->FormPlaced());
    EXPECT_EQ(list->WindowParams().Style & WS_POPUP, WS_POPUP);
    EXPECT_EQ(list->WindowParams().ExStyle & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    EXPECT_TRUE(list->GetVisible());
    EXPECT_TRUE(HooksInstalled());
    // One request only, so opening plays the menu pop-up alias once, asynchronously and with no
    // default sound.
    ASSERT_EQ(SoundRequests().size(), 1u);
    EXPECT_EQ(SoundRequests()[0].Sound, u"MenuPopup");
    EXPECT_EQ(SoundRequests()[0].Flags, SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT);
    // Under the control that dropped it down.
    TRect target;
    GetWindowRect(Target->GetHandle(), target);
    // The list's top equals the target window's bottom edge in screen coordinates, so it opens
    // right below the control.
    EXPECT_EQ(list->GetTop(), target.Bottom);
}

// A key in the open list, from a hot cell: where the hot cell goes, and whether
// the list closes.
struct TKeyRow {
    const char* Name;
    // The hot index before the key; -1 means no cell is hot.
    Integer Hot;
    Word Key;
    Integer NewHot;
    bool Closes;
};

// 25 items in 3 columns make 9 rows, filled column by column, so a cell's index is column * 9 +
// row. Right from 3 gives 3 + 9 = 12. Right from 20 would give 29 and is held at the last item,
// 24. Left from 3 would give -6 and is held at 0. Tab from 24 wraps to 0, and Enter with no hot
// cell only makes cell 0 hot. Letters, digits and F5 leave the list alone; Escape, Space, Home and
// PageDown close it.
const TKeyRow kKeyRows[] = {
    { "DownFromNone", -1, VK_DOWN, 0, false },
    { "UpFromNoneStaysAtFirst", -1, VK_UP, 0, false },
    { "Up", 3, VK_UP, 2, false },
    { "Down", 3, VK_DOWN, 4, false },
    { "RightIsOneColumn", 3, VK_RIGHT, 12, false },
    { "RightPastTheEnd", 20, VK_RIGHT, 24, false },
    { "LeftPastTheStart", 3, VK_LEFT, 0, false },
    { "TabWrapsAtTheEnd", 24, VK_TAB, 0, false },
    { "Tab", 5, VK_TAB, 6, false },
    { "EnterWithoutHotCell", -1, VK_RETURN, 0, false },
    { "LetterPassesOn", 5, 'A', 5, false },
    { "DigitPassesOn", 5, '7', 5, false },
    { "FunctionKeyPassesOn", 5, VK_F1 + 4, 5, false },
    { "Escape", 5, VK_ESCAPE, 5, true },
    { "Space", 5, VK_SPACE, 5, true },
    { "Home", 5, VK_HOME, 5, true },
    { "PageDown", 5, VK_NEXT, 5, true },
};

// Runs the pop-up fixture once for each row of kKeyRows.
class LookUpListKeys : public LookUpListPopup, public ::testing::WithParamInterface<TKeyRow> {};

TEST_P(LookUpListKeys, MoveTheHotCellOrClose)
{
    const TKeyRow& row = GetParam();
    LookUp->Columns = 3;
    TCustomLookUpList* list = DropDown(25);
    // Every expected hot cell in the table rests on this row count. The assertion stops the case
    // before it compares against another layout.
    ASSERT_EQ(list->Rows(), 9) << "the table assumes 9 rows";
    list->SetHotIndex(row.Hot);
    PressKey(row.Key);
    // No key in the table picks an item, not even Enter from no hot cell.
    EXPECT_TRUE(Picked.empty());
    if (row.Closes) {
        EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
        // A closing key also takes down all three hooks.
        EXPECT_TRUE(NoHooks());
        return;
    }
    ASSERT_EQ(TCustomLookUpList::OpenPopup(), list);
    EXPECT_EQ(list->GetHotIndex(), row.NewHot);
    // Only Tab and the arrows mark keyboard use. VK_LEFT through VK_DOWN are the adjacent codes
    // left, up, right, down.
    EXPECT_EQ(list->KeyboardUsed(), row.Key == VK_TAB || (row.Key >= VK_LEFT && row.Key <= VK_DOWN));
}

// Each case is named by its row's Name, so a failure shows which key went wrong.
INSTANTIATE_TEST_SUITE_P(Table, LookUpListKeys, ::testing::ValuesIn(kKeyRows),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LookUpListPopup, EnterPicksTheHotItemAndTheListGoes)
{
    TCustomLookUpList* list = DropDown(5);
    list->SetHotIndex(3);
    // Enter picks the hot item's caption, then closes the list and removes the hooks before
    // PressKey returns.
    PressKey(VK_RETURN);
    EXPECT_EQ(Picked, std::vector<String> { u"Item 3" });
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_TRUE(NoHooks());
    Pump();
    // The lookup counts the list as a client until the pumped loop frees it, so zero means the
    // list object is gone.
    EXPECT_EQ(LookUp->ClientCount(), 0) << "the list is freed by the message loop";
}

TEST_F(LookUpListPopup, AClickOnAnItemPicksIt)
{
    TCustomLookUpList* list = DropDown(5);
    Click(CellPoint(*list, 2));
    EXPECT_EQ(Picked, std::vector<String> { u"Item 2" });
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
    // The click went only to the list: nothing passed it on to the control below.
    EXPECT_EQ(Target->Clicks, 0) << "the click was the list's";
}

TEST_F(LookUpListPopup, AClickInAnEmptyCellAfterTheLastItemPicksNothing)
{
    LookUp->Columns = 3;
    TCustomLookUpList* list = DropDown(25);
    // 25 items in 3 columns give 9 rows and 27 cells, so cells 25 and 26 hold no item.
    ASSERT_EQ(list->Rows(), 9) << "27 cells: the last two are empty";
    InjectMouseMove(CellPoint(*list, 26));
    Pump();
    EXPECT_EQ(list->GetHotIndex(), -1) << "no item is hot there";
    Click(CellPoint(*list, 26));
    EXPECT_TRUE(Picked.empty());
    // A click on an empty cell neither picks nor closes.
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), list);
    Click(CellPoint(*list, 24));
    EXPECT_EQ(Picked, std::vector<String> { u"Item 24" }) << "the last item's own cell still picks it";
}

TEST_F(LookUpListPopup, TheMouseOverACellMakesItHotAndShowsItsHint)
{
    TCustomLookUpList* list = DropDown(5);
    InjectMouseMove(CellPoint(*list, 2));
    Pump();
    EXPECT_EQ(list->GetHotIndex(), 2);
    EXPECT_EQ(list->Hint, u"Hint 2");
    EXPECT_TRUE(list->GetShowHint());
    EXPECT_TRUE(Picked.empty());
    list->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(list->GetHotIndex(), -1);
}

TEST_F(LookUpListPopup, AClickOutsideClosesItAndReachesTheControl)
{
    DropDown(5);
    // A left click outside closes the list without a pick and still reaches Target, whose click
    // count becomes one.
    Click(Target->ClientToScreen({ 5, 5 }));
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_TRUE(Picked.empty());
    EXPECT_EQ(Target->Clicks, 1);
}

TEST_F(LookUpListPopup, ARightClickOutsideIsSwallowedAndTheListStays)
{
    TCustomLookUpList* list = DropDown(5);
    // A right click outside is swallowed: the list stays open and Target counts no click.
    Click(Target->ClientToScreen({ 5, 5 }), mbRight);
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), list);
    EXPECT_EQ(Target->Clicks, 0);
}

TEST_F(LookUpListPopup, ADisabledItemCannotBePicked)
{
    TCustomLookUpList* list = DropDown(5);
    // The item is disabled after the list opened. Neither a click nor Enter on the hot cell picks
    // it, and the list stays open.
    LookUp->GetItems()->Item(2)->SetEnabled(false);
    Click(CellPoint(*list, 2));
    list->SetHotIndex(2);
    PressKey(VK_RETURN);
    EXPECT_TRUE(Picked.empty());
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), list);
}

TEST_F(LookUpListPopup, AnotherWindowBecomingActiveClosesIt)
{
    DropDown(5);
    // Sending WA_INACTIVE to the form closes the list and removes its hooks.
    SendMessage(Form->GetHandle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_TRUE(NoHooks());
}

TEST_F(LookUpListPopup, OpeningASecondPopupFreesTheFirst)
{
    DropDown(5);
    // A second lookup dropping down while the first list is open takes its place. The new list has
    // one item, the first leaves its lookup's clients after a pump, and the hooks stay for the new
    // list.
    auto* other = new TLookUp(Form);
    other->AddItem(u"Other", u"", 1, u"");
    other->DropDown(Target, rsCaption, Recorder());
    TCustomLookUpList* second = TCustomLookUpList::OpenPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetItemCount(), 1);
    Pump();
    EXPECT_EQ(LookUp->ClientCount(), 0) << "the first list is gone";
    EXPECT_TRUE(HooksInstalled());
}

struct TReturnRow {
    TReturnStr ReturnStr;
    const char16_t* Text;
};

TEST_F(LookUpListPopup, APickReturnsTheTextOfItsKindCutAtTheBar)
{
    // For the item added below, each kind returns: caption "A", hint "B", id-string "X", id "7",
    // and rsNo an empty text.
    const TReturnRow rows[] = {
        { rsCaption, u"A" }, { rsHint, u"B" }, { rsId, u"7" }, { rsIdStr, u"X" }, { rsNo, u"" },
    };
    for (const TReturnRow& row : rows) {
        // Each kind starts from a single fresh item and an empty Picked.
        LookUp->ClearItems();
        LookUp->AddItem(u"A|B", u"X|Y", 7, u"A|B");
        Picked.clear();
        LookUp->DropDown(Target, row.ReturnStr, Recorder());
        TCustomLookUpList::OpenPopup()->SetHotIndex(0);
        PressKey(VK_RETURN);
        EXPECT_EQ(Picked, std::vector<String> { row.Text }) << row.ReturnStr;
        // Lets the message loop free the closed list before the next kind drops another down.
        Pump();
    }
}

TEST_F(LookUpListPopup, TheEditEntryRunsTheListsEditingInsteadOfAPick)
{
    // With the edit entry on, the list gets one item after the lookup's own.
    LookUp->SetAddEditItem(true);
    Integer edits = 0;
    LookUp->OnEditItems = [&](TObject* sender, const TSetTextEvent& onSetText) {
        ++edits;
        // Checked inside the handler: the list is still a client of the lookup while editing runs.
        EXPECT_EQ(LookUp->ClientCount(), 1) << "the list lives until the message loop frees it";
        EXPECT_EQ(sender, Target);
        EXPECT_TRUE(static_cast<bool>(onSetText));
    };
    TCustomLookUpList* list = DropDown(3);
    // Three items plus the edit entry at index 3.
    ASSERT_EQ(list->ItemCount(), 4);
    String caption;
    list->GetItemCaption(3, false, caption);
    EXPECT_EQ(caption, u"Edytuj");
    list->SetHotIndex(3);
    // Enter on the edit entry calls OnEditItems once, with Target as sender and a set-text
    // callback. It picks nothing and closes the list.
    PressKey(VK_RETURN);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(Picked.empty());
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
}

// The pick's handler may run the message loop (a dialog) and open the next
// pop-up: the list is freed once the handler has returned, and the new pop-up
// stays the open one.
TEST_F(LookUpListPopup, APickHandlerMayPumpMessagesAndOpenTheNextPopup)
{
    FillItems(3);
    auto* next = new TLookUp(Form);
    next->AddItem(u"Next", u"", 1, u"");
    // -1 marks a count that was never taken.
    Integer clientsAtHandler = -1;
    Integer clientsDuringHandler = -1;
    LookUp->DropDown(Target, rsCaption, [&](TObject*, const String& text, const String&) {
        Picked.push_back(text);
        // Counted before and after the handler pumps; both read 1. So the pump inside a handler
        // does not free the list whose handler is running.
        clientsAtHandler = LookUp->ClientCount();
        Pump();
        clientsDuringHandler = LookUp->ClientCount();
        next->DropDown(Target, rsCaption, Recorder());
    });
    TCustomLookUpList::OpenPopup()->SetHotIndex(1);
    PressKey(VK_RETURN);
    EXPECT_EQ(Picked, std::vector<String> { u"Item 1" });
    EXPECT_EQ(clientsAtHandler, 1) << "the picked list lives until the message loop frees it";
    EXPECT_EQ(clientsDuringHandler, 1) << "the loop leaves the list whose handler runs alive";
    // By the time PressKey returns, the handler has finished and the picked list has been freed.
    EXPECT_EQ(LookUp->ClientCount(), 0) << "the picked list was freed after its handler";
    TCustomLookUpList* open = TCustomLookUpList::OpenPopup();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetItemCount(), 1) << "the next pop-up is the open one";
    EXPECT_TRUE(HooksInstalled());
    // Down makes the only item hot and Enter picks it, proving the second pop-up gets the keys
    // through its own hooks.
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_EQ(Picked, (std::vector<String> { u"Item 1", u"Next" }));
}

TEST_F(LookUpListPopup, PopupAtOpensAtTheRectangle)
{
    FillItems(3);
    // The list opens at the rectangle's bottom-left: left 500, top 100 + 20 = 120. Its width grows
    // to the rectangle's 100.
    LookUp->PopupAt(500, 100, 100, 20, rsCaption, Recorder());
    TCustomLookUpList* list = TCustomLookUpList::OpenPopup();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetLeft(), 500);
    EXPECT_EQ(list->GetTop(), 120);
    EXPECT_EQ(list->GetWidth(), 100) << "widened to the rectangle";
}

// A primary monitor of 1024 x 1200 and a second of 1280 x 800 to its right.
void UseTwoMonitors()
{
    // Each monitor gets a full rectangle and a work area. The primary's work area ends at 1172;
    // the second's covers its whole 800 height.
    SetDisplayMonitors({ TMonitorInfo { Rect(0, 0, 1024, 1200), Rect(0, 0, 1024, 1172), true },
        TMonitorInfo { Rect(1024, 0, 2304, 800), Rect(1024, 0, 2304, 800), false } });
}

TEST_F(LookUpListPopup, PopupAtARectangleOnTheSecondMonitorOpensThere)
{
    UseTwoMonitors();
    FillItems(3);
    // The rectangle ends at 770 + 20 = 790. A list below it would pass the second monitor's 800,
    // so it opens above, its bottom at the rectangle's top.
    LookUp->PopupAt(2000, 770, 100, 20, rsCaption, Recorder());
    TCustomLookUpList* list = TCustomLookUpList::OpenPopup();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetLeft(), 2000) << "not moved in to the primary monitor's width";
    EXPECT_EQ(list->GetBoundsRect().Bottom, 770) << "above the rectangle: below it the second monitor ends";
}

TEST_F(LookUpListPopup, APopupUnderAControlNearTheSecondMonitorsBottomOpensAboveIt)
{
    UseTwoMonitors();
    // The form lies on the second monitor, from 1200 to 1600 across and 740 to 800 down.
    Form->SetBounds(1200, 740, 400, 60);
    // Processes pending messages so the form's new position is in place before the list drops
    // down.
    Application->ProcessMessages();
    TCustomLookUpList* list = DropDown(3);
    ASSERT_NE(list, nullptr);
    TRect target;
    GetWindowRect(Target->GetHandle(), target);
    EXPECT_EQ(list->GetBoundsRect().Bottom, target.Top) << "the taller primary monitor does not count";
    // The list stays on the second monitor, whose left edge is 1024.
    EXPECT_GE(list->GetLeft(), 1024);
}

TEST_F(LookUpListPopup, ATextPairOffersTheSecondTextFirst)
{
    // The item at index 0 of the pair holds the second text.
    PopupTextPair(Target, u"Tak", u"Nie", Recorder());
    TCustomLookUpList* list = TCustomLookUpList::OpenPopup();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 2);
    list->SetHotIndex(0);
    PressKey(VK_RETURN);
    EXPECT_EQ(Picked, std::vector<String> { u"Nie" });
}

// The pair's list lives in the control when it is windowed, else in its parent.
TEST_F(LookUpListPopup, ATextPairListLivesInTheControlOrItsParent)
{
    PopupTextPair(Target, u"Tak", u"Nie", Recorder());
    ASSERT_NE(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_EQ(TCustomLookUpList::OpenPopup()->GetParent(), Target);
    delete TCustomLookUpList::OpenPopup();

    auto* drawn = new TControl(Form);
    drawn->SetParent(Form);
    PopupTextPair(drawn, u"Tak", u"Nie", Recorder());
    ASSERT_NE(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_EQ(TCustomLookUpList::OpenPopup()->GetParent(), Form);
    delete TCustomLookUpList::OpenPopup();

    TForm* main = nullptr;
    if (!Application->MainForm()) Application->CreateForm(main);
    ASSERT_NE(Application->MainForm(), nullptr);
    // With no parent at all, the list falls back to the application's main form, which is created
    // first if none exists.
    auto* loose = new TControl(Form);
    PopupTextPair(loose, u"Tak", u"Nie", Recorder());
    ASSERT_NE(TCustomLookUpList::OpenPopup(), nullptr);
    EXPECT_EQ(TCustomLookUpList::OpenPopup()->GetParent(), Application->MainForm());
}

// The pop-up list and the lookup combo take the edit entry's glyph from the
// one shared image list: image 96, red where the others are blue.
TEST_F(LookUpListPopup, TheEditEntrysGlyphComesFromTheSharedImages)
{
    TImageList images(nullptr, 16, 16);
    // Adds kEditEntryGlyphIndex + 1 squares, so the glyph's index exists and is the only red one;
    // all the others are blue.
    for (Integer i = 0; i <= kEditEntryGlyphIndex; ++i) {
        TBitmap square(16, 16);
        square.Canvas().Brush().SetColor(i == kEditEntryGlyphIndex ? clRed : clBlue);
        square.Canvas().FillRect({ 0, 0, 16, 16 });
        images.Add(square);
    }
    auto* combo = new TLookUpComboBox0(Form);
    combo->SetParent(Form);
    LookUp->SetAddEditItem(true);
    combo->SetLookUp(LookUp);
    TCustomLookUpList* list = DropDown(2);
    ASSERT_NE(list, nullptr);
    // Index 2 is the edit entry, after the two items.
    EXPECT_EQ(list->GetItemGlyph(2), nullptr) << "no shared images set";

    SharedGlyphImages = &images;
    // Pixel (8, 8) lies inside the 16 by 16 square, so red proves both the list and the combo took
    // the entry's image from the shared list.
    for (TBitmap* glyph : { list->GetItemGlyph(2), combo->GetItemGlyph(2) }) {
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->Canvas().GetPixel(8, 8), clRed);
    }
    // The images are local to this test, so the pointer is cleared before they go out of scope.
    SharedGlyphImages = nullptr;
}

// Editing from a list: a lookup made for the pop-up goes with the editing,
// whether or not the caller asked; any other stays.
struct TEditOwnedRow {
    const char* Name;
    // Whether the lookup is made with the list as owner and PopupOwned set.
    bool PopupOwned;
    // The flag passed to EditItems.
    bool FreeTempLookUp;
    // Whether the lookup is expected to be destroyed afterwards.
    bool Freed;
};

const TEditOwnedRow kEditOwnedRows[] = {
    { "PopupOwnedFreedOnRequest", true, true, true },
    { "PopupOwnedFreedUnasked", true, false, true },
    { "AFormsListStays", false, true, false },
    { "AFormsListStaysUnasked", false, false, false },
};

class LookUpListEditOwned : public LookUpListPopup, public ::testing::WithParamInterface<TEditOwnedRow> {};

TEST_P(LookUpListEditOwned, FreesOnlyALookUpNobodyElseOwns)
{
    const TEditOwnedRow& row = GetParam();
    auto* list = new TLookUpList(Target);
    // A pop-up owned lookup is created with the list as owner; otherwise the fixture's own lookup
    // is used.
    TLookUp* lookUp = row.PopupOwned ? new TLookUp(list) : LookUp;
    lookUp->PopupOwned = row.PopupOwned;
    lookUp->AddItem(u"Jeden", u"", 1, u"");
    Integer edits = 0;
    lookUp->OnEditItems = [&](TObject* sender, const TSetTextEvent&) {
        ++edits;
        EXPECT_EQ(sender, Target);
    };
    list->SetLookUp(lookUp);
    // The watcher counts destroy notices from the lookup it shows.
    TCountingClient watcher;
    watcher.Show(lookUp);

    list->EditItems(row.FreeTempLookUp);
    // Lets the message loop finish the editing, and any freeing it queued, before the counts are
    // read.
    Application->ProcessMessages();

    EXPECT_EQ(edits, 1);
    EXPECT_EQ(watcher.Destroyings, row.Freed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LookUpListEditOwned, ::testing::ValuesIn(kEditOwnedRows),
    [](const ::testing::TestParamInfo<TEditOwnedRow>& info) { return std::string(info.param.Name); });

// A list on a form, over actions: every 100 ms the cells follow their actions.
class TPlacedList : public TLookUpList {
public:
    // Makes the protected Loaded callable, so the test can mark the list loaded before placing it.
    explicit TPlacedList(TComponent* owner) : TLookUpList(owner) {}
    using TLookUpList::Loaded;
};

TEST_F(LookUpListPopup, AListOnAFormOverActionsFollowsThemOnItsTimer)
{
    auto* actions = new TActionsLookUp(Form);
    auto* action = new TAction(Form);
    action->Caption = u"Zapisz";
    bool enabled = true;
    Integer updates = 0;
    action->OnUpdate = [&](TObject*) {
        ++updates;
        action->Enabled = enabled;
    };
    actions->AddAction(action);
    auto* list = new TPlacedList(Form);
    // After Loaded, a lookup, a parent and a handle, the list reports itself placed on a form and
    // owns an action timer.
    list->Loaded();
    list->SetLookUp(actions);
    list->SetParent(Form);
    list->HandleNeeded();
    ASSERT_TRUE(list->FormPlaced());
    ASSERT_NE(list->ActionTimer(), nullptr);
    EXPECT_EQ(list->ActionTimer()->GetInterval(), 100u);
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr) << "a list on a form is no pop-up";
    enabled = false;
    updates = 0;
    // Moving the fixture clock one interval fires the timer. OnUpdate runs at least once, and the
    // disabled state reaches the entry's LastEnabled.
    AdvanceClock(100);
    EXPECT_GE(updates, 1);
    EXPECT_FALSE(actions->Entry(0)->LastEnabled);
    // Escape leaves a list on a form in place.
    list->SetFocus();
    // Escape on a focused list that sits on a form leaves its lookup in place.
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(list->GetLookUp(), actions);
}

} // namespace

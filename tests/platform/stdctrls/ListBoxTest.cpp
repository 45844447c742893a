/*
 * Tests an owner-drawn list box on a shown form through injected keys and mouse events. It covers
 * selection and its OnClick notices, sorting with item objects, hit testing, owner drawing,
 * columns, integral height, borders and scroll bars. The ListBoxTest fixture gives a focused list
 * of twenty 16-pixel items and counts OnClick. Key and ClickItem inject input and then process
 * messages, so the list has reacted before each check. DrawLog forces a repaint and records one
 * line of Describe text per OnDrawItem call, so whole rows compare as strings.
 */
#include "tests/platform/stdctrls/ScrollBarsOnScreen.h"
#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/CustomListBox.h"
#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowSurface.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Builds text such as "1 0,16,99,32 selected focused": the index, then the left, top, right and
// bottom edges. State flags always come in the order selected, focused, disabled, and a row with
// none ends after its edges.
std::string Describe(Integer index, const TRect& rect, TOwnerDrawState state)
{
    std::string text = std::to_string(index) + " " + std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," +
        std::to_string(rect.Right) + "," + std::to_string(rect.Bottom);
    if (state.Contains(odSelected)) text += " selected";
    if (state.Contains(odFocused)) text += " focused";
    if (state.Contains(odDisabled)) text += " disabled";
    return text;
}

// A list box of 20 items "Item 0".."Item 19", 16 pixels each, six whole rows
// in its 96-pixel client area, 99 pixels wide beside the vertical scroll bar
// that the items need; it counts its clicks.
class ListBoxTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FList = Add<TListBox>(Bounds(10, 10, 120, 100));
        FList->SetStyle(lbOwnerDrawFixed);
        FList->SetItemHeight(16);
        for (Integer i = 0; i < 20; ++i) FList->Items().Add(u"Item " + IntToStringU(i));
        FList->OnClick = [this](TObject*) { ++FClicks; };
        FForm->Show();
        // Focus is set here so injected keys reach the list and the selected row is drawn with
        // odFocused.
        FList->SetFocus();
        Application->ProcessMessages();
    }

    // Clears before adding, so any count replaces the twenty items from SetUp and Fill(0) empties
    // the list.
    void Fill(Integer count)
    {
        FList->Items().Clear();
        for (Integer i = 0; i < count; ++i) FList->Items().Add(u"Item " + IntToStringU(i));
    }

    static String IntToStringU(Integer value)
    {
        const std::string text = std::to_string(value);
        return String(text.begin(), text.end());
    }

    // Sends a whole key press, down then up, then runs the queued messages. Selection and any
    // OnClick are therefore done when Key returns.
    void Key(Word key, TShiftState shift = {})
    {
        InjectKeyDown(key, shift);
        InjectKeyUp(key, shift);
        Application->ProcessMessages();
    }

    // Aims at the middle of a row in client coordinates, row * 16 + 8; row 2 is pressed at y = 40.
    // SetModifierKeys comes first so Shift or Ctrl is held as the press arrives. Messages are run
    // after both the down and the up.
    void ClickItem(Integer row, TShiftState shift = {})
    {
        SetModifierKeys(shift);
        InjectMouseDown(mbLeft, FList->ClientToScreen({ 20, row * 16 + 8 }), shift);
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, FList->ClientToScreen({ 20, row * 16 + 8 }), shift);
        Application->ProcessMessages();
    }

    // Invalidate and Update repaint every visible row before returning. The handler is cleared
    // afterwards because it holds a reference to log, a local that is gone once DrawLog returns.
    Log DrawLog()
    {
        Log log;
        FList->OnDrawItem = [&log](TWinControl*, Integer index, TRect rect, TOwnerDrawState state) {
            log.push_back(Describe(index, rect, state));
        };
        FList->Invalidate();
        FList->Update();
        FList->OnDrawItem = nullptr;
        return log;
    }

    TListBox* FList { nullptr };
    Integer FClicks { 0 };
};

TEST_F(ListBoxTest, ItemsKeepTheirObjectsAndSelectionThroughSortingAndInsertion)
{
    TObject apple, pear, fig;
    TListBox* list = Add<TListBox>(Bounds(150, 10, 100, 100));
    list->Items().AddObject(u"pear", &pear);
    list->Items().AddObject(u"apple", &apple);
    // Selects pear. Sorting then moves pear behind apple, and the selection must follow it to
    // index 1.
    list->SetItemIndex(0);
    list->SetSorted(true);
    EXPECT_EQ(list->Items().Strings(0), u"apple");
    EXPECT_EQ(list->Items().Objects(0), &apple);
    EXPECT_EQ(list->GetItemIndex(), 1) << "the selection moves with its item";

    // Fig sorts between apple and pear regardless of case, pushing the selected pear to index 2.
    list->Items().AddObject(u"Fig", &fig);
    EXPECT_EQ(list->Items().IndexOfObject(&fig), 1) << "sorted without case";
    EXPECT_EQ(list->GetItemIndex(), 2);
    // A sorted list refuses an insert at a chosen place with EStringListError.
    EXPECT_THROW(list->Items().Insert(0, u"kiwi"), EStringListError);

    // Index 2 is pear, the selected item.
    list->Items().Delete(2);
    EXPECT_EQ(list->GetItemIndex(), -1) << "deleting the selected item leaves no selection";
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ListBoxTest, NavigationKeysMoveTheSelectionAndClickOnlyOnAChange)
{
    struct TCase {
        const char* Name;
        Integer Start;
        Word Key;
        Integer Expected;
    };
    // Six whole rows make a page: Page Down from 0 lands on 5, and Page Up from 10 lands on 5. A
    // key at either end leaves the selection alone, and then no OnClick is expected.
    const TCase cases[] = {
        { "Down", 3, VK_DOWN, 4 }, { "Up", 3, VK_UP, 2 }, { "Up at the top", 0, VK_UP, 0 },
        { "Down at the end", 19, VK_DOWN, 19 }, { "Home", 7, VK_HOME, 0 }, { "End", 2, VK_END, 19 },
        { "Page down: a page less one row", 0, VK_NEXT, 5 }, { "Page up", 10, VK_PRIOR, 5 },
        { "Down without a selection", -1, VK_DOWN, 0 },
    };
    for (const TCase& c : cases) {
        // FClicks is reset after SetItemIndex, so only the key's OnClick is counted.
        FList->SetItemIndex(c.Start);
        FClicks = 0;
        Key(c.Key);
        EXPECT_EQ(FList->GetItemIndex(), c.Expected) << c.Name;
        EXPECT_EQ(FClicks, c.Start == c.Expected ? 0 : 1) << c.Name;
    }
}

TEST_F(ListBoxTest, SettingItemIndexScrollsIntoViewWithoutAClick)
{
    // 15 - 6 + 1 = 10 puts item 15 in the last whole row. Setting the index from code fires no
    // OnClick.
    FList->SetItemIndex(15);
    EXPECT_EQ(FClicks, 0);
    EXPECT_EQ(FList->GetTopIndex(), 10) << "item 15 becomes the last whole row";
    FList->SetItemIndex(3);
    // Item 3, above the view, becomes the top row.
    EXPECT_EQ(FList->GetTopIndex(), 3);
    FList->SetItemIndex(42);
    EXPECT_EQ(FList->GetItemIndex(), -1) << "an index out of range selects nothing";
    // The list box messages sent through Perform report the same count and selection. LB_SETCURSEL
    // returns the index it set.
    EXPECT_EQ(FList->Perform(LB_GETCOUNT), 20);
    EXPECT_EQ(FList->Perform(LB_SETCURSEL, 4), 4);
    EXPECT_EQ(FList->Perform(LB_GETCURSEL), 4);
}

TEST_F(ListBoxTest, TypingALetterSelectsTheNextItemStartingWithItGoingRound)
{
    FList->Items().Clear();
    // From Apple, B finds banana, then Berry, then goes past cherry and round through Apple to
    // banana again: 1, 2, 1. Each change fires one OnClick.
    FList->Items().SetCommaText(u"Apple,banana,Berry,cherry");
    FList->SetItemIndex(0);
    Integer found[3] {};
    for (Integer& index : found) {
        Key('B');
        index = FList->GetItemIndex();
    }
    EXPECT_EQ(found[0], 1);
    EXPECT_EQ(found[1], 2);
    EXPECT_EQ(found[2], 1);
    EXPECT_EQ(FClicks, 3);
}

TEST_F(ListBoxTest, AClickSelectsTheItemUnderTheMouseAndAPressBelowTheItemsChangesNothing)
{
    // Nothing on the form has focus, so the click must give focus to shortList.
    FForm->SetActiveControl(nullptr);
    TListBox* shortList = Add<TListBox>(Bounds(150, 10, 100, 100));
    shortList->SetStyle(lbOwnerDrawFixed);
    shortList->SetItemHeight(16);
    shortList->Items().SetCommaText(u"a,b");
    Integer clicks = 0;
    Log events;
    shortList->OnClick = [&](TObject*) { events.push_back("click"); ++clicks; };
    shortList->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { events.push_back("down"); };
    Application->ProcessMessages();

    // y = 20 lies in the second 16-pixel row, item b. The selection and its OnClick come before
    // OnMouseDown.
    ClickAt(*shortList, { 10, 20 });
    EXPECT_EQ(shortList->GetItemIndex(), 1);
    EXPECT_TRUE(shortList->Focused());
    EXPECT_EQ(events, (Log { "click", "down" })) << "the selection is made, and notified, before OnMouseDown";

    // y = 80 is below the two items, which end at 32, so nothing changes and no OnClick fires.
    // With false, ItemAtPos answers the count for such a point and -1 only outside the client
    // area.
    ClickAt(*shortList, { 10, 80 });
    EXPECT_EQ(shortList->GetItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shortList->ItemAtPos({ 10, 80 }, true), -1);
    EXPECT_EQ(shortList->ItemAtPos({ 10, 80 }, false), 2) << "below the last item: the item count";
    EXPECT_EQ(shortList->ItemAtPos({ 10, 200 }, false), -1) << "outside the client area";
}

TEST_F(ListBoxTest, ADoubleClickSelectsAndFiresOnDblClick)
{
    Integer doubles = 0;
    FList->OnDblClick = [&](TObject*) { ++doubles; };
    // Two clicks on row 2, ten milliseconds apart on the test clock, make one double click.
    ClickItem(2);
    AdvanceClock(10);
    ClickItem(2);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(FList->GetItemIndex(), 2);
}

TEST_F(ListBoxTest, MultiSelectTogglesAndExtendedSelectTakesRanges)
{
    EXPECT_EQ(FList->GetSelCount(), -1) << "a single-selection list answers -1";
    // MultiSelect without ExtendedSelect toggles each clicked item: 1 on, 3 on, 1 off, leaving
    // only 3. Every click fires OnClick.
    FList->SetMultiSelect(true);
    FList->SetExtendedSelect(false);
    ClickItem(1);
    ClickItem(3);
    ClickItem(1);
    EXPECT_FALSE(FList->GetSelected(1));
    EXPECT_TRUE(FList->GetSelected(3));
    EXPECT_EQ(FList->GetSelCount(), 1);
    EXPECT_EQ(FClicks, 3);

    FList->SetExtendedSelect(true);
    AdvanceClock(1000);
    // A plain click selects 2 alone, and Shift+click extends the selection to 2, 3 and 4.
    // Ctrl+click on 3 then takes 3 out, leaving 2 and 4.
    ClickItem(2);
    ClickItem(4, { ssShift });
    EXPECT_EQ(FList->GetSelCount(), 3) << "items 2 to 4";
    ClickItem(3, { ssCtrl });
    EXPECT_FALSE(FList->GetSelected(3));
    EXPECT_EQ(FList->GetSelCount(), 2);
    // Shift+Down moves from 3 to 4 and selects only 3 to 4. Item 2 drops out, so the count stays
    // 2.
    Key(VK_DOWN, { ssShift });
    EXPECT_EQ(FList->GetSelCount(), 2) << "a range from item 3, the last click, to item 4";
    // 20 is one past the last index.
    EXPECT_THROW(FList->GetSelected(20), EListError);
}

TEST_F(ListBoxTest, OwnerDrawGetsEachVisibleRowWithItsState)
{
    // Rows span the 99 pixels beside the vertical bar, and row 5 ends at 96, the bottom of the
    // client area.
    FList->SetItemIndex(1);
    const Log log = DrawLog();
    ASSERT_EQ(log.size(), 6u) << "six rows fit in the client area";
    EXPECT_EQ(log[0], "0 0,0,99,16");
    EXPECT_EQ(log[1], "1 0,16,99,32 selected focused");
    EXPECT_EQ(log[5], "5 0,80,99,96");

    // A disabled list reports disabled in place of focused and keeps the selection.
    FList->SetEnabled(false);
    EXPECT_EQ(DrawLog()[1], "1 0,16,99,32 selected disabled");
}

TEST_F(ListBoxTest, VariableRowsAreMeasuredOnceForEachItem)
{
    FList->Items().Clear();
    FList->Items().SetCommaText(u"a,b,c");
    // Measured heights are 10 + 5 * index, so rows run 0-10, 10-25 and 25-45. 45 pixels fit in 96,
    // so no bar shows and rows take the full 116-pixel width.
    FList->SetStyle(lbOwnerDrawVariable);
    std::vector<Integer> asked;
    FList->OnMeasureItem = [&](TWinControl*, Integer index, Integer& height) {
        asked.push_back(index);
        height = 10 + index * 5;
    };
    const Log log = DrawLog();
    EXPECT_EQ(log, (Log { "0 0,0,116,10", "1 0,10,116,25", "2 0,25,116,45" })) << "three items fit: no scroll bar";
    // y = 30 falls in 25-45, item 2. asked holds each index only once, though the items were both
    // drawn and hit-tested.
    EXPECT_EQ(FList->ItemAtPos({ 5, 30 }, true), 2);
    EXPECT_EQ(asked, (std::vector<Integer> { 0, 1, 2 }));
}

TEST_F(ListBoxTest, DrawItemSeesTheSelectionColoursOnItsCanvas)
{
    FList->SetItemIndex(0);
    TColor brush = clNone;
    TColor font = clNone;
    // Reads the canvas colours the list set for row 0, the selected one. Every row is filled with
    // whatever brush the handler was handed.
    FList->OnDrawItem = [&](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
        if (index == 0) {
            brush = FList->Canvas().Brush().GetColor();
            font = FList->Canvas().Font().GetColor();
        }
        FList->Canvas().FillRect(rect);
    };
    FList->Invalidate();
    FList->Update();
    EXPECT_EQ(brush, clHighlight);
    EXPECT_EQ(font, clHighlightText);
    // (60, 8) lies in row 0 and (60, 24) in row 1, so the fill shows the selection brush above the
    // plain window colour.
    const TSurface& pixels = *ClientSurface(FList->GetHandle());
    EXPECT_EQ(pixels.Pixel(60, 8), ColorToRGB(clHighlight));
    EXPECT_EQ(pixels.Pixel(60, 24), ColorToRGB(clWindow));
}

TEST_F(ListBoxTest, TheStandardStylePaintsTheSelectionItself)
{
    // lbStandard draws its rows itself. The row height is read back rather than assumed, and x =
    // 95 stays left of the bar at 99.
    FList->SetStyle(lbStandard);
    FList->SetItemIndex(0);
    FList->Update();
    const Integer rowHeight = FList->GetItemHeight();
    const TSurface& pixels = *ClientSurface(FList->GetHandle());
    EXPECT_EQ(pixels.Pixel(95, rowHeight / 2), ColorToRGB(clHighlight));
    EXPECT_EQ(pixels.Pixel(95, rowHeight + rowHeight / 2), ColorToRGB(clWindow));
    EXPECT_EQ(FList->ItemRect(1), Rect(0, rowHeight, 99, 2 * rowHeight));
}

// Three columns of (120 + 3 - 3) div 3 = 40 pixels; two whole columns fit in
// the client width of 116. Twenty items need more columns, so the horizontal
// scroll bar takes 17 of the 96-pixel height: four rows of 16 a column.
TEST_F(ListBoxTest, ColumnsStandSideBySideAndFillTopToBottom)
{
    FList->SetColumns(3);
    EXPECT_EQ(FList->ColumnWidth(), 40);
    EXPECT_EQ(FList->ClientHeight(), 79);
    FList->SetItemIndex(5);
    const Log log = DrawLog();
    // Columns 0 and 1 show items 0-7. The third column runs from x = 80 to 120, past the 116-pixel
    // edge, yet is drawn too, adding items 8-11.
    ASSERT_EQ(log.size(), 12u) << "the third column shows in part";
    EXPECT_EQ(log[0], "0 0,0,40,16");
    EXPECT_EQ(log[3], "3 0,48,40,64");
    // Items fill a column top to bottom before the next: item 4 opens column 1 at x = 40, and item
    // 9 is column 2, row 1.
    EXPECT_EQ(log[4], "4 40,0,80,16");
    EXPECT_EQ(log[5], "5 40,16,80,32 selected focused");
    EXPECT_EQ(log[11], "11 80,48,120,64");
    EXPECT_EQ(FList->ItemRect(9), Rect(80, 16, 120, 32));
    FList->Invalidate();
    EXPECT_TRUE(WriteScreenForViewing("ListBox-columns.png"));

    // A negative count is stored as 0, with no column width.
    FList->SetColumns(-2);
    EXPECT_EQ(FList->GetColumns(), 0);
    EXPECT_EQ(FList->ColumnWidth(), 0);
    EXPECT_EQ(DrawLog()[1], "1 0,16,99,32") << "back to one column, beside the vertical bar";
}

TEST_F(ListBoxTest, ItemAtPosAcrossColumnsTellsItemsFromEmptyCells)
{
    FList->SetColumns(3);
    FList->Items().Clear();
    // Ten items fit in two columns of six: no scroll bar.
    for (Integer i = 0; i < 10; ++i) FList->Items().Add(u"Item " + IntToStringU(i));
    struct TCase {
        const char* Name;
        TPoint Point;
        Integer Existing;
        Integer Any;
    };
    // With no horizontal bar each column has six rows, so (45, 20) is column 1, row 1: 6 + 1 = 7.
    // Cells past item 9 answer -1 when the item must exist, otherwise the count, 10. (85, 20)
    // would be item 13 but also answers 10.
    const TCase cases[] = {
        { "first cell", { 5, 5 }, 0, 0 },
        { "second column", { 45, 20 }, 7, 7 },
        { "last item, second column", { 45, 50 }, 9, 9 },
        { "an empty cell after the last item", { 45, 70 }, -1, 10 },
        { "a column after the last", { 85, 20 }, -1, 10 },
        { "outside the client area", { 200, 5 }, -1, -1 },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FList->ItemAtPos(c.Point, true), c.Existing) << c.Name;
        EXPECT_EQ(FList->ItemAtPos(c.Point, false), c.Any) << c.Name;
    }
}

TEST_F(ListBoxTest, ColumnsScrollSidewaysAWholeColumnAtATime)
{
    // Four rows a column above the horizontal scroll bar.
    FList->SetColumns(3);
    // Item 13 lies in the column 12-15. TopIndex 8 brings that column in as the second visible
    // one, with item 13 at x = 40, row 1.
    FList->SetItemIndex(13);
    EXPECT_EQ(FList->GetTopIndex(), 8) << "item 13's column comes in as the second whole one";
    EXPECT_EQ(FList->ItemRect(13), Rect(40, 16, 80, 32));

    // Left and Right move by a column of four: 13 to 9, then 13, 17, and 21 cut to 19. TopIndex 12
    // shows column 16-19, and each change fired one OnClick, four in all.
    Key(VK_LEFT);
    EXPECT_EQ(FList->GetItemIndex(), 9);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(FList->GetItemIndex(), 19) << "at most the last item";
    EXPECT_EQ(FList->GetTopIndex(), 12);
    EXPECT_EQ(FClicks, 4);

    // TopIndex rounds down to the first item of its column; 10 lies in the column starting at 8.
    FList->SetTopIndex(10);
    EXPECT_EQ(FList->GetTopIndex(), 8) << "a column's first item";
    FList->SetColumns(0);
    Key(VK_LEFT);
    EXPECT_EQ(FList->GetItemIndex(), 19) << "one column: Left moves nothing";
}

} // namespace

namespace {

TEST_F(ListBoxTest, BorderStyleNoneTakesTheClientEdgeAway)
{
    // The single border takes 2 pixels on each side: client height 96 in a height of 100. bsNone
    // gives all 100, and any other style is stored as bsSingle.
    EXPECT_EQ(FList->GetBorderStyle(), bsSingle);
    EXPECT_EQ(FList->ClientHeight(), 96);
    FList->SetBorderStyle(bsNone);
    EXPECT_EQ(FList->ClientHeight(), 100);
    FList->SetBorderStyle(bsSizeable);
    EXPECT_EQ(FList->GetBorderStyle(), bsSingle) << "a list knows only the two";
    EXPECT_EQ(FList->ClientHeight(), 96);
}

TEST_F(ListBoxTest, IntegralHeightCutsTheHeightToWholeItems)
{
    struct TCase {
        const char* Name;
        Integer Height, Expected;
    };
    // Items of 16 in a frame of 2 + 2.
    const TCase cases[] = {
        { "whole items stay", 100, 100 },
        { "a part of an item goes", 115, 100 },
        { "the next whole item", 116, 116 },
        { "at least one item", 10, 20 },
    };
    // The client part is cut to a multiple of 16. 115 leaves 111, six items, so the height drops
    // to 100; 116 leaves 112, seven items. 10 is raised to one item plus the frame, 20.
    FList->SetIntegralHeight(true);
    for (const TCase& c : cases) {
        FList->SetHeight(c.Height);
        EXPECT_EQ(FList->GetHeight(), c.Expected) << c.Name;
    }
    FList->SetIntegralHeight(false);
    FList->SetHeight(115);
    EXPECT_EQ(FList->GetHeight(), 115);
    // With measured rows, IntegralHeight leaves the height of 115 as set.
    FList->SetStyle(lbOwnerDrawVariable);
    FList->SetIntegralHeight(true);
    EXPECT_EQ(FList->GetHeight(), 115) << "measured items have no one height to cut to";
}

// The maximum cuts a whole-item height again; the list keeps the maximum
// rather than rounding it up for ever.
TEST_F(ListBoxTest, IntegralHeightStaysWithinTheMaximum)
{
    struct TCase {
        const char* Name;
        Integer MaxHeight, Height, Expected;
    };
    // Items of 16 in a frame of 2 + 2.
    const TCase cases[] = {
        { "below one item", 3, 50, 3 },
        { "between whole items", 60, 100, 60 },
        { "on a whole item", 52, 100, 52 },
        { "above the height", 200, 115, 100 },
    };
    // A maximum of 3 is kept though it holds no item, and 60 is kept though 56 is no multiple of
    // 16. 52 is 48 + 4, three whole items. Under 200 the height of 115 is cut to 100, as with no
    // maximum.
    FList->SetIntegralHeight(true);
    for (const TCase& c : cases) {
        FList->Constraints().SetMaxHeight(c.MaxHeight);
        FList->SetHeight(c.Height);
        EXPECT_EQ(FList->GetHeight(), c.Expected) << c.Name;
    }
}

TEST_F(ListBoxTest, IntegralHeightBeforeTheWindowCountsTheFrameItWillHave)
{
    // The list has an owner but no parent, so it has no window yet when SetBounds runs.
    auto* list = new TListBox(FForm);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(16);
    list->SetIntegralHeight(true);
    // 60 less the 4-pixel frame leaves 56, room for three whole items (48), so the height becomes
    // 52. Once parented, the client height is exactly those 48.
    list->SetBounds(10, 120, 100, 60);
    EXPECT_EQ(list->GetHeight(), 52);
    list->SetParent(FForm);
    EXPECT_EQ(list->ClientHeight(), 48);
}

} // namespace

// --- Scroll bars

namespace {

// One case: the item and column counts to set, and the client size expected. Fill clears the
// fixture's twenty items first.
struct TFitCase {
    std::string Name;
    Integer Items;
    Integer Columns;
    Integer ClientWidth;
    Integer ClientHeight;
};

// Columns of 40 pixels, two whole ones in 116: twelve items fit in them.
const TFitCase kFitCases[] = {
    { "Empty", 0, 0, 116, 96 },
    { "SixRowsFit", 6, 0, 116, 96 },
    { "SevenNeedTheVerticalBar", 7, 0, 99, 96 },
    { "ManyItems", 500, 0, 99, 96 },
    { "TwelveFitInTwoColumns", 12, 3, 116, 96 },
    { "ThirteenNeedTheHorizontalBar", 13, 3, 116, 79 },
};

class ListBoxScrollBarFitTest : public ListBoxTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(ListBoxScrollBarFitTest, ABarShowsOnlyWhileTheItemsDoNotFit)
{
    const TFitCase& c = GetParam();
    FList->SetColumns(c.Columns);
    Fill(c.Items);
    // The bars follow the count as soon as Fill returns, and painting changes nothing. Fill(0)
    // then takes any bar away.
    EXPECT_EQ(FList->ClientWidth(), c.ClientWidth) << "at once, before a paint";
    EXPECT_EQ(FList->ClientHeight(), c.ClientHeight);
    Application->ProcessMessages();
    EXPECT_EQ(FList->ClientWidth(), c.ClientWidth);
    EXPECT_EQ(FList->ClientHeight(), c.ClientHeight);

    Fill(0);
    EXPECT_EQ(FList->ClientWidth(), 116) << "the bar goes with the items";
    EXPECT_EQ(FList->ClientHeight(), 96);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListBoxScrollBarFitTest, ::testing::ValuesIn(kFitCases), CaseName());

TEST_F(ListBoxTest, ArrowsPagesAndTheThumbMoveTopIndex)
{
    Application->ProcessMessages();
    const TRect bar = VerticalBarOnScreen(*FList);
    // 5 pixels above the bottom edge, on the down arrow. One click scrolls one item; holding for
    // 300 ms on the test clock adds three more.
    const TPoint down { CentreOf(bar).X, bar.Bottom - 5 };
    ClickOnScreen(down);
    EXPECT_EQ(FList->GetTopIndex(), 1) << "an item";
    PressAt(down);
    AdvanceClock(300);
    ReleaseAt(down);
    EXPECT_EQ(FList->GetTopIndex(), 4) << "repeated while held";

    // In the track just below the up arrow, a page of six back from 4 stops at 0. Above the down
    // arrow, a page forward reaches 6.
    ClickOnScreen({ CentreOf(bar).X, bar.Top + TWindowScrollBars::Size() + 2 });
    EXPECT_EQ(FList->GetTopIndex(), 0) << "a page back, no further than the first";
    ClickOnScreen({ CentreOf(bar).X, bar.Bottom - TWindowScrollBars::Size() - 2 });
    EXPECT_EQ(FList->GetTopIndex(), 6) << "a page of six";

    // Dragging the thumb 50 pixels past the bar's end gives the last page, 20 - 6 = 14, both
    // during the drag and after release. Scrolling leaves ItemIndex at -1 and fires no OnClick.
    const TPoint grip { CentreOf(bar).X, TScreenPixels().ThumbTop(bar) + 2 };
    PressAt(grip);
    MoveTo({ grip.X, bar.Bottom + 50 });
    EXPECT_EQ(FList->GetTopIndex(), 14) << "the last page";
    ReleaseAt({ grip.X, bar.Bottom + 50 });
    EXPECT_EQ(FList->GetTopIndex(), 14);
    EXPECT_EQ(FList->GetItemIndex(), -1) << "scrolling selects nothing";
    EXPECT_EQ(FClicks, 0);
}

TEST_F(ListBoxTest, TheWheelScrollsThreeItemsANotch)
{
    InjectMouseWheel(-WHEEL_DELTA, FList->ClientToScreen({ 20, 20 }));
    Application->ProcessMessages();
    EXPECT_EQ(FList->GetTopIndex(), 3);
    InjectMouseWheel(WHEEL_DELTA, FList->ClientToScreen({ 20, 20 }));
    Application->ProcessMessages();
    EXPECT_EQ(FList->GetTopIndex(), 0);
}

TEST_F(ListBoxTest, TheSelectedItemStaysInViewAndTheThumbShowsWhere)
{
    Application->ProcessMessages();
    const TRect bar = VerticalBarOnScreen(*FList);
    // The thumb at TopIndex 0. After End has moved it more than 30 pixels down, Home must restore
    // exactly this pixel.
    const Integer atTop = TScreenPixels().ThumbTop(bar);
    ASSERT_GT(atTop, 0);
    PressKey(VK_END);
    EXPECT_EQ(FList->GetItemIndex(), 19);
    EXPECT_EQ(FList->GetTopIndex(), 14);
    const TScreenPixels pixels;
    EXPECT_GT(pixels.ThumbTop(bar), atTop + 30) << "the thumb at the bottom";
    EXPECT_TRUE(WriteScreenForViewing("list-box-scroll-bar.png"));
    PressKey(VK_HOME);
    EXPECT_EQ(FList->GetTopIndex(), 0);
    EXPECT_EQ(TScreenPixels().ThumbTop(bar), atTop);
}

TEST_F(ListBoxTest, TheThumbAtTheEndShowsTheLastItemsOfVariableHeights)
{
    // Ten short rows, then ten tall ones: a page from the top is no page at the end.
    FList->SetStyle(lbOwnerDrawVariable);
    // Items 0-9 are 10 pixels and 10-19 are 40. At the end, items 18 and 19 fill 80 of the 96
    // pixels, and item 17 would add 40 more, so TopIndex stops at 18.
    FList->OnMeasureItem = [](TWinControl*, Integer index, Integer& height) { height = index < 10 ? 10 : 40; };
    FList->Invalidate();
    Application->ProcessMessages();
    // Processes messages and updates every window so the bar is painted before its thumb is read
    // from the screen.
    UpdateAllWindows();
    const TRect bar = VerticalBarOnScreen(*FList);
    const TPoint grip { CentreOf(bar).X, TScreenPixels().ThumbTop(bar) + 2 };
    PressAt(grip);
    MoveTo({ grip.X, bar.Bottom + 50 });
    ReleaseAt({ grip.X, bar.Bottom + 50 });
    EXPECT_LE(FList->ItemRect(19).Bottom, FList->ClientHeight()) << "the last item whole";
    EXPECT_EQ(FList->GetTopIndex(), 18) << "two tall rows fill the 96 pixels";
}

TEST_F(ListBoxTest, DeletingTheLastItemsOfColumnsKeepsTopIndexAtAColumnsFirst)
{
    // Four rows a column: item 16 starts the fifth.
    FList->SetColumns(3);
    // Item 16 opens the fifth column of four, so the value is kept as set.
    FList->SetTopIndex(16);
    ASSERT_EQ(FList->GetTopIndex(), 16);
    while (FList->Items().Count() > 15) FList->Items().Delete(FList->Items().Count() - 1);
    // Deleting items 19 down to 15 leaves 0-14. TopIndex falls back to 12, the first item of the
    // column holding item 14, which then sits in row 2 of the first column shown.
    EXPECT_EQ(FList->GetTopIndex(), 12);
    EXPECT_EQ(FList->ItemRect(14), Rect(0, 32, 40, 48)) << "the last item in the first column shown";
}

TEST_F(ListBoxTest, ColumnsScrollByTheHorizontalBar)
{
    FList->SetColumns(3);
    Application->ProcessMessages();
    const TRect bar = HorizontalBarOnScreen(*FList);
    // The right arrow moves one column of four, to 4. The track beside it moves a page of two
    // columns, to 12, and the left arrow goes one column back, to 8.
    ClickOnScreen({ bar.Right - 5, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 4) << "a column of four";
    ClickOnScreen({ bar.Right - TWindowScrollBars::Size() - 2, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 12) << "a page of two columns";
    ClickOnScreen({ bar.Left + 5, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 8);
}

} // namespace

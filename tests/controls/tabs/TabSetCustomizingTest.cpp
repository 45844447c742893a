/*
 * Tests the customizing mode, driven by injected mouse events that the application's message loop
 * handles. Dragging a tab shows a drop gap, a marker and a cursor, and dropping moves the tab to
 * the gap. Dragging a tab off the strip asks before deleting it, while a predefined tab only gets
 * an error box. Holding a tab past an end scrolls the strip, and with customizing off a press and
 * drag only select. TScriptedMessageBoxes records each box shown and answers from a queue; the
 * string table supplies the box texts checked here.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/ui/Screen.h"
#include "resources/ProgramResources.h"

#include "platform/stdctrls/Notebooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three tabs 30 wide at 13, 53 and 93: their spans with margins are [8, 48],
// [48, 88] and [88, 128]; right of 128 the row is empty. The strip is 185 x 21.
class TabSetCustomizingTest : public TabSetFixture {
protected:
    void SetUp() override
    {
        TabSetFixture::SetUp();
        // Installed so that the delete confirmations and errors carry the resource texts checked
        // below.
        InstallStringTable(StringTableSource());
    }

    // The first tab is current.
    TQNTabSetExt* ThreeTabs(TQNTabPosition position = tpBottom)
    {
        auto* strip = NewStrip({ 30, 30, 30 });
        strip->SetTabPosition(position);
        strip->SetAllowCustomizing(true);
        strip->SetTabIndex(0);
        // Painting lays the tabs out, so the points below map onto the spans in the class comment.
        Paint();
        return strip;
    }

    void Move(const TControl& control, TPoint point)
    {
        // Converts the client point to screen coordinates, injects the move and lets the loop
        // handle it.
        InjectMouseMove(control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    // Presses on From and moves twice: the first move after a press on a new tab
    // only ends the press, the second one drags.
    void DragTo(const TControl& strip, TPoint from, TPoint to)
    {
        Press(strip, from);
        Move(strip, from);
        Move(strip, to);
    }

    static std::vector<String> Captions(const TQNTabSetExt& strip)
    {
        std::vector<String> captions;
        for (Integer i = 0; i < strip.GetTabs()->Count(); ++i) captions.push_back(strip.GetTabs()->Strings(i));
        return captions;
    }

    // Points inside each span: position 0 gives 28, 1 gives 68 and 2 gives 108, matching the spans
    // [8, 48], [48, 88] and [88, 128].
    static TPoint TabPoint(Integer position) { return { 28 + 40 * position, 5 }; }
};

struct TGapCase {
    const char* Name;
    Integer Source;
    TPoint Mouse;
    Integer Gap;
    TCursor Cursor;
};

TEST_F(TabSetCustomizingTest, TheGapUnderTheMouseFollowsTheDrag)
{
    // Gap -1 marks a drop that would not move the tab: the source's own tab, or the gap right
    // after it. In the third case x 100 lies over tab 2, giving gap 2. At y 21 the point still
    // counts as the strip, while y 30 is off it, so there is no gap and the cursor is crNoDrop.
    // When dragging tab 1, x 100 gives gap 2, which is right after the source, hence -1.
    const TGapCase cases[] = {
        { "own tab", 0, { 20, 5 }, -1, crDrag },
        { "next tab: the gap right after the source", 0, { 60, 5 }, -1, crDrag },
        { "third tab", 0, { 100, 5 }, 2, crDrag },
        { "empty row: after the last tab", 0, { 150, 5 }, 3, crDrag },
        { "the client's bottom edge, below the tabs", 0, { 60, 21 }, 3, crDrag },
        { "below the strip", 0, { 60, 30 }, -1, crNoDrop },
        { "first tab, dragging the second", 1, { 20, 5 }, 0, crDrag },
        { "third tab, dragging the second", 1, { 100, 5 }, -1, crDrag },
        { "empty row, dragging the last", 2, { 150, 5 }, -1, crDrag },
    };
    for (const TGapCase& c : cases) {
        auto* strip = ThreeTabs();
        DragTo(*strip, TabPoint(c.Source), c.Mouse);
        EXPECT_EQ(strip->DropTarget(), c.Gap) << c.Name;
        EXPECT_EQ(strip->GetCursor(), c.Cursor) << c.Name;
        // The control's cursor property is not enough; the Windows cursor itself must change.
        EXPECT_EQ(::GetCursor(), Screen->Cursors(c.Cursor)) << c.Name << ": the system cursor follows";
        // Releasing on the source's own tab moves nothing and only ends the drag.
        Release(*strip, TabPoint(c.Source));
        EXPECT_EQ(strip->DropTarget(), -1) << c.Name;
        EXPECT_EQ(strip->GetCursor(), crDefault) << c.Name;
        delete strip;
    }
}

TEST_F(TabSetCustomizingTest, ADragStartsWithTheSecondMoveAfterAPressOnANewTab)
{
    auto* strip = ThreeTabs();
    ASSERT_EQ(strip->CurrentPosition(), 0);
    Press(*strip, TabPoint(1));
    EXPECT_EQ(strip->CurrentPosition(), 1) << "the press selects";
    // The first move after a press on a tab that was not current only ends the press.
    Move(*strip, { 150, 5 });
    EXPECT_EQ(strip->DropTarget(), -1);
    EXPECT_EQ(strip->GetCursor(), crDefault);
    Move(*strip, { 150, 6 });
    EXPECT_EQ(strip->DropTarget(), 3);
    // The drop at gap 3 moves the pressed tab to the end, where it stays current, so the next
    // press lands on the current tab.
    Release(*strip, { 150, 6 });

    // On the current tab the first move drags already.
    Press(*strip, TabPoint(2));
    Move(*strip, TabPoint(0));
    EXPECT_EQ(strip->DropTarget(), 0);
    Release(*strip, TabPoint(0));
}

TEST_F(TabSetCustomizingTest, DroppingMovesTheTabToTheGap)
{
    auto* strip = ThreeTabs();
    std::vector<std::pair<Integer, Integer>> moves;
    // Records each move and leaves the allow flag as it is.
    strip->OnMoveTab = [&moves](TObject*, Integer from, Integer to, bool&) { moves.emplace_back(from, to); };
    DragTo(*strip, TabPoint(0), { 150, 5 });
    Release(*strip, { 150, 5 });
    // Gap 3 with source 0 becomes MoveTab(0, 2), and the current position follows the tab.
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T1", u"T2", u"T0" }));
    EXPECT_EQ(strip->CurrentPosition(), 2);
    EXPECT_EQ(strip->GetTabIndex(), 0) << "the tab keeps its id";
    EXPECT_EQ(moves, (std::vector<std::pair<Integer, Integer>> { { 0, 2 } }));

    // T0 now stands at position 2 and is dropped at gap 0, which restores the first order.
    DragTo(*strip, TabPoint(2), TabPoint(0));
    Release(*strip, TabPoint(0));
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T0", u"T1", u"T2" }));
    EXPECT_EQ(strip->CurrentPosition(), 0);

    moves.clear();
    // Dropping on the gap right after the source neither moves the tab nor calls OnMoveTab.
    DragTo(*strip, TabPoint(0), TabPoint(1));
    Release(*strip, TabPoint(1));
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T0", u"T1", u"T2" })) << "the gap right after it";
    EXPECT_TRUE(moves.empty());
}

TEST_F(TabSetCustomizingTest, MoveTabKeepsTheObjectsAndHonoursAVeto)
{
    auto* strip = ThreeTabs();
    TTabObject* moved = strip->GetTabs()->TabObject(0);
    strip->MoveTab(0, 2);
    // The object itself moves; it is not a copy.
    EXPECT_EQ(strip->GetTabs()->TabObject(2), moved);
    EXPECT_EQ(strip->CurrentPosition(), 2);

    strip->OnMoveTab = [](TObject*, Integer, Integer, bool& allow) { allow = false; };
    strip->MoveTab(2, 0);
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T1", u"T2", u"T0" }));
    EXPECT_EQ(strip->GetTabs()->TabObject(2), moved) << "a veto keeps the list";
}

TEST_F(TabSetCustomizingTest, DraggingOffTheStripDeletesAfterConfirmation)
{
    auto* strip = ThreeTabs();
    // Not predefined, so it may be deleted.
    strip->GetTabs()->TabObject(1)->Predefined = false;
    // The first confirmation is answered No and the second Yes.
    TScriptedMessageBoxes boxes { IDNO, IDYES };
    // y 40 lies below the 21-pixel strip, which counts as off the strip.
    DragTo(*strip, TabPoint(1), { 60, 40 });
    EXPECT_EQ(strip->GetCursor(), crNoDrop);
    Release(*strip, { 60, 40 });
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Czy chcesz usunąć zakładkę T1 wraz z przypisanymi do niej elementami?");
    EXPECT_EQ(boxes.Boxes[0].Flags & MB_DEFMASK, 0u) << "Yes is the default";
    EXPECT_EQ(strip->GetTabs()->Count(), 3) << "No keeps the tab";

    DragTo(*strip, TabPoint(1), { 60, 40 });
    Release(*strip, { 60, 40 });
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T0", u"T2" }));
}

TEST_F(TabSetCustomizingTest, APredefinedTabDraggedOffStays)
{
    auto* strip = ThreeTabs();
    // Nothing is queued; only the error box appears.
    TScriptedMessageBoxes boxes;
    DragTo(*strip, TabPoint(1), { 60, 40 });
    Release(*strip, { 60, 40 });
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Predefiniowana zakładka T1 nie może być usunięta.");
    EXPECT_EQ(boxes.Boxes[0].Flags & MB_ICONMASK, static_cast<Cardinal>(MB_ICONERROR));
    EXPECT_EQ(strip->GetTabs()->Count(), 3);
}

struct TDeleteCase {
    const char* Name;
    bool Predefined;
    bool HandlerAllows;
    bool HandlerShowsMessage;
    std::vector<Integer> Answers;
    bool Result;
    std::size_t Boxes;
    Integer CountAfter;
};

TEST_F(TabSetCustomizingTest, DeleteTabAnswersWhetherTheTabWent)
{
    // Traced: in the first case the confirmation is answered Yes, so one box appears and two tabs
    // remain. In the third case the handler turns the box off and the tab goes without a question.
    // A handler veto shows no box and keeps the tab. A predefined tab shows its error box whatever
    // the handler says.
    const TDeleteCase cases[] = {
        { "confirmed", false, true, true, { IDYES }, true, 1, 2 },
        { "refused by the user", false, true, true, { IDNO }, false, 1, 3 },
        { "no question asked", false, true, false, {}, true, 0, 2 },
        { "vetoed by the handler", false, false, true, {}, false, 0, 3 },
        { "predefined: an error, and False", true, true, true, {}, false, 1, 3 },
        { "predefined without the question: still the error", true, true, false, {}, false, 1, 3 },
    };
    for (const TDeleteCase& c : cases) {
        auto* strip = ThreeTabs();
        strip->GetTabs()->TabObject(1)->Predefined = c.Predefined;
        // Id 7 differs from position 1, so the check proves the handler hears the id.
        strip->GetTabs()->TabObject(1)->Id = 7;
        Integer heard = -2;
        strip->OnDeleteTab = [&c, &heard](TObject*, Integer id, bool& allow, bool& showDefaultMsg) {
            heard = id;
            allow = c.HandlerAllows;
            showDefaultMsg = c.HandlerShowsMessage;
        };
        TScriptedMessageBoxes boxes;
        boxes.Answers.assign(c.Answers.begin(), c.Answers.end());
        EXPECT_EQ(strip->DeleteTab(1), c.Result) << c.Name;
        EXPECT_EQ(heard, 7) << c.Name << ": the handler hears the id";
        EXPECT_EQ(boxes.Boxes.size(), c.Boxes) << c.Name;
        EXPECT_EQ(strip->GetTabs()->Count(), c.CountAfter) << c.Name;
        delete strip;
    }
}

TEST_F(TabSetCustomizingTest, TheDeleteHandlerHearsThePositionForEveryIdBelowZero)
{
    for (const Integer id : { -1, -2, -100 }) {
        auto* strip = ThreeTabs();
        // The handler receives position 2 whatever negative id the tab has.
        strip->GetTabs()->TabObject(2)->Id = id;
        Integer heard = 0;
        strip->OnDeleteTab = [&heard](TObject*, Integer tab, bool& allow, bool&) {
            heard = tab;
            allow = false;
        };
        strip->DeleteTab(2);
        EXPECT_EQ(heard, 2) << id;
        delete strip;
    }
}

// Moving another tab onto the selected position selects it, and a linked
// notebook follows.
TEST_F(TabSetCustomizingTest, MoveTabOntoTheSelectedPositionTurnsALinkedNotebook)
{
    auto* strip = ThreeTabs();
    auto* notebook = new TNotebook(FForm);
    notebook->SetParent(FForm);
    for (const char16_t* page : { u"P0", u"P1", u"P2" }) notebook->Pages().Add(page);
    strip->SetLinkedControl(notebook);
    strip->SetTabIndex(2);
    ASSERT_EQ(notebook->GetPageIndex(), 2);
    std::vector<Integer> changes;
    strip->OnChange = [&changes](TObject*, Integer id) { changes.push_back(id); };
    // Traced: the order becomes T1, T2, T0, so tab id 0 stands on the selected position 2. The
    // notebook shows page 0 and OnChange hears 0 once.
    strip->MoveTab(0, 2);
    EXPECT_EQ(strip->CurrentPosition(), 2);
    EXPECT_EQ(strip->GetTabIndex(), 0) << "the moved tab";
    EXPECT_EQ(notebook->GetPageIndex(), 0);
    EXPECT_EQ(changes, std::vector<Integer> { 0 });
}

TEST_F(TabSetCustomizingTest, DeleteTabOfNoTabOrAHandlerThatDeletedItself)
{
    auto* strip = ThreeTabs();
    TScriptedMessageBoxes boxes;
    Integer heard = -2;
    strip->OnDeleteTab = [&heard](TObject*, Integer id, bool&, bool&) { heard = id; };
    // Position 5 is no tab: the handler hears -1 and the call answers false.
    EXPECT_FALSE(strip->DeleteTab(5));
    EXPECT_EQ(heard, -1);

    // This handler deletes position 0 itself. DeleteTab then finds the tab gone, answers true,
    // deletes no second tab and shows no box.
    strip->OnDeleteTab = [strip](TObject*, Integer, bool&, bool&) { strip->GetTabs()->Delete(0); };
    EXPECT_TRUE(strip->DeleteTab(0)) << "the handler did the work";
    EXPECT_EQ(strip->GetTabs()->Count(), 2) << "and only one tab went";
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(TabSetCustomizingTest, ATabHeldPastAnEndScrollsOneTabEvery400Ms)
{
    // Ten 40-wide tabs do not fit in 185 pixels, so scroll arrows appear.
    auto* strip = NewStrip({ 40, 40, 40, 40, 40, 40, 40, 40, 40, 40 });
    strip->SetAllowCustomizing(true);
    Paint();
    ASSERT_TRUE(strip->ArrowsShown());
    // Dragging from the first tab to x 200, past the right edge, scrolls one tab at once.
    DragTo(*strip, { 30, 5 }, { 200, 5 });
    EXPECT_EQ(strip->FirstIndex(), 1) << "the first step at once";
    // At 399 ms no second step; at 400 the next one comes.
    AdvanceClock(399);
    Move(*strip, { 201, 5 });
    EXPECT_EQ(strip->FirstIndex(), 1);
    AdvanceClock(1);
    Move(*strip, { 202, 5 });
    EXPECT_EQ(strip->FirstIndex(), 2);
    AdvanceClock(400);
    Move(*strip, { -3, 5 });
    EXPECT_EQ(strip->FirstIndex(), 1) << "left of the strip it scrolls back";
    // The step to the left has just happened, so another one waits for 400 ms to pass.
    Move(*strip, { -4, 5 });
    EXPECT_EQ(strip->FirstIndex(), 1);
    Release(*strip, { 30, 5 });
}

TEST_F(TabSetCustomizingTest, WithoutCustomizingAPressAndDragOnlySelect)
{
    auto* strip = ThreeTabs();
    strip->SetAllowCustomizing(false);
    strip->GetTabs()->TabObject(1)->Predefined = false;
    TScriptedMessageBoxes boxes;
    // Without customizing, the press selects tab 1 and the moves make no gap. Leaving the strip
    // does not set crNoDrop, and the release neither moves, deletes nor asks.
    DragTo(*strip, TabPoint(1), TabPoint(0));
    EXPECT_EQ(strip->DropTarget(), -1);
    Move(*strip, { 60, 40 });
    EXPECT_EQ(strip->GetCursor(), crDefault);
    Release(*strip, { 60, 40 });
    EXPECT_EQ(strip->CurrentPosition(), 1);
    EXPECT_EQ(Captions(*strip), (std::vector<String> { u"T0", u"T1", u"T2" }));
    EXPECT_TRUE(boxes.Boxes.empty());
}

struct TMarkerCase {
    const char* Name;
    TQNTabPosition Position;
    const char* File;
};

TEST_F(TabSetCustomizingTest, TheDropMarkerStandsAtTheGap)
{
    // Gap 2: tab 2 at 93, so the marker's left edge is at 93 - (5 + 2) = 86 and
    // it is 6 pixels wide.
    const TRect around { 80, 0, 100, 21 };
    const TRect marker { 86, 0, 92, 21 };
    const TMarkerCase cases[] = {
        { "tabs hanging down", tpBottom, "drop_marker_bottom.png" },
        { "tabs standing up", tpTop, "drop_marker_top.png" },
    };
    for (const TMarkerCase& c : cases) {
        auto* strip = ThreeTabs(c.Position);
        const TShownPixels before = PixelsOf(*strip);
        DragTo(*strip, TabPoint(0), TabPoint(2));
        const TShownPixels shown = PixelsOf(*strip);
        // Counts the black pixels the drag adds around the gap; all of them must fall inside the
        // marker's rectangle.
        const Integer added = shown.Count(around, clBlack) - before.Count(around, clBlack);
        EXPECT_GE(added, 16) << c.Name << ": the bar at least";
        EXPECT_EQ(shown.Count(marker, clBlack) - before.Count(marker, clBlack), added) << c.Name;
        // Writes a picture of the form to the named file for viewing.
        EXPECT_TRUE(WriteFormForViewing(c.File, 4)) << c.Name;

        // Position 1 is the gap right after source 0, so it shows no marker.
        Move(*strip, TabPoint(1));
        EXPECT_EQ(PixelsOf(*strip).Count(around, clBlack), before.Count(around, clBlack))
            << c.Name << ": a gap of no use takes it away";
        Release(*strip, TabPoint(1));
        delete strip;
    }
}

} // namespace

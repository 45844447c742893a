/*
 * Lets the user rearrange tabs with the mouse when AllowCustomizing is on. A press picks and
 * selects a tab. Later moves with the left button held drag it and draw a black marker in the gap
 * it would go to. The release moves the tab there or, outside the client area, deletes it after
 * the usual checks. FDragSource and FDropTarget hold the dragged tab and the marked gap between
 * these calls, and every release clears them.
 */
#include "controls/tabs/CustomQNTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/FlagScope.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Screen.h"
#include "tools/messages/Messages.h"

#include <algorithm>
#include <array>

namespace {

constexpr Integer MsgConfirmDeleteTab = 3471;
constexpr Integer MsgPredefinedTab = 3476;

// Set by a press, cleared by every move: one flag for all strips, so a drag
// starts only with a move after the one that followed a press on a new tab.
bool JustPressed = false;

// The drop marker: a bar with a foot at each end, X its left edge, Top and
// Bottom those of the rectangle it stands in.
std::array<TPoint, 10> DropMarkerPoints(Integer x, Integer top, Integer bottom, TQNTabPosition position)
{
    if (position == tpTop) {
        const Integer t = top;
        const Integer b = bottom - 1;
        return { { { x, t }, { x + 2, t + 2 }, { x + 2, b - 2 }, { x, b }, { x + 5, b }, { x + 3, b - 2 },
            { x + 3, b - 2 }, { x + 3, t + 3 }, { x + 6, t }, { x, t } } };
    }
    const Integer t = top + 1;
    const Integer b = bottom;
    return { { { x, t }, { x + 2, t + 2 }, { x + 2, b - 2 }, { x, b }, { x + 6, b }, { x + 3, b - 3 },
        { x + 3, b - 2 }, { x + 3, t + 2 }, { x + 5, t }, { x, t } } };
}

void ShowCursorOf(const TControl& control)
{
    // Sets the system cursor to the Screen cursor that the control's Cursor names. With no Screen
    // it does nothing.
    if (Screen) ::SetCursor(Screen->Cursors(control.GetCursor()));
}

} // namespace

void TCustomQNTabSetExt::MoveTab(Integer from, Integer to)
{
    if (from == to) return;
    const TFlagScope moving(FMovingTab);
    bool allow = true;
    if (OnMoveTab) OnMoveTab(this, from, to, allow);
    if (!allow) return;
    GetTabs()->Move(from, to);
    // The moved tab is selected again with its events, even if it was already selected. A target
    // equal to the new count is taken as the last tab: with 4 tabs, 4 selects 3.
    ReselectTab(to < GetTabs()->Count() ? to : to - 1);
    Invalidate();
}

bool TCustomQNTabSetExt::DeleteTab(Integer position)
{
    TTabs& tabs = *GetTabs();
    const Integer count = tabs.Count();
    const bool inList = position >= 0 && position < count;
    bool allow = true;
    bool showDefaultMsg = true;
    // Outside the designer a handler gets the tab's id, or -1 for a position outside the list. It
    // may refuse the delete or turn off the confirmation.
    if (OnDeleteTab && !IsDesigning()) OnDeleteTab(this, inList ? DeleteEventId(position) : -1, allow, showDefaultMsg);
    // A handler that changed the tabs itself has done the work.
    if (!allow || tabs.Count() != count) return allow;
    if (!inList) return false;
    const String caption = tabs.GetTabCaption(position);
    // Predefined tabs can be deleted only in the designer. Otherwise an error box names the tab.
    if (tabs.TabObject(position)->Predefined && !IsDesigning()) {
        ErrorBoxId(MsgPredefinedTab, { caption });
        return false;
    }
    // Unless the handler turned it off, the user must answer yes before the tab is deleted.
    if (showDefaultMsg && ConfirmBoxId(MsgConfirmDeleteTab, { caption }, IDYES) != IDYES) return false;
    tabs.Delete(position);
    Invalidate();
    return true;
}

void TCustomQNTabSetExt::CustomizingPress(Integer x, Integer y)
{
    if (!GetAllowCustomizing() || CurrentPosition() < 0) return;
    FDragSource = TabAtPos({ x, y });
    JustPressed = true;
    if (FDragSource < 0) return;
    // A hit past the last tab is clamped to that tab, which is then selected at once.
    FDragSource = std::min(FDragSource, GetTabs()->Count() - 1);
    SelectTab(FDragSource);
}

void TCustomQNTabSetExt::CustomizingMove(TShiftState shift, Integer x, Integer y)
{
    // A drag needs customizing on, the left button held, a press on a tab and at least one move
    // since that press.
    if (GetAllowCustomizing() && shift.Contains(ssLeft) && !JustPressed && FDragSource >= 0)
        DragTo(x, y);
    else
        SetCursor(crDefault);
    ShowCursorOf(*this);
    JustPressed = false;
}

void TCustomQNTabSetExt::CustomizingRelease(Integer x, Integer y)
{
    if (GetAllowCustomizing()) {
        if (GetCursor() != crDefault) {
            SetCursor(crDefault);
            ShowCursorOf(*this);
        }
        // Only a release that follows a drag move drops the tab; a plain click leaves the order as
        // it is.
        if (!JustPressed && FDragSource >= 0) DropAt(x, y);
    }
    // The marker was drawn straight onto the window; a paint takes it away.
    if (FDropTarget >= 0) Invalidate();
    FDragSource = -1;
    FDropTarget = -1;
}

bool TCustomQNTabSetExt::InsideClient(Integer x, Integer y) const
{
    return x >= 0 && x <= GetWidth() && y >= 0 && y <= GetHeight();
}

void TCustomQNTabSetExt::DragTo(Integer x, Integer y)
{
    Integer gap = -1;
    if (InsideClient(x, y)) {
        gap = TabAtPos({ x, y });
        // A point inside the client area but on no tab marks the gap after the last tab.
        if (gap < 0) gap = GetTabs()->Count();
        SetCursor(crDrag);
        // Gaps on either side of the dragged tab would move nothing.
        if (gap == FDragSource || gap == FDragSource + 1) gap = -1;
    } else {
        SetCursor(crNoDrop);
        // Only leaving past the left or right edge scrolls. Above or below the strip it only shows
        // the no-drop cursor.
        if (x < 0 || x > GetWidth()) DragScroll(x < 0);
    }
    ShowDropTarget(gap);
}

void TCustomQNTabSetExt::DropAt(Integer x, Integer y)
{
    if (!InsideClient(x, y)) {
        // Dropping outside the client area deletes the dragged tab through DeleteTab, which runs
        // its handler, the predefined check and the confirmation.
        DeleteTab(FDragSource);
        return;
    }
    if (FDropTarget < 0) return;
    // The gap is counted with the dragged tab still in its place.
    const Integer target = FDropTarget > FDragSource ? FDropTarget - 1 : FDropTarget;
    MoveTab(FDragSource, target);
    SelectTab(target);
}

void TCustomQNTabSetExt::DragScroll(bool left)
{
    // While the timer exists, further calls do nothing. The timer only deletes itself when it
    // fires, so a drag held outside scrolls at most once per DragScrollInterval.
    if (FDragScrollTimer) return;
    FDragScrollTimer = std::make_unique<TTimer>(nullptr);
    FDragScrollTimer->SetInterval(DragScrollInterval);
    FDragScrollTimer->SetOnTimer([this](TObject*) { FDragScrollTimer.reset(); });
    if (left)
        ScrollLeft();
    else
        ScrollRight();
}

void TCustomQNTabSetExt::ShowDropTarget(Integer gap)
{
    if (gap == FDropTarget) return;
    // The repaint wipes the old gap's marker before the new one is drawn.
    Repaint();
    if (gap >= 0) DrawDropMarker(gap);
    FDropTarget = gap;
}

TRect TCustomQNTabSetExt::GapRect(Integer gap)
{
    TRect r;
    const Integer count = GetTabs()->Count();
    if (gap < count) {
        GetTabRect(gap, r);
        return r;
    }
    // The gap after the last tab uses the last tab's rectangle, moved to start Margin + 2 past its
    // right edge.
    GetTabRect(count - 1, r);
    r.Left = r.Right + GetMargin() + 2;
    return r;
}

void TCustomQNTabSetExt::DrawDropMarker(Integer gap)
{
    const TRect r = GapRect(gap);
    if (r.Height() <= 0 || !HandleAllocated()) return;
    // The marker starts Margin + 2 left of the gap's rectangle and stays between 0 and Width - 5.
    // Example: a last tab ending at 100 with Margin 5 gives r.Left 107 and x 100.
    const Integer x = std::max(0, std::min(r.Left - (GetMargin() + 2), GetWidth() - 5));
    const std::array<TPoint, 10> points = DropMarkerPoints(x, r.Top, r.Bottom, GetTabPosition());
    TCanvas* dc = GetDC(GetHandle());
    if (!dc) return;
    dc->Pen().SetColor(clBlack);
    dc->Brush().SetColor(clBlack);
    dc->Polygon(points);
    ReleaseDC(GetHandle(), dc);
}

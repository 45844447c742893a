/*
 * Handles mouse input on the strip. A left press in the tab row either scrolls on an arrow,
 * repeating through a timer while held, or selects the tab under it. Moves keep the hot arrow, the
 * hot tab and the per-tab hint current. Press, move and release are each handed on to the tab
 * customizing code, and PressTabRow's result decides whether a press may start a drag.
 */
#include "controls/tabs/CustomQNTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/ui/Application.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyState.h"

void TCustomQNTabSetExt::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    switch (PressTabRow(x, y)) {
    case TTabPress::DisabledTab:
    case TTabPress::SameTab:
    // A press on a disabled tab, on the tab already selected, or one whose selection scrolled the
    // strip starts no drag. Every other result, no tab included, goes to CustomizingPress.
    case TTabPress::SelectedAndScrolled: return;
    default: CustomizingPress(x, y);
    }
}

TTabPress TCustomQNTabSetExt::PressTabRow(Integer x, Integer y)
{
    const bool inRow = GetTabPosition() == tpTop ? y >= GetHeight() - GetTabHeight() : y <= GetTabHeight();
    if (!inRow) return TTabPress::Nothing;
    if (OnLeftArrow(x) || OnRightArrow(x)) {
        if (OnLeftArrow(x))
            ScrollLeft();
        else
            ScrollRight();
        StartArrowTimer();
        return TTabPress::Arrow;
    }
    EnsureLayout();
    const Integer position = LaidOutTabAt(x, true);
    if (position < 0) return TTabPress::Nothing;
    FDragSource = position;
    if (!TabEnabled(position)) return TTabPress::DisabledTab;
    const Integer firstBefore = FFirstIndex;
    // The tab's laid-out slot is copied before selecting. FLayout is indexed from the first
    // visible tab, FFirstIndex.
    const TTabSlot slot = FLayout[static_cast<std::size_t>(position - FFirstIndex)];
    SelectTab(position);
    if (!FSelectionChanged) return TTabPress::SameTab;
    // The selection fired OnClick; the release must not fire it again.
    TControlState state = GetControlState();
    state.Exclude(csClicked);
    SetControlState(state);
    // If the selection itself scrolled the strip, no further scroll is made.
    if (FFirstIndex != firstBefore) return TTabPress::SelectedAndScrolled;
    const Integer right = slot.X + slot.Width;
    // A tab reaching past the right arrow, or past the right edge when no arrows show, scrolls the
    // strip right once. This does not happen for a tab that starts at or before the left arrow's
    // end, or for the first visible tab.
    const bool sticksOut = FArrowsShown ? right > GetWidth() - ArrowWidth && slot.X > GetMargin() + ArrowWidth
                                        : right > GetWidth() && position > FFirstIndex;
    if (!sticksOut) return TTabPress::Selected;
    ScrollRight();
    return TTabPress::SelectedAndScrolled;
}

void TCustomQNTabSetExt::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button != mbLeft) return;
    // Releasing the button stops the arrow repeat before the drag is finished.
    FArrowTimer.reset();
    RepaintArrows();
    CustomizingRelease(x, y);
}

void TCustomQNTabSetExt::StartArrowTimer()
{
    if (FArrowTimer) return;
    FArrowTimer = std::make_unique<TTimer>(nullptr);
    // The first repeat waits ArrowFirstRepeat, and each tick then switches to ArrowRepeat.
    FArrowTimer->SetInterval(ArrowFirstRepeat);
    FArrowTimer->SetOnTimer([this](TObject*) { ArrowTimerTick(); });
}

void TCustomQNTabSetExt::ArrowTimerTick()
{
    FArrowTimer->SetInterval(ArrowRepeat);
    if (!GetMouseCapture()) return;
    TPoint cursor;
    GetCursorPos(cursor);
    const TPoint client = ScreenToClient(cursor);
    // A synthetic left press at the cursor goes through MouseDown again, so a press held on an
    // arrow keeps scrolling. Without mouse capture the tick does nothing.
    Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.X, client.Y));
}

bool TCustomQNTabSetExt::HotTrackingShows() const
{
    // The hot look differs only if a hot color or the underline differs from the normal one.
    // Otherwise a change of hot tab needs no repaint.
    return GetSelectedColor() != GetHotSelectedColor() || EffectiveUnselectedColor() != GetHotUnselectedColor()
        || GetHotUnderline() || GetFont().GetColor() != GetHotTextColor();
}

void TCustomQNTabSetExt::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    const TPoint p { x, y };
    const bool leftHot = ArrowRect(true).Contains(p);
    const bool rightHot = ArrowRect(false).Contains(p);
    if (leftHot != FLeftArrowHot || rightHot != FRightArrowHot) {
        FLeftArrowHot = leftHot;
        FRightArrowHot = rightHot;
        RepaintArrows();
    }
    // While the left button is held, no tab is hot.
    const Integer hot = shift.Contains(ssLeft) ? -1 : TabAtPos(p);
    if (hot != FHotTab) {
        FHotTab = hot;
        if (HotTrackingShows()) Invalidate();
    }
    UpdateHintFor(hot);
    CustomizingMove(shift, x, y);
}

void TCustomQNTabSetExt::UpdateHintFor(Integer tab)
{
    if (tab == FLastHintTab) return;
    FLastHintTab = tab;
    if (!Application) return;
    // A Hint other than the one the strip put in was set by the program.
    if (Hint != FPlacedHint) FSavedHint = Hint;
    if (tab < 0 || tab >= GetTabs()->Count()) {
        Hint = FPlacedHint = FSavedHint;
        Application->CancelHint();
        return;
    }
    // A tab with an empty hint shows the program's own hint instead.
    const String hint = GetTabs()->GetTabHint(tab);
    Hint = FPlacedHint = hint.empty() ? FSavedHint : hint;
    TPoint cursor;
    GetCursorPos(cursor);
    Application->ActivateHint(cursor);
}

void TCustomQNTabSetExt::WMLButtonDblClk(TMessage& message)
{
    // x is the low word of LParam, read as signed so points left of the strip come out negative.
    const Integer x = static_cast<SmallInt>(message.LParam & 0xFFFF);
    // A double click on a scroll arrow is swallowed and never reaches the inherited handler.
    if (OnLeftArrow(x) || OnRightArrow(x)) return;
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomQNTabSetExt::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FLeftArrowHot = false;
    FRightArrowHot = false;
    // A hot tab drawn as such must not stay so once the mouse is gone.
    if (FHotTab >= 0 && HotTrackingShows()) Invalidate();
    FHotTab = -1;
    RepaintArrows();
}

bool TCustomQNTabSetExt::TabDragRunning() const
{
    // A drag counts as running once DragTo has set the drag or no-drop cursor for a pressed tab.
    return FDragSource >= 0 && (GetCursor() == crDrag || GetCursor() == crNoDrop);
}

bool TCustomQNTabSetExt::ArrowPressed(bool left) const
{
    const bool over = left ? FLeftArrowHot : FRightArrowHot;
    // An arrow shows pressed only while hovered with the left button down (GetKeyState's high bit,
    // hence < 0) and no tab being dragged.
    return over && (GetKeyState(VK_LBUTTON) < 0) && !TabDragRunning();
}

/*
 * Shows a pop-up menu as a top-most pop-up window and runs a local message loop until an item is
 * chosen or the menu closes. The constructor keeps pointers to the menu's visible items. Track
 * sizes the window to the widest caption, keeps it on the monitor under the point, takes the mouse
 * capture and pumps messages until FClosed is set. MouseMove keeps FHot for Paint, and MouseDown
 * beside the menu or MouseUp on an enabled row call Close, which ends the loop. If the menu is
 * freed meanwhile, the guarded reference calls MenuFreed, which drops the items and closes with no
 * choice.
 */
#include "platform/stdctrls/PopupMenuWindow.h"

#include "platform/graphics/DrawText.h"
#include "platform/os/SystemMetrics.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/MessageQueue.h"

#include <algorithm>
#include <memory>

KELVO_DEFINE_CLASS(TPopupMenuWindow, TCustomControl)

namespace {

// Space around each item's text, across and along the row.
constexpr Integer kTextInsetX = 18;
constexpr Integer kTextInsetY = 3;
// Width of the raised frame Paint draws, and of the margin RowAt treats as outside every row.
constexpr Integer kBorder = 2;
constexpr Cardinal kItemTextFlags = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

bool MessageWaiting()
{
    TMsg msg;
    // PM_NOREMOVE leaves the message queued so Application->HandleMessage can take it.
    return PeekMessage(msg, 0, 0, 0, PM_NOREMOVE);
}

} // namespace

TPopupMenuWindow::TPopupMenuWindow(TPopupMenu& menu) : TCustomControl(nullptr)
{
    FMenu = &menu;
    SetVisible(false);
    SetColor(clMenu);
    // Hidden items are skipped, so a row index counts visible items only and can differ from the
    // item's index in the menu.
    const TMenuItem& items = *menu.GetItems();
    for (Integer i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Visible) FItems.push_back(items.Items(i));
}

TPopupMenuWindow::~TPopupMenuWindow() = default;

void TPopupMenuWindow::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // Assigning Style replaces whatever the base set, leaving a bare pop-up; the border is painted
    // by Paint.
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

Integer TPopupMenuWindow::RowHeight()
{
    // The font is assigned before measuring so the height matches what Paint draws; a text height
    // of 13 gives rows of 19.
    Canvas().Font().Assign(&GetFont());
    return Canvas().TextHeight(u"0") + 2 * kTextInsetY;
}

Integer TPopupMenuWindow::RowAt(TPoint point)
{
    if (point.X < kBorder || point.X >= ClientWidth() - kBorder || point.Y < kBorder) return -1;
    // With rows of 19, y = 40 gives (40 - 2) / 19 = 2; a point below the last row gives an index
    // at or past the item count, which returns -1.
    const Integer row = (point.Y - kBorder) / RowHeight();
    return row < static_cast<Integer>(FItems.size()) ? row : -1;
}

TMenuItem* TPopupMenuWindow::Track(TPoint point)
{
    // With no visible items or no application nothing is shown and nullptr comes back at once.
    if (FItems.empty() || !Application) return nullptr;
    Canvas().Font().Assign(&GetFont());
    Integer widest = 0;
    for (const TMenuItem* item : FItems) widest = std::max(widest, Canvas().TextWidth(item->Caption));
    const Integer width = widest + 2 * kTextInsetX + 2 * kBorder;
    const Integer height = RowHeight() * static_cast<Integer>(FItems.size()) + 2 * kBorder;
    const TRect monitor = DisplayMonitors()[MonitorIndexAt(point)].BoundsRect;
    // Clamping pulls the menu back onto the monitor: on a monitor from 0 to 1920, a menu 120 wide
    // asked for at x = 1900 goes to min(1900, 1800) = 1800; one wider than the monitor starts at
    // its left edge.
    const Integer left = std::max(monitor.Left, std::min(point.X, monitor.Right - width));
    const Integer top = std::max(monitor.Top, std::min(point.Y, monitor.Bottom - height));
    SetBounds(left, top, width, height);
    HandleNeeded();
    SetVisible(true);
    // Capture goes to this window so presses beside the menu still reach MouseDown and close it.
    ReleaseCapture();
    SetCapture(GetHandle());
    while (!FClosed) {
        if (MessageWaiting())
            Application->HandleMessage();
        else if (!DisplayBackend().Interactive() || !DisplayIdle())
            break;
        // Another window took the mouse: no click would reach the menu any more.
        if (Application->Terminated() || GetCapture() != GetHandle()) break;
    }
    // Capture is released only while this window still holds it, so a window that took it keeps
    // it.
    if (GetCapture() == GetHandle()) ReleaseCapture();
    SetVisible(false);
    DestroyHandle();
    return FChosen;
}

void TPopupMenuWindow::Paint()
{
    TRect frame = GetClientRect();
    Frame3D(Canvas(), frame, clBtnHighlight, clBtnShadow, kBorder);
    const Integer rowHeight = RowHeight();
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const TMenuItem& item = *FItems[i];
        const Integer top = kBorder + rowHeight * static_cast<Integer>(i);
        const TRect row = Rect(kBorder, top, ClientWidth() - kBorder, top + rowHeight);
        // A disabled item is never highlighted, even under the mouse.
        const bool hot = static_cast<Integer>(i) == FHot && item.Enabled;
        Canvas().Brush().SetStyle(bsSolid);
        Canvas().Brush().SetColor(hot ? clHighlight : clMenu);
        Canvas().FillRect(row);
        Canvas().Brush().SetStyle(bsClear);
        Canvas().Font().SetColor(!item.Enabled ? clGrayText : hot ? clHighlightText : clMenuText);
        TRect text = Rect(row.Left + kTextInsetX, row.Top, row.Right - kTextInsetX, row.Bottom);
        DrawTextW(Canvas(), item.Caption.c_str(), -1, text, kItemTextFlags);
    }
}

void TPopupMenuWindow::MouseMove(TShiftState, Integer x, Integer y)
{
    const Integer hot = RowAt({ x, y });
    if (hot == FHot) return;
    FHot = hot;
    Invalidate();
}

void TPopupMenuWindow::MouseDown(TMouseButton, TShiftState, Integer x, Integer y)
{
    // A press beside the menu closes it; one on it waits for the release.
    if (!GetClientRect().Contains({ x, y })) Close(nullptr);
}

void TPopupMenuWindow::MouseUp(TMouseButton, TShiftState, Integer x, Integer y)
{
    const Integer row = RowAt({ x, y });
    // A release outside the rows or on a disabled item leaves the menu open.
    if (row >= 0 && FItems[static_cast<std::size_t>(row)]->Enabled) Close(FItems[static_cast<std::size_t>(row)]);
}

void TPopupMenuWindow::Close(TMenuItem* chosen)
{
    FChosen = chosen;
    FClosed = true;
}

// The menu went while it showed: its items went with it.
void TPopupMenuWindow::MenuFreed()
{
    // Clearing the list keeps Paint and MouseUp from touching freed items while the loop finishes.
    FItems.clear();
    Close(nullptr);
}

TMenuItem* TrackPopupMenuWindow(TPopupMenu& menu, TPoint point)
{
    // The window is destroyed when Track returns, whichever way the loop ended.
    const auto window = std::make_unique<TPopupMenuWindow>(menu);
    return window->Track(point);
}

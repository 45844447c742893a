/*
 * Runs the popup list of a combo box. Open places it at a screen rectangle, takes the combo's
 * font, shows it and takes the mouse capture. Close releases the capture and hides the list with
 * FClosing set, so the capture-change handler does not ask the combo to close it again. Row layout
 * and item painting come from the combo, through Rows from FTopIndex and PaintListItem. Mouse
 * input goes back to the combo as CloseDropDown(true) for a left release on an item and
 * CloseDropDown(false) for a press outside.
 */
#include "platform/stdctrls/ComboDropDown.h"

#include "platform/stdctrls/CustomComboBox.h"
#include "platform/ui/Focus.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TComboDropDown, TCustomControl)

const TMessageMap& TComboDropDown::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), { On<&TComboDropDown::WMCaptureChanged>(WM_CAPTURECHANGED) } };
    return map;
}

TComboDropDown::TComboDropDown(TCustomComboBox* combo) : TCustomControl(combo), FCombo(combo)
{
    // The list manages the capture itself: it keeps it from the press to the end.
    SetControlStyle({});
    SetVisible(false);
    SetParentColor(false);
    SetColor(clWindow);
}

void TComboDropDown::Open(const TRect& screenRect, Integer highlighted)
{
    // The top is reset so that SetHighlighted below scrolls the new highlight into view from the
    // first row.
    FTopIndex = 0;
    FHighlighted = -1;
    SetBoundsRect(screenRect);
    SetParentFont(false);
    SetFont(&FCombo->GetFont());
    // The window must exist before its handle can take the capture at the end.
    HandleNeeded();
    SetVisible(true);
    SetHighlighted(highlighted);
    SetCapture(GetHandle());
}

void TComboDropDown::Close()
{
    FClosing = true;
    // The capture is released only when this window holds it, so another window's capture is left
    // alone.
    if (HandleAllocated() && GetCapture() == GetHandle()) ReleaseCapture();
    SetVisible(false);
    FClosing = false;
}

void TComboDropDown::SetHighlighted(Integer index)
{
    // Out-of-range values are clamped: with 5 items, 9 becomes 4 and -7 becomes -1; with no items
    // every value becomes -1.
    index = std::clamp(index, -1, FCombo->Items().Count() - 1);
    // For -1 the list keeps its scroll position.
    if (index >= 0) FTopIndex = FCombo->Rows(FTopIndex).TopShowing(index, ClientHeight());
    FHighlighted = index;
    Invalidate();
}

Integer TComboDropDown::PageRows() { return FCombo->Rows(FTopIndex).PageRows(ClientHeight()); }

void TComboDropDown::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // The style is replaced, not added to, so the inherited child styles are dropped.
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS;
}

void TComboDropDown::Paint()
{
    const TRect client = GetClientRect();
    Canvas().Brush().SetStyle(bsSolid);
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(client);
    TItemRows rows = FCombo->Rows(FTopIndex);
    const Integer last = rows.LastVisible(client.Height());
    for (Integer index = FTopIndex; index <= last; ++index)
        FCombo->PaintListItem(Canvas(), index, rows.ItemRect(index, client.Width()), index == FHighlighted);
}

Integer TComboDropDown::ItemAt(Integer x, Integer y)
{
    // Points can lie outside the client area because the list holds the capture. A point below the
    // last row gives an index past the count, which also yields -1.
    if (!GetClientRect().Contains({ x, y })) return -1;
    const Integer index = FCombo->Rows(FTopIndex).ItemAtY(y);
    return index < FCombo->Items().Count() ? index : -1;
}

void TComboDropDown::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    // A press outside the list ends it, as a click elsewhere on the screen would.
    if (!GetClientRect().Contains({ x, y })) FCombo->CloseDropDown(false);
}

void TComboDropDown::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (const Integer index = ItemAt(x, y); index >= 0 && index != FHighlighted) SetHighlighted(index);
}

void TComboDropDown::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    // The release of the press that opened the list, outside it, leaves it open.
    if (button != mbLeft) return;
    if (const Integer index = ItemAt(x, y); index >= 0) {
        // This is set before closing, since accepting takes the highlighted item.
        FHighlighted = index;
        FCombo->CloseDropDown(true);
    }
}

void TComboDropDown::WMCaptureChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Someone else took the mouse: the list cannot go on.
    if (!FClosing && GetVisible() && FCombo->GetDroppedDown()) FCombo->CloseDropDown(false);
}

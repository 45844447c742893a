/*
 * Lays out and paints the combo box. ButtonRect, EditRect and SimpleListRect split the client
 * area. Drop-down styles have the edit part left of a 17-pixel button. csSimple has the edit part
 * on top and the list below it. PaintWindow fills the background, paints the edit part, then the
 * button or the list. Each item is painted through SendDrawItem when owner-drawn, else with
 * PaintStandardItem. The input code hit-tests with the same rectangles.
 */
#include "platform/stdctrls/CustomComboBox.h"

#include "platform/graphics/FrameControl.h"
#include "platform/stdctrls/ComboDropDown.h"
#include "platform/stdctrls/ItemPainting.h"
#include "platform/stdctrls/ListMessages.h"

namespace {

constexpr Integer kButtonWidth = 17;
// What the edit part of csSimple adds to an item's height.
constexpr Integer kSimpleEditExtra = 4;
constexpr Integer kEditInset = 1;

// A negative By shrinks the rectangle.
TRect Inflated(TRect rect, Integer by) { return Rect(rect.Left - by, rect.Top - by, rect.Right + by, rect.Bottom + by); }

} // namespace

TRect TCustomComboBox::ButtonRect() const
{
    if (!HasDropDown()) return {};
    const TRect client = GetClientRect();
    // For a client area from 0 to 100 the button spans 83 to 100; a client only 10 wide is taken
    // by the button whole.
    return Rect(std::max(client.Left, client.Right - kButtonWidth), client.Top, client.Right, client.Bottom);
}

TRect TCustomComboBox::EditRect() const
{
    TRect rect = GetClientRect();
    // In csSimple the edit part is one item plus 4 high: with items of 16 it ends at top+20, and
    // after the inset it spans 1 to 19.
    if (HasDropDown())
        rect.Right = ButtonRect().Left;
    else
        rect.Bottom = std::min(rect.Bottom, rect.Top + GetItemHeight() + kSimpleEditExtra);
    return Inflated(rect, -kEditInset);
}

TRect TCustomComboBox::SimpleListRect() const
{
    if (HasDropDown()) return {};
    const TRect client = GetClientRect();
    // The list starts one inset below the edit part, for example at 20 when EditRect ends at 19.
    return Rect(client.Left, EditRect().Bottom + kEditInset, client.Right, client.Bottom);
}

void TCustomComboBox::PaintWindow(TCanvas& dc)
{
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    dc.FillRect(GetClientRect());
    PaintEditPart(dc);
    if (HasDropDown()) {
        Cardinal state = DFCS_SCROLLCOMBOBOX;
        if (FDroppedDown) state |= DFCS_PUSHED;
        if (!GetEnabled()) state |= DFCS_INACTIVE;
        DrawFrameControl(dc, ButtonRect(), DFC_SCROLL, state);
    } else {
        PaintSimpleList(dc);
    }
}

void TCustomComboBox::PaintEditPart(TCanvas& dc)
{
    const TRect rect = EditRect();
    TOwnerDrawState state;
    if (!GetEnabled()) state.Include(odDisabled);
    if (!IsEditable()) {
        // The list styles show the item highlighted while the control has the focus.
        if (Focused() && !FDroppedDown) state.Include(odSelected).Include(odFocused);
        if (OwnerDrawn()) {
            // odComboBoxEdit tells the owner-draw handler it paints the edit part, not a list row.
            SendDrawItem(*this, ODT_COMBOBOX, dc, GetItemIndex(), rect, state + TOwnerDrawState { odComboBoxEdit });
            return;
        }
        PaintStandardItem(dc, rect, GetText(), state, GetFont(), GetColor());
        return;
    }
    PaintStandardItem(dc, rect, GetText(), state, GetFont(), GetColor());
    if (!Focused()) return;
    // The caret stands after the text, where typing goes on.
    const Integer x = rect.Left + 2 + dc.TextWidth(GetText());
    dc.Pen().SetColor(clWindowText);
    dc.MoveTo(x, rect.Top + 1);
    dc.LineTo(x, rect.Bottom - 1);
}

void TCustomComboBox::PaintSimpleList(TCanvas& dc)
{
    const TRect area = SimpleListRect();
    // A drop-down style, or a control with no room below the edit part, has no list.
    if (area.IsEmpty()) return;
    dc.Pen().SetColor(clWindowFrame);
    dc.MoveTo(area.Left, area.Top);
    dc.LineTo(area.Right, area.Top);
    TItemRows rows = Rows(FSimpleTop);
    // The last row that fits in the height below the separator line.
    const Integer last = rows.LastVisible(area.Height() - 1);
    for (Integer index = FSimpleTop; index <= last; ++index) {
        TRect rect = rows.ItemRect(index, area.Width());
        // ItemRect is relative to the list's top, so it is moved below the separator line and
        // widened to the list's edges.
        rect = Rect(area.Left, area.Top + 1 + rect.Top, area.Right, area.Top + 1 + rect.Bottom);
        PaintListItem(dc, index, rect, index == GetItemIndex());
    }
}

void TCustomComboBox::PaintListItem(TCanvas& dc, Integer index, const TRect& rect, bool highlighted)
{
    TOwnerDrawState state;
    if (highlighted) state.Include(odSelected);
    if (OwnerDrawn())
        SendDrawItem(*this, ODT_COMBOBOX, dc, index, rect, state);
    else
        PaintStandardItem(dc, rect, Items().Strings(index), state, GetFont(), GetColor());
}

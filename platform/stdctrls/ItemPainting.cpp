/*
 * Draws list items and carries owner drawing between controls: PaintStandardItem paints a plain
 * item, SendDrawItem and SendMeasureItem pack an item into CN_DRAWITEM or CN_MEASUREITEM for the
 * control, and HandleDrawItem and DrawOwnerDrawnItem are the control's side, preparing the canvas
 * and handing the item to its draw callback or handler.
 */
#include "platform/stdctrls/ItemPainting.h"

#include "platform/classes/Strings.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Painting.h"

namespace {

constexpr Integer kTextIndent = 2;

TColor StandardTextColor(TOwnerDrawState state, const TFont& font)
{
    // Disabled wins over selected: a disabled selected item is still drawn in clGrayText.
    if (state.Contains(odDisabled)) return clGrayText;
    return state.Contains(odSelected) ? clHighlightText : font.GetColor();
}

} // namespace

void PaintStandardItem(TCanvas& dc, const TRect& rect, const String& text, TOwnerDrawState state, const TFont& font, TColor background)
{
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(state.Contains(odSelected) ? clHighlight : background);
    dc.FillRect(rect);
    dc.Font().Assign(&font);
    dc.Font().SetColor(StandardTextColor(state, font));
    // A clear brush keeps DrawTextW from painting a text background over the fill; the solid brush
    // comes back for the focus rectangle and later drawing.
    dc.Brush().SetStyle(bsClear);
    TRect textRect = rect;
    textRect.Left += kTextIndent;
    DrawTextW(dc, text.c_str(), -1, textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.Brush().SetStyle(bsSolid);
    if (state.Contains(odFocused)) DrawFocusRect(dc, rect);
}

void SendDrawItem(TControl& control, Cardinal ctlType, TCanvas& dc, Integer index, const TRect& rect, TOwnerDrawState state)
{
    DRAWITEMSTRUCT item;
    item.CtlType = ctlType;
    item.itemID = index;
    item.itemState = ItemStateBits(state);
    if (auto* window = As<TWinControl>(&control); window && window->HandleAllocated()) item.hwndItem = window->GetHandle();
    // hDC carries the canvas itself, which HandleDrawItem binds its own canvas to.
    item.hDC = &dc;
    item.rcItem = rect;
    control.Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
}

Integer SendMeasureItem(TControl& control, Cardinal ctlType, Integer index, Integer height)
{
    MEASUREITEMSTRUCT item;
    item.CtlType = ctlType;
    item.itemID = index;
    // The preset height is what comes back when the control's handler leaves it unchanged.
    item.itemHeight = static_cast<Cardinal>(height);
    control.Perform(CN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<Integer>(item.itemHeight);
}

void HandleDrawItem(TCanvas& canvas, const TControl& control, const DRAWITEMSTRUCT& item, const TDrawItemProc& drawItem)
{
    if (!item.hDC) return;
    const TOwnerDrawState state = OwnerDrawState(item.itemState);
    TCanvasBinding binding(canvas, *item.hDC);
    canvas.Font().Assign(&control.GetFont());
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(control.GetColor());
    // An itemID below 0 means no item: it gets only the fill in the control's colour, but the
    // focus rectangle still follows.
    if (item.itemID >= 0 && state.Contains(odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
    }
    if (item.itemID >= 0)
        drawItem(item.itemID, item.rcItem, state);
    else
        canvas.FillRect(item.rcItem);
    if (state.Contains(odFocused)) DrawFocusRect(canvas, item.rcItem);
}

void DrawDefaultItem(TCanvas& canvas, const TRect& rect, const String& text)
{
    canvas.FillRect(rect);
    canvas.TextOut(rect.Left + kTextIndent, rect.Top, text);
}

void DrawOwnerDrawnItem(const TDrawItemEvent& onDrawItem, TWinControl* control, TCanvas& canvas, Integer index,
    const TRect& rect, TOwnerDrawState state, const TStrings& items)
{
    control->UpdateTextFlags(canvas);
    if (onDrawItem) {
        onDrawItem(control, index, rect, state);
        return;
    }
    // An index past the strings draws an empty text over the filled rect.
    DrawDefaultItem(canvas, rect, index < items.Count() ? items.Strings(index) : String());
}

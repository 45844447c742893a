/*
 * Draws the list. Paint picks the cells that meet the clip area, and PaintCell draws each one: the
 * background, then either text and glyph or a custom drawer, then separator lines when every item
 * has a border. SetHotIndex invalidates only the old and new hot cells. The one-pixel frame lives
 * in the non-client area: WMNCCalcSize shrinks the client area by one pixel on each side, and
 * WMNCPaint draws the frame there.
 */
#include "records/lookups/LookUpList.h"

#include "controls/lists/ItemColors.h"
#include "platform/graphics/DrawEdge.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Screen.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "tools/drawing/DrawingHelpers.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/numbers/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by FAlignment, so its order follows the alignment values.
constexpr Byte kMarkupAlign[] = { MarkupAlignLeft, MarkupAlignRight, MarkupAlignCenter };

} // namespace

void TCustomLookUpList::Paint()
{
    const bool windowColors = WindowColors();
    // An active list takes the background color of an unselected item.
    if (Active) SetColor(GetItemBackColor(false, windowColors, false));
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(GetColor());
    canvas.Font().Assign(&GetFont());
    const Integer count = ItemCount();
    if (FRows < 1 || count == 0) return;
    // Only the cells in the update rectangle and on the screen: a pop-up over
    // thousands of items reaches far beyond the monitor.
    TRect area = canvas.GetClipRect();
    if (Screen && !FFormPlaced) {
        const TRect desktop = Screen->DesktopRect();
        const TPoint origin = ClientOrigin();
        // The desktop is moved into client coordinates before being intersected with the clip
        // area.
        IntersectRect(area, area, OffsetRect(desktop, -origin.X, -origin.Y));
    }
    if (area.Width() <= 0 || area.Height() <= 0) return;
    const bool narrow = windowColors && !IsTextStyle(FDisplayStyle);
    const Integer pitch = narrow ? FColumnWidth + 1 : FColumnWidth;
    // One extra column and row on each side catch cells the area only partly covers; RectsOverlap
    // then drops any that miss it. With a pitch of 100, an area starting at x = 250 starts at
    // column 1.
    const Integer firstColumn = std::max(0, (area.Left - 1) / pitch - 1);
    const Integer lastColumn = std::min(FColumnsInUse - 1, (area.Right - 1) / pitch + 1);
    const Integer firstRow = std::max(0, (area.Top - 1) / FRowHeight - 1);
    const Integer lastRow = std::min(FRows - 1, (area.Bottom - 1) / FRowHeight + 1);
    for (Integer column = firstColumn; column <= lastColumn; ++column)
        for (Integer row = firstRow; row <= lastRow; ++row) {
            const Integer index = column * FRows + row;
            // Past the item count, the rest of this column is empty.
            if (index >= count) break;
            if (RectsOverlap(CellRect(index), area)) PaintCell(index, windowColors);
        }
}

void TCustomLookUpList::PaintCell(Integer index, bool windowColors)
{
    TCanvas& canvas = Canvas();
    const bool everyItem = FBorderStyle == TLookUpListBorderStyle::bsEveryItem;
    const TRect full = CellRect(index);
    TRect cell = full;
    if (everyItem) {
        cell.Right -= 3;
        cell.Bottom -= 3;
    }
    const bool selected = index == FHotIndex;
    const bool enabled = IsItemEnabled(index);
    TOwnerDrawState state;
    if (selected) state.Include(odSelected);
    if (!enabled) state.Include(odDisabled);
    const bool image = IsImageStyle(FDisplayStyle);

    String text;
    if (FDisplayStyle == dsCaption || FDisplayStyle == dsCaptionGlyph || FDisplayStyle == dsCaptionPicture)
        GetItemCaption(index, false, text);
    else if (FDisplayStyle == dsIdStr || FDisplayStyle == dsIdStrGlyph || FDisplayStyle == dsIdStrPicture)
        GetItemIdStr(index, text);
    else if (IsTextStyle(FDisplayStyle))
        text = IntToNumText(GetItemId(index), 0);
    // The text is centred vertically, one pixel higher, and two more with item borders. In a
    // 24-pixel cell with 16-pixel text, the offset is 4-1 = 3.
    const Integer textHeight = text.empty() ? FRowHeight : MarkupTextHeight(canvas, text);
    const Integer offset =
        static_cast<Integer>(std::nearbyint((full.Height() - textHeight) / 2.0)) - 1 - (everyItem ? 2 : 0);

    canvas.Brush().SetStyle(bsSolid);
    // A disabled item is drawn on the unselected background even when it is hot.
    if (enabled) {
        canvas.Font().SetColor(GetItemTextColor(selected, windowColors, false));
        if (Active) canvas.Brush().SetColor(GetItemBackColor(selected, windowColors, false));
    } else if (Active) {
        canvas.Brush().SetColor(GetItemBackColor(false, windowColors, false));
    }
    canvas.FillRect(cell);

    const bool custom = OnDrawItem || LookUpDraws();
    if (custom) {
        canvas.Pen().SetColor(canvas.Font().GetColor());
        TRect textRect = cell;
        // In an image style, custom drawing gets a text rectangle that starts after the image.
        if (image) textRect.Left = cell.Left + FTextLeft;
        if (OnDrawItem) OnDrawItem(this, canvas, FDisplayStyle, index, FImageWidth, textRect, FAlignment, state, FTextGap);
        else LookUpDrawItem(canvas, index, FImageWidth, textRect, state, FTextGap);
    } else {
        if (IsTextStyle(FDisplayStyle)) {
            const Integer x = cell.Left + (image ? FTextLeft : 0) + FTextGap;
            const Integer y = cell.Top + offset;
            const auto drawText = [&](Integer dx, TColor color) {
                canvas.Font().SetColor(color);
                if (FAlignment == taLeftJustify) {
                    MarkupTextRect(canvas, cell, x + dx, y + dx, text, 0);
                } else {
                    TRect rect { x + dx, y + dx, cell.Right - FRightGap + dx, cell.Bottom + dx };
                    DrawMarkupText(canvas, text, rect, 1.0, 0, kMarkupAlign[FAlignment]);
                }
            };
            if (enabled) {
                drawText(0, canvas.Font().GetColor());
            } else {
                // Disabled text is drawn twice: in highlight color one pixel down and right, then
                // in gray text color on top. The clear brush stops the second pass from covering
                // the first.
                canvas.Brush().SetStyle(bsClear);
                drawText(1, clBtnHighlight);
                drawText(0, clGrayText);
                canvas.Brush().SetStyle(bsSolid);
            }
        }
        if (IsGlyphStyle(FDisplayStyle)) {
            // The glyph sits inside the image margin on every side of the cell.
            const TRect imageRect = Bounds(cell.Left + FImageMargin, cell.Top + FImageMargin, FImageWidth,
                cell.Height() - 2 * FImageMargin);
            DrawGlyphInRect(canvas, imageRect, GetItemGlyph(index), enabled);
        }
    }
    if (everyItem) {
        // The lines go in the three pixels taken off the cell, along its right and bottom edges.
        canvas.Pen().SetColor(clBtnShadow);
        canvas.MoveTo(cell.Left - 2, cell.Bottom + 1);
        canvas.LineTo(cell.Right + 1, cell.Bottom + 1);
        canvas.MoveTo(cell.Right + 1, cell.Top - 1);
        canvas.LineTo(cell.Right + 1, cell.Bottom + 1);
    }
}

void TCustomLookUpList::SetHotIndex(Integer index)
{
    // Only the old and new hot cells are repainted, not the whole list.
    if (index == FHotIndex) return;
    const Integer old = FHotIndex;
    FHotIndex = index;
    if (old >= 0) Repaint(CellRect(old));
    if (index >= 0) Repaint(CellRect(index));
}

void TCustomLookUpList::Repaint(const TRect& cell)
{
    if (HandleAllocated()) InvalidateRect(GetHandle(), &cell, false);
}

// --- the frame: one pixel in the non-client area

void TCustomLookUpList::WMNCCalcSize(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (FBorderStyle == TLookUpListBorderStyle::bsNone) return;
    // On return, the first rectangle is the client area; one pixel on each side is left for the
    // frame.
    TRect& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0];
    client = { client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1 };
}

void TCustomLookUpList::WMNCPaint(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (FBorderStyle == TLookUpListBorderStyle::bsNone || !HandleAllocated()) return;
    // The window DC covers the whole window, frame included, and is released at the end.
    TCanvas* dc = GetWindowDC(GetHandle());
    if (!dc) return;
    TRect frame { 0, 0, GetWidth(), GetHeight() };
    // With window colors the frame is a flat line in the shadow color; otherwise it is a raised
    // inner edge.
    if (WindowColors()) {
        dc->Brush().SetStyle(bsSolid);
        dc->Brush().SetColor(clBtnShadow);
        dc->FrameRect(frame);
    } else {
        DrawEdge(*dc, frame, BDR_RAISEDINNER, BF_RECT);
    }
    ReleaseDC(GetHandle(), dc);
}

/*
 * Paints the tree list: the background, the header, only the rows from the top row down to the
 * bottom edge, and the scroll bar last. Each row is painted cell by cell, left to right by column
 * width, and its expand button is drawn over the cells afterwards. A cell takes its colours from
 * whether its row is focused and the control has the focus, and draws either a check box or its
 * display text through its editor properties.
 */
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/treelist/cxTL.h"

#include "platform/graphics/DrawEdge.h"
#include "platform/graphics/DrawText.h"
#include "platform/pack/PackDrawText.h"
#include "platform/ui/OwnerDraw.h"

#include <array>

namespace {

constexpr TColor kGridLineColor = 0xD0D0D0;
constexpr Integer kCheckBoxSize = 13;

// Indexed by the vertical alignment the cell's properties report, in the order top, bottom,
// centre.
constexpr Cardinal kVertAlignmentFlags[] = { DT_TOP, DT_BOTTOM, DT_VCENTER };

void PaintCheckBox(TCanvas& canvas, const TRect& content, TcxCheckBoxState state)
{
    // The box is centred in the content: a content from 0 to 40 wide gives left (0 + 40 - 13) / 2
    // = 13.
    const Integer left = (content.Left + content.Right - kCheckBoxSize) / 2;
    const Integer top = (content.Top + content.Bottom - kCheckBoxSize) / 2;
    const TRect box = Rect(left, top, left + kCheckBoxSize, top + kCheckBoxSize);
    // A grayed box gets the button face colour, other states the window colour.
    canvas.Brush().SetColor(state == TcxCheckBoxState::cbsGrayed ? clBtnFace : clWindow);
    canvas.FillRect(box);
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(box);
    if (state == TcxCheckBoxState::cbsUnchecked) return;
    // The check mark: a short stroke down to the right, then a long one up.
    canvas.Pen().SetColor(state == TcxCheckBoxState::cbsGrayed ? clGrayText : clWindowText);
    canvas.Pen().SetWidth(1);
    // The same mark is drawn three times, one pixel lower each time, which makes it three pixels
    // thick.
    for (Integer offset = 0; offset < 3; ++offset) {
        const std::array<TPoint, 3> mark { TPoint { left + 3, top + 5 + offset }, TPoint { left + 5, top + 7 + offset },
            TPoint { left + 10, top + 2 + offset } };
        canvas.Polyline(mark);
    }
}

} // namespace

void TcxTreeList::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    canvas.Brush().SetColor(GetColor());
    // The whole client area is cleared first, so the space below the last row and right of the
    // last column shows the control's colour.
    canvas.FillRect(GetClientRect());
    if (OptionsView.Headers) PaintHeader();
    // Only the rows from the top row down to the bottom edge are asked for anything.
    Integer top = HeaderHeight();
    // VisibleCount is checked on every row, and rows past the bottom edge are never fetched or
    // measured.
    for (Integer index = FTopVisibleIndex; index < VisibleCount() && top < ClientHeight(); ++index) {
        TcxTreeListNode* node = VisibleNode(index);
        // Each row is as tall as RowHeight says, so with CellAutoHeight the rows can differ in
        // height.
        const TRect row = Rect(0, top, ClientWidth(), top + RowHeight(node));
        PaintRow(node, row);
        top = row.Bottom;
    }
    PaintScrollBar();
}

void TcxTreeList::PaintHeader()
{
    TCanvas& canvas = Canvas();
    Integer left = 0;
    for (TcxTreeListColumn* column : FColumns) {
        TRect cell = Rect(left, 0, left + column->GetWidth(), HeaderHeight());
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(cell);
        TRect edge = cell;
        // A copy is handed to DrawEdge, so the text rectangle is worked out from the cell itself.
        DrawEdge(canvas, edge, BDR_RAISEDINNER, BF_RECT);
        TRect text = Rect(cell.Left + 3, cell.Top, cell.Right - 3, cell.Bottom);
        canvas.Font().SetColor(clBtnText);
        canvas.Brush().SetStyle(bsClear);
        // The caption keeps 3 pixels clear on each side and is cut with an ellipsis when it does
        // not fit.
        PackDrawText(canvas, column->Caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        canvas.Brush().SetStyle(bsSolid);
        left = cell.Right;
    }
}

void TcxTreeList::PaintRow(TcxTreeListNode* node, const TRect& rowRect)
{
    Integer left = 0;
    for (TcxTreeListColumn* column : FColumns) {
        PaintCell(node, column, Rect(left, rowRect.Top, left + column->GetWidth(), rowRect.Bottom));
        left += column->GetWidth();
    }
    // The button is drawn after the cells so the cell backgrounds do not paint over it; without
    // columns there is no cell to hold it.
    if (!FColumns.empty()) PaintExpandButton(node, rowRect);
}

void TcxTreeList::PaintCell(TcxTreeListNode* node, TcxTreeListColumn* column, const TRect& cellRect)
{
    TCanvas& canvas = Canvas();
    const bool focusedRow = node == FFocusedNode;
    const bool focusedCell = focusedRow && column == FFocusedColumn;
    const bool selected = focusedRow && Focused();
    // The focused row is highlighted only while the control has the focus; otherwise it keeps the
    // button face colour.
    canvas.Brush().SetColor(selected ? clHighlight : focusedRow ? clBtnFace : GetColor());
    canvas.FillRect(cellRect);
    // Grid lines along the bottom and the right of every cell.
    canvas.Brush().SetColor(kGridLineColor);
    canvas.FillRect(Rect(cellRect.Left, cellRect.Bottom - 1, cellRect.Right, cellRect.Bottom));
    canvas.FillRect(Rect(cellRect.Right - 1, cellRect.Top, cellRect.Right, cellRect.Bottom));

    TcxCustomEditProperties* properties = column->GetEditProperties(node);
    const TRect content = ContentRect(node, column, cellRect);
    if (const auto* checkBox = As<TcxCheckBoxProperties>(properties)) {
        PaintCheckBox(canvas, content, CheckBoxStateOf(column->GetValue(node), checkBox->GetAllowGrayed()));
    } else {
        const String text = properties->GetDisplayText(column->GetValue(node));
        TRect textRect = content;
        canvas.Font().SetColor(selected ? clHighlightText : GetFont().GetColor());
        canvas.Brush().SetStyle(bsClear);
        const Cardinal flags = kAlignmentFlags[properties->Alignment().GetHorz()]
            | kVertAlignmentFlags[properties->Alignment().GetVert()] | DT_NOPREFIX
            | (OptionsView.CellAutoHeight ? DT_WORDBREAK : DT_SINGLELINE | DT_END_ELLIPSIS);
        PackDrawText(canvas, text, textRect, flags);
        canvas.Brush().SetStyle(bsSolid);
    }
    // The focus frame stops one pixel short of the right and bottom, so the grid lines stay
    // visible.
    if (focusedCell && Focused()) DrawFocusRect(canvas, Rect(cellRect.Left, cellRect.Top, cellRect.Right - 1, cellRect.Bottom - 1));
}

void TcxTreeList::PaintExpandButton(TcxTreeListNode* node, const TRect& rowRect)
{
    if (!node->HasChildren()) return;
    TCanvas& canvas = Canvas();
    const TRect box = ExpandButtonBox(node, rowRect);
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(box);
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(box);
    canvas.Brush().SetColor(clWindowText);
    // The horizontal bar is always drawn and makes the minus; a collapsed row also gets the
    // vertical bar, which turns it into a plus.
    canvas.FillRect(Rect(box.Left + 2, box.Top + 4, box.Right - 2, box.Top + 5));
    if (!node->GetExpanded()) canvas.FillRect(Rect(box.Left + 4, box.Top + 2, box.Left + 5, box.Bottom - 2));
}

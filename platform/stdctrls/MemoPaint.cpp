// The memo's painting, and what an edit marks for painting: the rows that
// came to look different, so a key costs what the rows it changes cost.
#include "platform/stdctrls/CustomMemo.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/Painting.h"

#include <algorithm>
#include <iterator>

namespace {

// Messages that edit the text or move the caret.
constexpr Cardinal kRowEditingMessages[] = { WM_KEYDOWN, WM_CHAR, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO, EM_UNDO,
    EM_REPLACESEL, EM_SETSEL };

} // namespace

void TCustomMemo::Invalidate()
{
    // While a row-editing message is handled, a request to invalidate is only noted, so that
    // afterwards only the rows that came to look different are invalidated.
    if (FLookBefore) {
        FInvalidated = true;
        return;
    }
    inherited::Invalidate();
}

void TCustomMemo::HandleRepaintingChangedRows(TMessage& message)
{
    // Nested messages, a control without a window, and messages outside kRowEditingMessages take
    // the ordinary path with full invalidation.
    if (FLookBefore || !HandleAllocated() || std::ranges::find(kRowEditingMessages, message.Msg) == std::end(kRowEditingMessages)) {
        HandleMessage(message);
        return;
    }
    // The snapshot is taken before handling; while it exists, Invalidate and PaintWindow record
    // into FInvalidated and FPaintedMeanwhile instead of acting.
    FLookBefore = Look();
    FInvalidated = false;
    FPaintedMeanwhile = false;
    try {
        HandleMessage(message);
    } catch (...) {
        FLookBefore.reset();
        inherited::Invalidate();
        throw;
    }
    const TMemoLook before = std::move(*FLookBefore);
    // Cleared before comparing, so that any Invalidate from here on is no longer swallowed.
    FLookBefore.reset();
    // If nothing asked for a repaint while the message ran, nothing is invalidated.
    if (FInvalidated) InvalidateChangedRows(before);
}

void TCustomMemo::InvalidateChangedRows(const TMemoLook& before)
{
    // What was painted while the message was handled may show neither look.
    const TMemoRowChange change = FPaintedMeanwhile ? TMemoRowChange { true } : ChangedMemoRows(before, Look());
    if (change.All || !HandleAllocated()) {
        inherited::Invalidate();
        return;
    }
    // The scroll bars are refreshed even when no row looks different.
    FBars.Refresh();
    if (change.IsEmpty()) return;
    const Integer height = RowHeight();
    // Glyphs may reach a little out of their row's band.
    const Integer margin = std::max(1, height / 4);
    const Integer top = TextArea().Top;
    const TRect client = GetClientRect();
    // Rows are counted from the top shown row: with text area top 2, height 16, First 1, End 3 and
    // margin 4, the band runs from y 14 to 54.
    const TRect band { client.Left, top + change.First * height - margin, client.Right, top + change.End * height + margin };
    InvalidateRect(GetHandle(), &band, true);
}

TMemoRowLook TCustomMemo::RowLook(TMemoSpan row, bool caretHere) const
{
    TMemoRowLook look { true, GetText().substr(static_cast<std::size_t>(row.Start), static_cast<std::size_t>(row.Length)), RowLeft(row) };
    // The caret offset, like the selection bounds, is relative to the row's start.
    if (caretHere) look.Caret = Caret() - row.Start;
    if (!ShowsSelection()) return look;
    // The selection is clipped to this row: a selection over 5..12 on a row over 10..20 gives
    // SelFrom 0 and SelTo 2.
    const Integer start = std::max(GetSelStart(), row.Start);
    const Integer end = std::min(GetSelStart() + GetSelLength(), row.End());
    if (start >= end) return look;
    look.SelFrom = start - row.Start;
    look.SelTo = end - row.Start;
    return look;
}

TMemoLook TCustomMemo::Look() const
{
    const TFont& font = GetFont();
    TMemoLook look { { FTopRow, FScrollX, GetClientRect(), RowHeight(), font.GetName(), font.GetStyle(), font.PixelSize(),
                         font.GetOrientation(), font.GetColor(), GetColor(), GetEnabled(), Focused() },
        {} };
    const std::vector<TMemoSpan>& rows = Rows();
    const Integer caretRow = CaretRow(rows);
    // As many as PaintWindow paints.
    const Integer end = FTopRow + VisibleRows() + 1;
    for (Integer row = FTopRow; row < end; ++row)
        look.Rows.push_back(row < static_cast<Integer>(rows.size()) ? RowLook(rows[static_cast<std::size_t>(row)], row == caretRow) : TMemoRowLook {});
    return look;
}

bool TCustomMemo::ShowsSelection() const { return GetSelLength() > 0 && (Focused() || !GetHideSelection()); }

void TCustomMemo::PaintWindow(TCanvas& dc)
{
    // A paint during a row-editing message may show an in-between state, so the comparison
    // afterwards gives up and the whole area is repainted.
    if (FLookBefore) FPaintedMeanwhile = true;
    const TRect update = dc.GetClipRect();
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    dc.FillRect(GetClientRect());

    const TRect area = TextArea();
    dc.SaveClip();
    dc.IntersectClipRect(area);
    const std::vector<TMemoSpan>& rows = Rows();
    const Integer height = RowHeight();
    // The rows next to the update region too: a glyph may reach out of its row's band.
    const Integer first = std::max(FTopRow, FTopRow + (update.Top - area.Top) / height - 1);
    const Integer end = std::min({ static_cast<Integer>(rows.size()), FTopRow + VisibleRows() + 1,
        FTopRow + (update.Bottom - area.Top) / height + 2 });
    for (Integer row = first; row < end; ++row)
        PaintRow(dc, rows[static_cast<std::size_t>(row)], area.Top + (row - FTopRow) * height);
    if (Focused()) PaintCaret(dc, rows);
    dc.RestoreClip();
}

void TCustomMemo::PaintRow(TCanvas& dc, TMemoSpan row, Integer top) const
{
    const String& text = GetText();
    dc.Font().Assign(&GetFont());
    if (!GetEnabled()) dc.Font().SetColor(clGrayText);
    dc.Brush().SetStyle(bsClear);
    dc.TextOut(RowLeft(row), top, text.substr(static_cast<std::size_t>(row.Start), static_cast<std::size_t>(row.Length)));
    if (!ShowsSelection()) return;
    const Integer start = std::max(GetSelStart(), row.Start);
    const Integer end = std::min(GetSelStart() + GetSelLength(), row.End());
    if (start >= end) return;
    const Integer left = PositionX(row, start);
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(clHighlight);
    // The selected part is drawn over the normal text: a highlight box, then the selected
    // substring in the highlight text colour at the same x.
    dc.FillRect({ left, top, PositionX(row, end), top + RowHeight() });
    dc.Brush().SetStyle(bsClear);
    dc.Font().SetColor(clHighlightText);
    dc.TextOut(left, top, text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

void TCustomMemo::PaintCaret(TCanvas& dc, const std::vector<TMemoSpan>& rows) const
{
    const Integer row = CaretRow(rows);
    const Integer top = TextArea().Top + (row - FTopRow) * RowHeight();
    const Integer x = PositionX(rows[static_cast<std::size_t>(row)], Caret());
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetFont().GetColor());
    // The caret is a bar one pixel wide and one row high, in the font's colour.
    dc.FillRect({ x, top, x + 1, top + RowHeight() });
}

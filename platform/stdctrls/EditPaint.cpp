// The edit's layout (alignment, horizontal scrolling) and painting.
#include "platform/stdctrls/CustomEdit.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/rtl/TextBoundaries.h"

#include <algorithm>

// The password character replaces each code unit, so the shown text has the same length and
// positions as the real text.
String TCustomEdit::DisplayText() const
{
    const String& text = FBuffer.GetText();
    return FPasswordChar == 0 ? text : String(text.size(), FPasswordChar);
}

// Margins apply on the left, right and top only. Right never goes below Left, so the width is
// never negative.
TRect TCustomEdit::TextArea() const
{
    TRect area = GetClientRect();
    area.Left += EditTextMargin;
    area.Right = std::max(area.Left, area.Right - EditTextMargin);
    area.Top += EditTextMargin;
    return area;
}

// Prefix widths are cached per font and text version. Entry i is the X of position i, and back()
// is the whole text's width. A password edit measures the masked text instead.
const std::vector<Integer>& TCustomEdit::Advances() const
{
    if (FAdvances.Holds(GetFont(), FBuffer.Version())) return FAdvances.Prefix();
    if (FPasswordChar == 0) return FAdvances.For(GetFont(), FBuffer.GetText(), FBuffer.Version());
    return FAdvances.For(GetFont(), DisplayText(), FBuffer.Version());
}

Integer TCustomEdit::TextX(Integer position) const
{
    return Advances()[static_cast<std::size_t>(std::clamp(position, 0, FBuffer.Length()))];
}

// Example with a 100 pixel area and 60 pixels of text: room is 40, so right alignment starts at
// Left + 39 and centring starts at Left + 20.
Integer TCustomEdit::TextLeft() const
{
    const TRect area = TextArea();
    const Integer room = area.Width() - Advances().back();
    // A text that does not fit scrolls; alignment only places a shorter one. The
    // last pixel column is kept for the caret.
    if (room <= 0) return area.Left - FScrollX;
    switch (FAlignment) {
    case taRightJustify: return area.Left + room - 1;
    case taCenter: return area.Left + room / 2;
    case taLeftJustify: break;
    }
    return area.Left;
}

Integer TCustomEdit::PositionToX(Integer position) const { return TextLeft() + TextX(position); }

// Example with prefix {0, 7, 14} and a target of 10: after is 14, before is 7, and 10 - 7 = 3 is
// not more than 4, so position 1 is chosen.
Integer TCustomEdit::XToPosition(Integer x) const
{
    // The nearest position; of equally near ones the first.
    const std::vector<Integer>& prefix = Advances();
    const Integer target = x - TextLeft();
    const auto after = std::lower_bound(prefix.begin(), prefix.end(), target);
    // Every X at or left of the text's start maps to position 0.
    if (after == prefix.begin()) return 0;
    // Among positions sharing the X just before the target, the first one is taken.
    const auto before = std::lower_bound(prefix.begin(), prefix.end(), *(after - 1));
    const auto nearest = after == prefix.end() || target - *before <= *after - target ? before : after;
    // A zero-wide combining mark shares its letter's X: the caret goes after the mark.
    return NearestCharacterBoundary(FBuffer.GetText(), static_cast<Integer>(nearest - prefix.begin()), target,
        [&prefix](Integer position) { return prefix[static_cast<std::size_t>(position)]; });
}

// Example with 120 pixels of text in a 100 pixel area: the scroll may go up to 21.
void TCustomEdit::KeepScrollInLayout()
{
    // As far as ScrollCaretIntoView would go: the text's end at the area's end.
    FScrollX = std::clamp(FScrollX, 0, std::max(0, Advances().back() - TextArea().Width() + 1));
}

// The caret is kept within the columns FScrollX to FScrollX + width - 1. With a width of 100, a
// caret at X 150 and FScrollX 0, the scroll becomes 51.
void TCustomEdit::ScrollCaretIntoView()
{
    const Integer width = TextArea().Width();
    const Integer textWidth = Advances().back();
    // This matches TextLeft, which only scrolls once the room is zero or less. A shorter text is
    // placed by alignment with no scroll.
    if (textWidth < width) {
        FScrollX = 0;
        return;
    }
    const Integer caretX = TextX(FBuffer.Caret());
    if (caretX < FScrollX) FScrollX = caretX;
    if (caretX > FScrollX + width - 1) FScrollX = caretX - width + 1;
    // No empty space after the text's end while it is longer than the edit.
    FScrollX = std::clamp(FScrollX, 0, textWidth - width + 1);
}

// An unfocused edit still shows its selection when HideSelection is off.
bool TCustomEdit::ShowsSelection() const { return FBuffer.SelLength() > 0 && (Focused() || !FHideSelection); }

// The order matters: the background is filled, then the text is drawn, then the selection band is
// drawn over it, then the caret last. All drawing except the background is clipped to the text
// area.
void TCustomEdit::PaintWindow(TCanvas& dc)
{
    const TRect client = GetClientRect();
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    dc.FillRect(client);

    const TRect area = TextArea();
    dc.SaveClip();
    dc.IntersectClipRect(area);
    const String shown = DisplayText();
    dc.Font().Assign(&GetFont());
    if (!GetEnabled()) dc.Font().SetColor(clGrayText);
    dc.Brush().SetStyle(bsClear);
    TextOutVisible(dc, GetFont(), TextLeft(), area.Top, shown, Advances(), 0, FBuffer.Length());
    if (ShowsSelection()) PaintSelection(dc, shown, area.Top);
    if (Focused()) PaintCaret(dc, area.Top);
    dc.RestoreClip();
}

// The highlight band is one font height tall, from the selection start's X to its end's X. The
// selected range is then drawn again in the highlight text colour over the band.
void TCustomEdit::PaintSelection(TCanvas& dc, const String& shown, Integer top) const
{
    const Integer start = FBuffer.SelStart();
    const Integer left = PositionToX(start);
    const Integer right = PositionToX(FBuffer.SelEnd());
    const Integer height = TextRenderer::Metrics(GetFont()).Height();
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(clHighlight);
    dc.FillRect({ left, top, right, top + height });
    dc.Brush().SetStyle(bsClear);
    dc.Font().SetColor(clHighlightText);
    TextOutVisible(dc, GetFont(), TextLeft(), top, shown, Advances(), start, FBuffer.SelEnd());
}

// The caret is a one pixel bar in the font's colour. The pixel column kept free at the text's end
// lets it show after the last character.
void TCustomEdit::PaintCaret(TCanvas& dc, Integer top) const
{
    const Integer x = PositionToX(FBuffer.Caret());
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetFont().GetColor());
    dc.FillRect({ x, top, x + 1, top + TextRenderer::Metrics(GetFont()).Height() });
}

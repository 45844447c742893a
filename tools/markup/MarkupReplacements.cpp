/*
 * Each call first checks HasMarkup: text without marks takes the plain canvas or DrawTextW call,
 * other text goes to DrawMarkupText. Measuring runs DrawMarkupText with DT_CALCRECT on a rectangle
 * at the origin and reads its size after the engine grows it.
 */
#include "tools/markup/MarkupReplacements.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "tools/markup/MarkupCodes.h"
#include "tools/markup/MarkupEngine.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Integer MaxInt = std::numeric_limits<Integer>::max();
constexpr Double PlainLineFactor = 1.0;

TRect MeasuredRect(TCanvas& canvas, StringView text)
{
    // No wrap flag and a right edge of MaxInt, so each line is measured at full length before the
    // engine grows the rectangle to the text.
    TRect rect = Rect(0, 0, MaxInt, 0);
    DrawMarkupText(canvas, text, rect, PlainLineFactor, DT_CALCRECT, MarkupAlignLeft);
    return rect;
}

Byte AlignOfFlags(Cardinal flags)
{
    // DT_RIGHT wins when both DT_RIGHT and DT_CENTER are set.
    if (flags & DT_RIGHT)
        return MarkupAlignRight;
    return (flags & DT_CENTER) ? MarkupAlignCenter : MarkupAlignLeft;
}

StringView CountedText(const WideChar* text, Integer count)
{
    // A null pointer gives an empty view; a negative count takes the text up to its terminating
    // NUL.
    if (!text)
        return {};
    return count < 0 ? StringView(text) : StringView(text, static_cast<std::size_t>(count));
}

} // namespace

void MarkupTextOut(TCanvas& canvas, Integer x, Integer y, StringView text)
{
    if (!HasMarkup(text)) {
        canvas.TextOut(x, y, String(text));
        return;
    }
    TRect rect = Rect(x, y, MaxInt, MaxInt);
    DrawMarkupText(canvas, text, rect, PlainLineFactor, 0, MarkupAlignLeft);
}

void MarkupDrawText(TCanvas& canvas, const WideChar* text, Integer count, TRect& rect, Cardinal flags)
{
    const StringView counted = CountedText(text, count);
    if (!HasMarkup(counted)) {
        // DrawTextW gets the original Count, negative or not; a null text draws nothing and leaves
        // Rect as it was.
        if (text)
            DrawTextW(canvas, text, count, rect, flags);
        return;
    }
    DrawMarkupText(canvas, counted, rect, PlainLineFactor, flags, AlignOfFlags(flags));
}

void MarkupTextRect(TCanvas& canvas, const TRect& rect, Integer x, Integer y, StringView text, Cardinal flags)
{
    if (!HasMarkup(text)) {
        canvas.TextRect(rect, x, y, String(text));
        return;
    }
    // A copy, since the engine writes back into its rectangle; the caller's Right and Bottom stay
    // the bounds.
    TRect moved = rect;
    moved.Left = x;
    moved.Top = y;
    DrawMarkupText(canvas, text, moved, PlainLineFactor, flags, MarkupAlignLeft);
}

Integer MeasureMarkupWidth(TCanvas& canvas, StringView text)
{
    const TRect rect = MeasuredRect(canvas, text);
    return rect.Right - rect.Left;
}

Integer MeasureMarkupHeight(TCanvas& canvas, StringView text)
{
    const TRect rect = MeasuredRect(canvas, text);
    return rect.Bottom - rect.Top;
}

Integer MarkupTextHeight(TCanvas& canvas, StringView text)
{
    return HasMarkup(text) ? MeasureMarkupHeight(canvas, text) : canvas.TextHeight(String(text));
}

Integer MaxLineTextWidth(TCanvas& canvas, StringView text, StringView separator)
{
    // An empty separator skips splitting, as start would never advance past it. Example: "ab|cde"
    // with "|" returns the larger plain width of "ab" and "cde"; a trailing separator adds an
    // empty part.
    if (!separator.empty() && text.find(separator) != StringView::npos) {
        Integer widest = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find(separator, start);
            const StringView part = text.substr(start, end == StringView::npos ? StringView::npos : end - start);
            widest = std::max(widest, canvas.TextWidth(String(part)));
            if (end == StringView::npos)
                return widest;
            start = end + separator.size();
        }
    }
    return HasMarkup(text) ? MeasureMarkupWidth(canvas, text) : canvas.TextWidth(String(text));
}

void CalcMarkupTextRect(TCanvas& canvas, StringView text, bool wordWrap, TRect& rect, Integer maxWidth)
{
    rect = Rect(0, 0, maxWidth, 0);
    // DT_NOPREFIX makes "&" plain text on both paths; without wordWrap no line is broken.
    const Cardinal flags = DT_CALCRECT | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0);
    if (HasMarkup(text))
        DrawMarkupText(canvas, text, rect, PlainLineFactor, flags, MarkupAlignLeft);
    else
        DrawTextW(canvas, text.empty() ? u"" : text.data(), static_cast<Integer>(text.size()), rect, flags);
}

void GetMarkupTextSize(TCanvas& canvas, StringView text, Integer& width, Integer maxWidth, bool wordWrap,
                       Integer& height)
{
    TRect rect;
    CalcMarkupTextRect(canvas, text, wordWrap, rect, maxWidth);
    width = rect.Right - rect.Left;
    height = rect.Bottom - rect.Top;
}

#include "platform/graphics/DrawText.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLayout.h"

#include <algorithm>

namespace {

bool Has(Cardinal flags, Cardinal flag)
{
    return (flags & flag) != 0;
}

StringView TextOf(const WideChar* text, Integer count)
{
    if (!text) return {};
    if (count < 0) return StringView(text);
    return StringView(text, static_cast<std::size_t>(count));
}

Integer LineLeft(const TRect& rect, Integer lineWidth, Cardinal flags)
{
    if (Has(flags, DT_RIGHT)) return rect.Right - lineWidth;
    if (Has(flags, DT_CENTER)) return rect.Left + (rect.Width() - lineWidth) / 2;
    return rect.Left;
}

// Writes one line as runs split at underline changes and (with DT_EXPANDTABS) tabs.
void DrawLine(TCanvas& canvas, const TTextLine& line, Integer x, Integer y, Cardinal flags)
{
    const bool expandTabs = Has(flags, DT_EXPANDTABS);
    const Integer lineStart = x;
    std::size_t i = 0;
    while (i < line.Text.size()) {
        if (expandTabs && line.Text[i] == u'\t') {
            x = lineStart + NextTabStop(canvas, x - lineStart);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.Text.size() && line.Underlined[end] == line.Underlined[i] &&
               !(expandTabs && line.Text[end] == u'\t'))
            ++end;
        const String run = line.Text.substr(i, end - i);
        if (line.Underlined[i]) {
            const TFontStyles style = canvas.Font().GetStyle();
            canvas.Font().SetStyle(style + TFontStyles { fsUnderline });
            canvas.TextOut(x, y, run);
            canvas.Font().SetStyle(style);
        } else {
            canvas.TextOut(x, y, run);
        }
        x += canvas.TextWidth(run);
        i = end;
    }
}

} // namespace

Integer DrawTextW(TCanvas& canvas, const WideChar* text, Integer count, TRect& rect, Cardinal flags)
{
    const std::vector<TTextLine> lines = LayoutText(canvas, TextOf(text, count), flags, rect.Width());
    const Integer lineHeight = canvas.TextHeight(u"Wy");
    const Integer textHeight = lineHeight * static_cast<Integer>(lines.size());

    if (Has(flags, DT_CALCRECT)) {
        Integer widest = 0;
        for (const TTextLine& line : lines) widest = std::max(widest, LineWidth(canvas, line.Text, flags));
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }

    Integer top = rect.Top;
    if (Has(flags, DT_SINGLELINE)) {
        if (Has(flags, DT_VCENTER))
            top = rect.Top + (rect.Height() - textHeight) / 2;
        else if (Has(flags, DT_BOTTOM))
            top = rect.Bottom - textHeight;
    }

    // The lines are in the order they are shown: the canvas must not reorder them.
    const Cardinal textFlags = canvas.TextFlags;
    canvas.TextFlags &= ~ETO_RTLREADING;
    const bool clip = !Has(flags, DT_NOCLIP);
    if (clip) {
        canvas.SaveClip();
        canvas.IntersectClipRect(rect);
    }
    Integer y = top;
    for (const TTextLine& line : lines) {
        DrawLine(canvas, line, LineLeft(rect, LineWidth(canvas, line.Text, flags), flags), y, flags);
        y += lineHeight;
    }
    if (clip) canvas.RestoreClip();
    canvas.TextFlags = textFlags;
    // With vertical placement the platform answers the offset of the text's bottom.
    return top != rect.Top ? top - rect.Top + textHeight : textHeight;
}

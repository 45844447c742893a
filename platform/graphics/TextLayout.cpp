#include "platform/graphics/TextLayout.h"

#include "platform/graphics/BidiText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"

namespace {

constexpr StringView Ellipsis = u"...";

bool Has(Cardinal flags, Cardinal flag)
{
    return (flags & flag) != 0;
}

// Paragraphs end at CR LF, LF or CR; a break at the very end adds no empty line.
std::vector<String> SplitParagraphs(StringView text, bool singleLine)
{
    if (singleLine) return { String(text) };
    std::vector<String> paragraphs;
    String current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WideChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            current += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        paragraphs.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty() || paragraphs.empty()) paragraphs.push_back(std::move(current));
    return paragraphs;
}

// "&x" underlines x, "&&" shows one "&"; a "&" at the end is shown as it is.
TTextLine ApplyPrefixes(const String& paragraph, Cardinal flags)
{
    TTextLine line;
    const bool prefixes = !Has(flags, DT_NOPREFIX);
    const bool hide = Has(flags, DT_HIDEPREFIX);
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        bool underlined = false;
        if (prefixes && paragraph[i] == u'&' && i + 1 < paragraph.size()) {
            ++i;
            underlined = paragraph[i] != u'&' && !hide;
        }
        line.Text += paragraph[i];
        line.Underlined.push_back(underlined);
    }
    return line;
}

TTextLine Slice(const TTextLine& line, std::size_t from, std::size_t to)
{
    return { line.Text.substr(from, to - from),
             std::vector<bool>(line.Underlined.begin() + static_cast<std::ptrdiff_t>(from),
                               line.Underlined.begin() + static_cast<std::ptrdiff_t>(to)) };
}

// Greedy wrapping at blanks; a word wider than the line stays whole on a line of its own.
void WrapInto(std::vector<TTextLine>& lines, const TTextLine& paragraph, const TCanvas& canvas, Cardinal flags,
              Integer width)
{
    const String& text = paragraph.Text;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(u' ', start);
        if (end == String::npos) end = text.size();
        // Take further words while they fit.
        while (end < text.size()) {
            std::size_t next = text.find(u' ', end + 1);
            if (next == String::npos) next = text.size();
            if (LineWidth(canvas, text.substr(start, next - start), flags) > width) break;
            end = next;
        }
        lines.push_back(Slice(paragraph, start, end));
        if (end >= text.size()) return;
        start = end + 1;
        while (start < text.size() && text[start] == u' ') ++start;
        if (start >= text.size()) return;
    }
}

void ShortenWithEllipsis(TTextLine& line, const TCanvas& canvas, Cardinal flags, Integer width)
{
    if (LineWidth(canvas, line.Text, flags) <= width) return;
    while (!line.Text.empty() && LineWidth(canvas, line.Text + String(Ellipsis), flags) > width) {
        line.Text.pop_back();
        line.Underlined.pop_back();
    }
    line.Text += Ellipsis;
    line.Underlined.resize(line.Text.size(), false);
}

// The line in the order it is shown under right-to-left reading; each character
// keeps its underline.
TTextLine InVisualOrder(const TTextLine& line)
{
    TVisualText shown = RightToLeftVisualOrder(line.Text);
    TTextLine visual { std::move(shown.Text), std::vector<bool>(shown.Logical.size()) };
    for (std::size_t i = 0; i < shown.Logical.size(); ++i) visual.Underlined[i] = line.Underlined[shown.Logical[i]];
    return visual;
}

} // namespace

Integer NextTabStop(const TCanvas& canvas, Integer x)
{
    const Integer stop = std::max(1, 8 * canvas.TextWidth(u"x"));
    return (x / stop + 1) * stop;
}

Integer LineWidth(const TCanvas& canvas, const String& text, Cardinal flags)
{
    if (!Has(flags, DT_EXPANDTABS)) return canvas.TextWidth(text);
    Integer x = 0;
    std::size_t start = 0;
    for (std::size_t tab = text.find(u'\t'); tab != String::npos; tab = text.find(u'\t', start)) {
        x = NextTabStop(canvas, x + canvas.TextWidth(text.substr(start, tab - start)));
        start = tab + 1;
    }
    return x + canvas.TextWidth(text.substr(start));
}

std::vector<TTextLine> LayoutText(const TCanvas& canvas, StringView text, Cardinal flags, Integer width)
{
    std::vector<TTextLine> lines;
    if (text.empty()) return lines;
    const bool singleLine = Has(flags, DT_SINGLELINE);
    for (const String& paragraph : SplitParagraphs(text, singleLine)) {
        const TTextLine line = ApplyPrefixes(paragraph, flags);
        if (Has(flags, DT_WORDBREAK) && !singleLine)
            WrapInto(lines, line, canvas, flags, width);
        else
            lines.push_back(line);
    }
    if (Has(flags, DT_END_ELLIPSIS) && !Has(flags, DT_CALCRECT))
        for (TTextLine& line : lines) ShortenWithEllipsis(line, canvas, flags, width);
    // Lines are wrapped in reading order, then each is shown in visual order.
    if (Has(flags, DT_RTLREADING))
        for (TTextLine& line : lines) line = InVisualOrder(line);
    return lines;
}

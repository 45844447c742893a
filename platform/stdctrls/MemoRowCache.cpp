/*
 * Caches a memo's text split into lines and each line's shown rows, and hands out the rows
 * flattened into one vector. Rows compares the version and the layout inputs (wrap, the width when
 * wrapping, font name, style and pixel size): the same version returns the stored rows, a new
 * version with the same layout patches only the lines around the edit through Update, and any
 * other change rebuilds everything. Without wrapping each line is one row, and each line's width
 * is kept along with a count per width in FWidthCounts, adjusted as lines are replaced.
 */
#include "platform/stdctrls/MemoRowCache.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/TextRenderer.h"

#include <algorithm>

namespace {

std::vector<Integer> MemoLineWidths(const TFont& font, const String& text, const std::vector<TMemoSpan>& lines)
{
    std::vector<Integer> widths;
    for (const TMemoSpan& line : lines)
        widths.push_back(TextRenderer::Advance(font, text.substr(static_cast<std::size_t>(line.Start), static_cast<std::size_t>(line.Length))));
    return widths;
}

} // namespace

const std::vector<TMemoSpan>& TMemoRowCache::Rows(const TFont& font, const String& text, Cardinal version, Integer width, bool wrap)
{
    if (FValid && SameLayout(font, width, wrap)) {
        if (version == FVersion) return FRows;
        Update(font, text);
    } else {
        FWidth = width;
        FWrap = wrap;
        FFontName = font.GetName();
        FFontStyle = font.GetStyle();
        FPixelSize = font.PixelSize();
        Rebuild(font, text);
    }
    // The text is kept so the next Update can find what changed against it.
    FText = text;
    FVersion = version;
    FValid = true;
    FRows.clear();
    // The flat row list is rebuilt from FLineRows on every call that misses the cache.
    for (const std::vector<TMemoSpan>& rows : FLineRows) FRows.insert(FRows.end(), rows.begin(), rows.end());
    return FRows;
}

bool TMemoRowCache::SameLayout(const TFont& font, Integer width, bool wrap) const
{
    // Unwrapped rows keep their widths, so the font counts either way.
    return wrap == FWrap && (!wrap || width == FWidth) && FFontName == font.GetName() &&
        FFontStyle == font.GetStyle() && FPixelSize == font.PixelSize();
}

std::vector<TMemoSpan> TMemoRowCache::RowsOfLine(const TFont& font, const String& text, TMemoSpan line) const
{
    // Without wrapping a line is a single row, however wide it is.
    if (!FWrap) return { line };
    return WrapMemoLine(font, text, line, FWidth);
}

void TMemoRowCache::CountWidths(Integer from, Integer to, bool add)
{
    for (Integer i = from; i < to; ++i) {
        const Integer width = FLineWidths[static_cast<std::size_t>(i)];
        if (add) {
            ++FWidthCounts[width];
            continue;
        }
        const auto found = FWidthCounts.find(width);
        // A count that reaches zero is erased, so the map holds only widths still in use.
        if (--found->second == 0) FWidthCounts.erase(found);
    }
}

void TMemoRowCache::Rebuild(const TFont& font, const String& text)
{
    FLines = SplitMemoLines(text);
    FLineRows.clear();
    for (const TMemoSpan& line : FLines) FLineRows.push_back(RowsOfLine(font, text, line));
    FWidthCounts.clear();
    FLineWidths.clear();
    // Wrapped layouts keep no line widths.
    if (FWrap) return;
    FLineWidths = MemoLineWidths(font, text, FLines);
    CountWidths(0, static_cast<Integer>(FLines.size()), true);
}

void TMemoRowCache::Update(const TFont& font, const String& text)
{
    const auto oldLength = static_cast<Integer>(FText.size());
    const auto newLength = static_cast<Integer>(text.size());
    const auto same = std::mismatch(text.begin(), text.end(), FText.begin(), FText.end());
    const auto prefix = static_cast<Integer>(same.first - text.begin());
    const Integer most = std::min(oldLength, newLength) - prefix;
    Integer suffix = 0;
    // The common start and end of the old and new text; the suffix is capped so the two never
    // overlap: old "abc" and new "abXc" give prefix 2 and suffix 1.
    while (suffix < most && text[static_cast<std::size_t>(newLength - 1 - suffix)] == FText[static_cast<std::size_t>(oldLength - 1 - suffix)])
        ++suffix;
    // The lines around the change, one more on each side: a line break may
    // have joined with or come apart from its neighbour (CR, LF).
    const auto count = static_cast<Integer>(FLines.size());
    const Integer first = std::max(0, MemoSpanAt(FLines, prefix) - 1);
    // oldLength - suffix is where the changed part ends in the old text.
    const Integer end = std::min(count, MemoSpanAt(FLines, oldLength - suffix) + 2);
    const Integer delta = newLength - oldLength;
    const Integer from = FLines[static_cast<std::size_t>(first)].Start;
    // The stretch split again ends where the first kept line starts, moved by delta, or at the end
    // of the new text.
    const Integer to = end < count ? FLines[static_cast<std::size_t>(end)].Start + delta : newLength;
    std::vector<TMemoSpan> lines = SplitMemoLines(StringView(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    // A part that ends in a line break ends with an empty line: the next kept line.
    if (end < count) lines.pop_back();
    // With as many lines as before, each line is the edit of the one it replaces.
    const bool linesKept = static_cast<Integer>(lines.size()) == end - first;
    std::vector<std::vector<TMemoSpan>> lineRows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TMemoSpan& line = lines[i];
        line.Start += from;
        // Only when the lines pair up can RewrapMemoLine reuse the old rows of the same line;
        // otherwise each line is wrapped afresh.
        if (FWrap && linesKept)
            lineRows.push_back(RewrapMemoLine(font, text, line, FWidth, FLineRows[first + i], prefix, newLength - suffix, delta));
        else
            lineRows.push_back(RowsOfLine(font, text, line));
    }
    for (Integer i = end; i < count; ++i) {
        // Lines after the change move by delta, and their rows keep their breaks because their
        // text is unchanged.
        FLines[static_cast<std::size_t>(i)].Start += delta;
        for (TMemoSpan& row : FLineRows[static_cast<std::size_t>(i)]) row.Start += delta;
    }
    if (!FWrap) {
        // The replaced lines' old widths are uncounted before the new lines are measured and
        // counted.
        CountWidths(first, end, false);
        const std::vector<Integer> widths = MemoLineWidths(font, text, lines);
        FLineWidths.erase(FLineWidths.begin() + first, FLineWidths.begin() + end);
        FLineWidths.insert(FLineWidths.begin() + first, widths.begin(), widths.end());
        CountWidths(first, first + static_cast<Integer>(lines.size()), true);
    }
    // FLineRows is replaced last, since the loop above reads its old entries at first + i.
    FLines.erase(FLines.begin() + first, FLines.begin() + end);
    FLines.insert(FLines.begin() + first, lines.begin(), lines.end());
    FLineRows.erase(FLineRows.begin() + first, FLineRows.begin() + end);
    FLineRows.insert(FLineRows.begin() + first, lineRows.begin(), lineRows.end());
}

/*
 * Measures the advance of every prefix of a text in a font, and remeasures only from the first
 * code unit where a new text differs from the last one measured in the same font. For hands
 * TextRenderer the text and that starting unit; a font change or an empty cache measures from 0.
 * TextOutVisible then binary-searches the prefix vector to find which characters lie near the clip
 * rectangle, and draws only those at their place in the whole text.
 */
#include "platform/stdctrls/TextAdvanceCache.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextRenderer.h"

#include <algorithm>
#include <cstring>

namespace {

// A code unit in this range starts a surrogate pair, so a cut just after it would split one
// character.
bool IsHighSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDBFF; }

// How many code units two texts share from the start; blocks are compared whole first.
std::size_t CommonPrefix(const String& a, const String& b)
{
    constexpr std::size_t kBlock = 256;
    const std::size_t length = std::min(a.size(), b.size());
    std::size_t at = 0;
    // Example: two 600-unit texts that first differ at unit 300 match the block 0..256, fail the
    // block 256..512, and the unit loop then stops at 300.
    while (at + kBlock <= length && std::memcmp(a.data() + at, b.data() + at, kBlock * sizeof(char16_t)) == 0)
        at += kBlock;
    while (at < length && a[at] == b[at]) ++at;
    return at;
}

} // namespace

bool TTextAdvanceCache::SameFont(const TFont& font) const
{
    return FFontName == font.GetName() && FFontStyle == font.GetStyle() && FPixelSize == font.PixelSize();
}

bool TTextAdvanceCache::Holds(const TFont& font, Cardinal version) const
{
    // A cache never filled has an empty vector and holds nothing, whatever the version.
    return !FPrefix.empty() && FVersion == version && SameFont(font);
}

const std::vector<Integer>& TTextAdvanceCache::For(const TFont& font, const String& text, Cardinal version)
{
    // The version is stored even when nothing is measured, so a later Holds with it and the same
    // font answers true.
    FVersion = version;
    std::size_t from = 0;
    // After a font change no old advance is reused, so measuring starts at unit 0.
    if (SameFont(font) && !FPrefix.empty()) {
        // The same text costs nothing: the stored vector is returned as is.
        if (text == FText) return FPrefix;
        from = CommonPrefix(text, FText);
    }
    // Measuring starts at the shared prefix; appending one unit to a 1000-unit text gives from =
    // 1000.
    TextRenderer::AdvancesFrom(font, text, from, FPrefix);
    // Text and font are recorded for the next call's comparisons.
    FText = text;
    FFontName = font.GetName();
    FFontStyle = font.GetStyle();
    FPixelSize = font.PixelSize();
    return FPrefix;
}

void TextOutVisible(TCanvas& dc, const TFont& font, Integer x, Integer y, const String& text,
    const std::vector<Integer>& prefix, Integer from, Integer to)
{
    // An empty or reversed slice draws nothing.
    if (from >= to) return;
    // A rotated text leaves the row; it is drawn whole.
    if (font.GetOrientation() == 0) {
        // Prefix values are offsets from x, so the clip edges are shifted by x before searching.
        const TRect clip = dc.GetClipRect();
        // Glyphs may reach past their advance (italics, overhangs): a margin of a line's height.
        const Integer margin = TextRenderer::Metrics(font).Height() + 2;
        const auto begin = prefix.begin();
        // The entry before the first prefix past the left edge is the character straddling it.
        // With prefixes {0,10,20,30} and a left bound of 15, upper_bound gives 2, so drawing
        // starts at index 1.
        const auto first = std::upper_bound(begin + from, begin + to, clip.Left - margin - x) - begin - 1;
        // The first prefix at or past the right bound ends the slice, so the last character drawn
        // starts before that bound.
        const auto last = std::lower_bound(begin + from, begin + to, clip.Right + margin - x) - begin;
        from = std::max<Integer>(from, static_cast<Integer>(first));
        to = std::min<Integer>(to, static_cast<Integer>(last));
        // A pair of surrogates is drawn whole.
        if (from > 0 && IsHighSurrogate(text[static_cast<std::size_t>(from - 1)])) --from;
        // A high surrogate just before the end pulls its low surrogate in; the to > 0 guard keeps
        // the index from going negative.
        if (to < static_cast<Integer>(text.size()) && to > 0 && IsHighSurrogate(text[static_cast<std::size_t>(to - 1)])) ++to;
        // The slice lay wholly outside the clip.
        if (from >= to) return;
    }
    // The slice starts at its own prefix, so it lands where it would in the whole text.
    dc.TextOut(x + prefix[static_cast<std::size_t>(from)], y,
        text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

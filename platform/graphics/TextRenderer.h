#pragma once

#include "platform/rtl/Types.h"

#include <cairo.h>

#include <cstddef>
#include <vector>

class TFont;

// Font metrics in whole pixels.
struct TTextMetrics {
    Integer Ascent { 0 };
    Integer Descent { 0 };
    Integer Height() const { return Ascent + Descent; }
};

// Text through cairo's rendering of the font's fontconfig match. A text in the
// "Symbol" font is converted by the symbol map first.
namespace TextRenderer {

TTextMetrics Metrics(const TFont& font);
// The advance of the text, rounded to whole pixels: the sum of its characters'
// advances, each measured once per font.
Integer Advance(const TFont& font, const String& text);
// Prefix[i] := the advance of the text's first i code units, for i from From
// on (the entries up to From are kept); between the two units of a surrogate
// pair stands the advance of the pair's start.
void AdvancesFrom(const TFont& font, const String& text, std::size_t from, std::vector<Integer>& prefix);
// The advance as cairo measures the whole run, without the cache.
Integer MeasuredAdvance(const TFont& font, const String& text);
// Draws the text (no background) with its top-left at (x, y), rotated by the
// font's orientation around that point; underline and strike-out included.
void Draw(cairo_t* cr, const TFont& font, double x, double y, const String& text);

} // namespace TextRenderer

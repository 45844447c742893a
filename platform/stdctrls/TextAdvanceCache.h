#pragma once

#include "platform/graphics/FontStyles.h"
#include "platform/rtl/Types.h"

#include <vector>

class TCanvas;
class TFont;

// The advances of a text's prefixes in a font, kept between calls: a changed
// text is measured again only from its first changed code unit, so typing into
// a long text measures little.
class TTextAdvanceCache {
public:
    // Prefix[i] is the advance of the text's first i code units. Version names
    // the text, so that asking again for the same one costs nothing.
    const std::vector<Integer>& For(const TFont& font, const String& text, Cardinal version);
    // The prefixes are those of the text of Version in the font.
    bool Holds(const TFont& font, Cardinal version) const;
    const std::vector<Integer>& Prefix() const { return FPrefix; }

private:
    bool SameFont(const TFont& font) const;

    String FText;
    Cardinal FVersion { 0 };
    std::vector<Integer> FPrefix;
    String FFontName;
    TFontStyles FFontStyle;
    double FPixelSize { 0 };
};

// TextOut of Text[From, To) laid out from X as the whole text would be
// (Prefix from TTextAdvanceCache), drawing only the characters near the
// canvas's clip rectangle.
void TextOutVisible(TCanvas& dc, const TFont& font, Integer x, Integer y, const String& text,
    const std::vector<Integer>& prefix, Integer from, Integer to);

#pragma once

#include "platform/graphics/FontStyles.h"
#include "platform/stdctrls/MemoLines.h"

#include <vector>

class TFont;

// A memo's rows kept between calls: a change of the text splits and wraps
// again only the lines it touches, and moves the rows after them, so typing
// into a long text costs what its line costs.
class TMemoRowCache {
public:
    // The text's lines, each wrapped to Width when Wrap (WrapMemoLine).
    const std::vector<TMemoSpan>& Rows(const TFont& font, const String& text, Integer width, bool wrap);

private:
    bool SameLayout(const TFont& font, Integer width, bool wrap) const;
    std::vector<TMemoSpan> RowsOfLine(const TFont& font, const String& text, TMemoSpan line) const;
    void Rebuild(const TFont& font, const String& text);
    void Update(const TFont& font, const String& text);

    bool FValid { false };
    String FText;
    Integer FWidth { 0 };
    bool FWrap { false };
    String FFontName;
    TFontStyles FFontStyle;
    double FPixelSize { 0 };
    std::vector<TMemoSpan> FLines;
    // The rows of each line, in text positions.
    std::vector<std::vector<TMemoSpan>> FLineRows;
    std::vector<TMemoSpan> FRows;
};

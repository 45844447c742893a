#pragma once

#include "platform/graphics/FontStyles.h"
#include "platform/stdctrls/MemoLines.h"

#include <map>
#include <vector>

class TFont;

// A memo's rows kept between calls: a change of the text splits and wraps
// again only the lines it touches, and moves the rows after them, so typing
// into a long text costs what its line costs.
class TMemoRowCache {
public:
    // The text's lines, each wrapped to Width when Wrap (WrapMemoLine).
    // Version names the text, so that asking again for the same one costs nothing.
    const std::vector<TMemoSpan>& Rows(const TFont& font, const String& text, Cardinal version, Integer width, bool wrap);
    // The text's lines as of the last Rows (SplitMemoLines).
    const std::vector<TMemoSpan>& Lines() const { return FLines; }
    // The advance of the widest row as of the last Rows, kept while not
    // wrapping (0 while wrapping).
    Integer WidestRow() const { return FWidthCounts.empty() ? 0 : FWidthCounts.rbegin()->first; }

private:
    bool SameLayout(const TFont& font, Integer width, bool wrap) const;
    std::vector<TMemoSpan> RowsOfLine(const TFont& font, const String& text, TMemoSpan line) const;
    void Rebuild(const TFont& font, const String& text);
    void Update(const TFont& font, const String& text);
    // Counts (or with Add false, uncounts) the widths of Lines[From, To).
    void CountWidths(Integer from, Integer to, bool add);

    bool FValid { false };
    String FText;
    Cardinal FVersion { 0 };
    Integer FWidth { 0 };
    bool FWrap { false };
    String FFontName;
    TFontStyles FFontStyle;
    double FPixelSize { 0 };
    std::vector<TMemoSpan> FLines;
    // The rows of each line, in text positions.
    std::vector<std::vector<TMemoSpan>> FLineRows;
    std::vector<TMemoSpan> FRows;
    // While not wrapping: each line's advance, and how many lines have each.
    std::vector<Integer> FLineWidths;
    std::map<Integer, Integer> FWidthCounts;
};

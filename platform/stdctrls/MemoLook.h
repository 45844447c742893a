#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/FontStyles.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <vector>

// One shown row of a memo as painting sees it: two rows alike paint the same
// pixels in their band.
struct TMemoRowLook {
    // False past the text's last row.
    bool Shown { false };
    String Text;
    // Client X where the text begins.
    Integer Left { 0 };
    // The highlighted part and the caret, from the row's start; -1: none.
    Integer SelFrom { -1 };
    Integer SelTo { -1 };
    Integer Caret { -1 };
    friend bool operator==(const TMemoRowLook&, const TMemoRowLook&) = default;
};

// What a memo's client area shows: what every row shares, and each row from
// the first one shown.
struct TMemoLook {
    struct TShared {
        Integer TopRow { 0 };
        Integer ScrollX { 0 };
        TRect Client;
        Integer RowHeight { 0 };
        String FontName;
        TFontStyles FontStyle;
        double PixelSize { 0 };
        Integer Orientation { 0 };
        TColor FontColor { 0 };
        TColor Color { 0 };
        bool Enabled { false };
        bool Focused { false };
        friend bool operator==(const TShared&, const TShared&) = default;
    } Shared;
    std::vector<TMemoRowLook> Rows;
};

// The shown rows [First, End) that look different; All when what the rows
// share changed, so that the whole area must be painted.
struct TMemoRowChange {
    bool All { false };
    Integer First { 0 };
    Integer End { 0 };
    bool IsEmpty() const { return !All && First >= End; }
};

TMemoRowChange ChangedMemoRows(const TMemoLook& before, const TMemoLook& after);

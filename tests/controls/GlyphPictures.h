#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Colors.h"

// The colours of the pictures of resources/test/DM_Glyphs.txt (make-glyphs.py).
constexpr TColor kCrossRed = 0x0000D0;
constexpr TColor kCheckGreen = 0x00A000;
constexpr TColor kBarBlue = 0xD04000;
constexpr TColor kRingGrey = 0x606060;
constexpr TColor kFrameGrey = 0xA0A0A0;

// Whether some pixel of Bitmap has Color.
inline bool Holds(const TBitmap& bitmap, TColor color)
{
    for (Integer y = 0; y < bitmap.GetHeight(); ++y)
        for (Integer x = 0; x < bitmap.GetWidth(); ++x)
            if (bitmap.Canvas().GetPixel(x, y) == color) return true;
    return false;
}

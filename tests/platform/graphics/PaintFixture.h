#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <string>

// A white bitmap whose canvas has a black one-pixel pen and a red brush, so that
// pen, brush and untouched pixels can be told apart.
class PaintFixture : public ::testing::Test {
protected:
    static constexpr TColor Background = clWhite;
    static constexpr TColor PenColor = clBlack;
    static constexpr TColor BrushColor = clRed;

    PaintFixture()
    {
        Canvas().Pen().SetColor(PenColor);
        Canvas().Brush().SetColor(BrushColor);
    }

    TCanvas& Canvas() { return FBitmap.Canvas(); }
    TColor Pixel(Integer x, Integer y) const { return FBitmap.Surface().Pixel(x, y); }

    // The rows of the bitmap as characters: '#' pen, 'o' brush, '.' background, '?' other.
    std::string Picture(const TRect& area) const
    {
        std::string picture;
        for (Integer y = area.Top; y < area.Bottom; ++y) {
            for (Integer x = area.Left; x < area.Right; ++x) {
                const TColor c = Pixel(x, y);
                picture += c == PenColor ? '#' : c == BrushColor ? 'o' : c == Background ? '.' : '?';
            }
            picture += '\n';
        }
        return picture;
    }

    TBitmap FBitmap { 24, 24 };
};

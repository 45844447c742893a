/*
 * Gives the drawing tests a 220 by 80 bitmap with visual styles switched off, and a recorder over
 * the bitmap's canvas. Helpers filter the recorded calls by operation and search the bitmap's
 * pixels. Members are built in declaration order, so the bitmap exists before the recorder
 * attaches to its canvas, and they are destroyed in reverse, so the recorder goes before the
 * bitmap. MakeGlyph builds a small picture for tests that draw glyphs.
 */
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/Themes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// A white picture whose canvas records its calls; visual styles off unless a
// test switches them on.
class DrawingCanvasFixture : public ::testing::Test {
protected:
    DrawingCanvasFixture() : FThemes(false) {}

    TCanvas& Canvas() { return FBitmap.Canvas(); }
    TColor Pixel(Integer x, Integer y) const { return FBitmap.Surface().Pixel(x, y); }
    const TCanvasRecorder& Recorder() const { return *FRecorder; }
    std::vector<TCanvasRecord> Of(TCanvasOperation operation) const { return FRecorder->Of(operation); }

    std::vector<std::vector<TPoint>> Polygons() const
    {
        std::vector<std::vector<TPoint>> shapes;
        for (const TCanvasRecord& record : Of(TCanvasOperation::Polygon)) shapes.push_back(record.Points);
        return shapes;
    }

    std::vector<TRect> RectsOf(TCanvasOperation operation) const
    {
        std::vector<TRect> rects;
        for (const TCanvasRecord& record : Of(operation)) rects.push_back(record.Rect);
        return rects;
    }

    TRect All() const { return Rect(0, 0, FBitmap.GetWidth(), FBitmap.GetHeight()); }

    // The smallest rectangle holding every pixel of Color in Area; empty without one.
    TRect BoundsOfColor(TColor color, const TRect& area) const
    {
        // Starting inverted lets the first match set all four sides. With no match the rectangle
        // stays empty and becomes an all-zero one. A single match at (3, 4) gives (3, 4, 4, 5).
        TRect found { area.Right, area.Bottom, area.Left, area.Top };
        for (Integer y = area.Top; y < area.Bottom; ++y)
            for (Integer x = area.Left; x < area.Right; ++x)
                if (Pixel(x, y) == color) {
                    found.Left = std::min(found.Left, x);
                    found.Top = std::min(found.Top, y);
                    found.Right = std::max(found.Right, x + 1);
                    found.Bottom = std::max(found.Bottom, y + 1);
                }
        return found.IsEmpty() ? TRect {} : found;
    }

    TBitmap FBitmap { 220, 80 };
    // Built with false, so styles start off; a test can make its own scope to switch them on.
    TThemedScope FThemes;
    std::unique_ptr<TCanvasRecorder> FRecorder { std::make_unique<TCanvasRecorder>(FBitmap.Canvas()) };
};

// These printers let gtest show points and rectangles when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.X << ", " << p.Y << ")"; }
inline std::ostream& operator<<(std::ostream& out, const TRect& r)
{
    return out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// A picture filled with Background, with each listed pixel set to its colour.
inline std::unique_ptr<TBitmap> MakeGlyph(Integer width, Integer height, TColor background,
                                          const std::vector<std::pair<TPoint, TColor>>& pixels)
{
    auto glyph = std::make_unique<TBitmap>(width, height);
    // The background fills the whole glyph before the listed pixels are set, so a point listed
    // twice keeps its last colour.
    glyph->Canvas().Brush().SetColor(background);
    glyph->Canvas().FillRect(Rect(0, 0, width, height));
    for (const auto& [point, color] : pixels) glyph->Canvas().SetPixel(point.X, point.Y, color);
    return glyph;
}

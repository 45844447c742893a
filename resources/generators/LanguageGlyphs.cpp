/*
 * Draws the language pictures into one horizontal strip: picture 0 is a globe, and each later
 * picture is one flag from kFlags. Every flag function paints a 16 x 12 flag in its own
 * coordinates on a separate bitmap. DrawFlag copies that bitmap two rows down into a picture and
 * frames it. The helpers set the pen and brush themselves, so the flag functions can call them in
 * any order, with later shapes painting over earlier ones.
 */
#include "resources/generators/LanguageGlyphs.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

// Flags are 16 x 12, two rows below the top of their picture, with a grey frame.
constexpr Integer kFlagWidth = 16;
constexpr Integer kFlagHeight = 12;
constexpr Integer kFlagTop = 2;
constexpr TColor kFrame = 0x808080;

// Packs red into the low byte: Rgb(1, 33, 105) is 0x692101.
constexpr TColor Rgb(Integer r, Integer g, Integer b) { return r | (g << 8) | (b << 16); }

constexpr TColor kWhite = Rgb(255, 255, 255);

void Fill(TCanvas& c, TColor color, const TRect& rect)
{
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(color);
    c.FillRect(rect);
}

void Dot(TCanvas& c, TColor color, std::initializer_list<TPoint> points)
{
    for (const TPoint& p : points) c.SetPixel(p.X, p.Y, color);
}

void Line(TCanvas& c, TColor color, Integer x1, Integer y1, Integer x2, Integer y2)
{
    c.Pen().SetColor(color);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Horizontal bands from the top, each Rows high.
void Bands(TCanvas& c, std::initializer_list<std::pair<TColor, Integer>> bands)
{
    Integer top = 0;
    for (const auto& [color, rows] : bands) {
        // Bands stack from row 0; the heights given add up to 12, kFlagHeight, in every flag here.
        Fill(c, color, Rect(0, top, kFlagWidth, top + rows));
        top += rows;
    }
}

void Polygon(TCanvas& c, TColor color, const std::vector<TPoint>& points)
{
    // Pen and brush share the colour, so the outline does not show as a separate edge.
    c.Pen().SetColor(color);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(color);
    c.Polygon(points);
}

// A five-pointed star around (X, Y), its points Radius away.
std::vector<TPoint> Star(double x, double y, double radius)
{
    std::vector<TPoint> points;
    for (Integer i = 0; i < 10; ++i) {
        // Even steps are outer points and odd ones inner points at 0.4 of the radius, alternating
        // every 36 degrees from straight up.
        const double r = i % 2 == 0 ? radius : radius * 0.4;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        // Example: Star(3.5, 3.5, 3.0) starts at (3.5, 0.5), which rounds half away from zero to
        // (4, 1).
        points.push_back({ static_cast<Integer>(std::lround(x + r * std::cos(angle))),
                           static_cast<Integer>(std::lround(y + r * std::sin(angle))) });
    }
    return points;
}

using TFlag = std::function<void(TCanvas&)>;

void Britain(TCanvas& c)
{
    const TColor blue = Rgb(1, 33, 105), red = Rgb(200, 16, 46);
    Fill(c, blue, Rect(0, 0, kFlagWidth, kFlagHeight));
    // Three passes with d from -1 to 1 make each white diagonal three rows thick; the red
    // diagonals below are one row.
    for (Integer d = -1; d <= 1; ++d) {
        Line(c, kWhite, 0, d, kFlagWidth, kFlagHeight + d);
        Line(c, kWhite, 0, kFlagHeight - 1 + d, kFlagWidth, -1 + d);
    }
    Line(c, red, 0, 0, kFlagWidth, kFlagHeight);
    Line(c, red, 0, kFlagHeight - 1, kFlagWidth, -1);
    // The white and then red cross is painted last, so it covers the diagonals where they meet it.
    Fill(c, kWhite, Rect(6, 0, 10, kFlagHeight));
    Fill(c, kWhite, Rect(0, 4, kFlagWidth, 8));
    Fill(c, red, Rect(7, 0, 9, kFlagHeight));
    Fill(c, red, Rect(0, 5, kFlagWidth, 7));
}

void Germany(TCanvas& c) { Bands(c, { { Rgb(0, 0, 0), 4 }, { Rgb(221, 0, 0), 4 }, { Rgb(255, 206, 0), 4 } }); }

void Poland(TCanvas& c) { Bands(c, { { kWhite, 6 }, { Rgb(220, 20, 60), 6 } }); }

void Russia(TCanvas& c) { Bands(c, { { kWhite, 4 }, { Rgb(0, 57, 166), 4 }, { Rgb(213, 43, 30), 4 } }); }

void Czechia(TCanvas& c)
{
    Bands(c, { { kWhite, 6 }, { Rgb(215, 20, 26), 6 } });
    // Drawn after the bands so the wedge covers their hoist end.
    Polygon(c, Rgb(17, 69, 126), { { 0, 0 }, { 7, 5 }, { 7, 6 }, { 0, 11 } });
}

void Lithuania(TCanvas& c)
{
    Bands(c, { { Rgb(253, 185, 19), 4 }, { Rgb(0, 106, 68), 4 }, { Rgb(193, 39, 45), 4 } });
}

// Red over green, the red-on-white ornament along the hoist.
void Belarus(TCanvas& c)
{
    const TColor red = Rgb(200, 49, 62);
    Bands(c, { { red, 8 }, { Rgb(74, 166, 87), 4 } });
    // A white strip three columns wide; the small red diamonds on it start at rows 1, 5 and 9.
    Fill(c, kWhite, Rect(0, 0, 3, kFlagHeight));
    for (Integer y = 1; y < kFlagHeight; y += 4) Dot(c, red, { { 1, y }, { 0, y + 1 }, { 2, y + 1 }, { 1, y + 2 } });
}

// Sky blue with the golden sun and the steppe eagle under it, the ornament at the hoist.
void Kazakhstan(TCanvas& c)
{
    const TColor gold = Rgb(254, 197, 12);
    Fill(c, Rgb(0, 175, 202), Rect(0, 0, kFlagWidth, kFlagHeight));
    Polygon(c, gold, { { 8, 2 }, { 10, 2 }, { 11, 3 }, { 11, 5 }, { 10, 6 }, { 8, 6 }, { 7, 5 }, { 7, 3 } });
    Dot(c, gold, { { 9, 0 }, { 6, 1 }, { 12, 1 }, { 5, 4 }, { 13, 4 } });
    Line(c, gold, 6, 8, 13, 8);
    Dot(c, gold, { { 5, 7 }, { 13, 7 }, { 9, 9 } });
    // Column 1 gets gold on rows 1 to 10, and column 2 on the even rows 2 to 10.
    for (Integer y = 1; y < kFlagHeight - 1; ++y) Dot(c, gold, { { 1, y } });
    for (Integer y = 2; y < kFlagHeight - 1; y += 2) Dot(c, gold, { { 2, y } });
}

// White, blue and red, the red shield with the white double cross on blue hills.
void Slovakia(TCanvas& c)
{
    const TColor blue = Rgb(11, 78, 162), red = Rgb(238, 28, 37);
    Bands(c, { { kWhite, 4 }, { blue, 4 }, { red, 4 } });
    // A white block and then a narrower red one inside it give the shield its white rim; the dots
    // below round its foot.
    Fill(c, kWhite, Rect(2, 2, 9, 9));
    Fill(c, red, Rect(3, 2, 8, 8));
    Dot(c, kWhite, { { 2, 9 }, { 8, 9 }, { 3, 10 }, { 7, 10 }, { 4, 11 }, { 6, 11 } });
    Dot(c, red, { { 3, 8 }, { 4, 9 }, { 5, 9 }, { 6, 9 }, { 7, 8 }, { 5, 10 } });
    Line(c, kWhite, 5, 3, 5, 8);
    Line(c, kWhite, 4, 4, 7, 4);
    Line(c, kWhite, 3, 6, 8, 6);
    Dot(c, blue, { { 4, 8 }, { 5, 8 }, { 6, 8 }, { 5, 9 } });
}

// Red with a large yellow star and four small ones around it.
void China(TCanvas& c)
{
    const TColor yellow = Rgb(255, 222, 0);
    Fill(c, Rgb(238, 28, 37), Rect(0, 0, kFlagWidth, kFlagHeight));
    // The large star is a polygon; the four small ones are single yellow pixels.
    Polygon(c, yellow, Star(3.5, 3.5, 3.0));
    Dot(c, yellow, { { 7, 1 }, { 8, 3 }, { 8, 5 }, { 7, 7 } });
}

// Red, a double yellow band, and the arms towards the hoist.
void Spain(TCanvas& c)
{
    const TColor red = Rgb(170, 21, 27);
    Bands(c, { { red, 3 }, { Rgb(241, 191, 0), 6 }, { red, 3 } });
    Fill(c, red, Rect(3, 4, 6, 8));
    Dot(c, Rgb(241, 191, 0), { { 4, 5 }, { 4, 6 } });
}

void Ukraine(TCanvas& c) { Bands(c, { { Rgb(0, 87, 183), 6 }, { Rgb(255, 215, 0), 6 } }); }

// Every flag, in the order of the list's images; the first picture is the globe.
const std::array<TFlag, kLanguageGlyphCount - 1> kFlags { {
    Britain, Germany, Poland, Russia, Czechia, Lithuania, Belarus, Kazakhstan, Slovakia, China, Spain, Ukraine,
} };

// All languages: a blue globe with its equator and three meridians.
void DrawGlobe(TCanvas& c)
{
    const TColor light = Rgb(190, 220, 255);
    c.Pen().SetColor(Rgb(0, 51, 128));
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Rgb(40, 110, 210));
    c.Ellipse(1, 1, 15, 15);
    // The brush is cleared so the inner ellipse draws only its outline, the two side meridians.
    c.Brush().SetStyle(bsClear);
    c.Pen().SetColor(light);
    c.Ellipse(5, 2, 11, 14);
    Line(c, light, 2, 7, 14, 7);
    Line(c, light, 7, 2, 7, 14);
}

void DrawFlag(TCanvas& c, const TFlag& flag)
{
    // The flag paints its own bitmap, so its coordinates start at 0, 0 whatever its offset in the
    // picture.
    TBitmap field(kFlagWidth, kFlagHeight);
    flag(field.Canvas());
    c.Draw(0, kFlagTop, field);
    c.Pen().SetColor(kFrame);
    c.Brush().SetStyle(bsClear);
    // With a clear brush, only the frame is drawn, around the area the flag was copied to.
    c.Rectangle(0, kFlagTop, kFlagWidth, kFlagTop + kFlagHeight);
}

} // namespace

std::unique_ptr<TBitmap> DrawLanguageGlyphStrip()
{
    constexpr Integer size = kLanguageGlyphSize;
    auto strip = std::make_unique<TBitmap>(size * kLanguageGlyphCount, size);
    strip->SetPixelFormat(pf24bit);
    for (Integer index = 0; index < kLanguageGlyphCount; ++index) {
        TBitmap picture(size, size);
        // The background fills the whole picture first, so the rows above and below a flag keep
        // it.
        Fill(picture.Canvas(), kLanguageGlyphBackground, Rect(0, 0, size, size));
        // Example: index 3 lands at x = 3 * size and draws kFlags[2], Poland.
        if (index == 0)
            DrawGlobe(picture.Canvas());
        else
            DrawFlag(picture.Canvas(), kFlags[static_cast<std::size_t>(index - 1)]);
        strip->Canvas().Draw(index * size, 0, picture);
    }
    return strip;
}

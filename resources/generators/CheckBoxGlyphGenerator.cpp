// Draws the check-box glyph strip "CHECKBOX": fourteen styles of four 18 x 18
// cells (unchecked, checked, unchecked disabled, checked disabled) on a magenta
// background, which the check boxes leave out. Usage: generator <output.bmp>
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/TickMark.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <array>
#include <functional>
#include <iostream>
#include <memory>

namespace {

constexpr Integer kCell = 18;
constexpr Integer kStyles = 14;
constexpr TColor kBackground = 0xFF00FF;

// The colours of an enabled cell or of a disabled one.
struct TLook {
    TColor Frame;
    TColor Face;
    TColor Mark;
    TColor Shadow;
    TColor DarkShadow;
    TColor Light;
    TColor Yes;
    TColor No;
    TColor Accent;
    TColor Gold;
};

constexpr TLook kEnabled { 0x333333, 0xFFFFFF, 0x1E1E1E, 0x808080, 0x404040, 0xD4D0C8,
                           0x00A000, 0x2020D0, 0xD77800, 0x00C8FF };
constexpr TLook kDisabled { 0xA8A8A8, 0xF0F0F0, 0xA0A0A0, 0xA8A8A8, 0xB8B8B8, 0xE4E4E4,
                            0xA8A8A8, 0xA8A8A8, 0xA8A8A8, 0xC8C8C8 };

using TStyle = std::function<void(TCanvas&, bool checked, const TLook&)>;

void Solid(TCanvas& c, TColor pen, TColor brush)
{
    c.Pen().SetColor(pen);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(brush);
}

// A polyline Thickness rows deep, each row one pixel below the last.
void Thick(TCanvas& c, TColor color, std::initializer_list<TPoint> points, Integer thickness)
{
    c.Pen().SetColor(color);
    for (Integer row = 0; row < thickness; ++row) {
        auto it = points.begin();
        c.MoveTo(it->X, it->Y + row);
        for (++it; it != points.end(); ++it) c.LineTo(it->X, it->Y + row);
    }
}

void Tick(TCanvas& c, TColor color)
{
    c.Pen().SetColor(color);
    DrawTickMark(c, { 5, 8 }, 6, 3);
}

void Cross(TCanvas& c, TColor color, Integer from, Integer to)
{
    Thick(c, color, { { from, from }, { to, to } }, 2);
    Thick(c, color, { { from, to - 1 }, { to, from - 1 } }, 2);
}

// A one-pixel square frame on the face, 14 x 14 in the middle of the cell.
void FlatBox(TCanvas& c, const TLook& look)
{
    Solid(c, look.Frame, look.Face);
    c.Rectangle(2, 2, 16, 16);
}

const std::array<TStyle, kStyles> kStyleList { {
    // 1. Sunken: the classic two-pixel sunken frame (shadow and dark shadow
    // above and left, light and highlight below and right), a tick inside.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.Face, look.Face);
        c.Rectangle(2, 2, 16, 16);
        Thick(c, look.Shadow, { { 2, 15 }, { 2, 2 }, { 16, 2 } }, 1);
        Thick(c, look.DarkShadow, { { 3, 14 }, { 3, 3 }, { 15, 3 } }, 1);
        Thick(c, 0xFFFFFF, { { 2, 15 }, { 15, 15 }, { 15, 1 } }, 1);
        Thick(c, look.Light, { { 3, 14 }, { 14, 14 }, { 14, 2 } }, 1);
        if (checked) Tick(c, look.Mark);
    },
    // 2. Flat: a one-pixel frame, a tick inside.
    [](TCanvas& c, bool checked, const TLook& look) {
        FlatBox(c, look);
        if (checked) Tick(c, look.Mark);
    },
    // 3. Rounded: the default; a grey frame with rounded corners, a dark tick.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.Shadow, look.Face);
        c.RoundRect(2, 2, 16, 16, 4, 4);
        if (checked) Tick(c, look.Mark);
    },
    // 4. Cross: a flat box with a diagonal cross, two pixels thick.
    [](TCanvas& c, bool checked, const TLook& look) {
        FlatBox(c, look);
        if (checked) Cross(c, look.Mark, 5, 13);
    },
    // 5. Filled: a flat box whose middle is filled in the accent colour.
    [](TCanvas& c, bool checked, const TLook& look) {
        FlatBox(c, look);
        if (!checked) return;
        c.Brush().SetColor(look.Accent);
        c.FillRect(Rect(5, 5, 13, 13));
    },
    // 6. Radio: a circle with a dot in the middle.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.Frame, look.Face);
        c.Ellipse(2, 2, 16, 16);
        if (!checked) return;
        Solid(c, look.Mark, look.Mark);
        c.Ellipse(6, 6, 12, 12);
    },
    // 7. Round tick: a circle filled green with a white tick; empty when unchecked.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, checked ? look.Yes : look.Shadow, checked ? look.Yes : look.Face);
        c.Ellipse(1, 1, 17, 17);
        if (checked) Tick(c, 0xFFFFFF);
    },
    // 8. Bare tick: no box; a green tick, or a short grey dash when unchecked.
    [](TCanvas& c, bool checked, const TLook& look) {
        if (checked) return Tick(c, look.Yes);
        Thick(c, look.Shadow, { { 5, 8 }, { 13, 8 } }, 2);
    },
    // 9. Yes/no: no box; a green tick when checked, a red cross when not.
    [](TCanvas& c, bool checked, const TLook& look) {
        if (checked) return Tick(c, look.Yes);
        Cross(c, look.No, 4, 14);
    },
    // 10. Switch: a rounded track with its knob at the left (grey, off) or at
    // the right (green, on).
    [](TCanvas& c, bool checked, const TLook& look) {
        const TColor track = checked ? look.Yes : look.Light;
        Solid(c, checked ? look.Yes : look.Shadow, track);
        c.RoundRect(1, 4, 17, 14, 10, 10);
        Solid(c, look.Shadow, 0xFFFFFF);
        if (checked)
            c.Ellipse(9, 5, 16, 13);
        else
            c.Ellipse(2, 5, 9, 13);
    },
    // 11. Star: an outlined star, filled gold when checked.
    [](TCanvas& c, bool checked, const TLook& look) {
        constexpr std::array<TPoint, 10> star { { { 9, 1 }, { 11, 6 }, { 17, 7 }, { 12, 10 }, { 14, 16 },
                                                  { 9, 12 }, { 4, 16 }, { 6, 10 }, { 1, 7 }, { 7, 6 } } };
        Solid(c, checked ? look.DarkShadow : look.Shadow, checked ? look.Gold : look.Face);
        c.Polygon(star);
    },
    // 12. Lamp: a round lamp, dark when off and bright green with a glint when on.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.DarkShadow, checked ? look.Yes : look.Shadow);
        c.Ellipse(2, 2, 16, 16);
        if (!checked) return;
        Solid(c, 0xFFFFFF, 0xFFFFFF);
        c.Ellipse(5, 5, 8, 8);
    },
    // 13. Square bullet: a hollow square two pixels thick, filled when checked.
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.Accent, look.Accent);
        c.FrameRect(Rect(4, 4, 14, 14));
        c.FrameRect(Rect(5, 5, 13, 13));
        if (checked) c.FillRect(Rect(6, 6, 12, 12));
    },
    // 14. Plus and minus: a small flat box with a plus, or a minus when checked
    // (the branch is open).
    [](TCanvas& c, bool checked, const TLook& look) {
        Solid(c, look.Shadow, look.Face);
        c.Rectangle(4, 4, 15, 15);
        Thick(c, look.Mark, { { 6, 9 }, { 13, 9 } }, 1);
        if (!checked) Thick(c, look.Mark, { { 9, 6 }, { 9, 13 } }, 1);
    },
} };

std::unique_ptr<TBitmap> DrawStrip()
{
    auto strip = std::make_unique<TBitmap>(kCell * 4 * kStyles, kCell);
    strip->SetPixelFormat(pf24bit);
    for (Integer style = 0; style < kStyles; ++style)
        for (Integer cell = 0; cell < 4; ++cell) {
            TBitmap picture(kCell, kCell);
            picture.Canvas().Brush().SetColor(kBackground);
            picture.Canvas().FillRect(Rect(0, 0, kCell, kCell));
            kStyleList[static_cast<std::size_t>(style)](picture.Canvas(), cell % 2 == 1, cell < 2 ? kEnabled : kDisabled);
            strip->Canvas().Draw((style * 4 + cell) * kCell, 0, picture);
        }
    return strip;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output.bmp>\n";
        return 2;
    }
    try {
        DrawStrip()->SaveToFile(Utf8ToString(argv[1]));
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

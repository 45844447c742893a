#include "platform/graphics/Canvas.h"
#include "platform/ui/ThemeParts.h"
#include "platform/ui/Themes.h"

#include <array>

namespace {

// By state 1..4: normal, hot, pressed, disabled; the mark is the arrow.
constexpr std::array<TPartLook, 4> SpinLooks { {
    { 0xEFEFEF, 0xA0A0A0, 0x404040 },
    { 0xFBE8DA, 0xD77800, 0x404040 },
    { 0xF7D9C3, 0x995400, 0x202020 },
    { 0xF4F4F4, 0xD5D5D5, 0xBFBFBF },
} };

// The part's own arrow, 7 by 4 pixels (4 by 7 across), in the middle of Rect.
std::array<TPoint, 3> SpinArrow(Integer part, const TRect& rect)
{
    const bool vertical = part == SPNP_UP || part == SPNP_DOWN;
    const Integer x = rect.Left + (rect.Width() - (vertical ? 5 : 3)) / 2;
    const Integer y = rect.Top + (rect.Height() - (vertical ? 3 : 5)) / 2;
    switch (part) {
    case SPNP_UP: return { { { x, y + 3 }, { x + 6, y + 3 }, { x + 3, y } } };
    case SPNP_DOWN: return { { { x, y }, { x + 6, y }, { x + 3, y + 3 } } };
    case SPNP_UPHORZ: return { { { x, y }, { x, y + 6 }, { x + 3, y + 3 } } };
    default: return { { { x + 3, y }, { x + 3, y + 6 }, { x, y + 3 } } };
    }
}

} // namespace

bool DrawSpinPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect)
{
    if (part < SPNP_UP || part > SPNP_DOWNHORZ) return false;
    if (state < THEME_STATE_NORMAL || state > THEME_STATE_DISABLED) return false;
    const TPartLook& look = SpinLooks[static_cast<size_t>(state - 1)];
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(look.Face);
    canvas.Pen().SetColor(look.Border);
    canvas.Rectangle(rect);
    canvas.Brush().SetColor(look.Mark);
    canvas.Pen().SetColor(look.Mark);
    const auto arrow = SpinArrow(part, rect);
    canvas.Polygon(arrow);
    return true;
}

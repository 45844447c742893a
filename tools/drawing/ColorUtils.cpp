#include "tools/drawing/ColorUtils.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Math.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

[[noreturn]] void RangeError()
{
    throw ERangeError(u"Range check error");
}

using TChannels = std::array<Integer, 3>;

TChannels ChannelsOf(TColor rgb)
{
    return { GetRValue(rgb), GetGValue(rgb), GetBValue(rgb) };
}

Byte ClampChannel(Int64 value)
{
    return static_cast<Byte>(std::clamp<Int64>(value, 0, 255));
}

TColor ShiftRGB(TColor rgb, const TChannels& deltas)
{
    const TChannels channels = ChannelsOf(rgb);
    return RGB(ClampChannel(Int64 { channels[0] } + deltas[0]), ClampChannel(Int64 { channels[1] } + deltas[1]),
               ClampChannel(Int64 { channels[2] } + deltas[2]));
}

Byte ScaleChannel(Integer channel, Double percent)
{
    // Clamping before rounding gives the same result and keeps huge factors in range;
    // a NaN factor still raises the platform's invalid-operation error in Round.
    const Extended scaled = static_cast<Extended>(channel) * percent / 100;
    return ClampChannel(Round(std::clamp<Extended>(scaled, -1, 256)));
}

bool HoldsStrictly(const TMonitor& monitor, TPoint p)
{
    return monitor.Left() < p.X && p.X < monitor.Left() + monitor.Width() && monitor.Top() < p.Y &&
           p.Y < monitor.Top() + monitor.Height();
}

} // namespace

TColor ShiftSysColor(Integer index, Integer deltaRed, Integer deltaGreen, Integer deltaBlue)
{
    if (index < 0) RangeError();
    return ShiftRGB(GetSysColor(index), { deltaRed, deltaGreen, deltaBlue });
}

TColor ShiftColor(TColor color, Integer deltaRed, Integer deltaGreen, Integer deltaBlue)
{
    return ShiftRGB(ColorToRGB(color), { deltaRed, deltaGreen, deltaBlue });
}

TColor ScaleColor(TColor color, Double percentRed, Double percentGreen, Double percentBlue)
{
    const TChannels channels = ChannelsOf(ColorToRGB(color));
    return RGB(ScaleChannel(channels[0], percentRed), ScaleChannel(channels[1], percentGreen),
               ScaleChannel(channels[2], percentBlue));
}

TColor NearestScreenColor(TColor color)
{
    return GetNearestColor(ColorToRGB(color));
}

void DrawVerticalGradient(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor)
{
    if (startColor < 0 || endColor < 0) RangeError();
    const Integer height = rect.Bottom - rect.Top;
    if (height <= 0) return;
    const TChannels start = ChannelsOf(startColor);
    const TChannels end = ChannelsOf(endColor);
    const TColor savedPenColor = canvas.Pen().GetColor();
    // Not a guard object: restoring fires the pen's OnChange, which may raise itself.
    try {
        for (Integer i = 0; i < height; ++i) {
            TChannels line;
            // Integer division truncates towards zero, as Trunc does.
            for (std::size_t c = 0; c < 3; ++c)
                line[c] = start[c] + static_cast<Integer>(Int64 { i } * (end[c] - start[c]) / height);
            canvas.Pen().SetColor(RGB(ClampChannel(line[0]), ClampChannel(line[1]), ClampChannel(line[2])));
            canvas.MoveTo(rect.Left, rect.Top + i);
            canvas.LineTo(rect.Right, rect.Top + i);
        }
    } catch (...) {
        canvas.Pen().SetColor(savedPenColor);
        throw;
    }
    canvas.Pen().SetColor(savedPenColor);
}

void GetControlScreenRect(const TControl* control, TRect& rect)
{
    rect = control ? ControlScreenBounds(*control) : TRect {};
}

TMonitor GetControlMonitor(const TControl* control)
{
    TRect rect;
    GetControlScreenRect(control, rect);
    // Before the application object exists, a screen of our own reads the same display.
    std::optional<TScreen> ownScreen;
    const TScreen* screen = Screen;
    if (!screen) screen = &ownScreen.emplace(nullptr);
    for (Integer i = 0; i < screen->MonitorCount(); ++i) {
        const TMonitor monitor = screen->Monitors(i);
        if (HoldsStrictly(monitor, rect.TopLeft())) return monitor;
    }
    return screen->Monitors(0);
}

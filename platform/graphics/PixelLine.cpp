#include "platform/graphics/PixelLine.h"

#include <array>
#include <cstdlib>
#include <span>

namespace {

// On and off run lengths of the dashed styles, in pixels.
constexpr std::array<int, 2> DashRuns { 18, 6 };
constexpr std::array<int, 2> DotRuns { 3, 3 };
constexpr std::array<int, 4> DashDotRuns { 9, 6, 3, 6 };
constexpr std::array<int, 6> DashDotDotRuns { 9, 3, 3, 3, 3, 3 };

// By pen style; solid, clear and inside-frame pens have no gaps.
const std::array<std::span<const int>, 7> StyleRuns { {
    {}, DashRuns, DotRuns, DashDotRuns, DashDotDotRuns, {}, {},
} };

// True when the pixel at Step along the line is drawn.
bool IsOn(std::span<const int> runs, int step)
{
    if (runs.empty()) return true;
    int period = 0;
    for (int run : runs) period += run;
    int position = step % period;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (position < runs[i]) return i % 2 == 0;
        position -= runs[i];
    }
    return true;
}

} // namespace

void ForEachLinePixel(TPoint from, TPoint to, TPenStyle style, const std::function<void(Integer, Integer)>& plot)
{
    const std::span<const int> runs = StyleRuns[static_cast<std::size_t>(style)];
    const int dx = std::abs(to.X - from.X);
    const int dy = std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1;
    const int sy = from.Y < to.Y ? 1 : -1;
    int error = dx - dy;
    int x = from.X;
    int y = from.Y;
    for (int step = 0; x != to.X || y != to.Y; ++step) {
        if (IsOn(runs, step)) plot(x, y);
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += sx;
        }
        if (twice < dx) {
            error += dx;
            y += sy;
        }
    }
}

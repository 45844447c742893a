#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScreenImage.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

// The screen as it is now, read in the client coordinates of one control.
struct TShownPixels {
    std::unique_ptr<TSurface> Screen;
    TPoint Origin;

    TColor At(Integer x, Integer y) const { return Screen->Pixel(Origin.X + x, Origin.Y + y); }
    Integer Count(const TRect& rect, TColor color) const
    {
        Integer count = 0;
        for (Integer y = rect.Top; y < rect.Bottom; ++y)
            for (Integer x = rect.Left; x < rect.Right; ++x) count += At(x, y) == ColorToRGB(color);
        return count;
    }
    // The smallest rectangle round the pixels of Color in Rect; empty for none.
    TRect Extent(const TRect& rect, TColor color) const
    {
        return ExtentWhere(rect, [&](TColor pixel) { return pixel == ColorToRGB(color); });
    }
    // The same round the pixels of no colour of Background (text drawn with
    // smoothed edges is more than its font colour).
    TRect ExtentOnTop(const TRect& rect, std::initializer_list<TColor> background) const
    {
        return ExtentWhere(rect, [&](TColor pixel) {
            return std::none_of(background.begin(), background.end(), [pixel](TColor c) { return pixel == ColorToRGB(c); });
        });
    }

    template <typename TTest>
    TRect ExtentWhere(const TRect& rect, const TTest& test) const
    {
        TRect found { rect.Right, rect.Bottom, rect.Left, rect.Top };
        for (Integer y = rect.Top; y < rect.Bottom; ++y)
            for (Integer x = rect.Left; x < rect.Right; ++x)
                if (test(At(x, y))) {
                    found.Left = std::min(found.Left, x);
                    found.Top = std::min(found.Top, y);
                    found.Right = std::max(found.Right, x + 1);
                    found.Bottom = std::max(found.Bottom, y + 1);
                }
        return found.Left < found.Right ? found : TRect {};
    }
    // Pixels in Rect that are not Color.
    Integer CountOther(const TRect& rect, TColor color) const { return rect.Width() * rect.Height() - Count(rect, color); }
};

inline TShownPixels ShownPixelsOf(const TControl& control)
{
    return { ComposeScreen(), control.ClientToScreen({ 0, 0 }) };
}

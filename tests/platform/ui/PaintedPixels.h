#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowSurface.h"

// What the window system shows of a control after the pending paints, read in
// the control's own client coordinates (a windowless control's pixels lie on its
// parent's surface); -1 outside the window.
class TPaintedView {
public:
    explicit TPaintedView(TControl& control)
    {
        Application->ProcessMessages();
        UpdateAllWindows();
        auto* window = As<TWinControl>(&control);
        TWinControl* host = window ? window : control.GetParent();
        if (!window) FOrigin = Point(control.GetLeft(), control.GetTop());
        FSurface = ClientSurface(host->GetHandle());
    }

    TColor At(Integer x, Integer y) const { return FSurface ? FSurface->Pixel(FOrigin.X + x, FOrigin.Y + y) : -1; }

    // How many pixels in Area show Color.
    Integer Count(const TRect& area, TColor color) const
    {
        Integer count = 0;
        for (Integer y = area.Top; y < area.Bottom; ++y)
            for (Integer x = area.Left; x < area.Right; ++x)
                if (At(x, y) == ColorToRGB(color)) ++count;
        return count;
    }

    // How many pixels in Area show anything but Color: text drawn over it, say.
    Integer CountUnlike(const TRect& area, TColor color) const
    {
        return area.Width() * area.Height() - Count(area, color);
    }

private:
    const TSurface* FSurface { nullptr };
    TPoint FOrigin;
};

// The extent of a text in a font, as DrawText measures it on one line.
inline TSize TextSize(const TFont& font, const String& text)
{
    TCanvas canvas;
    canvas.Font().Assign(&font);
    return canvas.TextExtent(text);
}

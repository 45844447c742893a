#pragma once

#include "platform/graphics/Surface.h"
#include "platform/stdctrls/WindowScrollBars.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenImage.h"

#include <memory>

// A control's scroll bars as the screen shows them: the vertical one right of
// the client area, the horizontal one below it, in screen coordinates.
inline TRect VerticalBarOnScreen(const TWinControl& control)
{
    const TPoint at = control.ClientToScreen({ control.ClientWidth(), 0 });
    return Rect(at.X, at.Y, at.X + TWindowScrollBars::Size(), at.Y + control.ClientHeight());
}

inline TRect HorizontalBarOnScreen(const TWinControl& control)
{
    const TPoint at = control.ClientToScreen({ 0, control.ClientHeight() });
    return Rect(at.X, at.Y, at.X + control.ClientWidth(), at.Y + TWindowScrollBars::Size());
}

inline TPoint CentreOf(const TRect& rect) { return { (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2 }; }

// The screen after the pending paints, read in screen coordinates.
class TScreenPixels {
public:
    TScreenPixels()
    {
        Application->ProcessMessages();
        FScreen = ComposeScreen();
    }

    TColor At(TPoint point) const { return FScreen->Pixel(point.X, point.Y); }

    Integer Count(const TRect& area, TColor color) const
    {
        Integer count = 0;
        for (Integer y = area.Top; y < area.Bottom; ++y)
            for (Integer x = area.Left; x < area.Right; ++x) count += At({ x, y }) == ColorToRGB(color) ? 1 : 0;
        return count;
    }

    // Where along a vertical bar's middle column the thumb's face begins: the
    // first pixel below the top arrow in the face colour; -1 for none.
    Integer ThumbTop(const TRect& bar) const
    {
        const Integer x = (bar.Left + bar.Right) / 2;
        for (Integer y = bar.Top + TWindowScrollBars::Size(); y < bar.Bottom - TWindowScrollBars::Size(); ++y)
            if (At({ x, y }) == ColorToRGB(clBtnFace)) return y;
        return -1;
    }

    Integer ThumbLeft(const TRect& bar) const
    {
        const Integer y = (bar.Top + bar.Bottom) / 2;
        for (Integer x = bar.Left + TWindowScrollBars::Size(); x < bar.Right - TWindowScrollBars::Size(); ++x)
            if (At({ x, y }) == ColorToRGB(clBtnFace)) return x;
        return -1;
    }

private:
    std::unique_ptr<TSurface> FScreen;
};

// Mouse actions aimed at screen points, each handled before the next.
inline void PressAt(TPoint screen)
{
    InjectMouseDown(mbLeft, screen);
    Application->ProcessMessages();
}

inline void MoveTo(TPoint screen)
{
    InjectMouseMove(screen);
    Application->ProcessMessages();
}

inline void ReleaseAt(TPoint screen)
{
    InjectMouseUp(mbLeft, screen);
    Application->ProcessMessages();
}

inline void ClickOnScreen(TPoint screen)
{
    PressAt(screen);
    ReleaseAt(screen);
}

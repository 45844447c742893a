/*
 * Draws a frame, a border line and a tab frame with a given painter onto a 60 by 60 bitmap. It
 * reads back one pixel on each line, so that tests can compare the colours a painter chose through
 * ExpectLines.
 */
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/pack/pagecontrol/cxPCPainters.h"

#include <gtest/gtest.h>

// The lines a painter draws on a bitmap: frame corners, border line, tab frame sides.
struct TDrawnLines {
    TColor FrameTopLeft;
    TColor FrameBottomRight;
    TColor BorderLine;
    TColor TabLeft;
    TColor TabTop;
    TColor TabRight;
};

inline TDrawnLines DrawnBy(TcxPCCustomPainter& painter, Integer tabIndex)
{
    TBitmap bitmap(60, 60);
    TCanvas& canvas = bitmap.Canvas();
    painter.DrawFrame(canvas, Rect(0, 0, 60, 60), clRed, clBlue);
    painter.DrawBorderLine(canvas, Rect(1, 40, 59, 41));
    painter.DrawTabFrame(canvas, tabIndex, Rect(10, 10, 50, 30), { clRed, clLime, clBlue });
    // The sampled points are as follows. (0,0) and (59,59) are the outer corners of the frame.
    // (30,40) lies on the one-pixel border line in row 40. (10,20), (30,10) and (49,20) lie on the
    // left, top and right edges of the tab rectangle 10,10 to 50,30, and 49 is its last column.
    return { canvas.GetPixel(0, 0), canvas.GetPixel(59, 59), canvas.GetPixel(30, 40), canvas.GetPixel(10, 20),
             canvas.GetPixel(30, 10), canvas.GetPixel(49, 20) };
}

inline void ExpectLines(const TDrawnLines& drawn, const TDrawnLines& expected, const char* name)
{
    // The expected colours go through ColorToRGB, so they compare as the same RGB values that the
    // pixels are read back as.
    EXPECT_EQ(drawn.FrameTopLeft, ColorToRGB(expected.FrameTopLeft)) << name << ": frame, top left";
    EXPECT_EQ(drawn.FrameBottomRight, ColorToRGB(expected.FrameBottomRight)) << name << ": frame, bottom right";
    EXPECT_EQ(drawn.BorderLine, ColorToRGB(expected.BorderLine)) << name << ": border line";
    EXPECT_EQ(drawn.TabLeft, ColorToRGB(expected.TabLeft)) << name << ": tab, left";
    EXPECT_EQ(drawn.TabTop, ColorToRGB(expected.TabTop)) << name << ": tab, top";
    EXPECT_EQ(drawn.TabRight, ColorToRGB(expected.TabRight)) << name << ": tab, right";
}


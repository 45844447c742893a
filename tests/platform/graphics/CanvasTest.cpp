#include "platform/graphics/Canvas.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/SymbolCharMap.h"
#include "tests/platform/graphics/PaintFixture.h"

#include <set>

using CanvasPixels = PaintFixture;

TEST_F(CanvasPixels, FillRectLeavesOutTheRightAndBottomEdges)
{
    Canvas().FillRect(Rect(1, 1, 4, 3));
    EXPECT_EQ(Picture(Rect(0, 0, 5, 4)),
              ".....\n"
              ".ooo.\n"
              ".ooo.\n"
              ".....\n");
}

TEST_F(CanvasPixels, RectangleOutlinesInsideItsBoundsAndFillsWithTheBrush)
{
    Canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(Rect(0, 0, 7, 6)),
              ".......\n"
              ".#####.\n"
              ".#ooo#.\n"
              ".#ooo#.\n"
              ".#####.\n"
              ".......\n");
}

// A wide pen is centred on the one-pixel outline: width W covers the pixels from
// W div 2 before it to W - W div 2 - 1 after it; psInsideFrame keeps it inside.
TEST_F(CanvasPixels, AWidePenIsCentredOnTheOutlineUnlessInsideFrame)
{
    struct Case {
        const char* Name;
        Integer Width;
        TPenStyle Style;
        std::string Picture;
    };
    const Case cases[] = {
        { "width 3", 3, psSolid,
          ".........\n"
          ".#######.\n"
          ".#######.\n"
          ".#######.\n"
          ".###o###.\n"
          ".#######.\n"
          ".#######.\n"
          ".#######.\n"
          ".........\n" },
        { "width 2", 2, psSolid,
          ".........\n"
          ".######..\n"
          ".######..\n"
          ".##oo##..\n"
          ".##oo##..\n"
          ".######..\n"
          ".######..\n"
          ".........\n"
          ".........\n" },
        { "inside frame 2", 2, psInsideFrame,
          ".........\n"
          ".........\n"
          "..#####..\n"
          "..#####..\n"
          "..##o##..\n"
          "..#####..\n"
          "..#####..\n"
          ".........\n"
          ".........\n" },
    };
    for (const Case& c : cases) {
        Canvas().Brush().SetColor(Background);
        Canvas().FillRect(Rect(0, 0, 24, 24));
        Canvas().Brush().SetColor(BrushColor);
        Canvas().Pen().SetWidth(c.Width);
        Canvas().Pen().SetStyle(c.Style);
        Canvas().Rectangle(2, 2, 7, 7);
        EXPECT_EQ(Picture(Rect(0, 0, 9, 9)), c.Picture) << c.Name;
    }
}

TEST_F(CanvasPixels, AWidePenOfAnEllipseReachesPastItsBoundsByHalfItsWidth)
{
    Canvas().Pen().SetWidth(5);
    Canvas().Ellipse(4, 4, 19, 19);
    // The outline runs through the pixel centres 4 and 18; the pen reaches 2 further.
    EXPECT_EQ(Pixel(2, 11), PenColor);
    EXPECT_EQ(Pixel(1, 11), Background);
    EXPECT_EQ(Pixel(20, 11), PenColor);
    EXPECT_EQ(Pixel(21, 11), Background);
    EXPECT_EQ(Pixel(11, 11), BrushColor);
}

TEST_F(CanvasPixels, AClearBrushLeavesTheInsideAndAClearPenTheOutline)
{
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Rectangle(0, 0, 4, 4);
    Canvas().Brush().SetColor(BrushColor);
    Canvas().Pen().SetStyle(psClear);
    Canvas().Rectangle(5, 0, 8, 3);
    EXPECT_EQ(Picture(Rect(0, 0, 9, 4)),
              "####.ooo.\n"
              "#..#.ooo.\n"
              "#..#.ooo.\n"
              "####.....\n");
}

TEST_F(CanvasPixels, LineToLeavesOutItsLastPixelAndMovesThePen)
{
    struct Case { const char* Name; TPoint From, To; const char* Picture; };
    const Case cases[] {
        { "right", { 0, 1 }, { 4, 1 }, ".....\n####.\n.....\n" },
        { "left", { 4, 1 }, { 0, 1 }, ".....\n.####\n.....\n" },
        { "down", { 2, 0 }, { 2, 2 }, "..#..\n..#..\n.....\n" },
        { "diagonal", { 0, 0 }, { 3, 3 }, "#....\n.#...\n..#..\n" },
        { "nowhere", { 1, 1 }, { 1, 1 }, ".....\n.....\n.....\n" },
    };
    for (const Case& c : cases) {
        TBitmap bitmap(5, 3);
        bitmap.Canvas().MoveTo(c.From.X, c.From.Y);
        bitmap.Canvas().LineTo(c.To.X, c.To.Y);
        EXPECT_EQ(bitmap.Canvas().GetPenPos(), c.To) << c.Name;
        std::string picture;
        for (Integer y = 0; y < 3; ++y) {
            for (Integer x = 0; x < 5; ++x) picture += bitmap.Surface().Pixel(x, y) == clBlack ? '#' : '.';
            picture += '\n';
        }
        EXPECT_EQ(picture, c.Picture) << c.Name;
    }
}

TEST_F(CanvasPixels, APenOfWidthZeroDrawsOnePixel)
{
    Canvas().Pen().SetWidth(0);
    Canvas().MoveTo(0, 1);
    Canvas().LineTo(3, 1);
    EXPECT_EQ(Picture(Rect(0, 0, 4, 3)),
              "....\n"
              "###.\n"
              "....\n");
}

TEST_F(CanvasPixels, ShapesAreNotAntiAliased)
{
    Canvas().Ellipse(2, 2, 21, 17);
    const TPoint triangle[] { { 3, 20 }, { 20, 18 }, { 10, 23 } };
    Canvas().Polygon(triangle);
    Canvas().Pen().SetWidth(3);
    Canvas().MoveTo(0, 23);
    Canvas().LineTo(23, 0);
    const std::string picture = Picture(Rect(0, 0, 24, 24));
    EXPECT_EQ(picture.find('?'), std::string::npos) << picture;
    EXPECT_NE(picture.find('o'), std::string::npos) << picture;
}

TEST_F(CanvasPixels, EllipseKeepsWithinItsBounds)
{
    Canvas().Ellipse(2, 2, 12, 8);
    const std::string picture = Picture(Rect(0, 0, 14, 10));
    for (Integer y = 0; y < 10; ++y)
        for (Integer x = 0; x < 14; ++x)
            if (!Rect(2, 2, 12, 8).Contains({ x, y })) {
                EXPECT_EQ(Pixel(x, y), Background) << x << "," << y << "\n" << picture;
            }
    EXPECT_EQ(Pixel(7, 5), BrushColor) << picture;
    EXPECT_EQ(Pixel(2, 5), PenColor) << picture;
    EXPECT_EQ(Pixel(11, 5), PenColor) << picture;
}

TEST_F(CanvasPixels, HatchedBrushesPaintOnlyTheirLines)
{
    Canvas().Brush().SetStyle(bsCross);
    Canvas().FillRect(Rect(0, 0, 10, 3));
    EXPECT_EQ(Picture(Rect(0, 0, 10, 3)),
              "oooooooooo\n"
              "o.......o.\n"
              "o.......o.\n");
}

TEST_F(CanvasPixels, FrameRectUsesTheBrushColour)
{
    Canvas().FrameRect(Rect(0, 0, 4, 3));
    EXPECT_EQ(Picture(Rect(0, 0, 5, 3)),
              "oooo.\n"
              "o..o.\n"
              "oooo.\n");
}

TEST_F(CanvasPixels, PixelsAreReadAndWrittenInRgb)
{
    Canvas().SetPixel(3, 4, clBtnFace);
    EXPECT_EQ(Canvas().GetPixel(3, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Canvas().GetPixel(-1, 0), -1);
    EXPECT_EQ(Canvas().GetPixel(24, 0), -1);
    Canvas().SetPixel(99, 99, clRed);  // outside: nothing, no crash
}

TEST_F(CanvasPixels, ClipRectanglesIntersectAndRestore)
{
    EXPECT_EQ(Canvas().GetClipRect(), Rect(0, 0, 24, 24));
    Canvas().SaveClip();
    Canvas().IntersectClipRect(Rect(1, 0, 5, 24));
    Canvas().IntersectClipRect(Rect(3, 1, 30, 3));
    EXPECT_EQ(Canvas().GetClipRect(), Rect(3, 1, 5, 3));
    Canvas().FillRect(Rect(0, 0, 8, 4));
    EXPECT_EQ(Canvas().GetPixel(0, 0), -1);
    Canvas().MoveTo(0, 2);
    Canvas().LineTo(8, 2);
    Canvas().RestoreClip();
    Canvas().RestoreClip();  // one too many: harmless
    EXPECT_EQ(Canvas().GetClipRect(), Rect(0, 0, 24, 24));
    EXPECT_EQ(Picture(Rect(0, 0, 7, 4)),
              ".......\n"
              "...oo..\n"
              "...##..\n"
              ".......\n");
}

TEST_F(CanvasPixels, OpaqueTextFillsItsExtentWithTheBrushAndClearTextDoesNot)
{
    const TSize extent = Canvas().TextExtent(u" ");
    Canvas().TextOut(0, 0, u" ");
    EXPECT_EQ(Pixel(0, 0), BrushColor);
    EXPECT_EQ(Pixel(extent.cx - 1, extent.cy - 1), BrushColor);
    EXPECT_EQ(Pixel(extent.cx, 0), Background);
    EXPECT_EQ(Pixel(0, extent.cy), Background);

    Canvas().Brush().SetStyle(bsClear);
    Canvas().TextOut(0, extent.cy + 1, u" ");
    EXPECT_EQ(Pixel(0, extent.cy + 1), Background);
    EXPECT_EQ(Canvas().GetPenPos(), Point(extent.cx, extent.cy + 1));
}

TEST_F(CanvasPixels, TextRectPaintsOnlyInsideItsRectangle)
{
    Canvas().Font().SetSize(20);
    Canvas().TextRect(Rect(2, 2, 8, 8), 0, 0, u"WWW");
    for (Integer y = 0; y < 24; ++y)
        for (Integer x = 0; x < 24; ++x)
            if (!Rect(2, 2, 8, 8).Contains({ x, y })) {
                ASSERT_EQ(Pixel(x, y), Background) << x << "," << y;
            }
    EXPECT_NE(Picture(Rect(2, 2, 8, 8)).find_first_not_of("o\n"), std::string::npos);
}

TEST_F(CanvasPixels, DrawCopiesABitmapAndLeavesOutItsTransparentColour)
{
    TBitmap glyph(3, 2);
    glyph.Canvas().Brush().SetColor(clBlue);
    glyph.Canvas().FillRect(Rect(0, 0, 2, 1));
    glyph.Canvas().SetPixel(2, 1, clBlue);
    Canvas().Draw(5, 5, glyph);
    EXPECT_EQ(Pixel(5, 5), clBlue);
    EXPECT_EQ(Pixel(5, 6), clWhite);

    Canvas().FillRect(Rect(0, 0, 24, 24));
    glyph.SetTransparent(true);  // auto: the bottom-left pixel, white
    Canvas().Draw(5, 5, glyph);
    EXPECT_EQ(Pixel(5, 5), clBlue);
    EXPECT_EQ(Pixel(6, 5), clBlue);
    EXPECT_EQ(Pixel(5, 6), BrushColor);
    EXPECT_EQ(Pixel(7, 6), clBlue);
}

TEST(CanvasText, MetricsFollowTheFont)
{
    TCanvas canvas;
    EXPECT_EQ(canvas.TextWidth(u""), 0);
    const Integer small = canvas.TextHeight(u"x");
    EXPECT_GT(small, 0);
    EXPECT_EQ(canvas.TextHeight(u"Wy"), small);
    EXPECT_EQ(canvas.TextExtent(u"abc"), (TSize { canvas.TextWidth(u"abc"), small }));
    EXPECT_NEAR(canvas.TextWidth(u"abab"), 2 * canvas.TextWidth(u"ab"), 1);

    const Integer normalWidth = canvas.TextWidth(u"Wide text");
    canvas.Font().SetStyle({ fsBold });
    EXPECT_GT(canvas.TextWidth(u"Wide text"), normalWidth);
    canvas.Font().SetSize(24);
    EXPECT_GT(canvas.TextHeight(u"x"), 2 * small);
}

TEST(CanvasText, MonospacedNamesGetAMonospacedFace)
{
    TCanvas canvas;
    canvas.Font().SetName(u"Courier New");
    EXPECT_EQ(canvas.TextWidth(u"iiii"), canvas.TextWidth(u"WWWW"));
    canvas.Font().SetName(u"Tahoma");
    EXPECT_LT(canvas.TextWidth(u"iiii"), canvas.TextWidth(u"WWWW"));
}

TEST(CanvasText, TheSymbolFontShowsItsTextThroughTheSymbolMap)
{
    TCanvas canvas;
    const Integer plainWidth = canvas.TextWidth(u"WWW");
    SetSymbolCharMap([](WideChar c) -> WideChar { return c == u'i' ? u'W' : c; });
    canvas.Font().SetName(u"Symbol");
    const Integer mapped = canvas.TextWidth(u"iii");
    canvas.Font().SetName(u"Arial");
    const Integer unmapped = canvas.TextWidth(u"iii");
    SetSymbolCharMap(nullptr);
    EXPECT_EQ(mapped, plainWidth);
    EXPECT_LT(unmapped, plainWidth);
    EXPECT_EQ(GetSymbolCharMap()(u'i'), u'i');
}

TEST(CanvasText, RotatedTextRunsUpwards)
{
    TBitmap bitmap(40, 60);
    bitmap.Canvas().Font().SetSize(14);
    bitmap.Canvas().Font().SetOrientation(900);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().TextOut(10, 50, u"Abc");
    // The opaque background lies above the point and to its right.
    EXPECT_EQ(bitmap.Surface().Pixel(11, 49), clRed);
    EXPECT_EQ(bitmap.Surface().Pixel(11, 51), clWhite);
    EXPECT_EQ(bitmap.Surface().Pixel(9, 49), clWhite);
}

TEST(CanvasWithoutSurface, MeasuresAndRecordsButPaintsNothing)
{
    TCanvas canvas;
    TCanvasRecorder recorder(canvas);
    canvas.FillRect(Rect(0, 0, 10, 10));
    canvas.TextOut(1, 2, u"x");
    canvas.LineTo(5, 5);
    EXPECT_EQ(canvas.GetPixel(0, 0), -1);
    EXPECT_EQ(recorder.Records().size(), 3u);
    EXPECT_EQ(canvas.GetPenPos(), Point(5, 5));
}

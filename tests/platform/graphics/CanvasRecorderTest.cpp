#include "platform/graphics/CanvasRecorder.h"

#include "platform/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CanvasRecorder, RecordsEachCallWithTheCanvasState)
{
    TCanvas canvas;
    TCanvasRecorder recorder(canvas);
    canvas.Font().SetName(u"Arial");
    canvas.Font().SetSize(12);
    canvas.Font().SetStyle({ fsBold });
    canvas.Font().SetColor(clNavy);
    canvas.Brush().SetColor(clYellow);
    canvas.Pen().SetColor(clGreen);

    canvas.TextOut(3, 4, u"Hello");
    canvas.Rectangle(9, 8, 1, 2);
    const TPoint points[] { { 0, 0 }, { 5, 0 }, { 0, 5 } };
    canvas.Polygon(points);

    ASSERT_EQ(recorder.Records().size(), 3u);
    const TCanvasRecord& text = recorder.Records()[0];
    EXPECT_EQ(text.Operation, TCanvasOperation::TextOut);
    EXPECT_EQ(text.Point, Point(3, 4));
    EXPECT_EQ(text.Rect, Bounds(3, 4, canvas.TextWidth(u"Hello"), canvas.TextHeight(u"Hello")));
    EXPECT_EQ(text.Text, u"Hello");
    EXPECT_EQ(text.FontName, u"Arial");
    EXPECT_EQ(text.FontSize, 12);
    EXPECT_EQ(text.FontStyle, TFontStyles { fsBold });
    EXPECT_EQ(text.FontColor, clNavy);
    EXPECT_EQ(text.BrushColor, clYellow);
    EXPECT_EQ(text.PenColor, clGreen);

    // Shapes record their rectangle in order.
    EXPECT_EQ(recorder.Records()[1].Rect, Rect(1, 2, 9, 8));
    EXPECT_EQ(recorder.Records()[2].Points, std::vector<TPoint>(std::begin(points), std::end(points)));
    EXPECT_EQ(recorder.Of(TCanvasOperation::Polygon).size(), 1u);
    EXPECT_EQ(recorder.DrawnText(), u"Hello");
}

TEST(CanvasRecorder, MeasuringIsNotRecorded)
{
    TCanvas canvas;
    TCanvasRecorder recorder(canvas);
    canvas.TextWidth(u"x");
    canvas.TextExtent(u"x");
    canvas.GetPixel(0, 0);
    EXPECT_TRUE(recorder.Records().empty());
}

TEST(CanvasRecorder, ANewRecorderReplacesTheOldAndEitherMayGoFirst)
{
    auto canvas = std::make_unique<TCanvas>();
    TCanvasRecorder first(*canvas);
    {
        TCanvasRecorder second(*canvas);
        canvas->FillRect(Rect(0, 0, 1, 1));
        EXPECT_EQ(second.Records().size(), 1u);
    }
    canvas->FillRect(Rect(0, 0, 1, 1));
    EXPECT_TRUE(first.Records().empty());

    TCanvasRecorder outliving(*canvas);
    canvas.reset();
    EXPECT_TRUE(outliving.Records().empty());  // and its destructor must not touch the canvas
}

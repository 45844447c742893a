/*
 * Tests TQNShape, a graphic control that draws one of ten figures with a pen and brush of its own.
 * AddShape places a shape with a navy pen and a yellow brush. PaintCalls repaints a shape under a
 * canvas recorder and joins its drawing calls into one string, so a table can fix each figure's
 * exact coordinates. Further tests check the same geometry as screen pixels, the popup menu on a
 * right click, repainting after pen, brush and figure changes, and streaming from a form resource.
 * A last test takes a screenshot of every figure at three pen widths.
 */
#include "controls/static/QNShape.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/stdctrls/Menus.h"
#include "tests/controls/ShownPixels.h"
#include "tests/controls/static/FormResource.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr TColor kPen = clNavy;
constexpr TColor kFill = clYellow;

class QNShapeTest : public ShownFormFixture {
protected:
    // Pen and brush are set on the shape's own objects, and the figure is set last.
    TQNShape* AddShape(TRect bounds, TQNShapeType figure, Integer penWidth)
    {
        auto* shape = Add<TQNShape>(bounds);
        shape->GetPen()->SetColor(kPen);
        shape->GetPen()->SetWidth(penWidth);
        shape->GetBrush()->SetColor(kFill);
        shape->SetShape(figure);
        return shape;
    }

    // The drawing calls of one paint, written out as "Rectangle 0,0,65,65" and so on.
    static std::string PaintCalls(TQNShape& shape)
    {
        // The recorder watches the shape's canvas only while this function runs, so only this one
        // Repaint is captured.
        TCanvasRecorder recorder(shape.Canvas());
        shape.Repaint();
        std::ostringstream calls;
        for (const TCanvasRecord& r : recorder.Records()) {
            // Records are read in drawing order and joined with "; ", so a line reads "MoveTo 0,0;
            // LineTo 100,40".
            if (!calls.str().empty()) calls << "; ";
            const TRect& b = r.Rect;
            switch (r.Operation) {
            case TCanvasOperation::Rectangle: calls << "Rectangle " << b.Left << ',' << b.Top << ',' << b.Right << ',' << b.Bottom; break;
            case TCanvasOperation::Ellipse: calls << "Ellipse " << b.Left << ',' << b.Top << ',' << b.Right << ',' << b.Bottom; break;
            case TCanvasOperation::RoundRect:
                calls << "RoundRect " << b.Left << ',' << b.Top << ',' << b.Right << ',' << b.Bottom << " corner " << r.Point.X
                      << ',' << r.Point.Y;
                break;
            case TCanvasOperation::MoveTo: calls << "MoveTo " << r.Point.X << ',' << r.Point.Y; break;
            case TCanvasOperation::LineTo: calls << "LineTo " << r.Point.X << ',' << r.Point.Y; break;
            // Any operation other than the five listed is written as "other". An unexpected extra
            // call therefore still changes the string.
            default: calls << "other"; break;
            }
        }
        return calls.str();
    }
};

// A shape made with no owner is a 65 by 65 rectangle and is replicatable.
TEST_F(QNShapeTest, ANewShapeIsA65PixelRectangleWithOwnedPenAndBrush)
{
    TQNShape shape(nullptr);
    EXPECT_EQ(shape.GetWidth(), 65);
    EXPECT_EQ(shape.GetHeight(), 65);
    EXPECT_EQ(shape.GetShape(), stRectangle);
    EXPECT_TRUE(shape.GetControlStyle().Contains(csReplicatable));

    TPen pen;
    pen.SetWidth(7);
    // The shape keeps width 7 in its own pen, so the stack pen may go out of scope.
    shape.SetPen(&pen);
    EXPECT_NE(shape.GetPen(), &pen) << "the setter copies";
    EXPECT_EQ(shape.GetPen()->GetWidth(), 7);
}

// Each figure's call for a 100 x 40 shape, for the widths that round differently.
TEST_F(QNShapeTest, EachFigureIsFittedToTheControlLessThePenWidth)
{
    struct TCase {
        const char* Name;
        TQNShapeType Figure;
        Integer PenWidth;
        const char* Calls;
    };
    // The expected strings follow one rule. The left and top move in by half the pen width rounded
    // down, and the right and bottom by half of one less than it. On 100 by 40, pen 4 gives
    // 2,2,99,39 and pen 3 gives 1,1,99,39. Square figures first take the centred 40 by 40 box at x
    // 30..70, so pen 5 gives 32,2,68,38. The round figures' corner is a quarter of the fitted
    // box's smaller side, so 40 gives 10 and 36 gives 9.
    const TCase cases[] = {
        { "rectangle", stRectangle, 1, "Rectangle 0,0,100,40" },
        { "rectangle, wide pen", stRectangle, 4, "Rectangle 2,2,99,39" },
        { "rectangle, pen 0 one less than the rule gives: as pen 1", stRectangle, 0, "Rectangle 0,0,100,40" },
        { "square centred across", stSquare, 1, "Rectangle 30,0,70,40" },
        { "square, wide pen", stSquare, 4, "Rectangle 32,2,69,39" },
        { "round rectangle, corner a quarter of the side", stRoundRect, 1, "RoundRect 0,0,100,40 corner 10,10" },
        { "round square, wide pen", stRoundSquare, 5, "RoundRect 32,2,68,38 corner 9,9" },
        { "ellipse", stEllipse, 3, "Ellipse 1,1,99,39" },
        { "circle of diameter 40", stCircle, 1, "Ellipse 30,0,70,40" },
        { "circle, pen 0", stCircle, 0, "Ellipse 30,0,70,40" },
        { "circle, pen 2", stCircle, 2, "Ellipse 31,1,70,40" },
        { "line left top to right bottom", stLineLTRB, 1, "MoveTo 0,0; LineTo 100,40" },
        { "line left bottom to right top", stLineLBRT, 3, "MoveTo 1,39; LineTo 99,1" },
        { "horizontal line in the middle", stLineH, 1, "MoveTo 0,20; LineTo 100,20" },
        { "horizontal line, half rounds to even", stLineH, 4, "MoveTo 2,20; LineTo 99,20" },
        { "vertical line drawn upwards", stLineV, 1, "MoveTo 50,40; LineTo 50,0" },
        { "vertical line, pen 2", stLineV, 2, "MoveTo 50,40; LineTo 50,1" },
    };
    // Each case adds a fresh shape at the same place and deletes it once its calls are recorded,
    // so the form holds one shape at a time.
    FForm->Show();
    for (const TCase& c : cases) {
        TQNShape* shape = AddShape(Rect(10, 10, 110, 50), c.Figure, c.PenWidth);
        EXPECT_EQ(PaintCalls(*shape), c.Calls) << c.Name;
        delete shape;
    }
}

// These are the same rules in pixels. A 65-square rectangle with pen 1 paints its outline on
// columns 0 and 64. Pen 5 covers columns 0..4 and 60..64 with the brush between. A circle in a 100
// by 40 control spans only columns 30..69, and a 10-high horizontal line lies on row 5 alone.
TEST_F(QNShapeTest, TheFiguresCoverTheControlToItsEdgesOnTheScreen)
{
    FForm->SetColor(clWhite);
    TQNShape* thin = AddShape(Rect(10, 10, 75, 75), stRectangle, 1);
    TQNShape* wide = AddShape(Rect(90, 10, 155, 75), stRectangle, 5);
    TQNShape* circle = AddShape(Rect(10, 90, 110, 130), stCircle, 1);
    TQNShape* line = AddShape(Rect(120, 90, 180, 100), stLineH, 1);
    FForm->Show();

    struct TSpot {
        const char* Name;
        TQNShape* Shape;
        TPoint At;
        TColor Expected;
    };
    const TSpot spots[] = {
        { "thin: the top left corner", thin, { 0, 0 }, kPen },
        { "thin: the last column and row", thin, { 64, 64 }, kPen },
        { "thin: inside", thin, { 1, 32 }, kFill },
        { "wide: the pen starts at the edge", wide, { 0, 32 }, kPen },
        { "wide: five pixels of pen", wide, { 4, 32 }, kPen },
        { "wide: then the brush", wide, { 5, 32 }, kFill },
        { "wide: the pen ends at the right edge", wide, { 64, 32 }, kPen },
        { "wide: five pixels from the right", wide, { 60, 32 }, kPen },
        { "wide: the brush before them", wide, { 59, 32 }, kFill },
        { "circle: left of its box the form shows", circle, { 29, 20 }, clWhite },
        { "circle: its leftmost point", circle, { 30, 20 }, kPen },
        { "circle: its rightmost point", circle, { 69, 20 }, kPen },
        { "circle: right of its box", circle, { 70, 20 }, clWhite },
        { "circle: the corner of its box is outside", circle, { 31, 1 }, clWhite },
        { "line: at half the height", line, { 30, 5 }, kPen },
        { "line: nothing above", line, { 30, 4 }, clWhite },
        { "line: nothing below", line, { 30, 6 }, clWhite },
    };
    for (const TSpot& s : spots) {
        const TPaintedView view(*s.Shape);
        EXPECT_EQ(view.At(s.At.X, s.At.Y), ColorToRGB(s.Expected)) << s.Name;
    }
}

// A right click on the shape pops its menu up there, or else the form's.
TEST_F(QNShapeTest, ARightClickPopsUpItsMenuOrItsFormsMenu)
{
    // Popups land in Shown, each with its menu and point.
    const TScriptedPopupMenus menus;
    auto* own = new TPopupMenu(FForm);
    auto* forms = new TPopupMenu(FForm);
    FForm->SetPopupMenu(forms);
    TQNShape* shape = AddShape(Bounds(20, 20, 65, 65), stCircle, 1);
    shape->SetPopupMenu(own);
    FForm->Show();
    // The popup point is the click point in screen coordinates, and the menu's PopupComponent
    // becomes the shape.
    ClickAt(*shape, { 30, 30 }, mbRight);
    ASSERT_EQ(menus.Shown.size(), 1u);
    EXPECT_EQ(menus.Shown[0].Menu, own);
    EXPECT_EQ(menus.Shown[0].Point, shape->ClientToScreen({ 30, 30 }));
    EXPECT_EQ(own->PopupComponent, shape);
    shape->SetPopupMenu(nullptr);
    // With no menu of its own, the shape's right click falls to the form's menu.
    ClickAt(*shape, { 30, 30 }, mbRight);
    ASSERT_EQ(menus.Shown.size(), 2u);
    EXPECT_EQ(menus.Shown[1].Menu, forms);
}

// Each change must repaint without an explicit call. Point 10,20 on a 40-square shape first shows
// yellow, then lime after the brush change. At pen width 30 the outline sits at x 15, so the pen
// covers it. Once the figure becomes a vertical line at x 20, the point is left unpainted and
// shows the form's colour.
TEST_F(QNShapeTest, PenBrushAndFigureChangesRepaint)
{
    TQNShape* shape = AddShape(Rect(10, 10, 50, 50), stRectangle, 1);
    FForm->Show();
    const auto painted = [&] { return TPaintedView(*shape).At(10, 20); };
    EXPECT_EQ(painted(), ColorToRGB(kFill));
    shape->GetBrush()->SetColor(clLime);
    EXPECT_EQ(painted(), ColorToRGB(clLime));
    shape->GetPen()->SetWidth(30);
    EXPECT_EQ(painted(), ColorToRGB(kPen));
    shape->GetPen()->SetWidth(1);
    shape->SetShape(stLineV);
    EXPECT_EQ(painted(), ColorToRGB(FForm->GetColor())) << "a line has no fill";
}

TEST_F(QNShapeTest, AShapeStreamsFromAFormResource)
{
    constexpr std::string_view text = R"(object Form: TForm
  object Marker: TQNShape
    Left = 4
    Top = 4
    Width = 30
    Height = 20
    Brush.Color = 255
    Brush.Style = bsCross
    Pen.Style = psDot
    Pen.Width = 3
    Shape = stRoundSquare
    Align = alLeft
    DragCursor = crHandPoint
    DragKind = dkDock
    DragMode = dmAutomatic
  end
end
)";
    // Align = alLeft overrides the streamed Left, Top and Height, so the shape ends up at 0,0 with
    // the form's client height and keeps its width of 30.
    ReadFormResource(*FForm, text);

    auto* marker = As<TQNShape>(FForm->FindComponent(u"Marker"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetShape(), stRoundSquare);
    EXPECT_EQ(marker->GetBrush()->GetColor(), 255);
    EXPECT_EQ(marker->GetBrush()->GetStyle(), bsCross);
    EXPECT_EQ(marker->GetPen()->GetStyle(), psDot);
    EXPECT_EQ(marker->GetPen()->GetWidth(), 3);
    EXPECT_EQ(marker->GetAlign(), alLeft);
    EXPECT_EQ(marker->GetBoundsRect(), Rect(0, 0, 30, FForm->ClientHeight()));
    EXPECT_EQ(marker->DragCursor, crHandPoint);
    EXPECT_EQ(marker->DragKind, dkDock);
    EXPECT_EQ(marker->DragMode, dmAutomatic);
}

// The ten figures in rows of pen widths 1, 3 and 6, for a person to look at. At
// 64 x 48 every width leaves the square figures the columns 8 to 55.
TEST_F(QNShapeTest, TheTenFiguresShowOnTheScreen)
{
    FForm->SetBounds(20, 20, 700, 250);
    FForm->SetCaption(u"Kształty");
    const Integer widths[] = { 1, 3, 6 };
    std::vector<TQNShape*> shapes;
    // Shapes are added row by row and figure by figure, so shape i has figure i % 10 and pen
    // widths[i / 10]. Each is 64 by 48 at x 8 + 68 · figure.
    for (Integer row = 0; row < 3; ++row)
        for (Integer figure = stRectangle; figure <= stLineV; ++figure)
            shapes.push_back(
                AddShape(Bounds(8 + figure * 68, 8 + row * 60, 64, 48), static_cast<TQNShapeType>(figure), widths[row]));
    FForm->Show();
    EXPECT_TRUE(WriteScreenForViewing("qn-shapes.png"));

    // Spots name an ink rather than a colour, so one table serves every pen width.
    enum TInk { PenInk, FillInk, FormInk };
    struct TSpot {
        TPoint At;
        TInk Ink;
    };
    using TSpots = std::vector<TSpot>;
    const TSpots wide = { { { 0, 24 }, PenInk }, { { 63, 24 }, PenInk }, { { 32, 24 }, FillInk } };
    const TSpots square = { { { 7, 24 }, FormInk }, { { 8, 24 }, PenInk }, { { 55, 24 }, PenInk }, { { 56, 24 }, FormInk }, { { 32, 24 }, FillInk } };
    const TSpots rounded = { { { 0, 0 }, FormInk }, { { 0, 24 }, PenInk }, { { 32, 24 }, FillInk } };
    const TSpots roundSquare = { { { 8, 0 }, FormInk }, { { 8, 24 }, PenInk }, { { 7, 24 }, FormInk }, { { 32, 24 }, FillInk } };
    // The table is indexed by figure number. Full-box figures are checked at their edges and
    // square ones at columns 7, 8, 55 and 56. Rounded ones are checked for form colour in a
    // corner, and the four line figures for pen at the centre with form colour away from the line.
    // The square table serves two figures.
    const TSpots byFigure[] = { wide, square, rounded, roundSquare, { { { 0, 0 }, FormInk }, { { 0, 24 }, PenInk }, { { 63, 24 }, PenInk }, { { 32, 24 }, FillInk } },
        square, { { { 32, 24 }, PenInk }, { { 60, 4 }, FormInk }, { { 4, 44 }, FormInk } },
        { { { 32, 24 }, PenInk }, { { 4, 4 }, FormInk }, { { 60, 44 }, FormInk } },
        { { { 32, 24 }, PenInk }, { { 32, 10 }, FormInk }, { { 32, 38 }, FormInk } },
        { { { 32, 24 }, PenInk }, { { 10, 24 }, FormInk }, { { 54, 24 }, FormInk } } };
    // Indexed by TInk. The form's colour is read here, after Show.
    const TColor colours[] = { kPen, kFill, FForm->GetColor() };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TShownPixels shown = ShownPixelsOf(*shapes[i]);
        for (const TSpot& spot : byFigure[i % 10])
            EXPECT_EQ(shown.At(spot.At.X, spot.At.Y), ColorToRGB(colours[spot.Ink]))
                << "figure " << i % 10 << ", pen " << widths[i / 10] << ", at " << spot.At.X << ',' << spot.At.Y;
    }
}

} // namespace

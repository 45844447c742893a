/*
 * Draws one of ten figures (boxes, rounded boxes, ellipses and four kinds of line) with its own
 * pen and brush. Paint copies the pen and brush onto the canvas, asks FigureBox for the box the
 * figure fits in, and draws the chosen figure there. Changes to the pen or brush reach
 * StyleChanged through their OnChange handlers, and a new shape invalidates the control.
 */
#include "controls/static/QNShape.h"

#include "controls/base/ControlConventions.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Math.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/StyleFlags.h"

#include <algorithm>

namespace {

const TPublishedProperties& ShapeProperties()
{
    // Built once: Brush, ParentShowHint (default 1), Pen and Shape with its ten names (default
    // stRectangle), then chosen inherited control properties and the mouse events.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            ObjectProperty(u"Brush", &TQNShape::GetBrush),
            Property(u"ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).WithDefault(1),
            ObjectProperty(u"Pen", &TQNShape::GetPen),
            Property(u"Shape", &TQNShape::GetShape, &TQNShape::SetShape)
                .WithNames({ u"stRectangle", u"stSquare", u"stRoundRect", u"stRoundSquare", u"stEllipse", u"stCircle",
                             u"stLineLTRB", u"stLineLBRT", u"stLineH", u"stLineV" })
                .WithDefault(stRectangle),
        }, {}, {} };
        PublishControlProperties(all.Properties,
            { u"Align", u"DragCursor", u"DragKind", u"DragMode", u"OnContextPopup", u"OnDragDrop", u"OnDragOver",
              u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag" });
        AddMouseEvents<TQNShape>(all.Properties);
        return all;
    }();
    return properties;
}

// The box the figure is drawn in: the control less the pen's width, so a pen
// centred on the outline ends at the control's edges; the square figures take
// the largest square centred in it.
struct TFigureBox {
    Integer X, Y, W, H, S;
};

TFigureBox FigureBox(Integer width, Integer height, Integer penWidth, TQNShapeType shape)
{
    TFigureBox box;
    // Half the pen's width, rounded down: a pen of 0 or 1 gives 0, and a pen of 3 gives 1.
    box.X = box.Y = penWidth / 2;
    // For example, a 65 by 65 control with a pen of 3 gives X and Y 1 and W and H 63; a pen of 1
    // gives 0 and 65.
    box.W = width - penWidth + 1;
    box.H = height - penWidth + 1;
    if (penWidth == 0) {
        // Without this step a pen of width 0 would give a box one pixel larger than a pen of width
        // 1; with it, both give 65 for a 65-pixel control.
        --box.W;
        --box.H;
    }
    box.S = std::min(box.W, box.H);
    if (shape == stSquare || shape == stRoundSquare || shape == stCircle) {
        // For example, 100 by 60 with a pen of 1 gives S 60; X moves by 20, and the square is 60
        // by 60.
        box.X += (box.W - box.S) / 2;
        box.Y += (box.H - box.S) / 2;
        box.W = box.H = box.S;
    }
    return box;
}

void Line(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

Integer RoundedMiddle(Integer start, Integer length)
{
    return static_cast<Integer>(Round(start + length / 2.0));
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNShape, TGraphicControl, ShapeProperties)

TQNShape::TQNShape(TComponent* owner)
    : TGraphicControl(owner)
    , FPen(std::make_unique<TPen>())
    , FBrush(std::make_unique<TBrush>())
{
    IncludeControlStyle(*this, { csReplicatable });
    // The default size is 65 by 65, and the position is kept.
    SetBounds(GetLeft(), GetTop(), 65, 65);
    // Pen and brush changes both call StyleChanged, passing the changed object as the sender.
    FPen->OnChange = [this](TObject* sender) { StyleChanged(sender); };
    FBrush->OnChange = [this](TObject* sender) { StyleChanged(sender); };
}

TQNShape::~TQNShape() = default;

const TMessageMap& TQNShape::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNShape::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

void TQNShape::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TQNShape::SetShape(TQNShapeType value)
{
    if (value == FShape) return;
    FShape = value;
    Invalidate();
}

void TQNShape::Paint()
{
    TCanvas& canvas = Canvas();
    // Copied in at each paint, so the canvas always draws with the current pen and brush.
    canvas.Pen().Assign(FPen.get());
    canvas.Brush().Assign(FBrush.get());
    const auto [x, y, w, h, s] = FigureBox(GetWidth(), GetHeight(), FPen->GetWidth(), FShape);
    switch (FShape) {
    case stRectangle:
    case stSquare: canvas.Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    // The corner ellipses are a quarter of the square's side: S 60 gives 15.
    case stRoundSquare: canvas.RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    case stEllipse:
    case stCircle: canvas.Ellipse(x, y, x + w, y + h); break;
    case stLineLTRB: Line(canvas, x, y, x + w, y + h); break;
    // Runs from bottom left to top right.
    case stLineLBRT: Line(canvas, x, y + h, x + w, y); break;
    case stLineH: {
        // The middle is rounded: Y 0 and H 64 give 32.
        const Integer m = RoundedMiddle(y, h);
        Line(canvas, x, m, x + w, m);
        break;
    }
    case stLineV: {
        const Integer m = RoundedMiddle(x, w);
        // Drawn from bottom to top.
        Line(canvas, m, y + h, m, y);
        break;
    }
    }
}

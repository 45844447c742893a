#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/GraphicControl.h"

#include <memory>

// The figures of the shape: the platform shape's six and four lines.
enum TQNShapeType {
    stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle,
    stLineLTRB, stLineLBRT, stLineH, stLineV
};

// A figure drawn with a pen and a brush, fitted to the control so that the
// pen, centred on the outline, stays inside it. Closed figures are filled with
// the brush; the lines take the pen alone. Its hint shows only while
// ShowControlHints is on.
class TQNShape : public TGraphicControl {
    KELVO_CLASS(TQNShape, TGraphicControl)
    KELVO_MESSAGE_MAP()

    explicit TQNShape(TComponent* owner);
    ~TQNShape() override;

    // Owned; the setters copy. Every change repaints the shape.
    TPen* GetPen() const { return FPen.get(); }
    void SetPen(const TPen* value) { FPen->Assign(value); }
    TBrush* GetBrush() const { return FBrush.get(); }
    void SetBrush(const TBrush* value) { FBrush->Assign(value); }
    TQNShapeType GetShape() const { return FShape; }
    void SetShape(TQNShapeType value);

    // The form methods the mouse events are bound to.
    String OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

protected:
    void Paint() override;

private:
    void CMHintShow(TMessage& message);
    void StyleChanged(TObject*) { Invalidate(); }

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TQNShapeType FShape { stRectangle };
};

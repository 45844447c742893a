#pragma once

#include "controls/static/QNShape.h"
#include "records/dbcontrols/FieldShownControl.h"

// A shape that shows while its field's controls do, and paints only when bound
// or while designing.
class TQNDBShape : public TFieldShownControl<TQNShape> {
    KELVO_CLASS(TQNDBShape, TQNShape)

    explicit TQNDBShape(TComponent* owner) : TFieldShownControl(owner) {}

    // Also repaints: being bound decides whether the figure shows.
    void ShowFieldValue() override;

protected:
    void Paint() override;
};

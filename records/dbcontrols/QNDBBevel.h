#pragma once

#include "platform/stdctrls/Bevels.h"
#include "records/dbcontrols/FieldShownControl.h"

// A bevel, painted as the platform's, that shows while its field's controls do.
// Its hint shows only while ShowControlHints is on.
class TQNDBBevel : public TFieldShownControl<TGraphicControl> {
    KELVO_CLASS(TQNDBBevel, TGraphicControl)
    KELVO_MESSAGE_MAP()

    explicit TQNDBBevel(TComponent* owner);

    // Each change repaints.
    TBevelStyle GetStyle() const { return FStyle; }
    void SetStyle(TBevelStyle value);
    TBevelShape GetShape() const { return FShape; }
    void SetShape(TBevelShape value);

protected:
    void Paint() override;

private:
    void CMHintShow(TMessage& message);

    TBevelStyle FStyle { bsLowered };
    TBevelShape FShape { bsBox };
};

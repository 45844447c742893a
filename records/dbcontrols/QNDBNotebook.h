#pragma once

#include "controls/tabs/QNNotebook.h"
#include "records/dbcontrols/FieldShownControl.h"

// A notebook that shows while its field's controls do.
class TQNDBNotebook : public TFieldShownControl<TQNNotebook> {
    KELVO_CLASS(TQNDBNotebook, TQNNotebook)

    explicit TQNDBNotebook(TComponent* owner) : TFieldShownControl(owner) {}
};

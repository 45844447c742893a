/*
 * Registers the bound label; at run time its default visibility is false, while in the designer it
 * stays visible.
 */
#include "records/dbcontrols/QNDBLabel.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBLabel, TCustomQNLabel, BoundLabelProperties<TQNDBLabel>)

TQNDBLabel::TQNDBLabel(TComponent* owner) : TFieldShownControl(owner)
{
    if (!IsDesigning()) SetDefaultVisible(false);
}

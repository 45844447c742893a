/*
 * Paints the bound shape only when it is bound or being designed, and repaints it after each value
 * refresh.
 */
#include "records/dbcontrols/QNDBShape.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBShape, TQNShape, QNFieldOnlyProperties<TQNDBShape>)

void TQNDBShape::Paint()
{
    if (GetField() || IsDesigning()) inherited::Paint();
}

void TQNDBShape::ShowFieldValue()
{
    TFieldShownControl::ShowFieldValue();
    Invalidate();
}

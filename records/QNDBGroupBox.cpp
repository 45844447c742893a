/*
 * Binds the group box to a field and shows the field's state and, if chosen, its caption.
 */
#include "records/QNDBGroupBox.h"

#include "records/BoundStaticControl.h"
#include "records/CustomQNField.h"
#include "records/FieldShownControl.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNDBGroupBox, TCustomQNGroupBox, QNFieldOnlyProperties<TCustomQNDBGroupBox>)

void TCustomQNDBGroupBox::SetQNField(TQNField0* value)
{
    // The box refreshes at once only when BindShownControl returns true.
    if (BindShownControl(FLink, *this, value)) ShowFieldValue();
}

void TCustomQNDBGroupBox::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    // When FollowFieldState returns false, the caption is left alone and nothing is repainted.
    if (!FollowFieldState(*this, field, VisibleAsField)) return;
    if (FieldCaption) SetCaption(field->GetCaption());
    if (GetVisible()) Invalidate();
}

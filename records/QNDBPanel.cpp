/*
 * Binds the panel to a field and shows the field's state, caption and colours as its options
 * choose.
 */
#include "records/QNDBPanel.h"

#include "records/BoundStaticControl.h"
#include "records/CustomQNField.h"
#include "records/FieldShownControl.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNDBPanel, TQNPanel, QNFieldOnlyProperties<TCustomQNDBPanel>)

void TCustomQNDBPanel::SetQNField(TQNField0* value)
{
    // The panel refreshes at once only when BindShownControl returns true.
    if (BindShownControl(FLink, *this, value)) ShowFieldValue();
}

void TCustomQNDBPanel::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    if (!FollowFieldState(*this, field, VisibleAsField)) return;
    if (FieldCaption || CaptionAsField) SetCaption(field->GetCaption());
    if (FieldColor) {
        // Each colour is applied only when the field gives one other than clNone, so otherwise the
        // panel keeps its own.
        if (const TColor color = field->GetBackGroundColor(); color != clNone) SetColor(color);
        if (const TColor color = field->GetFontColor(); color != clNone) GetFont().SetColor(color);
    }
    if (GetVisible()) Invalidate();
}

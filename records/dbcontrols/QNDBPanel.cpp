/*
 * Defines the panel's class info and takes the field's look: with CaptionAsField the field's
 * caption, and with FieldColor the field's background and font colours, each skipped when it is
 * clNone.
 */
#include "records/dbcontrols/QNDBPanel.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldLink.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNDBPanel, TQNPanel, QNFieldOnlyProperties<TCustomQNDBPanel>)

void TCustomQNDBPanel::TakeFieldLook(const TCustomQNField& field)
{
    if (CaptionAsField) ShowFieldCaption(*this, field.GetCaption());
    if (!FieldColor) return;
    if (const TColor color = field.GetBackGroundColor(); color != clNone) ShowFieldColor(*this, color);
    if (const TColor color = field.GetFontColor(); color != clNone) ShowFieldFontColor(*this, color);
}

/*
 * Gives a visibility format the caption and hint of the object it describes, falling back to the
 * tree item's own texts when that object is not a field, record or control.
 */
#include "records/viewformats/CustomObjectViewVisibilityFormat.h"

#include "records/viewformats/ObjectCaptions.h"

KELVO_DEFINE_STREAMABLE(TCustomObjectViewVisibilityFormat, TCustomItemViewVisibilityFormat)

String TCustomObjectViewVisibilityFormat::GetCaption() const
{
    String caption;
    return DescribedObjectCaption(GetObject(), caption) ? caption : inherited::GetCaption();
}

String TCustomObjectViewVisibilityFormat::GetHint() const
{
    String hint;
    return DescribedObjectHint(GetObject(), hint) ? hint : inherited::GetHint();
}

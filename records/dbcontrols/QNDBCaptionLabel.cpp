#include "records/dbcontrols/QNDBCaptionLabel.h"

#include "records/dbcontrols/BoundStaticControl.h"
#include "records/dbcontrols/QNDBLabel.h"
#include "records/fields/CustomQNField.h"
#include "tools/text/TextUtils.h"

namespace {

// Shown while designing in place of a caption that is not there.
constexpr const char16_t* kNoCaption = u"??";

// The bound label's, without the caption: the text shown is the field's.
// Caption and Text are one text, so both go.
const TPublishedProperties& DBCaptionLabelProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundLabelProperties<TQNDBCaptionLabel>();
        all.Withdrawn = { u"Caption", u"Text" };
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TCustomDBCaptionLabel, TCustomQNLabel)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBCaptionLabel, TCustomDBCaptionLabel, DBCaptionLabelProperties)

void TCustomDBCaptionLabel::SetQNField(TQNField0* value)
{
    if (BindShownControl(FLink, *this, value)) RefreshFieldCaption();
}

void TCustomDBCaptionLabel::RefreshFieldCaption()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    FollowFieldState(*this, GetField(), true);
    AdjustBounds();
    Invalidate();
}

String TCustomDBCaptionLabel::GetLabelText() const
{
    const TCustomQNField* field = GetField();
    const String caption = field ? field->GetCaption() : String();
    if (IsDesigning() && IsBlank(caption)) return kNoCaption;
    return caption;
}

/*
 * A check box bound to a boolean field. SetQNField binds through FLink only for a
 * TCustomBooleanField. ShowFieldValue and StoreToField pass the mark to and from the field through
 * shared check-control helpers, and ApplyFieldProperties copies caption, state, read-only and
 * colour. Click stores the new state before OnChange fires.
 */
#include "records/dbcontrols/CustomQNDBCheckBox.h"

#include "records/dbcontrols/BoundCheckControl.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldClass.h"

#include "platform/classes/PublishedProperties.h"

#include <utility>

KELVO_DEFINE_CLASS(TCustomQNDBCheckBox, TQNCustomExtCheckBox)

void PublishExtCheckBoxProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names)
{
    for (StringView name : names) {
        const TPropertyInfo* info = FindPropInfo(TQNExtCheckBox::ClassInfo(), name);
        // Every name must be published by TQNExtCheckBox; an unknown one throws rather than adding
        // a property with no info.
        if (!info) throw EPropertyError(u"Property " + String(name) + u" is not published by TQNExtCheckBox");
        list.push_back(*info);
    }
}

TCustomQNDBCheckBox::TCustomQNDBCheckBox(TComponent* owner) : TQNCustomExtCheckBox(owner) { SetDefaultVisible(false); }

TCustomBooleanField* TCustomQNDBCheckBox::GetField() const
{
    return dynamic_cast<TCustomBooleanField*>(FLink.QNField());
}

void TCustomQNDBCheckBox::SetQNField(TQNField0* value)
{
    BindFieldOfClass<TCustomBooleanField>(*this, FLink, value, WrongFieldTypeText);
}

void TCustomQNDBCheckBox::ShowFieldValue() { ShowCheckFieldValue(*this, FLink); }

void TCustomQNDBCheckBox::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomBooleanField* field = GetField();
    if (!field) {
        // Unbound at run time the box hides; while designing it is left as it is.
        if (!IsDesigning()) ShowFieldVisible(*this, false);
        return;
    }
    if (CaptionFromField() && GetCaption() != field->GetCaption()) {
        ShowFieldCaption(*this, field->GetCaption());
        // The box sizes itself to a new caption only once it has a window.
        if (GetAutoSize()) AdjustSize();
    }
    ShowFieldState(*this, *field);
    ShowFieldReadOnly(*this, field->GetReadOnly());
    // clNone leaves the box's own colour in place.
    if (field->GetBackGroundColor() != clNone) ShowFieldColor(*this, field->GetBackGroundColor());
    ApplyFieldLook(*field);
    Invalidate();
}

void TCustomQNDBCheckBox::StoreToField() { StoreCheckToField(*this, FLink); }

void TCustomQNDBCheckBox::Click()
{
    // OnChange waits until the field has the new state.
    TCheckBoxChangeEvent onChange = std::exchange(OnChange, nullptr);
    try {
        inherited::Click();
        if (SetFieldDataAfterClick) StoreToField();
    } catch (...) {
        OnChange = std::move(onChange);
        throw;
    }
    OnChange = std::move(onChange);
    if (OnChange) OnChange(this, GetChecked());
}

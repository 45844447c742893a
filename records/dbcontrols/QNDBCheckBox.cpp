/*
 * Publishes the bound check box and registers it by name. Its table adds SetFieldDataAfterClick
 * and FieldCaption, plus properties borrowed from the published check box. Entering and leaving
 * pass on to the boolean field's control events.
 */
#include "records/dbcontrols/QNDBCheckBox.h"

#include "platform/ui/ControlProperties.h"

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/fields/BooleanField.h"

namespace {

const TPublishedProperties& TQNDBCheckBoxProperties()
{
    using T = TQNDBCheckBox;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<T>({});
        // Always written.
        all.Properties.push_back(Property(u"SetFieldDataAfterClick", &T::SetFieldDataAfterClick));
        all.Properties.push_back(Property(u"FieldCaption", &T::GetFieldCaption, &T::SetFieldCaption).WithDefault(1));
        PublishControlProperties(all.Properties, { u"Action" });
        PublishExtCheckBoxProperties(all.Properties, { u"Alignment", u"Checked", u"OnChange", u"OnClick" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBCheckBox, TCustomQNDBCheckBox, TQNDBCheckBoxProperties)

void InitializeQNDBCheckBoxUnit() { RegisterClass(TQNDBCheckBox::ClassInfo()); }
void FinalizeQNDBCheckBoxUnit() { UnRegisterClass(TQNDBCheckBox::ClassInfo()); }

void TQNDBCheckBox::SetFieldCaption(bool value)
{
    FFieldCaption = value;
    // Reapplying at once lets a switched-on FieldCaption take the field's caption without waiting
    // for a refresh.
    ApplyFieldProperties();
}

void TQNDBCheckBox::DoEnter()
{
    inherited::DoEnter();
    if (TCustomBooleanField* field = GetField()) field->DoControlEnter(this);
}

void TQNDBCheckBox::DoExit()
{
    inherited::DoExit();
    // During destruction the field's exit event is skipped, and only the inherited DoExit runs.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    if (TCustomBooleanField* field = GetField()) field->DoControlExit(this);
}

/*
 * Publishes the bound extended check box's properties, registers its class and colours its font
 * from the field. The published set is the shared bound-control properties plus
 * SetFieldDataAfterClick, Action and a chosen set of extended check box properties. Caption and
 * Text are withdrawn because the caption always comes from the field.
 */
#include "records/dbcontrols/QNDBExtCheckBox.h"
#include "records/dbcontrols/BoundFieldLink.h"

#include "platform/ui/ControlProperties.h"

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/fields/CustomQNField.h"

namespace {

const TPublishedProperties& TQNDBExtCheckBoxProperties()
{
    using T = TQNDBExtCheckBox;
    static const TPublishedProperties properties = [] {
        // The empty list adds no bound switches, so only the shared bound-control properties are
        // published.
        TPublishedProperties all = BoundControlProperties<T>({});
        // Always written.
        all.Properties.push_back(Property(u"SetFieldDataAfterClick", &T::SetFieldDataAfterClick));
        PublishControlProperties(all.Properties, { u"Action" });
        PublishExtCheckBoxProperties(all.Properties, { u"Alignment", u"AllowAllUp", u"Checked", u"OnChange", u"OnClick" });
        // The caption is always the field's; Caption and Text are one text.
        all.Withdrawn = { u"Caption", u"Text" };
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBExtCheckBox, TCustomQNDBCheckBox, TQNDBExtCheckBoxProperties)

void InitializeQNDBExtCheckBoxUnit() { RegisterClass(TQNDBExtCheckBox::ClassInfo()); }
void FinalizeQNDBExtCheckBoxUnit() { UnRegisterClass(TQNDBExtCheckBox::ClassInfo()); }

void TQNDBExtCheckBox::ApplyFieldLook(const TCustomQNField& field)
{
    const TColor fontColor = field.GetFontColor();
    // clNone means the field sets no font colour, so the window text colour is used.
    ShowFieldFontColor(*this, fontColor != clNone ? fontColor : clWindowText);
}

#include "platform/ui/ControlProperties.h"

#include "platform/graphics/ColorIdents.h"
#include "platform/ui/Controls.h"

namespace {

TPropertyInfo FontProperty()
{
    TPropertyInfo info;
    info.Name = u"Font";
    info.Kind = TPropertyKind::pkClass;
    info.GetObject = [](TPersistent& p) -> TPersistent* { return &static_cast<TControl&>(p).GetFont(); };
    info.Stored = [](const TPersistent& p) { return !static_cast<const TControl&>(p).GetParentFont(); };
    return info;
}

} // namespace

std::vector<TPropertyInfo> ControlAppearanceProperties()
{
    return {
        ColorProperty(u"Color", &TControl::GetColor, &TControl::SetColor)
            .StoredWhen([](const TPersistent& p) { return !static_cast<const TControl&>(p).GetParentColor(); }),
        FontProperty(),
        Property(u"ParentColor", &TControl::GetParentColor, &TControl::SetParentColor),
        Property(u"ParentFont", &TControl::GetParentFont, &TControl::SetParentFont),
        Property(u"ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).WithDefault(1),
        Property(u"BiDiMode", &TControl::GetBiDiMode, &TControl::SetBiDiMode)
            .WithNames({ u"bdLeftToRight", u"bdRightToLeft", u"bdRightToLeftNoAlign", u"bdRightToLeftReadingOnly" })
            .StoredWhen([](const TPersistent& p) { return !static_cast<const TControl&>(p).GetParentBiDiMode(); }),
        Property(u"ParentBiDiMode", &TControl::GetParentBiDiMode, &TControl::SetParentBiDiMode).WithDefault(1),
    };
}

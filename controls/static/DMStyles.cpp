/*
 * Finds the three tab styles among the module's components by name each time they are asked for.
 * The destructor clears DM_Styles only when it points to this very module.
 */
#include "controls/static/DMStyles.h"

#include "platform/pack/pagecontrol/cxStyles.h"

KELVO_DEFINE_CLASS(TDM_Styles, TDataModule)

TDM_Styles* DM_Styles = nullptr;

TDM_Styles::~TDM_Styles()
{
    if (DM_Styles == this) DM_Styles = nullptr;
}

TcxStyle* TDM_Styles::TabStyle() const { return Style(u"StyleTabColor"); }

TcxStyle* TDM_Styles::SelectedTabStyle() const { return Style(u"StyleSelectedTabColor"); }

TcxStyle* TDM_Styles::TabLineStyle() const { return Style(u"StyleTabLineColor"); }

TcxStyle* TDM_Styles::Style(StringView name) const
{
    return As<TcxStyle>(FindComponent(name));
}

#include "platform/ui/Forms.h"

#include "platform/ui/Application.h"
#include "platform/ui/HelpRequest.h"

void TCustomForm::WMHelp(TMessage& message)
{
    const auto* info = reinterpret_cast<const HELPINFO*>(message.LParam);
    if (!info || info->iContextType != HELPINFO_WINDOW) return;
    const TControl* control = HelpContextControl(info->hItemHandle);
    if (control && Application) Application->HelpContext(control->HelpContext);
}

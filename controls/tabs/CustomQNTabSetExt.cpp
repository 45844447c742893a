/*
 * Registers the tab strip with its layout and adds WM_SIZE, left double-click and mouse-leave
 * handling on top of the base map. The constructor and destructor add nothing to the base class.
 */
#include "controls/tabs/CustomQNTabSetExt.h"

#include "platform/ui/ExtCtrls.h"

KELVO_DEFINE_CLASS(TCustomQNTabSetExt, TCustomQNTabSet0)

const TMessageMap& TCustomQNTabSetExt::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNTabSetExt::WMSize>(WM_SIZE),
        On<&TCustomQNTabSetExt::WMLButtonDblClk>(WM_LBUTTONDBLCLK),
        On<&TCustomQNTabSetExt::CMMouseLeave>(CM_MOUSELEAVE),
    } };
    return map;
}

TCustomQNTabSetExt::TCustomQNTabSetExt(TComponent* owner) : TCustomQNTabSet0(owner) {}

TCustomQNTabSetExt::~TCustomQNTabSetExt() = default;

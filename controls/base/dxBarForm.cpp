#include "controls/base/dxBarForm.h"

#include "platform/os/SystemMetrics.h"
#include "platform/rtl/Math.h"
#include "platform/ui/HelpRequest.h"
#include "tools/startup/CurrentControl.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TdxBar_Form, TForm)

bool ShowControlHints = true;
bool LockMDIChildClose = false;

namespace {

constexpr Integer kDesignPixelsPerInch = 96;
// The frame width the loaded constraints were designed with.
constexpr Integer kDesignFrameWidth = 4;
constexpr Integer kHelpSwitchedOff = -1;

// A limit designed at 96 DPI, at PixelsPerInch, widened by the frame difference.
// It stays at least 1, so a narrow frame cannot turn a limit into none (or a
// negative one, which the constraints refuse).
Integer ScaledLimit(Integer limit, Integer pixelsPerInch, Integer frameDelta)
{
    const Int64 product = static_cast<Int64>(limit) * pixelsPerInch;
    const Int64 scaled = Round(static_cast<Extended>(product) / kDesignPixelsPerInch) + frameDelta;
    return static_cast<Integer>(std::max<Int64>(scaled, 1));
}

} // namespace

const TMessageMap& TdxBar_Form::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TdxBar_Form::CMHintShow>(CM_HINTSHOW),
        On<&TdxBar_Form::CMDialogKey>(CM_DIALOGKEY),
        On<&TdxBar_Form::WMHelp>(WM_HELP),
    } };
    return map;
}

TdxBar_Form::~TdxBar_Form()
{
    ForgetCurrentControl(this);
    // The platform form frees its components after this part is gone, so this
    // form's Notification would not hear of them.
    if (CurrentControl && CurrentControl->Owner() == this) CurrentControl = nullptr;
}

void TdxBar_Form::LockChanged(bool) {}

void TdxBar_Form::Lock()
{
    if (FLocked) return;
    FLocked = true;
    LockChanged(false);
}

void TdxBar_Form::Unlock()
{
    if (!FLocked) return;
    FLocked = false;
    LockChanged(true);
}

void TdxBar_Form::FormSignal(Integer) {}

void TdxBar_Form::PropagateToOwner(bool value)
{
    if (auto* owner = As<TdxBar_Form>(Owner())) owner->PropagateToOwner(value);
}

void TdxBar_Form::FormHook1() {}

void TdxBar_Form::FormHook2() {}

void TdxBar_Form::FormHook3(bool) {}

void TdxBar_Form::PropagateHookToOwner()
{
    if (auto* owner = As<TdxBar_Form>(Owner())) owner->PropagateHookToOwner();
}

bool TdxBar_Form::CloseQuery()
{
    const bool canClose = inherited::CloseQuery();
    return canClose && !(GetFormStyle() == fsMDIChild && LockMDIChildClose);
}

void TdxBar_Form::Loaded()
{
    inherited::Loaded();
    SetShowHint(ShowControlHints);
    ScaleConstraints();
}

void TdxBar_Form::ScaleConstraints()
{
    if (PixelsPerInch <= kDesignPixelsPerInch) return;
    const Integer frameDelta = 2 * (GetSystemMetrics(SM_CXFRAME) - kDesignFrameWidth);
    TSizeConstraints& constraints = Constraints();
    struct TLimit {
        Integer Value;
        void (TSizeConstraints::*Set)(Integer);
    };
    // All four are read before any is set: setting a minimum may raise its maximum,
    // which must not be scaled a second time.
    const TLimit limits[] = {
        { constraints.GetMinHeight(), &TSizeConstraints::SetMinHeight },
        { constraints.GetMinWidth(), &TSizeConstraints::SetMinWidth },
        { constraints.GetMaxHeight(), &TSizeConstraints::SetMaxHeight },
        { constraints.GetMaxWidth(), &TSizeConstraints::SetMaxWidth },
    };
    for (const TLimit& limit : limits)
        if (limit.Value != 0) (constraints.*limit.Set)(ScaledLimit(limit.Value, PixelsPerInch, frameDelta));
}

void TdxBar_Form::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove) ForgetCurrentControl(component);
}

void TdxBar_Form::RequestAlign()
{
    if (GetParent()) inherited::RequestAlign();
}

void TdxBar_Form::Resize()
{
    inherited::Resize();
    const TSizeConstraints& constraints = Constraints();
    if (constraints.GetMaxWidth() != 0 && constraints.GetMaxWidth() < GetWidth()) SetWidth(constraints.GetMaxWidth());
    if (constraints.GetMaxHeight() != 0 && constraints.GetMaxHeight() < GetHeight()) SetHeight(constraints.GetMaxHeight());
}

void TdxBar_Form::CMHintShow(TMessage& message) { message.Result = -1; }

void TdxBar_Form::CMDialogKey(TMessage& message)
{
    if (message.WParam == VK_ESCAPE && CloseOnEscape && CloseQuery()) {
        Close();
        // The key is used up: nothing else sees it.
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

void TdxBar_Form::WMHelp(TMessage& message)
{
    const auto* info = reinterpret_cast<const HELPINFO*>(message.LParam);
    if (info && info->iContextType == HELPINFO_WINDOW) {
        const TControl* control = HelpContextControl(info->hItemHandle);
        // -1 on a container switches help off for everything inside without a context of its own.
        if (!control || control->HelpContext == kHelpSwitchedOff) return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

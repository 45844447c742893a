#include "platform/ui/Forms.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <vector>

namespace {

bool IsSelfOrBelow(const TControl* control, const TControl* ancestor)
{
    for (; control; control = control->GetParent())
        if (control == ancestor) return true;
    return false;
}

} // namespace

TCustomForm* GetParentForm(const TControl* control)
{
    if (!control) return nullptr;
    while (control->GetParent()) control = control->GetParent();
    return As<TCustomForm>(const_cast<TControl*>(control));
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == FActiveControl) return;
    if (control && (control == this || !ContainsControl(control)))
        throw EInvalidOperation(u"Control '" + control->GetName() + u"' is not on form '" + GetName() + u"'");
    if (control && GetVisible() && !control->CanFocus())
        throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
    FActiveControl = control;
    if (GetVisible() && HandleAllocated()) SetWindowFocus();
}

void TCustomForm::SetWindowFocus()
{
    if (!FActiveControl || !FActiveControl->CanFocus()) FActiveControl = FindNextControl(nullptr, true, true, false);
    ::SetFocus(FActiveControl ? FActiveControl->GetHandle() : GetHandle());
}

void TCustomForm::SetFocusedControl(TWinControl* control)
{
    const Cardinal move = ++FFocusMoves;
    // Leaving: innermost first. The entered mark moves up before each CM_EXIT, so
    // a focus move from an exit handler never exits the same control twice.
    while (FEnteredControl && !FEnteredControl->ContainsControl(control)) {
        TWinControl* leaving = FEnteredControl;
        FEnteredControl = leaving->GetParent() == this ? nullptr : leaving->GetParent();
        leaving->Perform(CM_EXIT);
        if (move != FFocusMoves) return;
    }
    std::vector<TWinControl*> entering;
    for (TWinControl* c = control; c && c != this && c != FEnteredControl; c = c->GetParent()) entering.push_back(c);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        FEnteredControl = *it;
        (*it)->Perform(CM_ENTER);
        if (move != FFocusMoves) return;
    }
    FActiveControl = control == this ? nullptr : control;
}

void TCustomForm::ControlRemoved(const TControl* control)
{
    if (IsSelfOrBelow(FEnteredControl, control)) {
        TWinControl* parent = control->GetParent();
        FEnteredControl = parent == this ? nullptr : parent;
    }
    if (IsSelfOrBelow(FActiveControl, control)) FActiveControl = nullptr;
}

void TCustomForm::WMSetFocus(TMessage& message)
{
    // The form passes the focus on to its active control.
    if (FActiveControl && FActiveControl->CanFocus()) {
        ::SetFocus(FActiveControl->GetHandle());
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomForm::CMDialogKey(TMessage& message)
{
    if (message.WParam == VK_TAB && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_CONTROL) >= 0) {
        SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

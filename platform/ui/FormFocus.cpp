#include "platform/ui/Forms.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Screen.h"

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

namespace {

// The outermost control that goes with Control: the parents that are being freed
// take their children along.
const TControl* OutermostDeparting(const TControl* control, const TCustomForm* form)
{
    for (const TControl* parent = control->GetParent(); parent && parent != form && parent->IsDestroying();
         parent = parent->GetParent())
        control = parent;
    return control;
}

} // namespace

void TCustomForm::ControlRemoved(const TControl* control, const TWinControl* following)
{
    const TControl* departing = OutermostDeparting(control, this);
    // Nothing of the departing controls is entered any more, and none gets CM_EXIT.
    if (IsSelfOrBelow(FEnteredControl, departing)) {
        TWinControl* parent = departing->GetParent();
        FEnteredControl = parent == this ? nullptr : parent;
    }
    if (!IsSelfOrBelow(FActiveControl, departing)) return;
    // A control that has left the tab order resumes it at the sibling that took its
    // place (nullptr: after its parent's controls); a departing parent is still in it.
    MoveFocusOff(departing, departing == control ? following : departing);
}

void TCustomForm::DefocusControl(const TControl* control)
{
    if (IsSelfOrBelow(FActiveControl, control)) MoveFocusOff(control, control);
}

void TCustomForm::MoveFocusOff(const TControl* departing, const TControl* start)
{
    FActiveControl = nullptr;
    if (IsDestroying() || !GetVisible() || !HandleAllocated()) return;
    // A focus in another form stays there; a freed window's focus names no window.
    const HWND focus = GetFocus();
    if (focus != 0 && !IsSelfOrBelow(FindControl(focus), departing)) return;
    if (TWinControl* next = NextFocusOutside(departing, start))
        next->SetFocus();
    else
        ::SetFocus(GetHandle());
}

TWinControl* TCustomForm::NextFocusOutside(const TControl* departing, const TControl* start) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    auto place = std::find(list.begin(), list.end(), start);
    // Without a place of its own: after the controls of the departing one's parent.
    if (place == list.end()) {
        const TControl* parent = departing->GetParent();
        place = std::find(list.begin(), list.end(), parent);
        while (place != list.end() && IsSelfOrBelow(*place, parent)) ++place;
    }
    std::rotate(list.begin(), place, list.end());
    for (TWinControl* candidate : list)
        if (!IsSelfOrBelow(candidate, departing) && candidate->GetTabStop() && candidate->CanFocus()) return candidate;
    return nullptr;
}

void TCustomForm::PassFocusOnWhenHidden()
{
    if (!IsSelfOrBelow(FindControl(GetFocus()), this)) return;
    TCustomForm* active = Screen ? Screen->ActiveForm() : nullptr;
    if (active && active != this && active->GetVisible() && active->HandleAllocated())
        active->SetWindowFocus();
    else
        ::SetFocus(0);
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

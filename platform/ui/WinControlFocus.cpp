#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"

#include <algorithm>

bool TWinControl::CanFocus() const
{
    const TWinControl* top = this;
    for (const TWinControl* control = this; control; control = control->GetParent()) {
        if (!control->GetVisible() || !control->GetEnabled()) return false;
        top = control;
    }
    if (top->HandleAllocated()) return true;
    // A chain that does not end in a top-level window can never get a window.
    TCreateParams params;
    const_cast<TWinControl*>(top)->CreateParams(params);
    return (params.Style & WS_CHILD) == 0;
}

bool TWinControl::Focused() const { return FHandle != 0 && GetFocus() == FHandle; }

void TWinControl::SetFocus()
{
    if (!CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
    ::SetFocus(GetHandle());
}

Integer TWinControl::GetTabOrder() const
{
    if (!GetParent()) return FPendingTabOrder;
    const auto& list = GetParent()->FTabList;
    return static_cast<Integer>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(Integer value)
{
    if (!GetParent()) {
        FPendingTabOrder = value;
        return;
    }
    FPendingTabOrder = -1;
    auto& list = GetParent()->FTabList;
    std::erase(list, this);
    const auto count = static_cast<Integer>(list.size());
    if (value < 0 || value > count) value = count;
    list.insert(list.begin() + value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* child : FTabList) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const std::size_t count = list.size();
    const auto found = std::find(list.begin(), list.end(), current);
    std::size_t start = static_cast<std::size_t>(found - list.begin());
    // Not in the list: the first step lands on the first (or last) control.
    if (found == list.end()) start = goForward ? count - 1 : 0;
    std::size_t index = start;
    do {
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TWinControl* candidate = list[index];
        if (candidate == current) continue;
        if (checkTabStop && !candidate->GetTabStop()) continue;
        if (checkParent && candidate->GetParent() != this) continue;
        if (candidate->CanFocus()) return candidate;
    } while (index != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::WMSetFocus(TMessage& message)
{
    if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
    // An exit or enter handler that moved the focus on has the last word: this
    // window does nothing of a focus it no longer has.
    if (!Focused()) return;
    DefaultHandler(message);
}

void TWinControl::CMEnter(TMessage&) { DoEnter(); }

void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::RemoveFocus()
{
    if (!GetParent()) return;
    if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this);
}

#include "platform/ui/Controls.h"

#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <iterator>

namespace {

const TShiftState kModifiers { ssShift, ssAlt, ssCtrl };

TShiftState KeyShiftState() { return CurrentShiftState() * kModifiers; }

// The WM_GETDLGCODE answer a control must give to keep a navigation key from the form.
struct TDialogKey {
    Word Key;
    LRESULT WantedCode;
};

constexpr TDialogKey kDialogKeys[] = {
    { VK_TAB, DLGC_WANTTAB },
    { VK_LEFT, DLGC_WANTARROWS }, { VK_RIGHT, DLGC_WANTARROWS }, { VK_UP, DLGC_WANTARROWS }, { VK_DOWN, DLGC_WANTARROWS },
    { VK_RETURN, DLGC_WANTALLKEYS }, { VK_EXECUTE, DLGC_WANTALLKEYS }, { VK_ESCAPE, DLGC_WANTALLKEYS },
    { VK_CANCEL, DLGC_WANTALLKEYS },
};

LRESULT DialogCodeFor(WPARAM key)
{
    auto found = std::ranges::find(kDialogKeys, static_cast<Word>(key), &TDialogKey::Key);
    return found == std::end(kDialogKeys) ? 0 : found->WantedCode;
}

} // namespace

bool TWinControl::PreviewedByForm(bool (TWinControl::*handler)(TMessage&), TMessage& message)
{
    TCustomForm* form = GetParentForm(this);
    return form && form != this && form->KeyPreview && (static_cast<TWinControl*>(form)->*handler)(message);
}

void TWinControl::KeyDown(Word& key, TShiftState shift)
{
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift)
{
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(WideChar& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

bool TWinControl::DoKeyDown(TMessage& message)
{
    return PreviewedByForm(&TWinControl::DoKeyDown, message) || RunKeyEvent(&TWinControl::KeyDown, message);
}

bool TWinControl::DoKeyUp(TMessage& message)
{
    return PreviewedByForm(&TWinControl::DoKeyUp, message) || RunKeyEvent(&TWinControl::KeyUp, message);
}

bool TWinControl::RunKeyEvent(void (TWinControl::*event)(Word&, TShiftState), TMessage& message)
{
    Word key = static_cast<Word>(message.WParam);
    (this->*event)(key, KeyShiftState());
    message.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& message)
{
    if (PreviewedByForm(&TWinControl::DoKeyPress, message)) return true;
    WideChar key = static_cast<WideChar>(message.WParam);
    KeyPress(key);
    message.WParam = key;
    return key == 0;
}

void TWinControl::CNKeyDown(TMessage& message)
{
    // Result 1: the key was taken on the way and never reaches WM_KEYDOWN.
    message.Result = 1;
    if (Perform(CM_CHILDKEY, message.WParam, reinterpret_cast<LPARAM>(this)) != 0) return;
    const LRESULT wanted = DialogCodeFor(message.WParam);
    if (wanted != 0 && Perform(CM_WANTSPECIALKEY, message.WParam) == 0 && (Perform(WM_GETDLGCODE) & wanted) == 0)
        if (TCustomForm* form = GetParentForm(this); form && form->Perform(CM_DIALOGKEY, message.WParam, message.LParam) != 0)
            return;
    message.Result = 0;
}

void TWinControl::CNChar(TMessage& message)
{
    message.Result = 1;
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0)
        if (TCustomForm* form = GetParentForm(this); form && form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0)
            return;
    message.Result = 0;
}

void TWinControl::CMChildKey(TMessage& message)
{
    if (GetParent()) GetParent()->WindowProc(message);
}

void TWinControl::CMDialogKey(TMessage& message) { Broadcast(message); }

void TWinControl::WMKeyDown(TMessage& message)
{
    if (!DoKeyDown(message)) DefaultHandler(message);
}

void TWinControl::WMKeyUp(TMessage& message)
{
    if (!DoKeyUp(message)) DefaultHandler(message);
}

void TWinControl::WMChar(TMessage& message)
{
    if (!DoKeyPress(message)) DefaultHandler(message);
}

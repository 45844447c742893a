// The edit's keys: F1, Enter with the default button, Up and Down on a spin strip.
#include "controls/edits/CustomQNEdit.h"

#include "platform/stdctrls/Buttons.h"
#include "platform/ui/MessageQueue.h"

void TCustomQNEdit::KeyDown(Word& key, TShiftState shift)
{
    switch (key) {
    case VK_F1:
        DoHelp();
        key = 0;
        return;
    case VK_RETURN:
        // The exit processing as if the focus left and came back; OnKeyDown does not see Enter.
        DoExit();
        DoEnter();
        return;
    case VK_UP:
    case VK_DOWN:
        if (GetBtnStyle() != btnsSpin) break;
        if (key == VK_UP)
            UpClick();
        else
            DownClick();
        key = 0;
        return;
    default: break;
    }
    inherited::KeyDown(key, shift);
}

void TCustomQNEdit::KeyPress(WideChar& key)
{
    if (key != u'\r') {
        inherited::KeyPress(key);
        return;
    }
    key = 0;
    PressDefaultButton();
}

void TCustomQNEdit::PressDefaultButton()
{
    if (auto* form = As<TCustomForm>(Owner())) {
        for (Integer i = 0; i < form->ComponentCount(); ++i) {
            auto* button = As<TButton>(form->Components(i));
            if (!button || !button->GetDefault() || !button->GetEnabled() || !button->GetVisible()) continue;
            PostMessage(button->GetHandle(), WM_LBUTTONDOWN, 0, 0);
            PostMessage(button->GetHandle(), WM_LBUTTONUP, 0, 0);
            return;
        }
    }
    if (TWinControl* parent = GetParent()) PostMessage(parent->GetHandle(), WM_KEYDOWN, VK_RETURN, 0);
}

// Enter is the edit's own key, not the form's dialog key.
void TCustomQNEdit::CMWantSpecialKey(TMessage& message)
{
    if (message.WParam == VK_RETURN) {
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

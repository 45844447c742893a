#include "tools/text/TextHook.h"

THintTextHookProc HintTextHook;

void DefaultTextHook(const String& text, String& result) { result = text; }

String HintHookText(const String& text)
{
    // A copy: a hook that replaces itself while it runs stays alive for the call.
    const THintTextHookProc hook = HintTextHook;
    if (!hook) return text;
    String result;
    hook(text, result);
    return result;
}

void InitializeTextHookUnit()
{
    if (!HintTextHook) HintTextHook = &DefaultTextHook;
}

void FinalizeTextHookUnit() { HintTextHook = nullptr; }

#pragma once

#include "platform/rtl/Types.h"

#include <functional>

// Turns a stored hint into the text shown. Hints may be stored as references that
// only become readable when shown; the hook resolves them.
using THintTextHookProc = std::function<void(const String& text, String& result)>;

// Empty until a unit initialisation sets it: the record model installs its field
// hint resolver, and InitializeTextHookUnit the default when none is set by then.
extern THintTextHookProc HintTextHook;

// The text unchanged.
void DefaultTextHook(const String& text, String& result);

// HintTextHook applied to Text; with no hook set, Text itself.
String HintHookText(const String& text);

// The object library's unit initialisation: sets DefaultTextHook only while
// HintTextHook is empty. The finalisation empties it again.
void InitializeTextHookUnit();
void FinalizeTextHookUnit();

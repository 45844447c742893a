#pragma once

#include "platform/rtl/Types.h"
#include "tools/pick/PickEvents.h"

class TCustomEdit;
class TObject;

// The pick handlers that edits and memos share. Both do nothing for a ReadOnly
// control or for the "nothing chosen" text (KeepValueText); a picked text's
// characters below 32, line breaks too, become blanks.

// Replace mode: the text becomes the pick, after TextPrefix when the pick holds
// it, and is wholly selected; Modified tells whether the text changed.
void ApplyPickedText(TCustomEdit& edit, const String& newText, const String& textPrefix);
// Insert mode: the pick replaces the selection and the caret follows it. When
// TextPrefix is then missing from the text, Apply (the control's replace
// handler) runs on the whole text. The control takes the focus in the end.
void InsertPickedText(TCustomEdit& edit, TObject* sender, const String& newText, const String& textPrefix,
    const TSetTextEvent& apply);
String BlankControlChars(StringView text);

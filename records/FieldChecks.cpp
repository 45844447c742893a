/*
 * Checks and enters text for the typed field. Each entry point hands on to a default method:
 * CheckTextValue goes to DefaultCheckText, and CheckRequiredText goes to CheckText with strict
 * checking on. SetText and SetTextPrefixed both store the text through DefaultSetText and
 * SetAsString.
 */
#include "records/CustomQNField.h"

// TODO(checks): text entry and checks, to be completed.
Byte TCustomQNField::CheckText(const String&, bool, bool) { return 0; }
Byte TCustomQNField::CheckTextValue(const String& text, bool validateStrict, bool showErrMsg, Integer& value)
{
    // Value is zeroed before the check runs, so the caller reads 0 whatever the check returns.
    value = 0;
    return DefaultCheckText(text, validateStrict, showErrMsg);
}
Byte TCustomQNField::DefaultCheckText(const String&, bool, bool) { return 0; }
Byte TCustomQNField::CheckRequiredText(const String& text, bool showErrMsg) { return CheckText(text, true, showErrMsg); }
bool TCustomQNField::IsValid(bool) { return true; }
bool TCustomQNField::IsValidSilent() { return IsValid(false); }
void TCustomQNField::SetText(const String& text) { DefaultSetText(text); }
void TCustomQNField::DefaultSetText(const String& text) { SetAsString(text); }
void TCustomQNField::SetTextPrefixed(TSetTextMode, const String& text, const String&) { DefaultSetText(text); }
void TCustomQNField::SetCharCase(TEditCharCase value) { FCharCase = value; }

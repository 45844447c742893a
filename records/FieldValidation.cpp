/*
 * Each Validate variant ignores its arguments and answers with IsValidSilent, that is
 * IsValid(false).
 */
#include "records/CustomQNField.h"

// TODO(checks): validation runs, to be completed.
bool TCustomQNField::Validate(Word, Integer, const String&) { return IsValidSilent(); }
bool TCustomQNField::ValidateArgs(Word, Integer, TConstArgs) { return IsValidSilent(); }
bool TCustomQNField::ValidateValue(Word, Integer, Extended, TConstArgs) { return IsValidSilent(); }
bool TCustomQNField::ValidateRange(Word, Integer, Extended, Extended, TConstArgs) { return IsValidSilent(); }

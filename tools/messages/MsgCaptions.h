#pragma once

#include "platform/rtl/Types.h"

// The six message-box captions, built once at start-up from their string-table
// templates with "{Firm}" and "{Program}" filled in.
extern String InfoCaption;
extern String WarningCaption;
extern String SeriousWarningCaption;
extern String ErrorCaption;
extern String HelpCaption;
extern String ConfirmationCaption;

void InitializeMsgCaptionsUnit();
void FinalizeMsgCaptionsUnit();

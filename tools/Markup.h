#pragma once

// Marked-up text: the "!" codes, the drawing engine and the replacements for the
// canvas's text calls, the plain-text form and link marks.
#include "tools/MarkupCodes.h"
#include "tools/MarkupEngine.h"
#include "tools/MarkupLinks.h"
#include "tools/MarkupPlainText.h"
#include "tools/MarkupReplacements.h"

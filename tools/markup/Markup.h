#pragma once

// Marked-up text: the "!" codes, the drawing engine and the replacements for the
// canvas's text calls, the plain-text form and link marks.
#include "tools/markup/MarkupCodes.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/markup/MarkupReplacements.h"

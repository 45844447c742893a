/*
 * Compares lookup texts without case by the locale; a text containing '!' may also match through
 * its plain form, without mark-up.
 */
#include "records/lookups/LookUpMatching.h"

#include "platform/rtl/CaseMapping.h"
#include "tools/markup/MarkupPlainText.h"

bool SameTextNoCase(StringView a, StringView b) { return AnsiSameText(a, b); }

String PlainText(StringView text) { return MarkupToPlainText(text, false); }

bool SameTextOrPlain(StringView text, StringView wanted)
{
    if (SameTextNoCase(text, wanted)) return true;
    return text.find(u'!') != StringView::npos && SameTextNoCase(PlainText(text), wanted);
}

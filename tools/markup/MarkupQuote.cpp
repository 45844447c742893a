/*
 * Copies the value, putting a "!" before each character IsMarkupEscape accepts; all others pass
 * unchanged.
 */
#include "tools/markup/MarkupQuote.h"

#include "tools/markup/MarkupCodes.h"

String QuoteMarkup(StringView value)
{
    String quoted;
    quoted.reserve(value.size());
    for (const WideChar ch : value) {
        if (IsMarkupEscape(ch))
            quoted += MarkupCodeStart;
        quoted += ch;
    }
    return quoted;
}

/*
 * Sets the global date separator and short date format that later date conversions use.
 */
#include "tools/text/DateFormat.h"

#include "platform/rtl/FormatSettings.h"

void InitializeDateFormatUnit()
{
    FormatSettings().DateSeparator = u'.';
    FormatSettings().ShortDateFormat = u"dd.mm.yyyy";
}

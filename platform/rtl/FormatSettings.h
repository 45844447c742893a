#pragma once

#include "platform/rtl/Types.h"

// The platform's format settings: the separators, currency layout and date
// formats that number and date texts use. The defaults are the Polish ones;
// the locale layer supplies the decimal and thousand separators.
struct TFormatSettings {
    WideChar DecimalSeparator { u',' };
    // #0 means no grouping.
    WideChar ThousandSeparator { u'\u00A0' };
    WideChar DateSeparator { u'-' };
    WideChar TimeSeparator { u':' };
    WideChar ListSeparator { u';' };
    // Date formats use the tokens d, dd, m, mm, yy, yyyy, "/" (the date separator)
    // and quoted text; see FormatDateTime.
    String ShortDateFormat { u"yyyy-mm-dd" };
    String LongDateFormat { u"d mmmm yyyy" };
    String CurrencyString { u"z\u0142" };
    // Placement of CurrencyString: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    Byte CurrencyFormat { 3 };
    // Layout of negative amounts, 0..15: 0 "($1)", 1 "-$1", ... 8 "-1 $" ... 15 "(1 $)".
    Byte NegCurrFormat { 8 };
    Byte CurrencyDecimals { 2 };
    // Two-digit years read by StrToDate fall within this many years before
    // the current year and the years after it up to a century.
    Word TwoDigitYearCenturyWindow { 50 };
};

// Settings built from the user locale (Locale.h) over the Polish defaults: the
// first character of the locale's decimal separator, "." when it gives none, and
// of its thousand separator, "," when it gives none.
TFormatSettings LocaleFormatSettings();
// Locale-independent settings for texts of our own: "." decimal and "," thousand
// separators, dates as "mm/dd/yyyy", the currency sign "\u00A4" before the amount.
TFormatSettings InvariantFormatSettings();

// The program-wide settings, built from the user locale at first use. The
// start-up code and the conversions without a settings argument use them.
TFormatSettings& FormatSettings();
// Builds the program-wide settings from the user locale again (tests, a locale change).
void ResetFormatSettings();

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// Years 1..9999. EncodeDate raises EConvertError ("Invalid argument to date encode")
// for a date that does not exist; TryEncodeDate answers false instead.
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
// The calendar date of the day a value falls on (its integral part).
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
bool IsLeapYear(Word year);

// Today at midnight, and the current moment, in local time.
TDateTime Date();
TDateTime Now();

// Date tokens: "d" and "dd" the day, "m" and "mm" the month, "yy" the year's last
// two digits, "yyy" or longer the whole year, "/" the date separator; text in
// single or double quotes and any other character is copied. A run of more than
// two "d" or "m" (day and month names) is not supported and raises EConvertError.
String FormatDateTime(StringView format, TDateTime dateTime);
String FormatDateTime(StringView format, TDateTime dateTime, const TFormatSettings& settings);
// FormatDateTime with the short date format.
String DateToStr(TDateTime date);
String DateToStr(TDateTime date, const TFormatSettings& settings);

// Reads day, month and year in the order of the short date format, separated by
// the date separator, with blanks around the text allowed. A missing year is the
// current year; a two-digit year follows TwoDigitYearCenturyWindow. A bad text
// raises EConvertError "'<text>' is not a valid date".
TDateTime StrToDate(StringView text);
TDateTime StrToDate(StringView text, const TFormatSettings& settings);
bool TryStrToDate(StringView text, TDateTime& date);
bool TryStrToDate(StringView text, TDateTime& date, const TFormatSettings& settings);

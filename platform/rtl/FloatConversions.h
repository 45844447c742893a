#pragma once

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

// Floating-point text conversions with the platform's rules. Digits come from the
// value's decimal form with 18 significant digits (correctly rounded), which is
// then rounded half away from zero at the last digit shown: 0.125 with two
// decimals gives "0,13", while 2.675 (stored as 2.67499999999999982...) gives
// "2,67". A value that rounds to zero is shown without a minus sign. NaN and the
// infinities give "NAN", "INF" and "-INF" in every format.

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// ffGeneral: the shortest text with Precision significant digits (2..18), without
//   trailing zeros; the exponent form "1,5E-7" when the value has more than
//   Precision integral digits or is below 0.0001. Digits (0..4) is the exponent's
//   minimum number of digits.
// ffExponent: "-d,ddd...E+dddd" with Precision digits in all and at least Digits
//   (0..4) exponent digits.
// ffFixed: Digits (0..18) decimals; ffNumber adds the thousand separator;
//   ffCurrency places CurrencyString by CurrencyFormat or NegCurrFormat. All
//   three round to at most Precision significant digits and fall back to
//   ffGeneral when the value has more than Precision integral digits.
String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits);
String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& settings);
// ffGeneral with 15 significant digits: 0.1 -> "0,1", 1E15 -> "1E15", 1E-5 -> "1E-5".
String FloatToStr(Extended value);
String FloatToStr(Extended value, const TFormatSettings& settings);

// The platform's picture formats: "0" a digit or zero, "#" a digit or nothing,
// "." the decimal separator (the first one counts), "," thousand grouping,
// "E+" "E-" "e+" "e-" the exponent form (the zeros after it give the exponent's
// minimum digits; "+" always shows the sign, "-" only a negative one), text in
// single or double quotes copied, any other character copied. Up to three
// sections separated by ";": positive, negative (shown without a minus sign of
// its own) and zero; an empty section falls back to the first one. An empty format,
// or a value with more than 18 integral digits outside the exponent form, gives
// FloatToStr's text. A value that rounds to zero in its section uses the zero section.
String FormatFloat(StringView format, Extended value);
String FormatFloat(StringView format, Extended value, const TFormatSettings& settings);

// Blanks (code 32) around the text, a sign, digits with at most one decimal
// separator (DecimalSeparator) and at least one digit, and an exponent "E" or
// "e" with an optional sign and at least one digit. Nothing else: thousand
// separators, other blanks, "INF" and "NAN" make the text invalid, and so does a
// value beyond the type's range. StrToFloat raises EConvertError
// "'<text>' is not a valid floating point value".
Extended StrToFloat(StringView text);
Extended StrToFloat(StringView text, const TFormatSettings& settings);
bool TryStrToFloat(StringView text, Extended& value);
bool TryStrToFloat(StringView text, Extended& value, const TFormatSettings& settings);
bool TryStrToFloat(StringView text, Double& value);
bool TryStrToFloat(StringView text, Double& value, const TFormatSettings& settings);
Extended StrToFloatDef(StringView text, Extended defaultValue);
Extended StrToFloatDef(StringView text, Extended defaultValue, const TFormatSettings& settings);

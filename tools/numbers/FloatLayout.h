#pragma once

#include "platform/rtl/Types.h"

// The two raw layouts that number texts are built from, always with "." as the
// decimal point. Digits come from the value's decimal form with 18 significant
// digits, rounded half away from zero at the last digit shown. NaN and the
// infinities give "NAN", "INF" and "-INF".

// "ddd.ddd" with Decimals digits after the point (no point for 0 decimals) and a
// "-" for every negative value, even when all digits shown are zero ("-0").
String FixedLayout(Double value, Integer decimals);

// A sign position (blank or "-"), one digit, ".", the other digits, "E", the
// exponent's sign and four exponent digits, padded on the left to Width. The
// number of significant digits is Width - 8, limited to 2..18.
String ExponentLayout(Double value, Integer width);

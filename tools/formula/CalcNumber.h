#pragma once

#include "platform/rtl/Types.h"

#include <cstddef>

// The formula evaluator's number grammar, checked character by character (the C
// library's parsers would also take "inf", "nan" and hexadecimal forms):
//   digits [separator digit+] [("e" | "E") ["+" | "-"] digit+]
// with at least one digit before the exponent; '.5' is a number, '5.' is not.
struct TScannedNumber {
    enum TOutcome : Byte { Ok, Malformed, TooLarge } Outcome { Malformed };
    std::size_t End { 0 };   // index after the number's last character
    double Value { 0 };      // a value too small for a double is 0
};

TScannedNumber ScanFormulaNumber(StringView text, std::size_t start, WideChar decimalSeparator);

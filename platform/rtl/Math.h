#pragma once

#include "platform/rtl/Types.h"

// The platform's rounding and arithmetic helpers on Extended (80-bit) values.
// Conversions to an integer raise EInvalidOp ("Invalid floating point operation")
// for NaN and for values whose result does not fit the integer type, as the
// platform's FPU-based conversions do.

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
Int64 Round(Extended value);
// Towards zero.
Int64 Trunc(Extended value);
// Integral and fractional parts; both keep the sign of the value.
Extended Int(Extended value);
Extended Frac(Extended value);
// Smallest integer >= value and largest integer <= value.
Integer Ceil(Extended value);
Integer Floor(Extended value);

// Base raised to Exponent by repeated squaring; a negative exponent gives 1 / Base^-Exponent.
Extended IntPower(Extended base, Integer exponent);
// Exponent 0 gives 1 (even for a base of 0), a base of 0 with a positive exponent 0,
// an integral exponent goes through IntPower, anything else through exp and ln.
// Results outside the real numbers come back as IEEE values (NaN, infinity):
// callers that need the platform's arithmetic exceptions check the result.
Extended Power(Extended base, Extended exponent);

// Equality within Epsilon; Epsilon 0 picks a tolerance relative to the smaller
// magnitude (1E-16 for Extended, 1E-12 for Double, as the platform's resolutions).
bool SameValue(Extended a, Extended b, Extended epsilon = 0);
bool SameValue(Double a, Double b, Double epsilon = 0);
bool IsZero(Extended value, Extended epsilon = 0);
bool IsZero(Double value, Double epsilon = 0);

// -1, 0 or 1.
Integer Sign(Integer value);
Integer Sign(Int64 value);
Integer Sign(Double value);
Integer Sign(Extended value);

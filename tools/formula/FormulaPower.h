#pragma once

#include "tools/numbers/FloatFaults.h"

// The evaluators' power of a base of 0 or more (callers reject negative bases).
// An integral exponent of magnitude up to 2147483647 multiplies the base out (pow
// above 64 factors, so the work stays bounded), a negative one giving the
// reciprocal; any other exponent goes through exp(exponent * ln(base)), with 0 for
// a base of 0. Result is set only when the answer is None.
TFloatFault FormulaPower(double base, double exponent, double& result);

#pragma once

#include "platform/rtl/Types.h"

#include <vector>

// The names the form resources give the program parts, by ordinal.
const std::vector<String>& ProjectPartNames();

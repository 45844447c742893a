#pragma once

#include "platform/rtl/Types.h"

#include <cstddef>
#include <vector>

// One line in the order it is shown under right-to-left reading: the
// bidirectional algorithm with a right-to-left paragraph reorders the
// characters, and with Mirror brackets and the like take their mirrored form.
// Logical[i] is the position in the input of the character shown at i.
struct TVisualText {
    String Text;
    std::vector<std::size_t> Logical;
};

TVisualText RightToLeftVisualOrder(StringView line, bool mirror = true);

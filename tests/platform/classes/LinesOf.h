#pragma once

#include "platform/classes/Strings.h"

#include <vector>

using TLines = std::vector<String>;

// The lines of a string list, for comparing with an expected list in one assertion.
inline TLines LinesOf(const TStrings& strings)
{
    TLines lines;
    for (Integer i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}

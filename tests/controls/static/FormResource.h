#pragma once

#include "controls/QNControls.h"
#include "tests/platform/classes/ReadResourceText.h"

#include <string_view>

// Reads the text form of a resource into Root, the library's published classes
// registered meanwhile.
inline void ReadFormResource(TComponent& root, std::string_view text)
{
    InitializeQNControlsUnit();
    ReadResourceText(root, text);
    FinalizeQNControlsUnit();
}

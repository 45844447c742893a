#pragma once

#include "controls/QNControls.h"
#include "tests/platform/classes/ResourceTextReading.h"

#include <string_view>

// Reads the text form of a resource into Root, the library's published classes
// registered meanwhile.
inline void ReadFormResource(TComponent& root, std::string_view text)
{
    InitializeQNControlsUnit();
    ReadRootFromText(root, text);
    FinalizeQNControlsUnit();
}

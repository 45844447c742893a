#pragma once

#include "controls/QNControls.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"

#include <string_view>

// Reads the text form of a resource into Root, the library's published classes
// registered meanwhile.
inline void ReadFormResource(TComponent& root, std::string_view text)
{
    InitializeQNControlsUnit();
    TMemoryStream source;
    source.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    source.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TReader(binary).ReadRootComponent(&root);
    FinalizeQNControlsUnit();
}

#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"

#include <string_view>

// Reads the text form of a resource into Root, as a form reads its resource.
inline void ReadRootFromText(TComponent& root, std::string_view text)
{
    TMemoryStream source;
    source.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    source.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TReader(binary).ReadRootComponent(&root);
}

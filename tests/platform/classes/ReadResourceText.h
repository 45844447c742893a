#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Utf.h"

#include <string>

#include <string_view>

// Reads a resource in the text form into Root through the component reader.
inline void ReadResourceText(TComponent& root, std::string_view text)
{
    TMemoryStream source;
    source.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    source.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TReader(binary).ReadRootComponent(&root);
}

// Root as the writer writes it, in the text form.
inline String WrittenResourceText(TComponent& root)
{
    TMemoryStream binary;
    TWriter(binary).WriteDescendent(root);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return Utf8ToString(
        std::string(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize())));
}

// Damaged component resources, binary and text: every failure is a clean exception.
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return 0;
    TMemoryStream input;
    input.WriteBuffer(data, static_cast<Integer>(size));
    try {
        input.SetPosition(0);
        TMemoryStream text;
        ObjectBinaryToText(input, text);
        text.SetPosition(0);
        TMemoryStream binary;
        ObjectTextToBinary(text, binary);
    } catch (const Exception&) {
    }
    try {
        input.SetPosition(0);
        TMemoryStream binary;
        ObjectTextToBinary(input, binary);
        binary.SetPosition(0);
        TMemoryStream text;
        ObjectBinaryToText(binary, text);
    } catch (const Exception&) {
    }
    return 0;
}

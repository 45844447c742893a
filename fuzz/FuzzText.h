#pragma once

#include "platform/rtl/Types.h"

#include <cstddef>
#include <cstdint>

// The first byte picks the reading: the rest as Latin-1 characters, so that the
// mutator reaches "!", "%" and "¤" (0xA4) byte by byte, or as UTF-16 code units,
// which may be unpaired surrogates.
inline String FuzzTextOf(const std::uint8_t* data, std::size_t size)
{
    String text;
    if (size == 0)
        return text;
    if (data[0] % 2 == 0) {
        text.assign(data + 1, data + size);
        return text;
    }
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text.push_back(static_cast<WideChar>(data[i] | (data[i + 1] << 8)));
    return text;
}

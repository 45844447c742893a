/*
 * Integer extremes for the tests, and a helper that copies every byte of a memory stream into a
 * vector.
 */
#pragma once

#include "platform/classes/Streams.h"
#include "platform/rtl/Types.h"

#include <limits>
#include <vector>

constexpr Integer IntMin = std::numeric_limits<Integer>::min();
constexpr Integer IntMax = std::numeric_limits<Integer>::max();

// Every byte the stream holds.
inline std::vector<Byte> BytesOf(TMemoryStream& stream)
{
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

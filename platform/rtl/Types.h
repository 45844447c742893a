#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The platform's scalar types and its UTF-16 text type.
using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using LongWord = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using SmallInt = std::int16_t;
using ShortInt = std::int8_t;
using Double = double;
using Single = float;
using Extended = long double;

using WideChar = char16_t;
using String = std::u16string;
using StringView = std::u16string_view;

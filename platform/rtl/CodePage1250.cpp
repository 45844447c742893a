#include "platform/rtl/CodePage1250.h"

#include <array>
#include <cstring>

namespace {

constexpr char kMissing = '?';

// Characters of the bytes 0x80..0xFF, row by row.
constexpr std::array<WideChar, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

// Byte of every BMP code unit, built once from the decoding table.
const std::array<char, 0x10000>& EncodingTable()
{
    static const std::array<char, 0x10000> table = [] {
        std::array<char, 0x10000> built;
        built.fill(kMissing);
        for (unsigned byte = 0; byte < 0x80; ++byte) built[byte] = static_cast<char>(byte);
        for (unsigned index = 0; index < kUpperHalf.size(); ++index)
            built[kUpperHalf[index]] = static_cast<char>(0x80 + index);
        return built;
    }();
    return table;
}

bool IsHighSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WideChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

char Win1250Char(WideChar c) { return EncodingTable()[c]; }

WideChar Win1250ToChar(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? WideChar(value) : kUpperHalf[value - 0x80];
}

namespace {

// Copies the leading whole words of code units below 0x80 unchanged, one 64-bit word
// at a time; answers how many units it copied.
template <typename From, typename To>
std::size_t CopyAsciiWords(const From* in, std::size_t count, To* out)
{
    constexpr std::size_t PerWord = sizeof(UInt64) / sizeof(From);
    constexpr UInt64 NonAsciiBits = sizeof(From) == 1 ? 0x8080808080808080u : 0xFF80FF80FF80FF80u;
    std::size_t i = 0;
    for (; i + PerWord <= count; i += PerWord) {
        UInt64 word = 0;
        std::memcpy(&word, in + i, sizeof word);
        if (word & NonAsciiBits)
            break;
        for (std::size_t k = 0; k < PerWord; ++k)
            out[i + k] = static_cast<To>(in[i + k]);
    }
    return i;
}

} // namespace

void Win1250DecodeInto(const char* bytes, std::size_t count, WideChar* out)
{
    const auto* units = reinterpret_cast<const unsigned char*>(bytes);
    for (std::size_t i = CopyAsciiWords(units, count, out); i < count; ++i)
        out[i] = Win1250ToChar(bytes[i]);
}

std::size_t Win1250EncodeInto(const WideChar* text, std::size_t count, char* out)
{
    const std::array<char, 0x10000>& table = EncodingTable();
    std::size_t i = CopyAsciiWords(text, count, out);
    std::size_t written = i;
    for (; i < count; ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < count && IsLowSurrogate(text[i + 1])) {
            out[written++] = kMissing;
            ++i;
            continue;
        }
        out[written++] = table[text[i]];
    }
    return written;
}

std::string StringToWin1250(StringView text)
{
    std::string bytes(text.size(), '\0');
    bytes.resize(Win1250EncodeInto(text.data(), text.size(), bytes.data()));
    return bytes;
}

String Win1250ToString(std::string_view bytes)
{
    String text(bytes.size(), u'\0');
    Win1250DecodeInto(bytes.data(), bytes.size(), text.data());
    return text;
}

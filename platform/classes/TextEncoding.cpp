#include "platform/classes/TextEncoding.h"

#include "platform/rtl/CodePage1250.h"
#include "platform/rtl/Utf.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

String DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    String text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<WideChar>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    // A lone last byte is no character; it is shown, not dropped.
    if (bytes.size() % 2 != 0) text += u'\uFFFD';
    return text;
}

// Length of the UTF-8 sequence starting at Bytes[i], 0 when it is malformed.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

String DecodeTextBytes(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Mark)) return Utf8ToString(bytes.substr(Utf8Mark.size()));
    if (bytes.starts_with(Utf16LeMark)) return DecodeUtf16(bytes.substr(Utf16LeMark.size()), false);
    if (bytes.starts_with(Utf16BeMark)) return DecodeUtf16(bytes.substr(Utf16BeMark.size()), true);
    return IsValidUtf8(bytes) ? Utf8ToString(bytes) : Win1250ToString(bytes);
}

std::string EncodeTextBytes(StringView text)
{
    return StringToUtf8(text);
}

#include "platform/os/RegistryValue.h"

#include <algorithm>

std::vector<Byte> TextToRegistryData(StringView text)
{
    std::vector<Byte> data;
    data.reserve((text.size() + 1) * 2);
    for (WideChar c : text) {
        data.push_back(static_cast<Byte>(c & 0xFF));
        data.push_back(static_cast<Byte>(c >> 8));
    }
    data.push_back(0);
    data.push_back(0);
    return data;
}

String RegistryDataToText(const std::vector<Byte>& data)
{
    String text;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const WideChar c = static_cast<WideChar>(data[i] | (data[i + 1] << 8));
        if (c == 0) break;
        text.push_back(c);
    }
    return text;
}

std::vector<Byte> DwordToRegistryData(Cardinal value)
{
    return { static_cast<Byte>(value), static_cast<Byte>(value >> 8), static_cast<Byte>(value >> 16),
        static_cast<Byte>(value >> 24) };
}

Cardinal RegistryDataToDword(const std::vector<Byte>& data)
{
    Cardinal value = 0;
    const std::size_t count = std::min<std::size_t>(data.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        value |= Cardinal(data[i]) << (8 * i);
    return value;
}

bool IsPlainRegistryText(StringView text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WideChar c = text[i];
        if (c < 0x20 && c != u'\t') return false;
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

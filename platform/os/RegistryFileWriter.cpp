#include "platform/os/RegistryFile.h"

#include "platform/rtl/Utf.h"

namespace {

constexpr StringView kLineEnd = u"\r\n";
// Hex data lines stop before this width, as the registry editor wraps them.
constexpr std::size_t kHexLineWidth = 80;

String Quoted(StringView text)
{
    String result = u"\"";
    for (WideChar c : text) {
        if (c == u'\\' || c == u'"') result.push_back(u'\\');
        result.push_back(c);
    }
    result.push_back(u'"');
    return result;
}

WideChar HexDigit(unsigned value) { return u"0123456789abcdef"[value & 0xF]; }

String HexNumber(Cardinal value, std::size_t minDigits)
{
    String digits;
    do {
        digits.insert(digits.begin(), HexDigit(value));
        value >>= 4;
    } while (value != 0);
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), u'0');
    return digits;
}

// "hex:" or "hex(<type>):" and the bytes, continued with "\" before the line gets too wide.
String HexForm(const TRegistryValue& value, std::size_t lineStart)
{
    String text = value.DataType == REG_BINARY ? String(u"hex:") : u"hex(" + HexNumber(value.DataType, 1) + u"):";
    std::size_t width = lineStart + text.size();
    for (std::size_t i = 0; i < value.Data.size(); ++i) {
        const bool last = i + 1 == value.Data.size();
        if (i > 0 && width + 3 >= kHexLineWidth) {
            text.append(u"\\").append(kLineEnd).append(u"  ");
            width = 2;
        }
        text.push_back(HexDigit(value.Data[i] >> 4));
        text.push_back(HexDigit(value.Data[i]));
        if (!last) text.push_back(u',');
        width += last ? 2 : 3;
    }
    return text;
}

bool IsPlainString(const TRegistryValue& value)
{
    if (value.DataType != REG_SZ) return false;
    const String text = RegistryDataToText(value.Data);
    return IsPlainRegistryText(text) && TextToRegistryData(text) == value.Data;
}

String ValueLine(const TRegistryValue& value)
{
    String line = (value.Name.empty() ? String(u"@") : Quoted(value.Name)) + u"=";
    if (!value.SourceText.empty()) line += value.SourceText;
    else if (IsPlainString(value)) line += Quoted(RegistryDataToText(value.Data));
    else if (value.DataType == REG_DWORD && value.Data.size() == 4) line += u"dword:" + HexNumber(RegistryDataToDword(value.Data), 8);
    else line += HexForm(value, line.size());
    return line;
}

void AppendKey(String& out, const TRegistryKeyNode& key, const String& path, bool isRoot)
{
    const bool ownSection = !key.Values().empty() || (key.SubKeys().empty() && !isRoot);
    if (ownSection) {
        out.append(u"[").append(path).append(u"]").append(kLineEnd);
        for (const TRegistryValue& value : key.Values())
            out.append(ValueLine(value)).append(kLineEnd);
        out.append(kLineEnd);
    }
    for (const auto& subKey : key.SubKeys())
        AppendKey(out, *subKey, path + u"\\" + subKey->Name(), false);
}

} // namespace

std::string FormatRegistryFile(const TRegistryKeyNode& root, StringView rootName)
{
    String out(RegistryFileHeader);
    out.append(kLineEnd).append(kLineEnd);
    AppendKey(out, root, String(rootName), true);
    return StringToUtf8(out);
}

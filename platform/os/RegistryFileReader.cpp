#include "platform/os/RegistryFile.h"

#include "platform/rtl/CaseMapping.h"

#include <iterator>
#include <vector>

namespace {

enum class TDamage {
    BadEncoding, BadHeader, UnknownLine, MalformedKey, KeyOutsideHive, Deletion, ValueOutsideKey,
    MalformedValue, UnterminatedString, BadEscape, BadDword, BadHex, UnknownType
};

struct TDamageText {
    TDamage Kind;
    const char16_t* Text;
};

constexpr TDamageText kDamageTexts[] = {
    { TDamage::BadEncoding, u"the text is neither UTF-8 nor UTF-16LE" },
    { TDamage::BadHeader, u"the first line is not \"Windows Registry Editor Version 5.00\"" },
    { TDamage::UnknownLine, u"the line is neither a key nor a value" },
    { TDamage::MalformedKey, u"malformed key name" },
    { TDamage::KeyOutsideHive, u"the key does not belong to this hive" },
    { TDamage::Deletion, u"deletion lines are not allowed in a hive file" },
    { TDamage::ValueOutsideKey, u"a value before the first key" },
    { TDamage::MalformedValue, u"malformed value line" },
    { TDamage::UnterminatedString, u"unterminated string" },
    { TDamage::BadEscape, u"a backslash in a string must be followed by \\ or \"" },
    { TDamage::BadDword, u"bad dword value" },
    { TDamage::BadHex, u"bad hex value" },
    { TDamage::UnknownType, u"unknown value type" },
};

String DamageText(TDamage kind)
{
    for (const TDamageText& entry : kDamageTexts)
        if (entry.Kind == kind) return entry.Text;
    return u"damaged";
}

struct TParseFailure {
    TDamage Kind;
    Integer Line;
};

Integer LineOfOffset(std::string_view bytes, std::size_t offset, std::size_t unitSize)
{
    Integer line = 1;
    for (std::size_t i = 0; i < offset; i += unitSize)
        if (bytes[i] == '\n' && (unitSize == 1 || bytes[i + 1] == 0)) ++line;
    return line;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
String DecodeUtf8(std::string_view bytes)
{
    String text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    const auto fail = [&] { throw TParseFailure { TDamage::BadEncoding, LineOfOffset(bytes, i, 1) }; };
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; minimum = 0x10000; }
        else fail();
        if (i + length > bytes.size()) fail();
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) fail();
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) fail();
        if (cp >= 0x10000) {
            text.push_back(static_cast<WideChar>(0xD800 + ((cp - 0x10000) >> 10)));
            text.push_back(static_cast<WideChar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<WideChar>(cp));
        }
        i += length;
    }
    return text;
}

// UTF-16LE after its BOM; surrogates must pair up.
String DecodeUtf16Le(std::string_view bytes)
{
    String text;
    std::size_t i = 0;
    const auto fail = [&] { throw TParseFailure { TDamage::BadEncoding, LineOfOffset(bytes, i, 2) }; };
    if (bytes.size() % 2 != 0) {
        i = bytes.size() - 1;
        fail();
    }
    for (; i < bytes.size(); i += 2) {
        const WideChar c = static_cast<WideChar>(static_cast<unsigned char>(bytes[i]) |
            (static_cast<unsigned char>(bytes[i + 1]) << 8));
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        const bool pairsWithLast = !text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF;
        if (low != pairsWithLast) fail();
        if (high && i + 2 >= bytes.size()) fail();
        text.push_back(c);
    }
    return text;
}

String DecodeFileText(std::string_view bytes)
{
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
    constexpr std::string_view utf16LeBom = "\xFF\xFE";
    if (bytes.starts_with(utf8Bom)) return DecodeUtf8(bytes.substr(utf8Bom.size()));
    if (bytes.starts_with(utf16LeBom)) return DecodeUtf16Le(bytes.substr(utf16LeBom.size()));
    return DecodeUtf8(bytes);
}

// Lines end at LF; a CR before it belongs to the line end.
std::vector<String> SplitLines(const String& text)
{
    std::vector<String> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == String::npos) end = text.size();
        String line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsBlank(WideChar c) { return c == u' ' || c == u'\t'; }

StringView TrimRightBlanks(StringView s)
{
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

StringView TrimBlanks(StringView s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return TrimRightBlanks(s);
}

int HexDigitValue(WideChar c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// One to MaxDigits hexadecimal digits and nothing else.
bool ParseHexNumber(StringView digits, std::size_t maxDigits, Cardinal& value)
{
    if (digits.empty() || digits.size() > maxDigits) return false;
    value = 0;
    for (WideChar c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        value = (value << 4) | Cardinal(digit);
    }
    return true;
}

// Comma-separated bytes of one or two digits; blanks are ignored, a trailing comma is allowed.
bool ParseHexBytes(StringView body, std::vector<Byte>& data)
{
    String compact;
    for (WideChar c : body)
        if (!IsBlank(c)) compact.push_back(c);
    if (!compact.empty() && compact.back() == u',') compact.pop_back();
    if (compact.empty()) return true;
    std::size_t start = 0;
    while (start <= compact.size()) {
        std::size_t end = compact.find(u',', start);
        if (end == String::npos) end = compact.size();
        Cardinal value = 0;
        if (!ParseHexNumber(StringView(compact).substr(start, end - start), 2, value)) return false;
        data.push_back(static_cast<Byte>(value));
        start = end + 1;
    }
    return true;
}

class TRegistryFileParser {
public:
    TRegistryFileParser(const std::vector<String>& lines, StringView rootName)
        : FLines(lines), FRootName(rootName), FRoot(std::make_unique<TRegistryKeyNode>(String(rootName)))
    {
    }

    std::unique_ptr<TRegistryKeyNode> Run()
    {
        if (TrimRightBlanks(FLines[0]) != RegistryFileHeader) Fail(TDamage::BadHeader);
        for (FIndex = 1; FIndex < FLines.size(); ++FIndex) {
            const StringView line = TrimBlanks(FLines[FIndex]);
            if (line.empty() || line.front() == u';') continue;
            if (line.front() == u'[') ParseKeyLine(line);
            else if (line.front() == u'"' || line.front() == u'@') ParseValueLine(line);
            else Fail(TDamage::UnknownLine);
        }
        return std::move(FRoot);
    }

private:
    [[noreturn]] void Fail(TDamage kind) const { throw TParseFailure { kind, Integer(FIndex + 1) }; }

    void ParseKeyLine(StringView line)
    {
        if (line.size() < 2 || line.back() != u']') Fail(TDamage::MalformedKey);
        StringView name = line.substr(1, line.size() - 2);
        if (name.starts_with(u'-')) Fail(TDamage::Deletion);
        TRegistryKeyPath path;
        std::size_t start = 0;
        while (start <= name.size()) {
            std::size_t end = name.find(u'\\', start);
            if (end == StringView::npos) end = name.size();
            path.emplace_back(name.substr(start, end - start));
            start = end + 1;
        }
        if (!SameText(path.front(), FRootName)) Fail(TDamage::KeyOutsideHive);
        path.erase(path.begin());
        for (const String& part : path)
            if (part.empty()) Fail(TDamage::MalformedKey);
        FKey = &CreateRegistryKey(*FRoot, path);
    }

    void ParseValueLine(StringView line)
    {
        std::size_t pos = 0;
        TRegistryValue value;
        if (line.front() == u'@') pos = 1;
        else value.Name = ReadQuoted(line, pos);
        if (pos >= line.size() || line[pos] != u'=') Fail(TDamage::MalformedValue);
        const StringView data = line.substr(pos + 1);
        if (data == u"-") Fail(TDamage::Deletion);
        if (!FKey) Fail(TDamage::ValueOutsideKey);
        value.SourceText = String(data);
        if (data.starts_with(u'"')) ParseStringData(data, value);
        else if (data.starts_with(u"dword:")) ParseDwordData(data.substr(6), value);
        else if (data.starts_with(u"hex")) ParseHexData(data, value);
        else Fail(TDamage::UnknownType);
        FKey->SetValue(std::move(value));
    }

    // The quoted text starting at Text[Pos]; Pos ends after the closing quote.
    String ReadQuoted(StringView text, std::size_t& pos) const
    {
        String result;
        for (++pos; pos < text.size(); ++pos) {
            const WideChar c = text[pos];
            if (c == u'"') {
                ++pos;
                return result;
            }
            if (c == u'\\') {
                if (++pos >= text.size()) break;
                if (text[pos] != u'\\' && text[pos] != u'"') Fail(TDamage::BadEscape);
            }
            result.push_back(text[pos]);
        }
        Fail(TDamage::UnterminatedString);
    }

    void ParseStringData(StringView data, TRegistryValue& value) const
    {
        std::size_t pos = 0;
        const String text = ReadQuoted(data, pos);
        if (pos != data.size()) Fail(TDamage::MalformedValue);
        value.DataType = REG_SZ;
        value.Data = TextToRegistryData(text);
    }

    void ParseDwordData(StringView digits, TRegistryValue& value) const
    {
        Cardinal number = 0;
        if (!ParseHexNumber(digits, 8, number)) Fail(TDamage::BadDword);
        value.DataType = REG_DWORD;
        value.Data = DwordToRegistryData(number);
    }

    // "hex:" (REG_BINARY) or "hex(<type>):", the bytes possibly continued on further lines.
    void ParseHexData(StringView data, TRegistryValue& value)
    {
        const std::size_t colon = data.find(u':');
        if (colon == StringView::npos) Fail(TDamage::UnknownType);
        const StringView prefix = data.substr(0, colon);
        value.DataType = REG_BINARY;
        if (prefix != u"hex") {
            if (!prefix.starts_with(u"hex(") || !prefix.ends_with(u')')) Fail(TDamage::UnknownType);
            if (!ParseHexNumber(prefix.substr(4, prefix.size() - 5), 8, value.DataType)) Fail(TDamage::UnknownType);
        }
        const std::size_t firstLine = FIndex;
        String body;
        StringView piece = data.substr(colon + 1);
        while (piece.ends_with(u'\\')) {
            body.append(piece.substr(0, piece.size() - 1));
            if (++FIndex >= FLines.size()) {
                FIndex = firstLine;
                Fail(TDamage::BadHex);
            }
            piece = TrimRightBlanks(FLines[FIndex]);
            // A blank line is the end of a key, never more bytes: the value was cut off.
            if (TrimBlanks(piece).empty()) {
                FIndex = firstLine;
                Fail(TDamage::BadHex);
            }
            value.SourceText.append(u"\r\n").append(piece);
        }
        body.append(piece);
        if (!ParseHexBytes(body, value.Data)) {
            FIndex = firstLine;
            Fail(TDamage::BadHex);
        }
    }

    const std::vector<String>& FLines;
    StringView FRootName;
    std::unique_ptr<TRegistryKeyNode> FRoot;
    TRegistryKeyNode* FKey { nullptr };
    std::size_t FIndex { 0 };
};

} // namespace

TRegistryFileContents ParseRegistryFile(std::string_view bytes, StringView rootName)
{
    TRegistryFileContents contents;
    if (bytes.empty()) {
        contents.Root = std::make_unique<TRegistryKeyNode>(String(rootName));
        return contents;
    }
    try {
        const std::vector<String> lines = SplitLines(DecodeFileText(bytes));
        contents.Root = TRegistryFileParser(lines, rootName).Run();
    } catch (const TParseFailure& failure) {
        contents.Error = TRegistryFileError { failure.Line, DamageText(failure.Kind) };
    }
    return contents;
}

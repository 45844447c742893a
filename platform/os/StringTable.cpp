#include "platform/os/StringTable.h"

#include "platform/rtl/Utf.h"

#include <algorithm>
#include <string>

namespace {

[[noreturn]] void Fail(Integer line, const std::string& what) { throw EStringTableError(Utf8ToString(what), line); }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameKeyword(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The value of C as a digit of Base (8, 10 or 16), or -1.
int DigitValue(char c, int base)
{
    int value = -1;
    if (IsDecimalDigit(c))
        value = c - '0';
    else if (AsciiUpper(c) >= 'A' && AsciiUpper(c) <= 'F')
        value = AsciiUpper(c) - 'A' + 10;
    return value < base ? value : -1;
}

// " 'c'" for a printable ASCII character, nothing for a byte that would not show.
std::string Quoted(char c)
{
    if (c <= ' ' || c >= 0x7F)
        return {};
    return std::string(" '") + c + "'";
}

struct TSimpleEscape {
    char Letter;
    WideChar Value;
};

constexpr TSimpleEscape kSimpleEscapes[] = {
    { 'n', u'\n' }, { 'r', u'\r' }, { 't', u'\t' }, { 'a', u'\a' }, { '\\', u'\\' }, { '"', u'"' },
};

// Raw text runs are UTF-8; a byte sequence that is not would turn into replacement
// characters unnoticed, so it is refused.
void AppendUtf8Run(String& text, std::string_view run, Integer line)
{
    String decoded = Utf8ToString(run);
    if (StringToUtf8(decoded) != run)
        Fail(line, "string is not valid UTF-8");
    text += decoded;
}

enum class TTokenKind { EndOfSource, Word, Number, Text, Comma, OpenBrace, CloseBrace };

struct TToken {
    TTokenKind Kind { TTokenKind::EndOfSource };
    Integer Line { 1 };
    std::string_view Word;
    UInt64 Number { 0 };
    String Text;
};

class TLexer {
public:
    explicit TLexer(std::string_view source) : FSource(source)
    {
        if (FSource.starts_with("\xEF\xBB\xBF"))
            FPos = 3;
    }

    TToken Next()
    {
        SkipBlanksAndComments();
        TToken token;
        token.Line = FLine;
        if (AtEnd())
            return token;
        const char c = Peek();
        if (c == '"')
            return ReadText(token, false);
        if (IsDecimalDigit(c))
            return ReadNumber(token);
        if (IsLetter(c))
            return ReadWord(token);
        const TTokenKind punctuation = c == ',' ? TTokenKind::Comma
            : c == '{'                          ? TTokenKind::OpenBrace
            : c == '}'                          ? TTokenKind::CloseBrace
                                                : TTokenKind::EndOfSource;
        if (punctuation == TTokenKind::EndOfSource)
            Fail(FLine, "unexpected character" + Quoted(c));
        ++FPos;
        token.Kind = punctuation;
        return token;
    }

private:
    bool AtEnd() const { return FPos >= FSource.size(); }
    char Peek(std::size_t ahead = 0) const { return FPos + ahead < FSource.size() ? FSource[FPos + ahead] : '\0'; }

    void SkipBlanksAndComments()
    {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++FPos;
            } else if (c == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n')
                    ++FPos;
            } else if (c == '/' && Peek(1) == '*') {
                SkipBlockComment();
            } else {
                return;
            }
        }
    }

    void SkipBlockComment()
    {
        const Integer startLine = FLine;
        FPos += 2;
        while (!(Peek() == '*' && Peek(1) == '/')) {
            if (AtEnd())
                Fail(startLine, "comment without its closing */");
            if (Peek() == '\n')
                ++FLine;
            ++FPos;
        }
        FPos += 2;
    }

    TToken ReadWord(TToken& token)
    {
        const std::size_t start = FPos;
        while (!AtEnd() && (IsLetter(Peek()) || IsDecimalDigit(Peek())))
            ++FPos;
        token.Word = FSource.substr(start, FPos - start);
        if (token.Word == "L" && Peek() == '"')
            return ReadText(token, true);
        token.Kind = TTokenKind::Word;
        return token;
    }

    TToken ReadNumber(TToken& token)
    {
        int base = 10;
        if (Peek() == '0' && AsciiUpper(Peek(1)) == 'X') {
            base = 16;
            FPos += 2;
        } else if (Peek() == '0' && IsDecimalDigit(Peek(1))) {
            // C would read this as octal and a plain reader as decimal; neither is safe.
            Fail(FLine, "number with a leading zero");
        }
        std::size_t digits = 0;
        for (int digit; (digit = DigitValue(Peek(), base)) >= 0; ++FPos, ++digits)
            token.Number = std::min<UInt64>(token.Number * base + digit, UInt64 { 1 } << 40);
        if (digits == 0 || IsLetter(Peek()) || IsDecimalDigit(Peek()))
            Fail(FLine, "malformed number");
        token.Kind = TTokenKind::Number;
        return token;
    }

    TToken ReadText(TToken& token, bool wide)
    {
        const Integer startLine = FLine;
        ++FPos;
        std::size_t runStart = FPos;
        for (;;) {
            if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                Fail(startLine, "string without its closing quote");
            const char c = Peek();
            if (c == '"' || c == '\\')
                AppendUtf8Run(token.Text, FSource.substr(runStart, FPos - runStart), startLine);
            if (c == '"' && Peek(1) == '"') {
                token.Text.push_back(u'"');
                FPos += 2;
            } else if (c == '"') {
                ++FPos;
                token.Kind = TTokenKind::Text;
                return token;
            } else if (c == '\\') {
                ReadEscape(token.Text, wide, startLine);
            } else {
                ++FPos;
                continue;
            }
            runStart = FPos;
        }
    }

    void ReadEscape(String& text, bool wide, Integer startLine)
    {
        ++FPos;
        const char c = Peek();
        if (c == '\n' || (c == '\r' && Peek(1) == '\n')) {
            FPos += c == '\r' ? 2 : 1;
            ++FLine;
            return;
        }
        for (const TSimpleEscape& escape : kSimpleEscapes) {
            if (escape.Letter == c) {
                text.push_back(escape.Value);
                ++FPos;
                return;
            }
        }
        if (DigitValue(c, 8) >= 0) {
            text.push_back(ReadCodeUnit(8, 3));
            return;
        }
        if (c == 'x') {
            ++FPos;
            if (DigitValue(Peek(), 16) < 0)
                Fail(FLine, "\\x without hex digits");
            text.push_back(ReadCodeUnit(16, wide ? 4 : 2));
            return;
        }
        if (AtEnd())
            Fail(startLine, "string without its closing quote");
        Fail(FLine, "unknown escape" + Quoted(c));
    }

    WideChar ReadCodeUnit(int base, int maxDigits)
    {
        unsigned value = 0;
        for (int digit, count = 0; count < maxDigits && (digit = DigitValue(Peek(), base)) >= 0; ++count, ++FPos)
            value = value * base + digit;
        return static_cast<WideChar>(value);
    }

    std::string_view FSource;
    std::size_t FPos { 0 };
    Integer FLine { 1 };
};

struct TBlockOption {
    std::string_view Name;
    int Arguments;
};

constexpr TBlockOption kBlockOptions[] = {
    { "LANGUAGE", 2 }, { "CHARACTERISTICS", 1 }, { "VERSION", 1 },
    { "DISCARDABLE", 0 }, { "PRELOAD", 0 }, { "LOADONCALL", 0 }, { "MOVEABLE", 0 },
    { "FIXED", 0 }, { "PURE", 0 }, { "IMPURE", 0 },
};

const TBlockOption* FindBlockOption(std::string_view name)
{
    for (const TBlockOption& option : kBlockOptions)
        if (SameKeyword(option.Name, name))
            return &option;
    return nullptr;
}

class TParser {
public:
    explicit TParser(std::string_view source) : FLexer(source) { Advance(); }

    std::unordered_map<Word, String> Parse()
    {
        while (FToken.Kind != TTokenKind::EndOfSource) {
            if (!AtKeyword("STRINGTABLE"))
                Fail(FToken.Line, "STRINGTABLE expected");
            ParseBlock();
        }
        return std::move(FTexts);
    }

private:
    void Advance() { FToken = FLexer.Next(); }
    bool AtKeyword(std::string_view keyword) const
    {
        return FToken.Kind == TTokenKind::Word && SameKeyword(FToken.Word, keyword);
    }
    bool AtBlockStart() const { return FToken.Kind == TTokenKind::OpenBrace || AtKeyword("BEGIN"); }
    bool AtBlockEnd() const { return FToken.Kind == TTokenKind::CloseBrace || AtKeyword("END"); }

    void ParseBlock()
    {
        const Integer blockLine = FToken.Line;
        Advance();
        SkipOptions();
        if (!AtBlockStart())
            Fail(FToken.Line, "BEGIN expected");
        Advance();
        while (!AtBlockEnd()) {
            if (FToken.Kind == TTokenKind::EndOfSource)
                Fail(blockLine, "STRINGTABLE without its END");
            ParseEntry();
        }
        Advance();
    }

    // The options only describe the block to other tools; they are checked and dropped.
    void SkipOptions()
    {
        while (FToken.Kind == TTokenKind::Word && !AtKeyword("BEGIN")) {
            const TBlockOption* option = FindBlockOption(FToken.Word);
            if (!option)
                Fail(FToken.Line, "unknown STRINGTABLE option " + std::string(FToken.Word));
            Advance();
            for (int i = 0; i < option->Arguments; ++i) {
                if (i > 0 && FToken.Kind != TTokenKind::Comma)
                    Fail(FToken.Line, "',' expected in " + std::string(option->Name));
                if (i > 0)
                    Advance();
                if (FToken.Kind != TTokenKind::Number || FToken.Number > 0xFFFFFFFFu)
                    Fail(FToken.Line, "number expected after " + std::string(option->Name));
                Advance();
            }
        }
    }

    void ParseEntry()
    {
        const Integer line = FToken.Line;
        if (FToken.Kind != TTokenKind::Number)
            Fail(line, "string id expected");
        if (FToken.Number > 0xFFFF)
            Fail(line, "string id out of range 0..65535");
        const auto id = static_cast<Word>(FToken.Number);
        Advance();
        if (FToken.Kind == TTokenKind::Comma)
            Advance();
        if (FToken.Kind != TTokenKind::Text)
            Fail(line, "string expected after id " + std::to_string(id));
        String text;
        for (; FToken.Kind == TTokenKind::Text; Advance())
            text += FToken.Text;
        if (const auto first = FLines.find(id); first != FLines.end())
            Fail(line, "duplicate string id " + std::to_string(id) + " (first at line " + std::to_string(first->second) + ")");
        FLines.emplace(id, line);
        FTexts.emplace(id, std::move(text));
    }

    TLexer FLexer;
    TToken FToken;
    std::unordered_map<Word, String> FTexts;
    std::unordered_map<Word, Integer> FLines;
};

TStringTable& ProgramTable()
{
    static TStringTable table;
    return table;
}

} // namespace

EStringTableError::EStringTableError(String message, Integer line)
    : Exception(u"String table, line " + Utf8ToString(std::to_string(line)) + u": " + message), FLine(line)
{
}

TStringTable TStringTable::Parse(std::string_view source)
{
    TStringTable table;
    table.FTexts = TParser(source).Parse();
    return table;
}

String TStringTable::Get(Word id) const
{
    const auto found = FTexts.find(id);
    return found != FTexts.end() ? found->second : String();
}

String LoadStr(Integer id) { return ProgramTable().Get(static_cast<Word>(id)); }

void InstallStringTable(std::string_view source) { ProgramTable() = TStringTable::Parse(source); }

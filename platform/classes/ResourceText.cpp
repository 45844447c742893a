/*
 * Converts component descriptions between a text form ("object Name: Class", property lines, child
 * objects, "end") and the binary form that TReader reads, and keeps a process-wide table of named
 * text resources. TObjectTextParser walks the text with a position, a line number and a line
 * start, and writes each token straight to a TWriter as it goes. TObjectBinaryPrinter pulls tags
 * and values from a TReader and appends indented UTF-8 lines. ReadComponentResource copies a
 * registered text out under a lock, parses it to binary in memory and has a TReader load it into
 * the given component. InitInheritedComponent does that for each class from just below a given
 * ancestor down to the instance's own class.
 */
#include "platform/classes/ResourceText.h"

#include "platform/classes/Component.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf.h"

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace {

// ---- text to binary -------------------------------------------------------------

bool IsIdentStart(WideChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
// Identifiers may hold digits after the first character, but IsIdentStart keeps them from starting
// with one.
bool IsIdentChar(WideChar c) { return IsIdentStart(c) || IsDigit(c); }
bool IsHexDigit(WideChar c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }
// Only valid after IsHexDigit: OR-ing 0x20 lower-cases A-F, so 'C' becomes 'c' and gives 2 + 10 =
// 12.
Byte HexValue(WideChar c) { return static_cast<Byte>(IsDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10); }
// The second half of a character outside the BMP takes no column of its own.
bool IsLowSurrogate(WideChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A single-pass recursive parser with no token buffer: each Convert method reads its part of the
// text and emits the matching binary values in the same step.
class TObjectTextParser {
public:
    // The writer is held by reference and must outlive the parser.
    TObjectTextParser(String text, TWriter& writer) : FText(std::move(text)), FWriter(writer) {}

    void Convert()
    {
        // The signature goes ahead of the root object, so the result starts the way ReadSignature
        // expects.
        FWriter.WriteSignature();
        ConvertObject(0);
        SkipBlanks();
        // Anything but blanks or // comments after the root's "end" is rejected.
        if (FPos < FText.size()) Error(u"End of file expected");
    }

private:
    [[noreturn]] void Error(StringView what) const { ErrorAt(what, FPos); }

    // Position is on the current line; columns count characters from 1.
    [[noreturn]] void ErrorAt(StringView what, std::size_t position) const
    {
        // Counting stops at the error position, so a surrogate pair before it adds one column, not
        // two.
        Integer column = 1;
        for (std::size_t i = FLineStart; i < position && i < FText.size(); ++i)
            if (!IsLowSurrogate(FText[i])) ++column;
        throw EParserError(String(what) + u" on line " + Utf8ToString(std::to_string(FLine)) + u", column " +
                           Utf8ToString(std::to_string(column)));
    }

    void CheckDepth(Integer depth) const
    {
        // Uses the same bound as the filer, so text that parses here does not nest deeper than the
        // reader accepts.
        if (depth > MaxFilerNesting) Error(u"Nested too deeply");
    }

    // A 0 at the end of text matches no classifier or symbol, so every scanning loop stops there.
    WideChar Peek() const { return FPos < FText.size() ? FText[FPos] : WideChar(0); }

    void SkipBlanks()
    {
        while (FPos < FText.size()) {
            const WideChar c = FText[FPos];
            // A '\n' is counted before it is consumed; a // comment stops in front of its '\n', so
            // the next pass counts that line too.
            if (c == u'\n') {
                ++FLine;
                FLineStart = FPos + 1;
            }
            if (c == u'\n' || c == u'\r' || c == u' ' || c == u'\t') ++FPos;
            else if (c == u'/' && FPos + 1 < FText.size() && FText[FPos + 1] == u'/')
                while (FPos < FText.size() && FText[FPos] != u'\n') ++FPos;
            else break;
        }
    }

    bool TrySymbol(WideChar symbol)
    {
        SkipBlanks();
        if (Peek() != symbol) return false;
        ++FPos;
        return true;
    }

    void Expect(WideChar symbol)
    {
        if (!TrySymbol(symbol)) Error(u"'" + String(1, symbol) + u"' expected");
    }

    String Ident(bool dotted = false)
    {
        SkipBlanks();
        if (!IsIdentStart(Peek())) Error(u"Identifier expected");
        const std::size_t start = FPos;
        // With dotted, "Font.Name" is one identifier; a dot is taken only when an identifier start
        // follows, so "a." and "a.1" stop before the dot.
        while (IsIdentChar(Peek()) || (dotted && Peek() == u'.' && FPos + 1 < FText.size() && IsIdentStart(FText[FPos + 1])))
            ++FPos;
        return FText.substr(start, FPos - start);
    }

    bool PeekIdent(StringView word)
    {
        SkipBlanks();
        std::size_t end = FPos;
        while (end < FText.size() && IsIdentChar(FText[end])) ++end;
        // The whole word under the position is compared, so "endless" does not match "end";
        // nothing is consumed.
        return end > FPos && SameText(StringView(FText).substr(FPos, end - FPos), word);
    }

    // Emits the optional prefix, class name, object name, the properties and a list end, then the
    // children and a second list end.
    void ConvertObject(Integer depth)
    {
        CheckDepth(depth);
        const String keyword = Ident();
        Byte flags = 0;
        if (SameText(keyword, u"inherited")) flags |= ffInherited;
        else if (SameText(keyword, u"inline")) flags |= ffInline;
        else if (!SameText(keyword, u"object")) Error(u"'object' expected");
        String name;
        String className = Ident();
        // A colon after the first identifier makes it the object name; "object Form1: TForm"
        // stores name "Form1" and class "TForm".
        if (TrySymbol(u':')) {
            name = className;
            className = Ident();
        }
        Int64 childPos = 0;
        if (TrySymbol(u'[')) {
            flags |= ffChildPos;
            childPos = ReadIntegerToken();
            Expect(u']');
        }
        if (flags) {
            // The prefix byte is 0xF0 plus the flags and is written only when a flag is set, so a
            // plain "object" starts directly with its class name.
            const Byte prefix = 0xF0 | flags;
            FWriter.Write(&prefix, 1);
            if (flags & ffChildPos) FWriter.WriteInteger(childPos);
        }
        // The class name is written before the name, the reverse of the text order; the printer
        // reads them in this order.
        FWriter.WriteStr(className);
        FWriter.WriteStr(name);
        while (!IsObjectStart() && !PeekIdent(u"end")) ConvertProperty(depth);
        FWriter.WriteListEnd();
        while (IsObjectStart()) ConvertObject(depth + 1);
        FWriter.WriteListEnd();
        ExpectEnd();
    }

    // Only "end" closes an object: any other word is a text cut short or misspelt.
    void ExpectEnd()
    {
        SkipBlanks();
        const std::size_t start = FPos;
        // The error points at the start of the wrong word, not at its end.
        if (!IsIdentStart(Peek()) || !SameText(Ident(), u"end")) ErrorAt(u"'end' expected", start);
    }

    bool IsObjectStart() { return PeekIdent(u"object") || PeekIdent(u"inherited") || PeekIdent(u"inline"); }

    void ConvertProperty(Integer depth)
    {
        // Property names may be dotted paths such as "Font.Size".
        FWriter.WriteStr(Ident(true));
        Expect(u'=');
        ConvertValue(depth);
    }

    Int64 ReadIntegerToken()
    {
        SkipBlanks();
        // The sign is taken here, so "-$10" yields -16.
        const bool negative = Peek() == u'-';
        if (negative) ++FPos;
        Int64 value = 0;
        if (!NumberAt(value)) Error(u"Integer expected");
        return negative ? -value : value;
    }

    // Digits or $hex at the position into Value; false when there are none.
    bool NumberAt(Int64& value)
    {
        const bool hex = Peek() == u'$';
        if (hex) ++FPos;
        const std::size_t start = FPos;
        UInt64 magnitude = 0;
        while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
            const UInt64 digit = hex ? HexValue(Peek()) : static_cast<UInt64>(Peek() - u'0');
            const UInt64 radix = hex ? 16 : 10;
            // Checks that magnitude * radix + digit still fits before computing it.
            if (magnitude > (UINT64_MAX - digit) / radix) Error(u"Number too large");
            magnitude = magnitude * radix + digit;
            ++FPos;
        }
        if (FPos == start) return false;
        // Decimal is capped at INT64_MAX, while hex may use the whole unsigned 64-bit range before
        // the cast.
        if (!hex && magnitude > static_cast<UInt64>(INT64_MAX)) Error(u"Number too large");
        value = static_cast<Int64>(magnitude);
        return true;
    }

    void ConvertNumber()
    {
        // Scans ahead only to classify the number; plain integers rewind and are read again by
        // ReadIntegerToken.
        const std::size_t start = FPos;
        if (Peek() == u'-') ++FPos;
        // A '$' always makes an integer, so hex has no float or suffixed forms.
        if (Peek() == u'$') {
            FPos = start;
            return FWriter.WriteInteger(ReadIntegerToken());
        }
        while (IsDigit(Peek())) ++FPos;
        bool isFloat = false;
        if (Peek() == u'.') {
            isFloat = true;
            ++FPos;
            while (IsDigit(Peek())) ++FPos;
        }
        // An 'e' right at the start is not taken as an exponent.
        if ((Peek() | 0x20) == u'e' && FPos > start) {
            isFloat = true;
            ++FPos;
            if (Peek() == u'+' || Peek() == u'-') ++FPos;
            if (!IsDigit(Peek())) Error(u"Invalid number");
            while (IsDigit(Peek())) ++FPos;
        }
        const std::string digits = StringToUtf8(StringView(FText).substr(start, FPos - start));
        // The suffix is case-insensitive: "1.5s" is a Single, "12c" a currency, "2d" a date, "2.0"
        // a plain float and "3" an integer.
        const WideChar suffix = static_cast<WideChar>(Peek() | 0x20);
        const bool suffixed = suffix == u's' || suffix == u'c' || suffix == u'd';
        // A suffix turns even a whole number into a float kind, so "5d" is written as a date.
        if (!isFloat && !suffixed) {
            FPos = start;
            return FWriter.WriteInteger(ReadIntegerToken());
        }
        if (suffixed) ++FPos;
        // Currency skips from_chars and is parsed exactly from the digit text.
        if (suffix == u'c' && suffixed) return FWriter.WriteCurrency(ParseCurrency(digits));
        long double value = 0;
        // The digit text must be consumed whole, so "1.5E" fails here.
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (status != std::errc() || end != digits.data() + digits.size()) Error(u"Invalid number");
        if (!suffixed) return FWriter.WriteFloat(value);
        if (suffix == u's') return FWriter.WriteSingle(static_cast<Single>(value));
        FWriter.WriteDate(static_cast<Double>(value));
    }

    // Currency is exact: digits with at most four decimals, as ten-thousandths.
    Int64 ParseCurrency(const std::string& digits) const
    {
        const bool negative = !digits.empty() && digits[0] == '-';
        Int64 units = 0;
        Integer decimals = -1;
        for (std::size_t i = negative ? 1 : 0; i < digits.size(); ++i) {
            const char c = digits[i];
            if (c == '.') {
                decimals = 0;
                continue;
            }
            if (c < '0' || c > '9' || decimals >= 4) Error(u"Invalid currency value");
            // Guards the next multiply-and-add before it can overflow.
            if (units > (INT64_MAX - 9) / 10) Error(u"Number too large");
            units = units * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        }
        for (Integer d = decimals < 0 ? 0 : decimals; d < 4; ++d) {
            if (units > INT64_MAX / 10) Error(u"Number too large");
            units *= 10;
        }
        return negative ? -units : units;
    }

    String QuotedText()
    {
        String text;
        SkipBlanks();
        // Quoted parts and #codes join when they touch; across blanks only with "+".
        for (;;) {
            if (Peek() == u'\'') {
                ++FPos;
                for (;;) {
                    // A quoted part may not run past the end of its line.
                    if (FPos >= FText.size() || Peek() == u'\n') Error(u"Unterminated string");
                    const WideChar c = FText[FPos++];
                    if (c != u'\'') {
                        text += c;
                    } else if (Peek() == u'\'') {
                        text += c;
                        ++FPos;
                    } else {
                        break;
                    }
                }
            } else if (Peek() == u'#') {
                ++FPos;
                Int64 code = 0;
                // A #code is decimal or $hex up to 0xFFFF, one UTF-16 unit per code.
                if (!NumberAt(code) || code > 0xFFFF) Error(u"Invalid character code");
                text += static_cast<WideChar>(code);
            } else {
                // Looks ahead for '+'; when there is none the position and both line counters are
                // restored, so the newlines SkipBlanks passed are not counted twice.
                const std::size_t before = FPos;
                const Integer line = FLine;
                const std::size_t lineStart = FLineStart;
                SkipBlanks();
                if (Peek() != u'+') {
                    FPos = before;
                    FLine = line;
                    FLineStart = lineStart;
                    return text;
                }
                ++FPos;
                SkipBlanks();
                // A '+' must be followed by another quoted part or #code.
                if (Peek() != u'\'' && Peek() != u'#') Error(u"String expected");
            }
        }
    }

    void ConvertBinary()
    {
        std::vector<Byte> bytes;
        for (;;) {
            SkipBlanks();
            if (Peek() == u'}') break;
            // Blanks are allowed between hex pairs but not inside one; "{0A FF}" gives the bytes
            // 0x0A and 0xFF, and end of text fails here.
            if (!IsHexDigit(Peek()) || FPos + 1 >= FText.size() || !IsHexDigit(FText[FPos + 1]))
                Error(u"Invalid binary value");
            bytes.push_back(static_cast<Byte>(HexValue(FText[FPos]) << 4 | HexValue(FText[FPos + 1])));
            FPos += 2;
        }
        // Consumes the closing '}' found by the loop.
        ++FPos;
        FWriter.WriteValue(vaBinary);
        const auto size = static_cast<Integer>(bytes.size());
        // The 4-byte size is written raw in the machine's byte order, which the printer's Read of
        // 4 bytes matches.
        FWriter.Write(&size, 4);
        FWriter.Write(bytes.data(), size);
    }

    void ConvertValue(Integer depth)
    {
        CheckDepth(depth);
        SkipBlanks();
        const WideChar c = Peek();
        if (c == u'\'' || c == u'#') return FWriter.WriteString(QuotedText());
        if (IsDigit(c) || c == u'-' || c == u'$') return ConvertNumber();
        if (IsIdentStart(c)) return FWriter.WriteIdent(Ident(true));
        // The opening bracket is consumed here; start keeps its position for the error column.
        const std::size_t start = FPos++;
        switch (c) {
        case u'[': {
            FWriter.WriteValue(vaSet);
            if (!TrySymbol(u']')) {
                do FWriter.WriteStr(Ident()); while (TrySymbol(u','));
                Expect(u']');
            }
            // The empty string ends the element list; "[]" writes only this terminator, and the
            // printer stops at it.
            return FWriter.WriteStr(u"");
        }
        case u'(':
            FWriter.WriteListBegin();
            while (!TrySymbol(u')')) ConvertValue(depth + 1);
            return FWriter.WriteListEnd();
        case u'{': return ConvertBinary();
        case u'<':
            FWriter.WriteValue(vaCollection);
            while (!TrySymbol(u'>')) {
                if (!SameText(Ident(), u"item")) Error(u"'item' expected");
                if (TrySymbol(u'[')) {
                    // An optional "item [n]" index is written as an integer ahead of the item's
                    // property list.
                    FWriter.WriteInteger(ReadIntegerToken());
                    Expect(u']');
                }
                FWriter.WriteListBegin();
                while (!PeekIdent(u"end")) ConvertProperty(depth + 1);
                // Consumes the "end" that closed the item.
                Ident();
                FWriter.WriteListEnd();
            }
            return FWriter.WriteListEnd();
        default: ErrorAt(u"Invalid property value", start);
        }
    }

    String FText;
    TWriter& FWriter;
    std::size_t FPos { 0 };
    Integer FLine { 1 };
    std::size_t FLineStart { 0 };
};

// ---- binary to text -------------------------------------------------------------

class TObjectBinaryPrinter {
public:
    // Holds the reader by reference; the text builds up in FOut and is returned whole by Convert.
    explicit TObjectBinaryPrinter(TReader& reader) : FReader(reader) {}

    std::string Convert()
    {
        FReader.ReadSignature();
        ConvertObject(0);
        return FOut;
    }

private:
    // Two spaces per indent level.
    void Line(Integer indent, const std::string& text) { FOut += std::string(static_cast<std::size_t>(indent) * 2, ' ') + text + "\n"; }

    static std::string Utf8(StringView text) { return StringToUtf8(text); }

    void ConvertObject(Integer indent)
    {
        if (indent > MaxFilerNesting) throw EReadError(u"Resource nested too deeply");
        Byte flags;
        Integer childPos;
        FReader.ReadPrefix(flags, childPos);
        // Inherited takes precedence when both flags are set.
        const std::string keyword = flags & ffInherited ? "inherited " : flags & ffInline ? "inline " : "object ";
        const std::string className = Utf8(FReader.ReadStr());
        const std::string name = Utf8(FReader.ReadStr());
        std::string header = keyword + (name.empty() ? "" : name + ": ") + className;
        if (flags & ffChildPos) header += " [" + std::to_string(childPos) + "]";
        Line(indent, header);
        while (!FReader.EndOfList()) ConvertProperty(indent + 1);
        FReader.ReadListEnd();
        while (!FReader.EndOfList()) ConvertObject(indent + 1);
        FReader.ReadListEnd();
        Line(indent, "end");
    }

    void ConvertProperty(Integer indent)
    {
        const std::string name = Utf8(FReader.ReadStr());
        // The value follows on the same line; lists, binary and collections break onto their own
        // lines from there.
        FOut += std::string(static_cast<std::size_t>(indent) * 2, ' ') + name + " = ";
        ConvertValue(indent);
        FOut += "\n";
    }

    // Printable ASCII runs go in quotes, everything else becomes #decimal codes, so "a\tb" prints
    // as 'a'#9'b'; touching parts are joined again by QuotedText.
    static std::string Quoted(StringView text)
    {
        if (text.empty()) return "''";
        std::string out;
        bool inQuotes = false;
        for (WideChar c : text) {
            const bool plain = c >= u' ' && c <= u'~';
            if (plain != inQuotes) {
                out += '\'';
                inQuotes = plain;
            }
            // Codes are per UTF-16 unit, so a character outside the BMP prints as two codes.
            if (!plain) out += "#" + std::to_string(static_cast<unsigned>(c));
            else if (c == u'\'') out += "''";
            else out += static_cast<char>(c);
        }
        if (inQuotes) out += '\'';
        return out;
    }

    template <typename F>
    static std::string FloatText(F value, const char* suffix)
    {
        // The text form has no spelling for NaN or infinity.
        if (!std::isfinite(value)) throw EReadError(u"Invalid floating point value");
        char buffer[64];
        // to_chars without precision writes the shortest text that reads back to the same value.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, result.ptr);
        for (char& c : text)
            if (c == 'e') c = 'E';
        // A whole value such as 3 prints as "3.0", so it parses back as a float rather than an
        // integer; "1E+20" already has an E.
        if (text.find_first_of(".E") == std::string::npos) text += ".0";
        return text + suffix;
    }

    static std::string CurrencyText(Int64 units)
    {
        const bool negative = units < 0;
        // Negating in unsigned arithmetic keeps the most negative value from overflowing.
        const UInt64 magnitude = negative ? UInt64(0) - static_cast<UInt64>(units) : static_cast<UInt64>(units);
        std::string fraction = std::to_string(magnitude % 10000);
        fraction.insert(0, 4 - fraction.size(), '0');
        // 125000 prints as "12.5000c" and -5 as "-0.0005c".
        return (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction + "c";
    }

    void ConvertValue(Integer indent)
    {
        if (indent > MaxFilerNesting) throw EReadError(u"Resource nested too deeply");
        // NextValue only peeks; each branch's own read consumes the tag.
        switch (FReader.NextValue()) {
        case vaList:
            FReader.ReadValue();
            FOut += "(";
            while (!FReader.EndOfList()) {
                FOut += "\n" + std::string(static_cast<std::size_t>(indent + 1) * 2, ' ');
                ConvertValue(indent + 1);
            }
            FReader.ReadListEnd();
            FOut += ")";
            return;
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: FOut += std::to_string(FReader.ReadInt64()); return;
        case vaExtended:
        // Extended and Double both print without suffix, so both come back through WriteFloat.
        case vaDouble: FOut += FloatText(FReader.ReadFloat(), ""); return;
        case vaSingle: FOut += FloatText(FReader.ReadSingle(), "s"); return;
        case vaDate: FOut += FloatText(FReader.ReadDate(), "d"); return;
        case vaCurrency: FOut += CurrencyText(FReader.ReadCurrency()); return;
        case vaString:
        case vaLString:
        case vaWString:
        case vaUTF8String: FOut += Quoted(FReader.ReadString()); return;
        case vaIdent:
        case vaFalse:
        case vaTrue:
        case vaNil:
        case vaNull: FOut += Utf8(FReader.ReadIdent()); return;
        case vaBinary: return ConvertBinary(indent);
        case vaSet: {
            FReader.ReadValue();
            FOut += "[";
            bool first = true;
            // Elements run until the empty-string terminator written by the parser.
            for (String element = FReader.ReadStr(); !element.empty(); element = FReader.ReadStr()) {
                FOut += (first ? "" : ", ") + Utf8(element);
                first = false;
            }
            FOut += "]";
            return;
        }
        case vaCollection: return ConvertCollection(indent);
        }
    }

    void ConvertBinary(Integer indent)
    {
        FReader.ReadValue();
        Integer size = 0;
        FReader.Read(&size, 4);
        // The stored size is checked against the bytes left before anything is allocated.
        if (size < 0 || size > FReader.BytesLeft()) throw EReadError(u"Stream read error");
        std::vector<Byte> bytes(static_cast<std::size_t>(size));
        FReader.Read(bytes.data(), size);
        static constexpr char digits[] = "0123456789ABCDEF";
        FOut += "{";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Bytes print as hex pairs, 32 per line.
            if (i % 32 == 0) FOut += "\n" + std::string(static_cast<std::size_t>(indent + 1) * 2, ' ');
            FOut += digits[bytes[i] >> 4];
            FOut += digits[bytes[i] & 15];
        }
        FOut += "}";
    }

    void ConvertCollection(Integer indent)
    {
        FReader.ReadValue();
        FOut += "<";
        while (!FReader.EndOfList()) {
            const TValueType next = FReader.NextValue();
            std::string header = "item";
            // Only the 8, 16 and 32-bit integer tags are taken as an item index, the forms
            // ReadInteger accepts.
            if (next == vaInt8 || next == vaInt16 || next == vaInt32)
                header += " [" + std::to_string(FReader.ReadInteger()) + "]";
            FOut += "\n";
            Line(indent + 1, header);
            FReader.ReadListBegin();
            while (!FReader.EndOfList()) {
                // ConvertProperty does not check depth itself, so item properties are bounded
                // here.
                if (indent + 2 > MaxFilerNesting) throw EReadError(u"Resource nested too deeply");
                ConvertProperty(indent + 2);
            }
            FReader.ReadListEnd();
            FOut += std::string(static_cast<std::size_t>(indent + 1) * 2, ' ') + "end";
        }
        FReader.ReadListEnd();
        FOut += ">";
    }

    TReader& FReader;
    std::string FOut;
};

std::string ReadAll(TStream& input)
{
    // Reads from the current position to the end, none if the position is already past it.
    const Int64 left = input.GetSize() - input.GetPosition();
    std::string bytes(static_cast<std::size_t>(left > 0 ? left : 0), '\0');
    input.ReadBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    return bytes;
}

struct TResourceTable {
    std::mutex Lock;
    // Names are stored upper-cased, so lookups ignore case; registering a name again replaces its
    // text.
    std::map<String, std::string, std::less<>> Texts;   // by upper-cased name
};

TResourceTable& Resources()
{
    // A function-local static is built on first use, and that first initialisation is thread-safe.
    static TResourceTable table;
    return table;
}

} // namespace

void ObjectTextToBinary(TStream& input, TStream& output)
{
    TWriter writer(output);
    TObjectTextParser(Utf8ToString(ReadAll(input)), writer).Convert();
}

void ObjectBinaryToText(TStream& input, TStream& output)
{
    TReader reader(input);
    const std::string text = TObjectBinaryPrinter(reader).Convert();
    output.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
}

void RegisterComponentResource(StringView name, std::string_view text)
{
    TResourceTable& table = Resources();
    std::lock_guard guard(table.Lock);
    // The text is copied, so the caller's buffer need not outlive the call.
    table.Texts[UpperCase(name)] = std::string(text);
}

void UnregisterComponentResource(StringView name)
{
    TResourceTable& table = Resources();
    std::lock_guard guard(table.Lock);
    table.Texts.erase(UpperCase(name));
}

bool ReadComponentResource(TComponent& instance, StringView name)
{
    TMemoryStream text;
    {
        TResourceTable& table = Resources();
        std::lock_guard guard(table.Lock);
        const auto found = table.Texts.find(UpperCase(name));
        if (found == table.Texts.end()) return false;
        // The text is copied out and the lock released before parsing, so a long or failing load
        // does not hold the table.
        text.WriteBuffer(found->second.data(), static_cast<Integer>(found->second.size()));
    }
    text.SetPosition(0);
    TMemoryStream binary;
    // Parse and read errors propagate; false means only that no resource of that name is
    // registered.
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    // Passing the instance as root loads into it instead of creating a new root.
    TReader(binary).ReadRootComponent(&instance);
    return true;
}

bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor)
{
    std::vector<const TClassInfo*> classes;
    // Walks from the instance's class up the parents, stopping before rootAncestor, or at the top
    // when it is not an ancestor.
    for (const TClassInfo* info = &instance.ClassType(); info && info != &rootAncestor; info = info->Parent)
        classes.push_back(info);
    bool found = false;
    for (auto it = classes.rbegin(); it != classes.rend(); ++it)
        found = ReadComponentResource(instance, (*it)->Name) || found;
    return found;
}

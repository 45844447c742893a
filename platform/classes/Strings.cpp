#include "platform/classes/Strings.h"

#include "platform/classes/Streams.h"
#include "platform/classes/TextEncoding.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>
#include <limits>
#include <utility>

// The class info with its form streaming is in StringsStreaming.cpp.

namespace {

// BeginUpdate now, EndUpdate however the block is left.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& strings) : FStrings(strings) { FStrings.BeginUpdate(); }
    ~TUpdateScope() { FStrings.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FStrings;
};

bool IsBlank(WideChar c) { return c <= u' '; }

String QuotedString(StringView s, WideChar quote)
{
    String result(1, quote);
    for (WideChar c : s) {
        result += c;
        if (c == quote) result += c;
    }
    result += quote;
    return result;
}

// Reads a quoted string starting at the quote at Text[Index]; Index ends past the closing
// quote. An unterminated string takes the rest of the text.
String ExtractQuotedString(StringView text, std::size_t& index, WideChar quote)
{
    String result;
    for (++index; index < text.size(); ++index) {
        if (text[index] != quote) {
            result += text[index];
            continue;
        }
        if (index + 1 < text.size() && text[index + 1] == quote) {
            result += quote;
            ++index;
            continue;
        }
        ++index;
        break;
    }
    return result;
}

} // namespace

Integer TStrings::Add(const String& s)
{
    const Integer index = GetCount();
    Insert(index, s);
    return index;
}

Integer TStrings::AddObject(const String& s, TObject* object)
{
    const Integer index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings* strings)
{
    if (!strings) return;
    // A snapshot, so that adding a list to itself adds each line once.
    std::vector<std::pair<String, TObject*>> lines;
    for (Integer i = 0; i < strings->Count(); ++i) lines.emplace_back(strings->Get(i), strings->GetObject(i));
    TUpdateScope update(*this);
    for (const auto& [text, object] : lines) AddObject(text, object);
}

void TStrings::Assign(const TPersistent* source)
{
    const auto* strings = As<TStrings>(source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    if (strings == this) return;
    TUpdateScope update(*this);
    Clear();
    Delimiter = strings->Delimiter;
    QuoteChar = strings->QuoteChar;
    NameValueSeparator = strings->NameValueSeparator;
    AddStrings(strings);
}

void TStrings::InsertObject(Integer index, const String& s, TObject* object)
{
    Insert(index, s);
    PutObject(index, object);
}

void TStrings::Exchange(Integer index1, Integer index2)
{
    TUpdateScope update(*this);
    const String text = Get(index1);
    TObject* object = GetObject(index1);
    Put(index1, Get(index2));
    PutObject(index1, GetObject(index2));
    Put(index2, text);
    PutObject(index2, object);
}

void TStrings::Move(Integer currentIndex, Integer newIndex)
{
    if (currentIndex == newIndex) return;
    // Checked first, so that a bad target index loses no line.
    if (currentIndex < 0 || currentIndex >= GetCount()) IndexError(currentIndex);
    if (newIndex < 0 || newIndex >= GetCount()) IndexError(newIndex);
    TUpdateScope update(*this);
    const String text = Get(currentIndex);
    TObject* object = GetObject(currentIndex);
    Delete(currentIndex);
    InsertObject(newIndex, text, object);
}

Integer TStrings::IndexOf(StringView s) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

Integer TStrings::IndexOfName(StringView name) const
{
    for (Integer i = 0; i < GetCount(); ++i) {
        const String line = Get(i);
        const std::size_t separator = line.find(NameValueSeparator);
        if (separator != String::npos && CompareStrings(StringView(line).substr(0, separator), name) == 0) return i;
    }
    return -1;
}

Integer TStrings::IndexOfObject(const TObject* object) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

String TStrings::Names(Integer index) const
{
    const String line = Get(index);
    const std::size_t separator = line.find(NameValueSeparator);
    return separator == String::npos ? String() : line.substr(0, separator);
}

String TStrings::Values(StringView name) const
{
    const Integer index = IndexOfName(name);
    return index < 0 ? String() : ValueFromIndex(index);
}

void TStrings::SetValues(StringView name, const String& value)
{
    Integer index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    if (index < 0) index = Add(u"");
    Put(index, String(name) + NameValueSeparator + value);
}

String TStrings::ValueFromIndex(Integer index) const
{
    if (index < 0) return {};
    const String line = Get(index);
    const std::size_t separator = line.find(NameValueSeparator);
    return separator == String::npos ? String() : line.substr(separator + 1);
}

void TStrings::SetValueFromIndex(Integer index, const String& value)
{
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    if (index < 0) index = Add(u"");
    Put(index, Names(index) + NameValueSeparator + value);
}

String TStrings::GetText() const
{
    String text;
    for (Integer i = 0; i < GetCount(); ++i) text += Get(i) + u"\r\n";
    return text;
}

void TStrings::SetText(StringView text)
{
    TUpdateScope update(*this);
    Clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && text[i] != u'\r' && text[i] != u'\n') ++i;
        Add(String(text.substr(start, i - start)));
        if (i < text.size() && text[i] == u'\r') ++i;
        if (i < text.size() && text[i] == u'\n') ++i;
    }
}

String TStrings::GetDelimitedText() const
{
    return JoinDelimited(Delimiter, QuoteChar);
}

void TStrings::SetDelimitedText(StringView text)
{
    SplitDelimited(text, Delimiter, QuoteChar);
}

String TStrings::GetCommaText() const
{
    return JoinDelimited(u',', u'"');
}

void TStrings::SetCommaText(StringView text)
{
    SplitDelimited(text, u',', u'"');
}

String TStrings::JoinDelimited(WideChar delimiter, WideChar quote) const
{
    const Integer count = GetCount();
    if (count == 1 && Get(0).empty()) return String(2, quote);
    String result;
    for (Integer i = 0; i < count; ++i) {
        const String line = Get(i);
        const bool needsQuotes = std::any_of(line.begin(), line.end(),
            [=](WideChar c) { return IsBlank(c) || c == quote || c == delimiter; });
        if (i > 0) result += delimiter;
        result += needsQuotes ? QuotedString(line, quote) : line;
    }
    return result;
}

void TStrings::SplitDelimited(StringView text, WideChar delimiter, WideChar quote)
{
    TUpdateScope update(*this);
    Clear();
    const std::size_t end = text.size();
    auto skipBlanks = [&](std::size_t& i) {
        while (i < end && IsBlank(text[i])) ++i;
    };
    std::size_t i = 0;
    skipBlanks(i);
    while (i < end) {
        if (text[i] == quote) {
            Add(ExtractQuotedString(text, i, quote));
        } else {
            const std::size_t start = i;
            while (i < end && !IsBlank(text[i]) && text[i] != delimiter) ++i;
            Add(String(text.substr(start, i - start)));
        }
        skipBlanks(i);
        if (i < end && text[i] == delimiter) {
            // A delimiter that ends the text stands before one more, empty, string.
            if (i + 1 == end) Add(u"");
            ++i;
            skipBlanks(i);
        }
    }
}

void TStrings::BeginUpdate()
{
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // An EndUpdate without its BeginUpdate would silence the list for good.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::LoadFromFile(StringView fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TStrings::SaveToFile(StringView fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

void TStrings::LoadFromStream(TStream& stream)
{
    const Int64 size = stream.GetSize() - stream.GetPosition();
    if (size > std::numeric_limits<Integer>::max()) throw EReadError(u"Stream read error");
    std::string bytes(static_cast<std::size_t>(std::max<Int64>(size, 0)), '\0');
    stream.ReadBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    SetText(DecodeTextBytes(bytes));
}

void TStrings::SaveToStream(TStream& stream) const
{
    const std::string bytes = EncodeTextBytes(GetText());
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
}

TObject* TStrings::GetObject(Integer) const { return nullptr; }

void TStrings::Put(Integer index, const String& s)
{
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, s, object);
}

void TStrings::PutObject(Integer, TObject*) {}

void TStrings::SetUpdateState(bool) {}

Integer TStrings::CompareStrings(StringView s1, StringView s2) const
{
    return AnsiCompareText(s1, s2);
}

void TStrings::Error(const String& message)
{
    throw EStringListError(message);
}

void TStrings::IndexError(Integer index)
{
    Error(u"List index out of bounds (" + IntToStr(index) + u")");
}

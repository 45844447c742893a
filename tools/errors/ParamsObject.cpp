/*
 * Fills message templates from typed parameter lists. GetText runs BuildText on the main id and
 * then the detail id with one shared set of counters, so each placeholder takes the next unread
 * parameter of its list across both texts. BuildText scans the template, parses an optional width
 * and decimals, and hands each recognised placeholder to ExpandPlaceholder. Reads past the end of
 * a list give that list's missing value rather than failing. The file also packs 10-byte extended
 * values into ident parameters and unpacks them.
 */
#include "tools/errors/ParamsObject.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/StrUtils.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/text/Templates.h"

#include <cstring>

namespace {

constexpr Double NoValueBound = 1E17;
constexpr StringView BoldOn = u"!B";
constexpr StringView BoldOff = u"!b";

template <typename T>
T ItemOr(const std::vector<T>& items, Integer index, const T& missing)
{
    // Negative or too-large indexes give Missing; for example, index 3 of a three-item list does.
    return index >= 0 && index < static_cast<Integer>(items.size()) ? items[index] : missing;
}

struct TPlaceholderRule {
    WideChar Letter;
    bool TakesWidth; // "%w.dL"
    bool Bold;       // the value between the bold marks in a main text
};

// Only S, D, F and G are put in bold, and only D and F accept a width.
constexpr TPlaceholderRule kPlaceholders[] = {
    { u'S', false, true }, { u'D', true, true },   { u'F', true, true },
    { u'G', false, true }, { u'I', false, false }, { u'%', false, false },
};

const TPlaceholderRule* FindPlaceholder(WideChar letter)
{
    for (const TPlaceholderRule& rule : kPlaceholders)
        if (rule.Letter == letter) return &rule;
    return nullptr;
}


WideChar UpperAscii(WideChar c) { return c >= u'a' && c <= u'z' ? static_cast<WideChar>(c - u'a' + u'A') : c; }

// One or two digits at Index; -1 (and Index unchanged) when there is none.
Integer ReadSmallNumber(StringView text, std::size_t& index)
{
    // Only two digits are read. In "%123D" the width is 12, then "3" is no placeholder letter, so
    // the "%" stays and "123D" is copied as plain text.
    if (index >= text.size() || !IsDigit(text[index])) return -1;
    Integer value = text[index++] - u'0';
    if (index < text.size() && IsDigit(text[index])) value = value * 10 + (text[index++] - u'0');
    return value;
}

String IdentText(const TIdentParam& ident)
{
    if (ident.HoldsValue) {
        const Double value = static_cast<Double>(IdentToExtended(ident));
        // A no-value gives empty bold marks. An ident always carries its own bold marks, even in a
        // detail text where placeholders are not bolded.
        return IsNoFloatValue(value) ? String(u"!B!b") : u"!B" + Format(u"%G", { value }) + u"!b";
    }
    String text = u"!B[";
    // A missing part leaves its side empty; for example, a missing B with C = 5 gives "[/5]".
    if (ident.B != NoWordValue) text += WordToBase36Text(ident.B, 0);
    text += u'/';
    if (ident.C != NoIntValue) text += IntToBase36Text(ident.C, 0);
    return text + u"]!b";
}

} // namespace

constexpr std::size_t ExtendedSize = 10;

TIdentParam ExtendedToIdent(Extended value)
{
    Byte bytes[ExtendedSize];
    // A takes bytes 0..3, B bytes 4..5 and C bytes 6..9; no byte of Extended beyond the tenth is
    // copied.
    std::memcpy(bytes, &value, ExtendedSize);
    TIdentParam ident;
    std::memcpy(&ident.A, bytes, 4);
    std::memcpy(&ident.B, bytes + 4, 2);
    std::memcpy(&ident.C, bytes + 6, 4);
    ident.HoldsValue = true;
    return ident;
}

Extended IdentToExtended(const TIdentParam& ident)
{
    // The value starts at zero so that any bytes of Extended beyond the ten copied ones are
    // defined.
    Extended value = 0;
    Byte bytes[ExtendedSize];
    std::memcpy(bytes, &ident.A, 4);
    std::memcpy(bytes + 4, &ident.B, 2);
    std::memcpy(bytes + 6, &ident.C, 4);
    std::memcpy(&value, bytes, ExtendedSize);
    return value;
}

struct TParamsObject::TCounters {
    Integer Str { 0 };
    Integer Int { 0 };
    Integer Double { 0 };
    Integer Ident { 0 };
};

void TParamsObject::AddDoubleParam(Double value)
{
    // Only exactly +1E17 or -1E17 becomes the marker, which "%G" then prints as empty text.
    FDoubleParams.push_back(value == NoValueBound || value == -NoValueBound ? NoFloatValue : value);
}

String TParamsObject::GetStrParam(Integer index) const { return ItemOr(FStrParams, index, String()); }

Integer TParamsObject::GetIntParam(Integer index) const { return ItemOr(FIntParams, index, NoIntValue); }

Double TParamsObject::GetDoubleParam(Integer index) const { return ItemOr(FDoubleParams, index, NoFloatValue); }

TIdentParam TParamsObject::GetIdentParam(Integer index) const
{
    return ItemOr(FIdentParams, index, TIdentParam { NoIntValue, NoWordValue, NoIntValue });
}

void TParamsObject::ClearParams()
{
    FStrParams.clear();
    FIntParams.clear();
    FDoubleParams.clear();
    FIdentParams.clear();
}

String TParamsObject::GetText() const
{
    // The detail text goes on with the parameters the main text left.
    TCounters counters;
    // Leftover strings are appended only when there is no detail id; otherwise they go after the
    // detail text.
    const String main = BuildText(FMsgId, true, DetailMsgId == 0, counters);
    if (DetailMsgId == 0) return main;
    const String detail = BuildText(DetailMsgId, false, true, counters);
    // Trim drops the joining space when either text is empty.
    return Trim(main + u" " + detail);
}

String TParamsObject::BuildText(Integer id, bool boldValues, bool appendLeftOver, TCounters& counters) const
{
    String templ;
    // This id consumes the next string parameter as the template, so a later "%S" reads the one
    // after it.
    if (id == TextParamMsgId)
        templ = GetStrParam(counters.Str++);
    else if (id >= 0)
        templ = LoadStr(id);
    // An id whose template is empty returns the unknown-error text followed by the id, with no
    // leftovers. A negative id yields an empty template, which expands only to the leftovers.
    if (id >= 0 && templ.empty()) return LoadStr(UnknownErrorMsgId) + IntToStr(id);

    String result;
    const StringView text = templ;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            result += text[i++];
            continue;
        }
        std::size_t next = i + 1;
        const Integer width = ReadSmallNumber(text, next);
        Integer decimals = -1;
        // Decimals follow only a width, a dot and a digit. "%8.2F" gives width 8 and decimals 2,
        // while "%.2F" stays literal.
        if (width >= 0 && next + 1 < text.size() && text[next] == u'.' && IsDigit(text[next + 1])) {
            ++next;
            decimals = ReadSmallNumber(text, next);
        }
        const TPlaceholderRule* rule = next < text.size() ? FindPlaceholder(UpperAscii(text[next])) : nullptr;
        // A width on a letter that takes none leaves the text literal; for example, "%5S" stays
        // "%5S".
        if (!rule || (width >= 0 && !rule->TakesWidth)) {
            // Not a placeholder: the "%" stays, and so does what follows it.
            result += text[i++];
            continue;
        }
        // When no decimals are given, 0 is passed.
        const String value = ExpandPlaceholder(rule->Letter, width, decimals < 0 ? 0 : decimals, counters);
        result += boldValues && rule->Bold ? String(BoldOn) + value + String(BoldOff) : value;
        i = next + 1;
    }

    if (appendLeftOver)
        for (; counters.Str < StrParamCount(); ++counters.Str)
            result += u" " + FStrParams[counters.Str];
    return result;
}

// Width < 0: none given.
String TParamsObject::ExpandPlaceholder(WideChar letter, Integer width, Integer decimals, TCounters& counters) const
{
    switch (letter) {
    case u'S':
        return GetStrParam(counters.Str++);
    case u'D': {
        const Integer value = GetIntParam(counters.Int++);
        // Without a width the integer is plain number text; with a width it goes through
        // IntToFloatNumText.
        return width < 0 ? IntToNumText(value, 0) : IntToFloatNumText(width, decimals, value);
    }
    case u'F':
        return FloatToNumText(width < 0 ? 0 : width, decimals, GetDoubleParam(counters.Double++));
    case u'G': {
        const Double value = GetDoubleParam(counters.Double++);
        return IsNoFloatValue(value) ? String() : Format(u"%G", { value });
    }
    case u'I':
        return IdentText(GetIdentParam(counters.Ident++));
    default:
        // The "%" letter ("%%") outputs one "%" and consumes no parameter.
        return u"%";
    }
}

void TParamsObject::CopyParamsTo(TParamsObject& dest) const
{
    dest.FMsgId = FMsgId;
    dest.DetailMsgId = DetailMsgId;
    dest.FStrParams = FStrParams;
    dest.FIntParams = FIntParams;
    dest.FDoubleParams = FDoubleParams;
    dest.FIdentParams = FIdentParams;
}

void TParamsObject::AssignTo(std::unique_ptr<TParamsObject>& dest) const
{
    if (!dest) dest = std::make_unique<TParamsObject>();
    CopyParamsTo(*dest);
}

String FmtLoadTemplate(Integer id, std::span<const TVarRec> args)
{
    // The arguments are formatted in first, then FillTemplate runs with no extra values.
    return FillTemplate(Format(LoadStr(id), args), {});
}

String FmtLoadTemplate(Integer id, std::initializer_list<TVarRec> args)
{
    return FmtLoadTemplate(id, std::span<const TVarRec>(args.begin(), args.size()));
}

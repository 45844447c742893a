#include "platform/rtl/CaseMapping.h"

#include "platform/rtl/Locale.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using CodeUnitMapping = WideChar (*)(WideChar);

WideChar AsciiUpper(WideChar c) { return (c >= u'a' && c <= u'z') ? static_cast<WideChar>(c - 32) : c; }
WideChar AsciiLower(WideChar c) { return (c >= u'A' && c <= u'Z') ? static_cast<WideChar>(c + 32) : c; }

bool IsSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDFFF; }

// ICU's simple case mapping of one BMP code point; a mapping that would leave the
// BMP (none exists today) keeps the character, so the length never changes.
WideChar SimpleCaseMapped(WideChar c, UChar32 (*map)(UChar32))
{
    if (IsSurrogate(c)) return c;
    const UChar32 mapped = map(c);
    return mapped <= 0xFFFF ? static_cast<WideChar>(mapped) : c;
}

String Mapped(StringView s, CodeUnitMapping map)
{
    String result(s);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

Integer Sign(Integer value) { return (value > 0) - (value < 0); }

// Ordinal comparison of the code units after Fold; the first difference decides,
// then the length.
Integer CompareFolded(StringView a, StringView b, CodeUnitMapping fold)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Integer difference = Integer(fold(a[i])) - Integer(fold(b[i]));
        if (difference != 0) return difference;
    }
    return Integer(a.size() > b.size()) - Integer(a.size() < b.size());
}

WideChar Unchanged(WideChar c) { return c; }

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorHandle = std::unique_ptr<UCollator, CollatorCloser>;

// One collator per strength, rebuilt when the user locale changes.
struct CachedCollator {
    std::string LocaleId;
    CollatorHandle Collator;
    bool Built = false;
};

UCollator* CollatorFor(UCollationStrength strength)
{
    static CachedCollator tertiary;
    static CachedCollator secondary;
    CachedCollator& cached = strength == UCOL_TERTIARY ? tertiary : secondary;
    const std::string& localeId = UserLocale();
    if (!cached.Built || cached.LocaleId != localeId) {
        UErrorCode status = U_ZERO_ERROR;
        CollatorHandle collator(ucol_open(localeId.c_str(), &status));
        if (U_FAILURE(status)) collator.reset();
        if (collator) ucol_setStrength(collator.get(), strength);
        cached.Collator = std::move(collator);
        cached.LocaleId = localeId;
        cached.Built = true;
    }
    return cached.Collator.get();
}

Integer Collate(StringView a, StringView b, UCollationStrength strength)
{
    UCollator* collator = CollatorFor(strength);
    // Without collation data the comparison still has to be a total order.
    if (collator == nullptr) return Sign(CompareFolded(a, b, strength == UCOL_TERTIARY ? Unchanged : AnsiUpperChar));
    const UCollationResult result = ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                 static_cast<int32_t>(b.size()));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

} // namespace

WideChar AnsiUpperChar(WideChar c) { return SimpleCaseMapped(c, u_toupper); }
WideChar AnsiLowerChar(WideChar c) { return SimpleCaseMapped(c, u_tolower); }

String UpperCase(StringView s) { return Mapped(s, AsciiUpper); }
String LowerCase(StringView s) { return Mapped(s, AsciiLower); }
String AnsiUpperCase(StringView s) { return Mapped(s, AnsiUpperChar); }
String AnsiLowerCase(StringView s) { return Mapped(s, AnsiLowerChar); }

Integer CompareStr(StringView a, StringView b) { return CompareFolded(a, b, Unchanged); }
bool SameStr(StringView a, StringView b) { return a == b; }
Integer CompareText(StringView a, StringView b) { return CompareFolded(a, b, AsciiUpper); }
bool SameText(StringView a, StringView b) { return a.size() == b.size() && CompareText(a, b) == 0; }

Integer AnsiCompareStr(StringView a, StringView b) { return Collate(a, b, UCOL_TERTIARY); }
Integer AnsiCompareText(StringView a, StringView b) { return Collate(a, b, UCOL_SECONDARY); }
bool AnsiSameStr(StringView a, StringView b) { return AnsiCompareStr(a, b) == 0; }
bool AnsiSameText(StringView a, StringView b) { return AnsiCompareText(a, b) == 0; }

/*
 * Parses user-typed text as a boolean and records any failure for the caller. The trimmed text is
 * matched first against fixed words and numbers ignoring ASCII case, then against leading parts of
 * the False and True display texts; the first match gives the value. A failed parse fills
 * CheckResult as a wrong-type error and shows an error box, while CheckBooleanText turns a blank
 * text into a no-value error before parsing.
 */
#include "tools/text/BooleanText.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/ConversionMessages.h"
#include "tools/messages/Messages.h"

#include <optional>

namespace {

constexpr Byte kBooleanDataType = 6;

struct TFixedBooleanText {
    StringView Text;
    bool Value;
};

// Compared ignoring ASCII case; the words before the numbers, as users type them most.
constexpr TFixedBooleanText kFixedTexts[] = {
    { u"true", true }, { u"false", false }, { u"1", true }, { u"-1", true }, { u"0", false }, { u"", false },
};

// A display text matches when the typed text is its leading part.
bool StartsDisplayText(StringView typed, StringView displayText)
{
    // An empty typed text never matches here, so the blank entry in kFixedTexts is what makes
    // blank read as False; example: "t" matches a display text "Tak", and a typed text longer than
    // the display text fails.
    return !typed.empty() && AnsiSameText(typed, displayText.substr(0, typed.size()));
}

std::optional<bool> ReadBoolean(StringView typed, const TBooleanTexts& texts)
{
    for (const TFixedBooleanText& fixed : kFixedTexts) {
        if (SameText(typed, fixed.Text))
            return fixed.Value;
    }
    if (StartsDisplayText(typed, texts[0]))
        return false;
    if (StartsDisplayText(typed, texts[1]))
        return true;
    return std::nullopt;
}

} // namespace

bool TextToBoolean(StringView text, const TBooleanTexts& texts, bool& value)
{
    const String typed = Trim(text);
    if (const std::optional<bool> read = ReadBoolean(typed, texts)) {
        value = *read;
        CheckResult->Clear();
        return true;
    }
    CheckResult->Clear();
    CheckResult->SetKind(ckWrongType);
    CheckResult->DataType = kBooleanDataType;
    CheckResult->SetEnteredText(typed);
    ErrorBoxId(MsgNotABoolean, { QuoteMarkup(typed) }, false);
    return false;
}

bool TextToBooleanPair(StringView text, const TBooleanTexts& texts, bool& value)
{
    return TextToBoolean(text, texts, value);
}

bool CheckBooleanText(StringView text, const TBooleanTexts& texts, bool& value)
{
    if (!Trim(text).empty())
        return TextToBoolean(text, texts, value);
    CheckResult->Clear();
    CheckResult->SetKind(ckNoValue);
    CheckResult->DataType = kBooleanDataType;
    ErrorBoxIdNoArgs(MsgNoBoolean, false);
    return false;
}

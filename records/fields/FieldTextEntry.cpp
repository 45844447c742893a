/*
 * Turns text entered into a field into its stored value. Line breaks become a mark or a space, an
 * OnSetText handler may take the text first, and the field's letter-case rule is applied before
 * storing. SetCharCase re-cases the stored value when that rule changes.
 */
#include "records/fields/CustomQNField.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"
#include "tools/numbers/NumberFormat.h"

namespace {

constexpr StringView kLineBreak = u"\r\n";
constexpr StringView kLineMark = u"\u00B6";

// ecNormal, or any value not listed, returns the text unchanged.
String CasedText(TEditCharCase charCase, const String& text)
{
    switch (charCase) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    case ecNormal: break;
    }
    return text;
}

} // namespace

void TCustomQNField::SetText(const String& text)
{
    if (GetReadOnly()) return;
    // With multi-line on, "a\r\nb" becomes "a¶b"; otherwise it becomes "a b". A lone \r or \n is
    // left as it is.
    const String entered = StringReplace(text, kLineBreak, IsMultiLine() ? kLineMark : u" ", rfReplaceAll);
    if (OnSetText) {
        bool useDefaultProc = false;
        const Variant before = GetAsVariant();
        const TComponentRef<TCustomQNField> self(this);
        // A copy is called, so the running handler is kept even if it reassigns OnSetText.
        const TQNFieldSetTextEvent event = OnSetText;
        event(this, CasedText(FCharCase, entered), useDefaultProc);
        if (!self) return;
        // If the handler changed the value, Change() runs, and a false result ends the set here.
        if (!(GetAsVariant() == before) && !Change()) return;
        if (!useDefaultProc) return;
    }
    DefaultSetText(entered);
}

void TCustomQNField::DefaultSetText(const String& text)
{
    // While the field's text equals KeepValueText, the stored value is not overwritten.
    if (GetText() == KeepValueText) return;
    SetAsString(CasedText(FCharCase, text));
}

void TCustomQNField::SetTextPrefixed(TSetTextMode, const String& text, const String& prefix)
{
    DefaultSetText(PrefixIfContained(prefix, text));
}

// Only the letter case of the stored value changes: the field's text would carry
// the edit format and the units, which the value does not take back.
void TCustomQNField::SetCharCase(TEditCharCase value)
{
    if (value == FCharCase) return;
    FCharCase = value;
    // While loading, when read-only, or on a return to ecNormal, only the rule is stored.
    if (IsLoading() || GetReadOnly() || value == ecNormal) return;
    const String stored = GetAsString();
    const String cased = CasedText(value, stored);
    if (cased != stored) SetAsString(cased);
}

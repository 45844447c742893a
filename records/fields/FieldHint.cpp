/*
 * Builds a field's hint from its own stored hint, a hint read through its source field, or its
 * caption. At run time it fills in the %U, %C and %T macros and adds range, expression and display
 * paragraphs. GetResolvedHint gives the text that the hint resolver shows.
 */
#include "records/fields/CustomQNField.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/StrUtils.h"
#include "tools/text/TextUtils.h"

namespace {

// "Wyrażenie", "Zakres wartości", "Pole może pozostać niewypełnione."
constexpr Integer ExpressionTextId = 3574;
constexpr Integer RangeTextId = 3575;
constexpr Integer MayStayEmptyTextId = 3655;

constexpr StringView HintParagraph = u"\r\n\r\n";

// Text without the macro comes back unchanged; otherwise every occurrence becomes the value
// followed by the "!=" mark.
String ReplacedMacro(const String& text, StringView macro, const String& value)
{
    if (text.find(macro) == String::npos) return text;
    return StringReplace(text, macro, value + u"!=", rfReplaceAll);
}

} // namespace

bool TCustomQNField::IsNumericDataType(Byte dataType)
{
    switch (dataType) {
    case 2: case 3: case 4: case 5: case 7: case 10: return true;
    default: return false;
    }
}

String TCustomQNField::ReplaceMacros(const String& text) const
{
    // %U is replaced first, so units that themselves hold %C or %T get those expanded too; caption
    // and display text are fetched only when their macro is present.
    String result = ReplacedMacro(text, u"%U", GetUnits());
    if (result.find(u"%C") != String::npos) result = ReplacedMacro(result, u"%C", GetCaption());
    if (result.find(u"%T") != String::npos) result = ReplacedMacro(result, u"%T", GetDisplayText());
    return result;
}

String TCustomQNField::GetHint() const
{
    String hint = GetRawHint();
    if (hint.empty() && !IsDesigning() && IsInherited(io_Hint)) {
        TReadThroughScope scope(*this);
        hint = FSourceField->StoredHint();
        if (hint.empty()) hint = FSourceField->GetCaption();
    }
    if (hint.empty()) hint = GetCaption();
    if (!IsDesigning()) {
        hint = ReplaceMacros(hint);
        const String units = GetUnits();
        const String display = Trim(GetDisplayText());
        if (IsNumericDataType(GetDataType()) && !GetReadOnly()) {
            const String upper = GetMaxValueText();
            // Min "0" and max "100" give "0 .. 100"; an empty max gives "0"; both empty give no
            // range paragraph at all.
            const String range = GetMinValueText() + (upper.empty() ? String() : u" .. " + upper);
            if (!range.empty())
                hint += u"!=" + String(HintParagraph) + LoadStr(RangeTextId) + u": = !B" + range + u"!b " + units + u"!=";
            const String text = GetText();
            if (!IsBlank(text))
                hint += String(HintParagraph) + LoadStr(ExpressionTextId) + u":!=\r\n!B" + text + u" = " + display +
                    u"!b " + units + u"!=";
        }
        if (!display.empty()) hint += String(HintParagraph) + u"!B" + display + u"!b";
    }
    // Added in design mode as well, for any editable field that is not required.
    if (!GetReadOnly() && !GetRequired()) hint += String(HintParagraph) + LoadStr(MayStayEmptyTextId);
    return hint;
}

String TCustomQNField::GetResolvedHint() const
{
    const String hint = GetHint();
    // A blank hint falls back to the caption; macros are replaced again here, which also covers a
    // hint that GetHint left unexpanded at design time.
    return ReplaceMacros(IsBlank(hint) ? GetCaption() : RemoveAmpersands(hint));
}

/*
 * TQNCustomNumEdit0 reads a number from the text, with messages off. TQNCustomNumEdit adds
 * formatting, a range, the exit check and the error hint. On exit the typed text is kept in
 * ValueText, parsed, re-formatted through SetValue, and tested against GetMinValue and
 * GetMaxValue; a failure sets the hint and the error look. On entry ValueText comes back. While
 * the edit is unfocused, SetValueText re-formats the shown text by value type. The wheel steps the
 * value, and a read-only edit ignores paste and cut.
 */
#include "controls/edits/QNCustomNumEdit.h"

#include "controls/edits/EditValueTypes.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/messages/RangeChecks.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

#include <cmath>

namespace {

// These are string-table ids for the hints about text that is not a number and a value out of
// range.
constexpr Integer kNoNumberTextId = 3212;
constexpr Integer kOutOfRangeTextId = 3187;
// Values beyond it are not made whole: they would not fit the integer types.
constexpr Double kLargestWholeValue = 2147483647.0;
// Moves a value off the tie point, so that 2.5 becomes 3 and -2.5 becomes -3.
constexpr Double kWholeValueNudge = 1E-11;

} // namespace

KELVO_DEFINE_CLASS(TQNCustomNumEdit0, TCustomQNEdit)
KELVO_DEFINE_CLASS(TQNCustomNumEdit, TQNCustomNumEdit0)

Double TQNCustomNumEdit0::GetValue() const { return TextValue(); }

Double TQNCustomNumEdit0::TextValue() const
{
    Double value = NoFloatValue;
    // A text that fails to parse gives NoFloatValue whatever the call left in value.
    return NumTextToFloatMsg(GetText(), false, value) ? value : NoFloatValue;
}

// The base edit has no stored value to set; TQNCustomNumEdit formats the value into its text.
void TQNCustomNumEdit0::SetValue(Double) {}

const TMessageMap& TQNCustomNumEdit::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNCustomNumEdit::WMMouseWheel>(WM_MOUSEWHEEL),
        On<&TQNCustomNumEdit::WMPasteOrCut>(WM_PASTE),
        On<&TQNCustomNumEdit::WMPasteOrCut>(WM_CUT),
    } };
    return map;
}

// This runs TQNCustomNumEdit's SetValue, so a new edit starts with empty text in the normal state.
TQNCustomNumEdit::TQNCustomNumEdit(TComponent* owner) : TQNCustomNumEdit0(owner) { SetValue(NoFloatValue); }

// By default the range is -1.1E17 to 1.1E17, with one decimal, a display width of 0 and a step of
// 1.
Double TQNCustomNumEdit::GetMinValue() const { return -1.1E17; }

Double TQNCustomNumEdit::GetMaxValue() const { return 1.1E17; }

Byte TQNCustomNumEdit::GetDisplayLength() const { return 0; }

Byte TQNCustomNumEdit::GetDecimals() const { return 1; }

Double TQNCustomNumEdit::GetIncrement() const { return 1.0; }

void TQNCustomNumEdit::SetValue(Double value)
{
    String text;
    if (!IsNoFloatValue(value)) {
        // For example, 7.4 becomes 7 and -2.5 becomes -3. A value beyond ±2147483647 keeps its
        // fraction and is formatted as it is.
        if (IsWholeNumberValueType(GetValueType()) && std::fabs(value) <= kLargestWholeValue)
            value = static_cast<Double>(Round(value > 0 ? value + kWholeValueNudge : value - kWholeValueNudge));
        text = FloatToNumText(GetDisplayLength(), GetDecimals(), value);
    }
    // Modified is saved and put back, so a value set by code does not count as a user change.
    const bool modified = GetModified();
    SetText(text);
    SetModified(modified);
    // During loading only the flag is set; otherwise the normal colour and hint come back as well.
    if (IsLoading())
        SetNormalState(true);
    else
        RestoreNormalState();
}

// --- The text as typed

void TQNCustomNumEdit::SetValueText(const String& value)
{
    if (value == ValueText) return;
    ValueText = value;
    ReformatValueText();
}

void TQNCustomNumEdit::ReformatValueText()
{
    // A focused edit keeps the text the user sees. Conversions run with messages off, so a bad
    // ValueText raises no box.
    if (!Focused() && !IsBlank(ValueText)) {
        const TMessagesSwitch messagesOff(false);
        const Byte valueType = GetValueType();
        if (IsTextValueType(valueType) || IsLookUpValueType(valueType)) {
            SetText(ValueText);
        } else if (IsBooleanValueType(valueType)) {
            const TBooleanTexts texts = GetBooleanTexts();
            bool value = false;
            // A recognised boolean text is replaced by its canonical form, texts[0] or texts[1].
            // An unrecognised one is shown as typed.
            SetText(TextToBooleanPair(ValueText, texts, value) ? texts[value ? 1 : 0] : ValueText);
        } else {
            Double number = NoFloatValue;
            NumTextToFloat(ValueText, number);
            SetText(FloatToNumText(GetDisplayLength(), GetDecimals(), number));
        }
    }
    // Alignment padding to the display width is applied even when the edit is focused or ValueText
    // is blank.
    const Integer width = GetDisplayLength();
    switch (GetAlignment()) {
    case taLeftJustify: SetText(AlignTextLeft(GetText(), width, true)); break;
    case taRightJustify: SetText(AlignTextRight(GetText(), width, true)); break;
    case taCenter: SetText(AlignTextCenter(GetText(), width)); break;
    }
}

// --- Entry and exit

void TQNCustomNumEdit::DoEnter()
{
    inherited::DoEnter();
    if (!IsBlank(ValueText)) ShowEntryText(ValueText);
}

void TQNCustomNumEdit::DoExit()
{
    // The text is saved before the inherited exit, so the next entry shows exactly what was typed.
    ValueText = GetText();
    inherited::DoExit();
    if (ValueCheckPending) CheckValueOnExit();
}

void TQNCustomNumEdit::CheckValueOnExit()
{
    {
        // Messages stay off only inside this block, so the error look afterwards runs with
        // messages back on.
        const TMessagesSwitch messagesOff(false);
        SetNormalState(true);
        Double number = NoFloatValue;
        if (IsBlank(GetText())) {
            SetValue(NoFloatValue);
        } else if (NumTextToFloat(GetText(), number)) {
            SetValue(number);
            // The range is tested on the text after SetValue has re-formatted it. Passing -1 as
            // the message id asks for no standard range box.
            if (!CheckNumTextInRange(GetText(), -1, GetMinValue(), GetMaxValue())) SetNormalState(false);
        } else {
            SetNormalState(false);
        }
        if (!GetNormalState()) GetValueErrorText();
    }
    // Without FormulaMode the next entry shows the formatted text instead of the typed one.
    if (!FormulaMode) ValueText.clear();
    if (!GetNormalState()) ShowErrorLook();
    Repaint();
}

// --- Error texts

String TQNCustomNumEdit::FormattedErrorMsg() const
{
    const String pattern = GetErrorMsg();
    const Double value = GetValue();
    const Double min = GetMinValue();
    const Double max = GetMaxValue();
    try {
        // The pattern receives the value, min and max in that order, for example "%g outside
        // %g..%g".
        return Format(pattern, { value, min, max });
    } catch (const EConvertError&) {
        // A text with a stray "%" is a message, not a pattern.
        return pattern;
    }
}

void TQNCustomNumEdit::GetValueErrorText()
{
    ErrorBeep();
    if (IsBooleanValueType(GetValueType())) {
        Hint = BooleanErrorText();
        return;
    }
    // The text decides: a value the edit falls back on is no answer to what was typed.
    if (IsNoFloatValue(TextValue()))
        Hint = Format(LoadStr(kNoNumberTextId), { GetText() });
    else if (IsBlank(GetErrorMsg()))
        Hint = Format(LoadStr(kOutOfRangeTextId), { GetValue(), GetMinValue(), GetMaxValue() });
    else
        Hint = FormattedErrorMsg();
}

// --- Messages

void TQNCustomNumEdit::WMMouseWheel(TMessage& message)
{
    // The signed high word of WParam is the wheel delta: a positive one steps up, a negative one
    // steps down. The message is marked handled even when the delta is 0.
    const Integer delta = static_cast<SmallInt>(HIWORD(message.WParam));
    if (delta > 0)
        UpClick();
    else if (delta < 0)
        DownClick();
    message.Result = 1;
}

void TQNCustomNumEdit::WMPasteOrCut(TMessage& message)
{
    // A read-only edit swallows paste and cut, so its text cannot change through the clipboard.
    if (!GetReadOnly()) DispatchInherited(inherited::MessageMap(), message);
}

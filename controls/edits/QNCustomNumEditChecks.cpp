// The numeric edit's text checks, with or without message boxes.
#include "controls/edits/QNCustomNumEdit.h"

#include "controls/edits/EditValueTypes.h"
#include "tools/drawing/ControlPages.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/ConversionMessages.h"
#include "tools/messages/Messages.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/messages/RangeChecks.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr Integer kNotInLookUpTextId = 3182;
constexpr Integer kEmptyFieldTextId = 3178;

// The kind, the value type and the entered text are left in CheckResult for whoever reports the
// failure.
void RecordCheckFailure(Integer kind, Byte valueType, const String& text)
{
    // A failure of the same kind left by an earlier check would keep its texts and range.
    CheckResult->Clear();
    CheckResult->SetKind(kind);
    CheckResult->DataType = valueType;
    CheckResult->SetEnteredText(text);
}

} // namespace

bool TQNCustomNumEdit::CheckText(bool showMessage) { return CheckTextEx(showMessage, 0); }

bool TQNCustomNumEdit::CheckRequiredText(bool showMessage) { return CheckRequiredTextEx(showMessage, 0); }

// A msgId of 0 asks for the standard range box; CheckText and CheckRequiredText pass 0.
bool TQNCustomNumEdit::CheckTextEx(bool showMessage, Integer msgId) { return ValidText(showMessage, msgId, false); }

bool TQNCustomNumEdit::CheckRequiredTextEx(bool showMessage, Integer msgId) { return ValidText(showMessage, msgId, true); }

bool TQNCustomNumEdit::ValidText(bool showMessage, Integer msgId, bool required)
{
    bool valid = true;
    {
        // Messages follow showMessage for the whole check, and the switch ends before the control
        // is brought forward.
        const TMessagesSwitch messages(showMessage);
        const Byte valueType = GetValueType();
        const String text = GetText();
        if (IsTextValueType(valueType)) {
            // A text-type value fails only when the required variant is asked for, the edit
            // IsRequired and the text is blank.
            if (required && IsRequired() && IsBlank(text)) {
                ErrorBoxIdNoArgs(ErrorMessageId(kEmptyFieldTextId));
                valid = false;
            }
        } else if (IsBooleanValueType(valueType)) {
            bool value = false;
            // For booleans, IsRequired alone decides between the reporting check and the silent
            // parse; the required argument is not used.
            valid = IsRequired() ? CheckBooleanText(text, GetBooleanTexts(), value)
                                 : TextToBooleanPair(text, GetBooleanTexts(), value);
        } else if (IsLookUpValueType(valueType)) {
            // Lookups also go by IsRequired alone. A blank required text fails with ckNoValue,
            // before any lookup id is read.
            if (IsRequired() && IsBlank(text)) {
                RecordCheckFailure(ckNoValue, valueType, text);
                valid = false;
            } else if (const Integer id = GetLookUpId(); id == -1 || id == NoIntValue) {
                // A lookup answers a text it does not hold with the no-value.
                RecordCheckFailure(ErrorMessageId(kNotInLookUpTextId), valueType, text);
                valid = false;
            }
        } else {
            valid = CheckNumberText(msgId, required && IsRequired());
        }
    }
    // Only a visible edit is brought forward and focused, and only when messages are wanted.
    if (!valid && showMessage && GetVisible()) ShowAndFocusControl(this);
    return valid;
}

bool TQNCustomNumEdit::CheckNumberText(Integer msgId, bool required)
{
    Double value = NoFloatValue;
    // A text that does not parse fails here without any range box from this method.
    if (!NumTextToFloat(GetText(), value)) return false;
    // The range checks pass every value while Min > Max.
    const Double min = GetMinValue();
    const Double max = GetMaxValue();
    const auto inRange = required ? &CheckValueRequiredInRange : &CheckValueInRange;
    if (IsBlank(GetErrorMsg())) return inRange(msgId, value, min, max);
    // The edit's own message stands in for the standard range box.
    if (inRange(-1, value, min, max)) return true;
    if (!IsNoFloatValue(value)) ErrorBox(FormattedErrorMsg());
    return false;
}

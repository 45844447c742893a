// The edit's entry and exit processing: the exit check with its error look,
// selecting on entry.
#include "controls/edits/CustomQNEdit.h"

#include "controls/edits/EditValueTypes.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Format.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/LookUpSource.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr Integer kNotInLookUpTextId = 3182;
constexpr Integer kRequiredBooleanTextId = 3176;
constexpr Integer kNoBooleanTextId = 3164;

} // namespace

bool TCustomQNEdit::CheckLookUpText()
{
    const TLookUpSource* lookUp = GetLookUp();
    // Passes when there is no lookup, the text is blank, or some item's caption matches the text
    // exactly.
    if (!lookUp || IsBlank(GetText()) || lookUp->IdOfCaption(GetText()) != NoIntValue) return true;
    if (IsBlank(GetErrorMsg())) Hint = Format(LoadStr(kNotInLookUpTextId), { GetText() });
    return false;
}

bool TCustomQNEdit::CheckBooleanValue()
{
    const TBooleanTexts texts = GetBooleanTexts();
    bool value = false;
    bool valid = false;
    if (IsRequired())
        valid = CheckBooleanText(GetText(), texts, value);
    else
        valid = IsBlank(GetText()) || TextToBooleanPair(GetText(), texts, value);
    // A valid non-blank entry is rewritten to the canonical text: index 1 for True, 0 for False.
    if (valid && !IsBlank(GetText())) SetText(texts[value ? 1 : 0]);
    // Without a message of its own the edit says why, so the hint is no mere repeat.
    if (!valid && IsBlank(GetErrorMsg())) Hint = BooleanErrorText();
    return valid;
}

String TCustomQNEdit::BooleanErrorText() const
{
    return IsRequired() ? LoadStr(kRequiredBooleanTextId) : Format(LoadStr(kNoBooleanTextId), { GetText() });
}

void TCustomQNEdit::DoExit()
{
    // A scope guard held for the whole exit processing, released when DoExit returns.
    const TMessagesSwitch messagesOff(false);
    FNormal.NormalState = true;
    // Both are reset first, so a disabled edit, or a text-typed one, always leaves in the normal
    // state.
    ValueCheckPending = false;
    if (GetEnabled()) {
        const Byte valueType = GetValueType();
        if (IsLookUpValueType(valueType))
            FNormal.NormalState = CheckLookUpText();
        else if (IsBooleanValueType(valueType))
            FNormal.NormalState = CheckBooleanValue();
        else if (!IsTextValueType(valueType))
            ValueCheckPending = true;
    }
    if (!FNormal.NormalState) ShowErrorLook();
    // OnExit runs with the error look already shown. The hint gains the normal hint only
    // afterwards, as the normal hint, a line break, then the error text.
    inherited::DoExit();
    Repaint();
    if (!FNormal.NormalState) Hint = FNormal.NormalHint + u"\r\n" + Hint;
}

void TCustomQNEdit::DoEnter()
{
    RestoreNormalState();
    inherited::DoEnter();
    Repaint();
}

void TCustomQNEdit::ShowEntryText(const String& text)
{
    if (text == GetText()) return;
    SetText(text);
    // Entry by mouse skips selecting here; CMEnter and WMLButtonDown select after the click
    // instead.
    if (AutoSelect && !GetControlState().Contains(csLButtonDown)) SelectAll();
}

void TCustomQNEdit::CMExit(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (OnAfterExit) OnAfterExit(this);
}

void TCustomQNEdit::CMEnter(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Only an entry made by a mouse press arms the one-time select-all.
    FSelectAllOnClick = AutoSelect && GetControlState().Contains(csLButtonDown);
}

void TCustomQNEdit::WMLButtonDown(TMessage& message)
{
    // The inherited handling places the caret first; SelectAll then overrides it, once per entry.
    DispatchInherited(inherited::MessageMap(), message);
    if (!FSelectAllOnClick) return;
    FSelectAllOnClick = false;
    SelectAll();
}

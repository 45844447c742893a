/*
 * Handles the bound edit's focus and paint cycle. DoEnter shows the raw text and the focus
 * colours. Change can write each keystroke to the field. DoExit runs the field's check, decides
 * between keeping the focus and writing back, and StoreToField converts the text according to the
 * field's data type. FOwnText, set through TFlagScope, marks texts the edit puts up itself so that
 * Change ignores them. Paint messages are passed on first, then the field's default is drawn over
 * a focused, empty edit.
 */
#include "records/dbcontrols/QNDBEdit.h"
#include "records/dbcontrols/BoundFieldLink.h"

#include "platform/classes/LiveObjects.h"
#include "platform/ui/Application.h"
#include "platform/ui/Painting.h"
#include "records/dbcontrols/BoundPlaceholder.h"
#include "records/fields/BooleanField.h"
#include "records/fields/QNFormulaField.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/pick/LookUpSource.h"
#include "tools/text/TextUtils.h"

namespace {

// A Boolean set for the scope's lifetime and then put back.
class TFlagScope {
public:
    // The old value is saved before the new one is set, so nested scopes each restore what they
    // found.
    TFlagScope(bool& flag, bool value) : FFlag(flag), FWas(flag) { FFlag = value; }
    ~TFlagScope() { FFlag = FWas; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

} // namespace

const TMessageMap& TQNDBEdit::MessageMap()
{
    // WM_PAINT goes to WMPaint; all other messages go through the inherited map.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBEdit::WMPaint>(WM_PAINT),
    } };
    return map;
}

void TQNDBEdit::DoEnter()
{
    // The texts the entry puts up are no user change: nothing is written back.
    const TFlagScope quiet(FOwnText, true);
    inherited::DoEnter();
    FEditing = true;
    TCustomQNField* field = GetField();
    // In formula mode, or for data type 1, the entry shows the raw ValueText instead of the
    // display text.
    if (FormulaMode || (field && field->GetDataType() == 1)) ShowEntryText(ValueText);
    if (!field) return;
    ShowFieldColor(*this, field->FocusColor());
    ShowFieldFontColor(*this, field->FocusFontColor());
    field->DoControlEnter(this);
}

void TQNDBEdit::Change()
{
    // Texts set during a refresh or by the edit itself are not user changes.
    if (BoundControlsRefreshing() || FOwnText) return;
    // The inherited Change may run handlers that free the edit, so liveness is checked by id
    // before any member is touched.
    const TLiveObjectId self = LiveId();
    inherited::Change();
    if (!FindLiveObject(self)) return;
    const TCustomQNField* field = GetField();
    // When a focused edit holds 0 or 1 characters and the field's display text is not blank, a
    // repaint lets the placeholder appear or vanish.
    if (Focused() && GetText().size() <= 1 && field && !IsBlank(field->GetDisplayText())) Invalidate();
    // After a user change the text is no longer the shown default, so StoreToField may write it.
    FDefaultShown = false;
    if (!SetFieldDataOnChange) return;
    ValueText = GetText();
    const bool wasChanging = FChanging;
    // FChanging blocks ShowFieldValue during the store and the pumped messages; it is restored
    // even on an exception, but only while the edit still lives.
    FChanging = true;
    try {
        StoreToField();
        Application->ProcessMessages();
    } catch (...) {
        if (FindLiveObject(self)) FChanging = wasChanging;
        throw;
    }
    if (FindLiveObject(self)) FChanging = wasChanging;
}

void TQNDBEdit::KeyDown(Word& key, TShiftState shift)
{
    if (key != VK_F1) {
        inherited::KeyDown(key, shift);
        return;
    }
    // F1 is consumed and sent to DoHelp instead of the inherited key handling.
    key = 0;
    DoHelp();
}

void TQNDBEdit::DoHelp()
{
    const TSetTextEvent handler = GetPullDownHandler();
    // The field's help is used when it reports that it handled the request; otherwise the
    // inherited help runs.
    if (TCustomQNField* field = GetField(); field && field->ShowHelp(this, GetText(), handler)) return;
    inherited::DoHelp();
}

void TQNDBEdit::DoPullDown(Integer x, Integer y, Integer w, Integer h)
{
    // A read-only edit opens no pull-down.
    if (GetReadOnly()) return;
    if (CanFocus()) SetFocus();
    const TLiveObjectId self = LiveId();
    Application->ProcessMessages();
    // The pending messages may have closed the form and freed the edit.
    if (!FindLiveObject(self)) return;
    TCustomQNField* field = GetField();
    if (field && field->PullDown(this, GetText(), x, y, w, h, GetPullDownHandler())) return;
    inherited::DoPullDown(x, y, w, h);
}

TBitmap* TQNDBEdit::GetGlyph() const
{
    bool useDefaultProc = true;
    TBitmap* glyph = nullptr;
    // A handler that clears useDefaultProc decides the glyph alone, a null glyph included.
    if (OnGetGlyph) OnGetGlyph(const_cast<TQNDBEdit*>(this), glyph, useDefaultProc);
    const TCustomQNField* field = GetField();
    if (!useDefaultProc) return glyph;
    if (!field) return inherited::GetGlyph();
    if (TLookUpSource* lookUp = field->LookUp()) {
        const String text = GetText();
        Integer id = NoIntValue;
        // The text is matched as the field's return kind says; rsNo leaves id at NoIntValue, so
        // only the field's own glyph can result.
        switch (field->LookUpReturnStr) {
        case rsCaption: id = lookUp->IdOfCaption(text); break;
        case rsHint: id = lookUp->IdOfHint(text); break;
        case rsId: id = lookUp->IdOfIdText(text); break;
        case rsIdStr: id = lookUp->IdOfIdStr(text); break;
        case rsNo: break;
        }
        // A matched item without a glyph falls through to the field's glyph.
        if (TBitmap* item = id == NoIntValue ? nullptr : lookUp->GlyphOf(id)) return item;
    }
    return field->GetGlyph();
}

// The edit's own error text: the hint its exit check left, without the normal hint before it.
String TQNDBEdit::OwnErrorText() const
{
    // A normal hint of "Price" and a Hint of "Price\r\nToo big" give "Too big".
    const String prefix = GetNormalHint() + u"\r\n";
    if (!GetNormalHint().empty() && Hint.starts_with(prefix)) return Hint.substr(prefix.size());
    return Hint;
}

bool TQNDBEdit::RunFieldCheck(TCustomQNField& field, String& message)
{
    const String before = GetText();
    const Byte result = field.CheckText(before, false, false);
    // The check may change the text; it is put back under FOwnText, so Change writes nothing.
    if (GetText() != before) {
        const TFlagScope quiet(FOwnText, true);
        SetText(before);
    }
    // A check result of 0 means the text passed.
    if (result == 0) return true;
    if (CheckResult) message = CheckResult->GetText();
    return false;
}

void TQNDBEdit::DoExit()
{
    // During destruction nothing is checked or stored.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    TCustomQNField* field = GetField();
    // Remembers an error state from before the exit, which the inherited exit may reset.
    const bool wasInvalid = !GetNormalState();
    // The field's check runs only from the normal state and only when OnCheckText is set.
    const bool checkRuns = GetNormalState() && field && field->OnCheckText;
    String message;
    if (checkRuns) SetNormalState(RunFieldCheck(*field, message));
    const bool fieldVerdict = GetNormalState();
    const bool keepsEdit = field && field->GetOptionBit(foDontExitControlIfWrongData);
    // With foDontExitControlIfWrongData and a failed check, nothing is stored and the focus goes
    // back to the edit.
    if (!(keepsEdit && !fieldVerdict)) {
        if (SetFieldDataOnExit) {
            ValueText = GetText();
            inherited::DoExit();
            // The inherited exit may change the state; the field's verdict, or an earlier invalid
            // state, is put back.
            if (checkRuns)
                SetNormalState(fieldVerdict);
            else if (wasInvalid)
                SetNormalState(false);
        }
        // This runs even with SetFieldDataOnExit off; StoreToField itself declines when the
        // default is shown or the link may not store.
        StoreToField();
    }
    if (!GetNormalState()) {
        if (!message.empty()) Hint = message;
        if (keepsEdit) {
            KeepFocusAfterError(message.empty() ? OwnErrorText() : message);
            return;
        }
        SetColor(GetErrorColor());
        SetShowHint(true);
    }
    if (field) {
        ShowFieldFontColor(*this, field->FieldFontColor());
        if (GetNormalState()) {
            ShowFieldColor(*this, field->FieldColor());
            Hint = GetNormalHint();
        }
        field->DoControlExit(this);
    }
    FEditing = false;
    Invalidate();
}

void TQNDBEdit::KeepFocusAfterError(const String& message)
{
    ErrorBox(message);
    if (CanFocus()) SetFocus();
}

void TQNDBEdit::StoreToField()
{
    TCustomQNField* field = GetField();
    // The field is dereferenced below only after MayStore allows the store.
    if (FDefaultShown || !FLink.MayStore()) return;
    // Unfocused in formula mode, the formula in ValueText is stored, not the display text on
    // screen.
    const String text = !Focused() && FormulaMode ? ValueText : GetText();
    {
        // While this scope lives, FLink.Storing() holds, so refreshes the field triggers do not
        // read its value back.
        const TBoundFieldLink::TStoringScope storing(FLink);
        StoreText(*field, text);
        FEditing = false;
    }
    // When the link reports that the field now shows its default, the edit is refreshed to match.
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBEdit::StoreText(TCustomQNField& field, const String& text)
{
    switch (field.GetDataType()) {
    case 1: field.SetText(text); return;
    // For type 11 the text is stored only when the field's check returns 0; otherwise an empty
    // text is stored.
    case 11: field.SetText(field.CheckText(text, false, false) == 0 ? text : String()); return;
    default: break;
    }
    if (auto* formula = dynamic_cast<TQNFormulaField*>(&field)) {
        // A formula field stores text that passes the edit's check as its formula, and any other
        // text as plain text.
        if (CheckText(false))
            formula->SetFormula(text);
        else
            field.SetText(text);
        return;
    }
    // A number the edit accepts goes to any field of a number type (2 to 5, 7 to 10) as its text.
    const Byte type = field.GetDataType();
    const bool number = (type >= 2 && type <= 5) || (type >= 7 && type <= 10);
    // A boolean field takes any text, a number type only checked text, and any other type nothing.
    if (dynamic_cast<TCustomBooleanField*>(&field) || (number && CheckText(false))) field.SetText(text);
}

void TQNDBEdit::WMPaint(TMessage& message)
{
    // The normal paint runs first, so the placeholder is drawn on top of it.
    DispatchInherited(inherited::MessageMap(), message);
    PaintPlaceholder();
}

// While the focused edit is empty, the field's default shows through in green.
void TQNDBEdit::PaintPlaceholder()
{
    const TCustomQNField* field = GetField();
    if (!Focused() || !IsBlank(GetText()) || !field) return;
    const TRect client = GetClientRect();
    // The placeholder area is the client rectangle inset by one pixel on the left, top and right.
    PaintFieldPlaceholder(*this, *field, clGreen, { client.Left + 1, client.Top + 1, client.Right - 1, 2000 }, 0);
}

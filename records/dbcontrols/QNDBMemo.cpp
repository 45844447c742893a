/*
 * Publishes the bound memo's properties and runs its traffic with its field. ShowFieldValue puts
 * up the field's lookup text with each "¶" turned into a line break, then ApplyFieldProperties
 * takes the field's length limit, read-only state, colours and alignment. Typing arrives through
 * Change, which sets FTextChanged and clears FDefaultShown; StoreToField writes the whole text
 * back only when both allow, on exit or on each change as the options choose. Help and pull-down
 * go first to the field and fall back to the memo's own, and a focused blank memo paints the
 * field's placeholder over itself.
 */
#include "records/dbcontrols/QNDBMemo.h"
#include "records/dbcontrols/BoundControlState.h"

#include "platform/classes/LiveObjects.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Painting.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundPlaceholder.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "tools/drawing/ColorUtils.h"
#include "tools/text/TextUtils.h"

namespace {

const TPublishedProperties& QNDBMemoProperties()
{
    using M = TQNDBMemo;
    // The lambda runs once, on the first call, and its result is kept for every later call.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<M>({
            { u"SetFieldDataOnExit", &M::SetFieldDataOnExit, true },
            { u"SetFieldDataOnChange", &M::SetFieldDataOnChange, false },
            { u"FieldAlignment", &M::FieldAlignment, true },
            { u"FieldDisplayStyle", &M::FieldDisplayStyle, true },
        });
        auto& list = all.Properties;
        PublishControlProperties(list, { u"Align" });
        PublishMemoProperties(list, { u"Alignment", u"BorderStyle", u"HideSelection" });
        // OEMConvert is published with 0 as its default.
        list.push_back(Property(u"OEMConvert", &M::OEMConvert).WithDefault(0));
        PublishMemoProperties(list, { u"ScrollBars", u"WantReturns", u"WantTabs", u"WordWrap" });
        list.push_back(EventProperty<M>(u"OnChange", &TCustomEdit::OnChange, &M::OnChangeMethod));
        // The usual ones; the text, its length and read-only state are the field's.
        for (TPropertyInfo& info : ControlAppearanceProperties()) list.push_back(std::move(info));
        PublishControlProperties(list, { u"DragCursor", u"DragKind", u"DragMode", u"ImeMode", u"ImeName", u"ParentCtl3D" });
        list.push_back(EventProperty<M>(u"OnClick", &TControl::OnClick, &M::OnClickMethod));
        list.push_back(EventProperty<M>(u"OnDblClick", &TControl::OnDblClick, &M::OnDblClickMethod));
        AddEntryEvents<M>(list);
        AddMouseEvents<M>(list);
        PublishControlProperties(list, { u"OnContextPopup", u"OnDragDrop", u"OnDragOver", u"OnEndDock", u"OnEndDrag",
                                         u"OnStartDock", u"OnStartDrag" });
        // The text is the field's display text: the memo publishes none of its own.
        all.Withdrawn = { u"Caption", u"Text" };
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBMemo, TQNCustomMemo, QNDBMemoProperties)

void InitializeQNDBMemoUnit() { RegisterClass(TQNDBMemo::ClassInfo()); }
void FinalizeQNDBMemoUnit() { UnRegisterClass(TQNDBMemo::ClassInfo()); }

const TMessageMap& TQNDBMemo::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBMemo::WMPaint>(WM_PAINT),
    } };
    return map;
}

// The memo starts not visible by default.
TQNDBMemo::TQNDBMemo(TComponent* owner) : TQNCustomMemo(owner) { SetDefaultVisible(false); }

void TQNDBMemo::SetQNField(TQNField0* value)
{
    if (!FLink.Bind(value)) return;
    // The hint is kept as the normal hint, so ApplyFieldProperties can put it back whenever the
    // normal state holds.
    const String hint = BoundControlHint(GetField());
    SetNormalHint(hint);
    MarkRuntimeHint(hint);
    ShowFieldValue();
}

void TQNDBMemo::ShowFieldValue()
{
    // Comparing with the old text fires OnChange only on a real difference; calling the inherited
    // Change skips this class's Change, which would mark the shown text as typed.
    const String oldText = GetText();
    ShowValueOrClear();
    // As the edit and the combos: whoever watches the memo hears of a new text.
    if (GetText() != oldText) inherited::Change();
}

void TQNDBMemo::ShowValueOrClear()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    TCustomQNField* field = GetField();
    if (!field) {
        if (!IsDesigning()) {
            // Unbound at run time the memo is hidden; only the designer gets the cleared, visible
            // memo.
            ShowFieldVisible(*this, false);
            return;
        }
        GetLines()->Clear();
        HelpContext = 0;
        SetMaxLength(0);
        Repaint();
        return;
    }
    // For example, a value "a¶b " with trailing blanks is trimmed to "a¶b" and shown as two lines,
    // "a" and "b".
    const String shown = TrimRightBlanks(field->LookUpText(field->GetDisplayStyle()));
    SetText(StringReplace(shown, u"\u00B6", u"\r\n", rfReplaceAll));
    SetCharCase(field->GetCharCase());
    // A refresh ends editing and drops any pending typed change, so the shown text is not written
    // back.
    FEditing = false;
    FTextChanged = false;
    ApplyFieldProperties();
}

void TQNDBMemo::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    TCustomQNField* field = GetField();
    if (!field) {
        if (!IsDesigning()) ShowFieldVisible(*this, false);
        return;
    }
    if (!GetNormalHint().empty() && GetNormalState()) Hint = GetNormalHint();
    // A field length of 0 gives the memo a limit of 32768 characters.
    ShowFieldMaxLength(*this, field->GetMaxLength() == 0 ? 32768 : field->GetMaxLength());
    ShowFieldReadOnly(*this, field->GetReadOnly());
    ShowFieldState(*this, *field);
    // While the default value is shown, StoreToField writes nothing, so a default is not stored as
    // if it had been typed.
    FDefaultShown = field->IsDefaultValue();
    RestoreNormalState();
    if (FieldDisplayStyle) SetDisplayStyle(field->GetDisplayStyle());
    SetNormalColor(field->FieldColor());
    if (FieldDisplayStyle && GetNormalState()) ShowFieldColors(*this, *field);
    if (FieldAlignment) ShowFieldAlignment(*this, ControlAlignment(field->GetAlignment()));
    // Invalidates the client area and the frame without erasing the background.
    if (HandleAllocated()) RedrawWindow(GetHandle(), nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_FRAME);
}

void TQNDBMemo::StoreToField()
{
    TCustomQNField* field = GetField();
    // Nothing is written while the default is shown, when no text was typed since the last
    // refresh, or when the link refuses storing.
    if (FDefaultShown || !FTextChanged || !FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        FTextChanged = false;
        field->SetText(GetText());
        FEditing = false;
    }
    // When the link reports that the field now shows its default, the memo is refreshed to show
    // it.
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBMemo::DoEnter()
{
    inherited::DoEnter();
    // While FEditing is set, GetValueText reports the memo's own text rather than the field's.
    FEditing = true;
    EnterShowingFieldColors(*this, GetField());
}

void TQNDBMemo::DoExit()
{
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    if (SetFieldDataOnExit) StoreToField();
    inherited::DoExit();
    LeaveShowingFieldColors(*this, GetField(), false);
}

void TQNDBMemo::Change()
{
    // A text that a refresh puts up is no user change.
    if (BoundControlsRefreshing()) return;
    const TLiveObjectId self = LiveId();
    inherited::Change();
    if (!FindLiveObject(self)) return;
    const TCustomQNField* field = GetField();
    // When a focused memo drops to one character or none, it repaints so the placeholder drawn in
    // WMPaint follows the text.
    if (Focused() && GetText().size() <= 1 && field && !IsBlank(field->GetDisplayText())) Invalidate();
    FDefaultShown = false;
    FTextChanged = true;
    if (SetFieldDataOnChange) StoreToField();
}

void TQNDBMemo::KeyDown(Word& key, TShiftState shift)
{
    if (key != VK_F1) {
        inherited::KeyDown(key, shift);
        return;
    }
    // The key is zeroed so the base memo never handles F1.
    key = 0;
    DoHelp();
}

void TQNDBMemo::DoHelp()
{
    // The field's help runs first; only when it reports nothing shown does the memo's own help
    // run.
    if (TCustomQNField* field = GetField(); field && field->ShowHelp(this, GetText(), GetPullDownHandler())) return;
    inherited::DoHelp();
}

void TQNDBMemo::DoPullDown(Integer x, Integer y, Integer w, Integer h)
{
    if (GetReadOnly()) return;
    // The memo takes focus before the pull-down, and pending messages are processed first.
    if (CanFocus()) SetFocus();
    const TLiveObjectId self = LiveId();
    Application->ProcessMessages();
    // The pending messages may have closed the form and freed the memo.
    if (!FindLiveObject(self)) return;
    TCustomQNField* field = GetField();
    if (field && field->PullDown(this, GetText(), x, y, w, h, GetPullDownHandler())) return;
    inherited::DoPullDown(x, y, w, h);
}

// Each of these getters answers from the field while bound and from the inherited memo when
// unbound.
String TQNDBMemo::GetErrorMsg()
{
    const TCustomQNField* field = GetField();
    return field ? field->GetErrorMsg() : inherited::GetErrorMsg();
}

TColor TQNDBMemo::GetErrorColor()
{
    const TCustomQNField* field = GetField();
    return field ? field->GetErrorColor() : inherited::GetErrorColor();
}

Byte TQNDBMemo::GetValueType()
{
    const TCustomQNField* field = GetField();
    return field ? field->GetDataType() : inherited::GetValueType();
}

String TQNDBMemo::GetCaption()
{
    const TCustomQNField* field = GetField();
    return field ? field->GetCaption() : inherited::GetCaption();
}

bool TQNDBMemo::IsRequired()
{
    const TCustomQNField* field = GetField();
    return field ? field->GetRequired() : inherited::IsRequired();
}

void TQNDBMemo::GetValueText(String& text)
{
    const TCustomQNField* field = GetField();
    // While editing, or when unbound, the memo's own text counts; otherwise the field's lookup
    // text in the memo's display style.
    if (FEditing || !field) {
        inherited::GetValueText(text);
        return;
    }
    text = field->LookUpText(GetDisplayStyle());
}

void TQNDBMemo::WMPaint(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    const TCustomQNField* field = GetField();
    String valueText;
    GetValueText(valueText);
    // The placeholder is painted only on a focused, bound memo whose value text is blank.
    if (!Focused() || !IsBlank(valueText) || !field) return;
    const TRect client = GetClientRect();
    // The placeholder is inset 6 pixels on both sides and 1 at the top; the bottom of 32000 leaves
    // word-wrapped text room to run down.
    PaintFieldPlaceholder(*this, *field, ShiftColor(clGreen, 50, 50, 50),
        { client.Left + 6, client.Top + 1, client.Right - 6, 32000 }, DT_WORDBREAK);
}

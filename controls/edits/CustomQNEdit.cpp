/*
 * Builds the edit's class record with its published properties and the message map that routes the
 * button strip's non-client and mouse messages. It holds the construction and destruction steps
 * and the defaults of the virtual operations for a stand-alone edit. It also passes the normal
 * colour and hint handling to FNormal and blanks control characters on each change.
 */
#include "controls/edits/CustomQNEdit.h"

#include "controls/base/ControlConventions.h"
#include "controls/base/dxBarForm.h"
#include "controls/edits/PickHandlers.h"
#include "controls/edits/PopupMenuHelpContext.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/os/StringTable.h"
#include "tools/startup/CurrentControl.h"

namespace {

// String-table ids loaded in GetBooleanTexts, which returns the False text first and the True text
// second.
constexpr Integer kFalseTextId = 3485;
constexpr Integer kTrueTextId = 3484;

// Goes through the getter and setter because the field is a guarded reference, not a plain member
// the property helper could bind.
TPropertyInfo LinkedComponentProperty()
{
    TPropertyInfo info;
    info.Name = u"LinkedComponent";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) { return static_cast<const TCustomQNEdit&>(p).GetLinkedComponent(); };
    info.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<TCustomQNEdit&>(p).SetLinkedComponent(c); };
    return info;
}

const TPublishedProperties& QNEditProperties()
{
    // Built once on first use and shared by every instance.
    static const TPublishedProperties properties { {
        LinkedComponentProperty(),
        Property(u"PictureWidth", &TCustomQNEdit::PictureWidth).WithDefault(0),
        Property(u"AutoSelect", &TCustomQNEdit::AutoSelect).WithDefault(1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNEdit, TCustomEdit, QNEditProperties)

const TMessageMap& TCustomQNEdit::MessageMap()
{
    // Messages not listed go on to the inherited map. All the strip's messages share the one
    // handler StripMessage.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNEdit::CMEnter>(CM_ENTER),
        On<&TCustomQNEdit::CMExit>(CM_EXIT),
        On<&TCustomQNEdit::CMHintShow>(CM_HINTSHOW),
        On<&TCustomQNEdit::CMParentShowHintChanged>(CM_PARENTSHOWHINTCHANGED),
        On<&TCustomQNEdit::CMWantSpecialKey>(CM_WANTSPECIALKEY),
        On<&TCustomQNEdit::WMLButtonDown>(WM_LBUTTONDOWN),
        On<&TCustomQNEdit::WMPaint>(WM_PAINT),
        On<&TCustomQNEdit::EMSetReadOnly>(EM_SETREADONLY),
        On<&TCustomQNEdit::StripMessage>(WM_NCCALCSIZE),
        On<&TCustomQNEdit::StripMessage>(WM_NCHITTEST),
        On<&TCustomQNEdit::StripMessage>(WM_NCPAINT),
        On<&TCustomQNEdit::StripMessage>(WM_NCLBUTTONDOWN),
        On<&TCustomQNEdit::StripMessage>(WM_NCMOUSEMOVE),
        On<&TCustomQNEdit::StripMessage>(WM_NCLBUTTONUP),
        On<&TCustomQNEdit::StripMessage>(WM_LBUTTONUP),
        On<&TCustomQNEdit::StripMessage>(WM_KILLFOCUS),
        On<&TCustomQNEdit::StripMessage>(CM_MOUSELEAVE),
    } };
    return map;
}

TCustomQNEdit::TCustomQNEdit(TComponent* owner) : TCustomEdit(owner)
{
    // Inside the constructor this virtual call reaches this class's own setter, not an override.
    SetSetTextMode(stmReplace);
    TControlStyle style = GetControlStyle();
    style.Exclude(csSetCaption);
    SetControlStyle(style);
}

TCustomQNEdit::~TCustomQNEdit()
{
    // Runs before the members are destroyed, so the strip's repeat timer is gone before the strip
    // itself.
    FStrip.FreeRepeatTimer();
    ForgetCurrentControl(this);
}

TColor TCustomQNEdit::GetPaintedColor()
{
    // Lazily seeded: the first call copies Color, and later calls return the stored value until
    // something changes PaintedColor.
    if (PaintedColor == clNone) PaintedColor = GetColor();
    return PaintedColor;
}

void TCustomQNEdit::StripMessage(TMessage& message)
{
    // Dispatches to the inherited map directly, so a message the strip passes on cannot loop back
    // into StripMessage.
    const TWndMethod passOn = [this](TMessage& m) { DispatchInherited(inherited::MessageMap(), m); };
    switch (message.Msg) {
    case WM_NCCALCSIZE: return FStrip.WMNCCalcSize(message, passOn);
    case WM_NCHITTEST: return FStrip.WMNCHitTest(message, passOn);
    case WM_NCPAINT: return FStrip.WMNCPaint(message, passOn);
    case WM_NCLBUTTONDOWN: return FStrip.WMNCLButtonDown(message, passOn);
    case WM_NCMOUSEMOVE: return FStrip.WMNCMouseMove(message, passOn);
    case WM_NCLBUTTONUP: return FStrip.WMNCLButtonUp(message, passOn);
    case WM_LBUTTONUP: return FStrip.WMLButtonUp(message, passOn);
    case WM_KILLFOCUS: return FStrip.WMKillFocus(message, passOn);
    case CM_MOUSELEAVE: return FStrip.CMMouseLeave(message, passOn);
    default: passOn(message);
    }
}

// The strip shows only while the edit is not ReadOnly.
void TCustomQNEdit::EMSetReadOnly(TMessage& message)
{
    // The inherited handling sets the read-only state first; FrameChanged then has the non-client
    // area recomputed, so the strip appears or disappears. Without a window handle there is no
    // frame to update.
    DispatchInherited(inherited::MessageMap(), message);
    if (HandleAllocated()) FrameChanged();
}

void TCustomQNEdit::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN;
}

// --- Virtual operations with their stand-alone defaults

void TCustomQNEdit::SetDisplayStyle(TDisplayStyle value)
{
    // Setting the same value again causes no repaint.
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    Invalidate();
}

void TCustomQNEdit::SetAlignment(TAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

// An empty message makes the exit checks write their own hint.
String TCustomQNEdit::GetErrorMsg() const { return {}; }

TColor TCustomQNEdit::GetErrorColor() const { return clRed; }

TBtnStyleAll TCustomQNEdit::GetBtnStyle() const { return btnsNo; }

TBooleanTexts TCustomQNEdit::GetBooleanTexts() const { return { LoadStr(kFalseTextId), LoadStr(kTrueTextId) }; }

// Nil in a stand-alone edit, so CheckLookUpText passes.
TLookUpSource* TCustomQNEdit::GetLookUp() const { return LookUpList; }

// Type 0 counts as text, so DoExit runs no value check.
Byte TCustomQNEdit::GetValueType() const { return 0; }

String TCustomQNEdit::GetCaption() const { return {}; }

bool TCustomQNEdit::IsRequired() const { return false; }

void TCustomQNEdit::SpareByteSlot1(Byte) {}

void TCustomQNEdit::SpareByteSlot2(Byte) {}

// The mode is always replace; the setter ignores its argument.
TSetTextMode TCustomQNEdit::GetSetTextMode() const { return stmReplace; }

void TCustomQNEdit::SetSetTextMode(TSetTextMode) {}

TReturnStr TCustomQNEdit::GetLookUpReturnStr() const { return rsCaption; }

String TCustomQNEdit::GetValueText() const { return GetText(); }

// --- Normal state

void TCustomQNEdit::RestoreNormalState() { FNormal.Restore(*this); }

void TCustomQNEdit::SetNormalHint(const String& hint) { FNormal.SetNormalHint(*this, hint); }

void TCustomQNEdit::SetNormalColor(TColor color) { FNormal.SetNormalColor(*this, color); }

void TCustomQNEdit::Loaded()
{
    inherited::Loaded();
    // After loading, the colour, hint and ShowHint that came from the resource become the normal
    // values that RestoreNormalState returns to.
    FNormal.TakeLoaded(*this);
    GivePopupMenuLiveId(*this, LiveId());
}

void TCustomQNEdit::CMParentShowHintChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Runs after the inherited change so the recorded normal ShowHint is the updated one.
    FNormal.NormalShowHint = GetShowHint();
}

void TCustomQNEdit::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

// --- The linked component

void TCustomQNEdit::SetLinkedComponent(TComponent* value) { FLinkedComponent = value; }

// --- The text rule

void TCustomQNEdit::Change()
{
    // Example: a pasted text holding a tab fails the comparison. SetText then runs Change again
    // with the blanked text, which now passes and reaches inherited Change.
    const String blanked = BlankControlChars(GetText());
    if (blanked == GetText()) {
        inherited::Change();
        return;
    }
    // Setting the text runs Change again, and that run fires OnChange for the
    // blanked text; the user's edit stays modified and keeps its caret.
    const bool modified = GetModified();
    const Integer caret = GetSelStart();
    SetText(blanked);
    // SetText would otherwise reset Modified and the caret position.
    SetModified(modified);
    SetSelStart(caret);
}

/*
 * TQNCustomMemo is a memo with a normal look, a pull-down and help hook that hand picked text
 * back, and a required-text check. Loaded takes the streamed colour and hint as the normal ones,
 * passes the live-object id to the popup menu and swaps the font. Entry restores the normal look,
 * and exit only sets the flag. The pull-down runs pending messages, checks that the memo still
 * lives, and then calls OnPullDown or the help. The pick handler, replace or insert, is chosen on
 * each request from GetSetTextMode.
 */
#include "controls/edits/QNCustomMemo.h"

#include "controls/base/ControlConventions.h"
#include "controls/base/dxBarForm.h"
#include "controls/edits/EntryHelp.h"
#include "controls/edits/PickHandlers.h"
#include "controls/edits/PopupMenuHelpContext.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/os/Sound.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/Application.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlProperties.h"
#include "tools/drawing/ControlPages.h"
#include "tools/files/SpecialFolders.h"
#include "tools/messages/HelpKey.h"
#include "tools/messages/Messages.h"
#include "tools/text/TextUtils.h"

#include <limits>

namespace {

// "Pole nie może pozostać puste."
constexpr Integer kFieldMayNotBeEmpty = 3178;

const TPublishedProperties& QNMemoProperties()
{
    // The table is built once, on the first call, and every later call shares it.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = MemoPublishedProperties();
        all.Properties.push_back(
            ColorProperty(u"Color", &TControl::GetColor, &TControl::SetColor).StoredWhen([](const TPersistent& p) {
                return static_cast<const TControl&>(p).IsColorStored();
            }));
        all.Properties.push_back(Property(u"ParentColor", &TControl::GetParentColor, &TControl::SetParentColor).WithDefault(0));
        all.Properties.push_back(TypedEventProperty(u"OnPullDown", &TQNCustomMemo::OnPullDown, &TQNCustomMemo::OnPullDownMethod));
        all.Properties.push_back(TypedEventProperty(u"OnHelp", &TQNCustomMemo::OnHelp, &TQNCustomMemo::OnHelpMethod));
        PublishControlProperties(all.Properties,
            { u"Align", u"DragCursor", u"DragKind", u"DragMode", u"ImeMode", u"ImeName", u"ParentCtl3D",
              u"OnContextPopup", u"OnDragDrop", u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock",
              u"OnStartDrag" });
        using M = TQNMemo;
        // The appearance properties are added under the listed names, followed by OEMConvert and
        // the standard and mouse events bound to TQNMemo's method-name fields.
        auto& list = all.Properties;
        AppendNamedProperties(list, ControlAppearanceProperties(), { u"BiDiMode", u"ParentBiDiMode", u"ParentShowHint" });
        list.push_back(Property(u"OEMConvert", &M::OEMConvert).WithDefault(0));
        list.push_back(EventProperty<M>(u"OnChange", &TCustomEdit::OnChange, &M::OnChangeMethod));
        list.push_back(EventProperty<M>(u"OnClick", &TControl::OnClick, &M::OnClickMethod));
        list.push_back(EventProperty<M>(u"OnDblClick", &TControl::OnDblClick, &M::OnDblClickMethod));
        AddEntryEvents<M>(list);
        AddMouseEvents<M>(list);
        return all;
    }();
    return properties;
}

// A bold "MS Sans Serif" looks poor on the NT family; Arial stands in for it.
void ReplaceBoldSansSerif(TFont& font)
{
    if (font.GetName() == u"MS Sans Serif" && font.GetStyle().Contains(fsBold) &&
        GetOSPlatformId() >= VER_PLATFORM_WIN32_NT)
        font.SetName(u"Arial");
}

// The sound of the error state: MessageBeep(MB_ICONHAND) of the sound service.
void ErrorStateBeep() { MessageBeep(MB_ICONHAND); }

} // namespace

// Only TQNMemo carries the published property table and is registered for creation by name.
KELVO_DEFINE_CLASS(TQNCustomMemo, TCustomMemo)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNMemo, TQNCustomMemo, QNMemoProperties)

void InitializeQNMemoUnit() { RegisterClass(TQNMemo::ClassInfo()); }
void FinalizeQNMemoUnit() { UnRegisterClass(TQNMemo::ClassInfo()); }

TQNCustomMemo::TQNCustomMemo(TComponent* owner) : TCustomMemo(owner)
{
    // These are the defaults before loading; Loaded hands the streamed values to FNormal.
    FNormal.NormalColor = clWindow;
    FNormal.NormalState = true;
}

const TMessageMap& TQNCustomMemo::MessageMap()
{
    // CM_HINTSHOW goes to CMHintShow, and every other message falls through to the inherited map.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNCustomMemo::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

void TQNCustomMemo::Loaded()
{
    inherited::Loaded();
    // This runs after the inherited Loaded, so the streamed colour and hint are already in place
    // when they become the normal ones.
    FNormal.TakeLoaded(*this);
    GivePopupMenuLiveId(*this, LiveId());
    ReplaceBoldSansSerif(GetFont());
}

void TQNCustomMemo::DoEnter()
{
    // The error look is removed before the inherited entry runs, and Repaint then shows the
    // restored look.
    RestoreNormalState();
    inherited::DoEnter();
    Repaint();
}

void TQNCustomMemo::DoExit()
{
    // Exit only marks the state normal and leaves the colour and hint alone. The next entry
    // restores them.
    FNormal.NormalState = true;
    inherited::DoExit();
    Repaint();
}

void TQNCustomMemo::KeyDown(Word& key, TShiftState shift)
{
    // F1 is passed on only when the memo has a hint and TakeHelpKey does not claim it. Any other
    // key goes straight to the inherited handling.
    if (key == VK_F1 && !IsBlank(Hint) && TakeHelpKey(*this, key)) return;
    inherited::KeyDown(key, shift);
}

void TQNCustomMemo::DoHelp()
{
    // The current pick handler goes along with OnHelp, so the help can write a chosen text back in
    // the mode that GetSetTextMode picks.
    RunEntryHelp(*this, GetReadOnly(), OnHelp, GetPullDownHandler());
}

void TQNCustomMemo::DoPullDown(Integer x, Integer y, Integer w, Integer h)
{
    if (GetReadOnly()) return;
    if (CanFocus()) SetFocus();
    const TLiveObjectId self = LiveId();
    // Pending messages run after the focus change. This may destroy the memo, so the id is saved
    // first and checked again afterwards.
    Application->ProcessMessages();
    // The pending messages may have closed the form and freed the memo.
    if (!FindLiveObject(self)) return;
    // OnPullDown gets the pick handler, the current text and the rectangle. Without it the help
    // operation runs instead.
    if (OnPullDown)
        OnPullDown(this, GetPullDownHandler(), GetText(), x, y, w, h);
    else
        DoHelp();
}

void TQNCustomMemo::SetDisplayStyle(TDisplayStyle value)
{
    // Setting the same style again causes no repaint.
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    Invalidate();
}

void TQNCustomMemo::ShowErrorState()
{
    ErrorStateBeep();
    FNormal.MarkErrorShown();
    const String message = GetErrorMsg();
    // A blank message leaves the previous hint in place.
    if (!IsBlank(message)) Hint = message;
}

TSetTextEvent TQNCustomMemo::GetPullDownHandler()
{
    // The mode is read on each call. Both lambdas capture this, so a handler must not be used
    // after the memo is freed.
    if (GetSetTextMode() == stmInsert)
        return [this](TObject* sender, const String& newText, const String& textPrefix) {
            InsertPullDownText(sender, newText, textPrefix);
        };
    return [this](TObject* sender, const String& newText, const String& textPrefix) {
        ApplyPullDownText(sender, newText, textPrefix);
    };
}

void TQNCustomMemo::ApplyPullDownText(TObject*, const String& newText, const String& textPrefix)
{
    ApplyPickedText(*this, newText, textPrefix);
}

void TQNCustomMemo::InsertPullDownText(TObject* sender, const String& newText, const String& textPrefix)
{
    // The insert path's fallback is this memo's own replace handler, which re-applies the whole
    // text with the prefix.
    InsertPickedText(*this, sender, newText, textPrefix,
        [this](TObject* from, const String& text, const String& prefix) { ApplyPullDownText(from, text, prefix); });
}

bool TQNCustomMemo::CheckNotBlank(bool showMessage)
{
    if (!IsBlank(GetText())) return true;
    if (showMessage) {
        ErrorBoxIdNoArgs(kFieldMayNotBeEmpty);
        // Only a visible memo is brought forward and focused; the box is shown either way.
        if (GetVisible()) ShowAndFocusControl(this);
    }
    return false;
}

void TQNCustomMemo::CMHintShow(TMessage& message)
{
    // A hint that CancelHintWhenSwitchedOff cancels never reaches the inherited handling.
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

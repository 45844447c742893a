/*
 * Keeps a combo box's items, selection, text and drop-down list in step. The items live in a
 * TListItems whose change callback runs ItemsChanged, and the selection is that list's selected
 * mark. SetItemIndex and ItemsChanged write Text with FSyncingText set. That stops CMTextChanged,
 * which in csDropDownList turns a text into the item it matches, from reselecting from the text
 * just written. Notifications arriving as CN_COMMAND become the On events, and the CB_ messages
 * are answered from the items and FDroppedDown. While FDroppedDown is set, selection and item
 * changes are passed on to FDropDown's highlight.
 */
#include "platform/stdctrls/CustomComboBox.h"

#include "platform/stdctrls/ComboDropDown.h"
#include "platform/stdctrls/ItemPainting.h"
#include "platform/stdctrls/ListMessages.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomComboBox, TWinControl)
KELVO_DEFINE_CLASS(TComboBox, TCustomComboBox)

const TMessageMap& TCustomComboBox::MessageMap()
{
    // WM_CANCELMODE and CM_CANCELMODE share one handler, which closes the list without taking an
    // item.
    static const TMessageMap map { &inherited::MessageMap(),
        {
            On<&TCustomComboBox::CNDrawItem>(CN_DRAWITEM),
            On<&TCustomComboBox::CNMeasureItem>(CN_MEASUREITEM),
            On<&TCustomComboBox::CNCommand>(CN_COMMAND),
            On<&TCustomComboBox::WMGetDlgCode>(WM_GETDLGCODE),
            On<&TCustomComboBox::WMSetFocus>(WM_SETFOCUS),
            On<&TCustomComboBox::WMKillFocus>(WM_KILLFOCUS),
            On<&TCustomComboBox::WMCancelMode>(WM_CANCELMODE),
            On<&TCustomComboBox::WMCancelMode>(CM_CANCELMODE),
            On<&TCustomComboBox::CMTextChanged>(CM_TEXTCHANGED),
            On<&TCustomComboBox::CBGetCount>(CB_GETCOUNT),
            On<&TCustomComboBox::CBGetCurSel>(CB_GETCURSEL),
            On<&TCustomComboBox::CBSetCurSel>(CB_SETCURSEL),
            On<&TCustomComboBox::CBShowDropDown>(CB_SHOWDROPDOWN),
            On<&TCustomComboBox::CBGetDroppedState>(CB_GETDROPPEDSTATE),
        } };
    return map;
}

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TListItems>())
{
    SetControlStyle({ csSetCaption, csDoubleClicks });
    SetBounds(0, 0, 145, 24);
    SetDefaultTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    // The callback captures this; the destructor clears it before the children are destroyed.
    FItems->OnListChange = [this] { ItemsChanged(); };
}

TCustomComboBox::~TCustomComboBox()
{
    // This is cleared first so that item changes made during destruction no longer reach
    // ItemsChanged.
    FItems->OnListChange = nullptr;
    // With the flag off, ItemsChanged and SetItemIndex stop using FDropDown before DestroyChildren
    // frees the children.
    FDroppedDown = false;
    DestroyChildren();
    FDropDown = nullptr;
}

void TCustomComboBox::Clear()
{
    FItems->Clear();
    SetText(u"");
}

void TCustomComboBox::SetItemIndex(Integer value)
{
    // An index out of range means no selection: with 3 items, both 3 and -5 become -1.
    if (value < 0 || value >= Items().Count()) value = -1;
    List().ClearSelectedMarks();
    List().SetSelectedMark(value, true);
    // Without the guard, CMTextChanged would look the text up again. With items "a", "b", "a",
    // selecting 2 writes "a", and IndexOf would move the selection to 0.
    FSyncingText = true;
    SetText(value >= 0 ? Items().Strings(value) : String());
    FSyncingText = false;
    // csSimple's always-visible list scrolls so that the new selection shows.
    if (FStyle == csSimple && value >= 0) FSimpleTop = Rows(FSimpleTop).TopShowing(value, SimpleListRect().Height());
    if (FDroppedDown) FDropDown->SetHighlighted(value);
    Invalidate();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle) return;
    // The list closes before the style changes whenever csSimple, which has no drop-down, is the
    // old or the new style.
    if (!HasDropDown() || value == csSimple) CloseDropDown(false);
    FStyle = value;
    // Stored item heights depend on the style, so they are measured again.
    FHeights.Forget();
    // The list styles show the selected item's text and nothing else.
    if (HasListText()) SetItemIndex(GetItemIndex());
    Invalidate();
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value)
        OpenDropDown();
    else
        CloseDropDown(false);
}

Integer TCustomComboBox::GetItemHeight() const
{
    // The standard styles take the font's line height, measured on a text with both an ascender
    // and a descender.
    if (OwnerDrawn()) return FHeights.GetItemHeight();
    TCanvas measure;
    measure.Font().Assign(&GetFont());
    return measure.TextHeight(u"Wy");
}

void TCustomComboBox::SetItemHeight(Integer value)
{
    if (FHeights.SetItemHeight(value)) Invalidate();
}

void TCustomComboBox::Change()
{
    if (OnChange) OnChange(this);
}

void TCustomComboBox::Select()
{
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown()
{
    if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp()
{
    if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    DrawOwnerDrawnItem(OnDrawItem, this, FCanvas, index, rect, state, Items());
}

void TCustomComboBox::MeasureItem(Integer index, Integer& height)
{
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomComboBox::CNDrawItem(TMessage& message)
{
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    HandleDrawItem(FCanvas, *this, item,
        [this](Integer index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
    // Marks the draw message as handled.
    message.Result = 1;
}

void TCustomComboBox::CNMeasureItem(TMessage& message)
{
    // Per-item measuring is asked for only in csOwnerDrawVariable.
    FHeights.HandleMeasureItem(message, FStyle == csOwnerDrawVariable,
        [this](Integer index, Integer& height) { MeasureItem(index, height); });
}

void TCustomComboBox::CNCommand(TMessage& message)
{
    struct TNotification {
        Word Code;
        void (TCustomComboBox::*Handler)();
    };
    static constexpr TNotification kNotifications[] = {
        { CBN_EDITCHANGE, &TCustomComboBox::Change },
        { CBN_DROPDOWN, &TCustomComboBox::DropDown },
        { CBN_CLOSEUP, &TCustomComboBox::CloseUp },
    };
    // The high word of WParam is the notification code.
    const Word code = HIWORD(message.WParam);
    // A selection change fires OnClick through Click, then Select, which falls back to Change when
    // there is no OnSelect.
    if (code == CBN_SELCHANGE) {
        Click();
        Select();
        return;
    }
    // Codes missing from the table are ignored.
    auto found = std::ranges::find(kNotifications, code, &TNotification::Code);
    if (found != std::end(kNotifications)) (this->*found->Handler)();
}

void TCustomComboBox::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomComboBox::WMGetDlgCode(TMessage& message)
{
    // While the list is open, Enter and Esc are the list's, not the form's.
    message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDroppedDown ? DLGC_WANTALLKEYS : 0);
}

void TCustomComboBox::WMSetFocus(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TCustomComboBox::WMKillFocus(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Losing the focus closes the list without taking its highlighted item.
    CloseDropDown(false);
    Invalidate();
}

void TCustomComboBox::WMCancelMode(TMessage&) { CloseDropDown(false); }

void TCustomComboBox::CMTextChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
    // Editable and owner-drawn styles keep whatever text they get, and text this class writes
    // under FSyncingText is not looked up again.
    if (!HasListText() || FSyncingText) return;
    // A list style can only show an item: a text names the item it matches, or none.
    SetItemIndex(Items().IndexOf(GetText()));
}

void TCustomComboBox::CBGetCount(TMessage& message) { message.Result = Items().Count(); }

void TCustomComboBox::CBGetCurSel(TMessage& message) { message.Result = GetItemIndex(); }

void TCustomComboBox::CBSetCurSel(TMessage& message)
{
    const auto index = static_cast<Integer>(message.WParam);
    SetItemIndex(index);
    // The answer is the index when it is valid and CB_ERR otherwise, including for -1, though
    // SetItemIndex has cleared the selection either way.
    message.Result = index >= 0 && index < Items().Count() ? index : CB_ERR;
}

void TCustomComboBox::CBShowDropDown(TMessage& message)
{
    SetDroppedDown(message.WParam != 0);
    message.Result = 1;
}

void TCustomComboBox::CBGetDroppedState(TMessage& message) { message.Result = FDroppedDown ? 1 : 0; }

TItemRows TCustomComboBox::Rows(Integer top)
{
    // The layout is rebuilt on each call from the item count, the first item shown, whether
    // heights vary and the current item height.
    return FHeights.Rows(Items().Count(), top, FStyle == csOwnerDrawVariable, GetItemHeight());
}

void TCustomComboBox::ItemsChanged()
{
    FHeights.Forget();
    // Keeps csSimple's first shown item inside the list: with 4 items a top of 7 becomes 3, and
    // with no items it becomes 0.
    FSimpleTop = std::clamp(FSimpleTop, 0, std::max(0, Items().Count() - 1));
    // A deleted selection takes its text along in the list styles.
    if (HasListText()) {
        // The guard keeps CMTextChanged from looking this text up and moving the selection.
        FSyncingText = true;
        const Integer index = GetItemIndex();
        SetText(index >= 0 ? Items().Strings(index) : String());
        FSyncingText = false;
    }
    // The highlight stays within the new count; with no items, min gives -1, which means no
    // highlight.
    if (FDroppedDown) FDropDown->SetHighlighted(std::min(FDropDown->GetHighlighted(), Items().Count() - 1));
    Invalidate();
}

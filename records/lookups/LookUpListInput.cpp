/*
 * Handles keyboard and mouse input for the lookup list. Arrow keys and Tab move the hot index,
 * Return and a left click pick the hot item, and F1 shows its help; any other key is passed on or
 * closes the pop-up. KeyDown, MouseMove and MouseUp all work through FHotIndex, which HitTest and
 * SetHotIndex keep. ItemSelected turns a pick into text through ReturnText and hands it to
 * OnSetText after the list is closed. FKeyboardUsed is set once a navigation key is used, and from
 * then on mouse moves no longer show hints.
 */
#include "records/lookups/LookUpList.h"

#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/InputTypes.h"
#include "records/lookups/LookUpListPopups.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/text/TextUtils.h"

#include <algorithm>

namespace {

// The function keys have consecutive codes, so F1 plus 11 is F12.
constexpr Word VK_F12_KEY = VK_F1 + 11;

// Keys that stay with whoever comes next: digits, letters and the function keys.
bool PassedOn(Word key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= VK_F1 && key <= VK_F12_KEY);
}

// A stay-on-top form up the owner chain keeps its own hints.
bool OwnedByStayOnTopForm(const TComponent* component)
{
    for (const TComponent* owner = component->GetOwner(); owner; owner = owner->GetOwner())
        if (const auto* form = As<TCustomForm>(owner); form && form->GetFormStyle() == fsStayOnTop) return true;
    return false;
}

} // namespace

void TCustomLookUpList::WMGetDlgCode(TMessage& message)
{
    // Only an active list asks for the arrow keys and Tab, so the dialog does not use them to move
    // focus away from it.
    message.Result = Active ? DLGC_WANTARROWS | DLGC_WANTTAB : 0;
}

// The index it returns is not clamped; KeyDown does that. Items fill the grid column by column, so
// Left and Right jump by a whole column: with 5 rows, the items beside index 7 are 2 and 12.
bool TCustomLookUpList::NavigationKey(Word key, Integer& index)
{
    switch (key) {
    case VK_UP: index = FHotIndex - 1; break;
    case VK_DOWN: index = FHotIndex + 1; break;
    case VK_LEFT: index = FHotIndex - FRows; break;
    case VK_RIGHT: index = FHotIndex + FRows; break;
    // Tab wraps: with 10 items and item 9 hot, the next index is 0.
    case VK_TAB: index = FHotIndex + 1 >= ItemCount() ? 0 : FHotIndex + 1; break;
    default: return false;
    }
    FKeyboardUsed = true;
    return true;
}

void TCustomLookUpList::KeyDown(Word& key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // A key an ancestor set to 0 is already handled.
    if (!Active || key == 0) return;
    Integer index = FHotIndex;
    if (NavigationKey(key, index)) {
        key = 0;
    } else if (key == VK_RETURN) {
        key = 0;
        if (FHotIndex >= 0 && IsItemEnabled(FHotIndex)) {
            ItemSelected(FHotIndex);
            return;
        }
    } else if (key == VK_F1) {
        key = 0;
        if (FHotIndex >= 0 && GetItemObject(FHotIndex)) {
            ShowItemHelp();
            return;
        }
    } else if (PassedOn(key)) {
        return;
    } else {
        // A list on a form stays and leaves the key to the form.
        if (FFormPlaced) return;
        key = 0;
        TLookUpPopupState::RequestClose(this);
        return;
    }
    const Integer count = ItemCount();
    // With no hot item (-1), Up gives -2, which is clamped to 0. The upper bound is kept at 0 or
    // more, because std::clamp needs the low bound not to exceed the high one.
    index = std::clamp(index, 0, std::max(0, count - 1));
    if (count > 0 && index != FHotIndex) SetHotIndex(index);
    if (Application) Application->CancelHint();
}

void TCustomLookUpList::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (!Active) return;
    const Integer old = FHotIndex;
    // HitTest sets FHotIndex itself through SetHotIndex.
    HitTest(x, y);
    if (FHotIndex == old) return;
    GetItemHint(FHotIndex, Hint);
    // Hint is still loaded here, but it is not shown on a stay-on-top form or after keyboard use.
    if (OwnedByStayOnTopForm(this) || FKeyboardUsed) return;
    SetShowHint(!Trim(Hint).empty());
    TPoint cursor;
    // The hint is shown at once at the cursor position.
    if (Application && GetCursorPos(cursor)) Application->ActivateHint(cursor);
}

void TCustomLookUpList::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    // Only a left click on an active list picks an item; a click that picks does not reach the
    // inherited handler.
    if (!Active || button != mbLeft) {
        inherited::MouseUp(button, shift, x, y);
        return;
    }
    HitTest(x, y);
    // A click on an empty cell or a disabled item picks nothing, and the list stays open.
    if (FHotIndex >= 0 && IsItemEnabled(FHotIndex)) ItemSelected(FHotIndex);
}

void TCustomLookUpList::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Leaving the list clears the highlight.
    if (Active) SetHotIndex(-1);
}

// Which text is returned depends on LookUpReturnStr; rsNo gives an empty string.
String TCustomLookUpList::ReturnText(Integer index) const
{
    String text;
    switch (LookUpReturnStr) {
    case rsCaption: GetReturnCaption(index, true, text); text = GetShortText(text); break;
    case rsHint: GetReturnHint(index, text); text = GetLongText(text); break;
    case rsId: text = IntToNumText(GetItemId(index), 0); break;
    case rsIdStr: GetReturnIdStr(index, text); break;
    case rsNo: break;
    }
    // Everything from the first bar on is dropped, so "Red|the colour" returns "Red".
    if (const auto bar = text.find(u'|'); bar != String::npos) text.resize(bar);
    return text;
}

// The list may be gone once the handler has run (a modal editor lets the message
// loop free it), so the pick works from copies and touches nothing afterwards.
void TCustomLookUpList::ItemSelected(Integer index)
{
    // The suspension lives until the method returns, so it covers both the close and the handler
    // call.
    const TLookUpPopupState::TSuspension suspension;
    if (OnSetText && index >= 0 && index < GetItemCount()) {
        const String text = ReturnText(index);
        const TSetTextEvent onSetText = OnSetText;
        const String prefix = TextPrefix;
        CloseList();
        onSetText(nullptr, text, prefix);
    } else if (GetAddEditItem() && index == GetItemCount()) {
        CloseList();
        EditItems(true);
    } else {
        CloseList();
    }
}

/*
 * Handles the combo box's keyboard and mouse input. KeyDown routes keys in two ways. While the
 * list is dropped down, Esc, Enter and the drop-down keys close it, and the movement keys only
 * move the list's highlight. While it is closed, the drop-down keys open it, and the movement keys
 * select an item at once through UserSelect, which sends CBN_SELCHANGE. KeyPress types into the
 * edit part of editable styles; in the other styles it jumps to an item starting with the typed
 * character. FDroppedDown guards OpenDropDown and CloseDropDown, so a repeated call does nothing.
 */
#include "platform/stdctrls/CustomComboBox.h"

#include "platform/stdctrls/ComboDropDown.h"
#include "platform/stdctrls/ListMessages.h"

#include <algorithm>

namespace {

// F4, Alt+Down and Alt+Up open and close the drop-down list.
bool IsDropDownKey(Word key, TShiftState shift)
{
    return key == VK_F4 || (shift.Contains(ssAlt) && (key == VK_DOWN || key == VK_UP));
}

} // namespace

// Returns the index a movement key leads to from From, or -1 for other keys or an empty list. For
// example, with page 8, from 3 and 6 items, VK_NEXT gives 3+7=10, which is clamped to 5; VK_DOWN
// from -1 gives 0.
Integer TCustomComboBox::KeyTarget(Word key, Integer from, Integer page) const
{
    const Integer count = Items().Count();
    struct TMove {
        Word Key;
        Integer Target;
        // Home and End move the caret of an edit part instead.
        bool ListOnly;
    };
    const TMove moves[] = {
        { VK_UP, from - 1, false }, { VK_DOWN, from + 1, false },
        { VK_PRIOR, from - std::max(1, page - 1), false }, { VK_NEXT, from + std::max(1, page - 1), false },
        { VK_HOME, 0, true }, { VK_END, count - 1, true },
    };
    auto found = std::ranges::find(moves, key, &TMove::Key);
    if (found == std::end(moves) || count == 0) return -1;
    // An editable box with its list closed leaves Home and End to the caret.
    if (found->ListOnly && IsEditable() && !FDroppedDown) return -1;
    return std::clamp(found->Target, 0, count - 1);
}

void TCustomComboBox::KeyDown(Word& key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // A key zeroed by the inherited handler counts as handled.
    if (key == 0) return;
    if (FDroppedDown) {
        if (key == VK_ESCAPE || key == VK_RETURN || IsDropDownKey(key, shift)) {
            // Esc closes without accepting; Enter, F4 and Alt+arrows accept the highlighted item.
            CloseDropDown(key != VK_ESCAPE);
            key = 0;
            return;
        }
        // The page comes from the open list's rows, and only the highlight moves; the selection
        // waits for the close.
        const Integer target = KeyTarget(key, FDropDown->GetHighlighted(), FDropDown->PageRows());
        if (target >= 0) FDropDown->SetHighlighted(target);
        return;
    }
    if (IsDropDownKey(key, shift)) {
        OpenDropDown();
        key = 0;
        return;
    }
    if (shift.Contains(ssAlt)) return;
    // The page is FDropDownCount but at least 1, so with FDropDownCount 0 Page Down steps one
    // item.
    const Integer target = KeyTarget(key, GetItemIndex(), std::max(1, FDropDownCount));
    if (target >= 0 && target != GetItemIndex()) UserSelect(target);
}

void TCustomComboBox::KeyPress(WideChar& key)
{
    inherited::KeyPress(key);
    if (key == 0) return;
    if (IsEditable()) {
        TypeCharacter(key);
        return;
    }
    // List styles ignore the space and control characters.
    if (key <= u' ') return;
    const Integer from = FDroppedDown ? FDropDown->GetHighlighted() : GetItemIndex();
    const Integer index = NextItemStartingWith(Items(), from, key);
    if (index < 0) return;
    if (FDroppedDown)
        FDropDown->SetHighlighted(index);
    else if (index != GetItemIndex())
        UserSelect(index);
}

void TCustomComboBox::TypeCharacter(WideChar key)
{
    String text = GetText();
    // Backspace drops the last character, and other control characters are ignored. FMaxLength 0
    // means no limit; with FMaxLength 10 an eleventh character is dropped.
    if (key == VK_BACK) {
        if (text.empty()) return;
        text.pop_back();
    } else if (key >= u' ') {
        if (FMaxLength > 0 && static_cast<Integer>(text.size()) >= FMaxLength) return;
        text.push_back(key);
    } else {
        return;
    }
    SetText(text);
    Notify(CBN_EDITCHANGE);
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        const TPoint point { x, y };
        // The editable styles drop down from their button only.
        if (HasDropDown() && (!IsEditable() || ButtonRect().Contains(point))) OpenDropDown();
        if (const TRect list = SimpleListRect(); list.Contains(point)) {
            // One is subtracted for the separator line PaintSimpleList draws at the list's top,
            // since items start a pixel below it.
            const Integer index = Rows(FSimpleTop).ItemAtY(y - list.Top - 1);
            if (index < Items().Count() && index != GetItemIndex()) UserSelect(index);
        }
    }
    // The inherited handling runs after the focus, drop-down and selection have changed.
    inherited::MouseDown(button, shift, x, y);
}

void TCustomComboBox::UserSelect(Integer index)
{
    SetItemIndex(index);
    Notify(CBN_SELCHANGE);
}

void TCustomComboBox::OpenDropDown()
{
    if (FDroppedDown || !HasDropDown() || !HandleAllocated()) return;
    // OnDropDown may still fill the items, so the list is measured after it.
    Notify(CBN_DROPDOWN);
    // The CBN_DROPDOWN handler may have destroyed the handle or hidden the control, so both are
    // checked again.
    if (!HandleAllocated() || !GetVisible()) return;
    // The drop-down window is made once, at first use, and reused.
    if (!FDropDown) FDropDown = new TComboDropDown(this);
    // With no items one row is measured; with 20 items and FDropDownCount 8 it is 8 rows. For
    // example, if the 8th row ends at 128, the height is 130.
    const Integer rows = std::clamp(Items().Count(), 1, std::max(1, FDropDownCount));
    const TRect item = Rows(0).ItemRect(rows - 1, 0);
    TRect window;
    GetWindowRect(GetHandle(), window);
    // The list's border adds a pixel on each side.
    const Integer height = (Items().Count() > 0 ? item.Bottom : GetItemHeight()) + 2;
    FDroppedDown = true;
    // The list opens under the control, at least as wide as the control or DropDownWidth.
    FDropDown->Open(Bounds(window.Left, window.Bottom, std::max(window.Width(), DropDownWidth), height), GetItemIndex());
    Invalidate();
}

void TCustomComboBox::CloseDropDown(bool accept)
{
    if (!FDroppedDown) return;
    // The highlight is read before Close.
    const Integer chosen = FDropDown->GetHighlighted();
    // The flag is cleared first, so the repaint and the CBN_SELCHANGE handlers see the list
    // closed.
    FDroppedDown = false;
    FDropDown->Close();
    Invalidate();
    if (accept && chosen >= 0 && chosen != GetItemIndex()) UserSelect(chosen);
    // CBN_CLOSEUP follows any selection change and is sent on Esc as well.
    Notify(CBN_CLOSEUP);
}

void TCustomComboBox::Notify(Word code) { Perform(CN_COMMAND, NotifyCode(code)); }

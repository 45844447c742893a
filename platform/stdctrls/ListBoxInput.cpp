/*
 * Turns keys, typed characters and the left mouse button into caret moves and selection changes
 * for the list box. Each path ends in UserSelect, which applies the single, simple multiple or
 * extended selection rules, moves and scrolls to the caret, and sends LBN_SELCHANGE only when the
 * marks differ from before. FAnchor holds the start of extended ranges; FMouseSelecting with mouse
 * capture lets a drag keep selecting.
 */
#include "platform/stdctrls/CustomListBox.h"

#include "platform/stdctrls/ListMessages.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<bool> SelectionOf(const TListItems& items)
{
    std::vector<bool> marks;
    for (Integer i = 0; i < items.Count(); ++i) marks.push_back(items.IsSelected(i));
    return marks;
}

} // namespace

Integer TCustomListBox::KeyTarget(Word key)
{
    const Integer caret = List().CaretIndex();
    // Across columns a page is a column, and Left and Right step over one.
    const Integer column = MultiColumn() ? ColumnLayout().RowsPerColumn() : 0;
    // Page keys step one less than a page, at least 1: PageRows 10 steps 9; across columns the
    // step is a whole column.
    const Integer page = MultiColumn() ? column + 1 : Rows().PageRows(ClientHeight());
    struct TMove {
        Word Key;
        Integer Target;
    };
    const TMove moves[] = {
        { VK_UP, caret - 1 }, { VK_DOWN, caret + 1 }, { VK_HOME, 0 }, { VK_END, Count() - 1 },
        { VK_PRIOR, caret - std::max(1, page - 1) }, { VK_NEXT, caret + std::max(1, page - 1) },
        { VK_LEFT, column > 0 ? caret - column : -1 }, { VK_RIGHT, column > 0 ? caret + column : -1 },
    };
    auto found = std::ranges::find(moves, key, &TMove::Key);
    // Keys without a move, and Left or Right in a single column, give -1 so KeyDown leaves the
    // selection alone.
    if (found == std::end(moves) || (column == 0 && (key == VK_LEFT || key == VK_RIGHT))) return -1;
    // E.g. Up at caret 0 targets -1 and clamps to 0.
    return std::clamp(found->Target, 0, Count() - 1);
}

void TCustomListBox::KeyDown(Word& key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // A key cleared to 0 by the inherited handling is not acted on, nor is any key on an empty
    // list.
    if (key == 0 || Count() == 0) return;
    const Integer target = KeyTarget(key);
    if (target >= 0) UserSelect(target, shift, false);
}

void TCustomListBox::KeyPress(WideChar& key)
{
    inherited::KeyPress(key);
    if (key == 0 || Count() == 0) return;
    // Space toggles the caret's mark in a simple multiple selection without moving the caret.
    if (key == u' ' && FMultiSelect && !FExtendedSelect) {
        const Integer caret = List().CaretIndex();
        if (caret < 0) return;
        List().SetSelectedMark(caret, !List().IsSelected(caret));
        Invalidate();
        NotifySelChange();
        return;
    }
    if (key < u' ') return;
    // Control characters were dropped above; others select the item NextItemStartingWith finds
    // from the caret.
    if (const Integer index = NextItemStartingWith(Items(), List().CaretIndex(), key); index >= 0) UserSelect(index, {}, false);
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        const Integer index = ItemAtPos({ x, y }, true);
        if (index >= 0) UserSelect(index, shift, true);
        FMouseSelecting = true;
        // Capture keeps MouseMove arriving while the button is held outside the control.
        SetMouseCapture(true);
        if (shift.Contains(ssDouble) && index >= 0) Perform(CN_COMMAND, NotifyCode(LBN_DBLCLK));
    }
    inherited::MouseDown(button, shift, x, y);
}

void TCustomListBox::MouseMove(TShiftState shift, Integer x, Integer y)
{
    // Dragging with the button down moves a single or extended selection along.
    if (FMouseSelecting && Count() > 0 && (!FMultiSelect || FExtendedSelect) && !shift.Contains(ssCtrl)) {
        // Clamping lets a drag past either end select the first or last item.
        const Integer index = std::clamp(ItemUnder({ x, y }), 0, Count() - 1);
        if (index != List().CaretIndex()) UserSelect(index, FMultiSelect ? TShiftState { ssShift } : TShiftState {}, true);
    }
    inherited::MouseMove(shift, x, y);
}

void TCustomListBox::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (button == mbLeft && FMouseSelecting) {
        FMouseSelecting = false;
        SetMouseCapture(false);
    }
    inherited::MouseUp(button, shift, x, y);
}

void TCustomListBox::UserSelect(Integer index, TShiftState shift, bool fromMouse)
{
    const std::vector<bool> before = SelectionOf(List());
    if (!FMultiSelect) {
        SelectOnly(index);
    } else if (!FExtendedSelect) {
        // In a simple multiple selection only the mouse toggles; a key just moves the caret.
        if (fromMouse) List().SetSelectedMark(index, !List().IsSelected(index));
    } else if (shift.Contains(ssShift)) {
        SelectRange(FAnchor < 0 ? index : FAnchor, index);
    } else if (shift.Contains(ssCtrl)) {
        // Ctrl with a key moves the caret and leaves the marks.
        if (fromMouse) {
            List().SetSelectedMark(index, !List().IsSelected(index));
            FAnchor = index;
        }
    } else {
        SelectOnly(index);
    }
    MoveCaret(index);
    if (SelectionOf(List()) != before) NotifySelChange();
}

void TCustomListBox::SelectOnly(Integer index)
{
    List().ClearSelectedMarks();
    List().SetSelectedMark(index, true);
    FAnchor = index;
}

void TCustomListBox::SelectRange(Integer from, Integer to)
{
    List().ClearSelectedMarks();
    for (Integer i = std::min(from, to); i <= std::max(from, to); ++i) List().SetSelectedMark(i, true);
}

void TCustomListBox::MoveCaret(Integer index)
{
    List().SetCaretIndex(index);
    ScrollIntoView(index);
    Invalidate();
}

void TCustomListBox::NotifySelChange() { Perform(CN_COMMAND, NotifyCode(LBN_SELCHANGE)); }

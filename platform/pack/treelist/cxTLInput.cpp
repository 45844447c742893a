/*
 * Turns keys, mouse presses and the wheel into focus moves, expanding and collapsing, scrolling
 * and editing. The focus moves by index among the shown rows, through MoveFocus, which clamps into
 * range and goes through SetFocusedNode, so the target row is also scrolled into view. A handled
 * key is set to 0 so it goes no further; unhandled keys are left for other handlers.
 */
#include "platform/pack/treelist/cxTL.h"

#include "platform/ui/InputTypes.h"

#include <algorithm>

// Asks the dialog machinery to pass arrow keys and typed characters to the tree list rather than
// using them to move between controls.
void TcxTreeList::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TcxTreeList::WMFocusChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The focused row shows its highlight only while the tree list has the focus.
    Invalidate();
}

void TcxTreeList::MoveFocus(Integer visibleIndex)
{
    const Integer count = VisibleCount();
    // With no rows shown nothing is focused, and VisibleNode is never asked for an index.
    if (count == 0) return;
    // Out-of-range targets stick to the ends: with 10 rows shown, index -2 becomes 0 and index 13
    // becomes 9.
    SetFocusedNode(VisibleNode(std::clamp(visibleIndex, 0, count - 1)));
}

void TcxTreeList::KeyDown(Word& key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // With no focused row, current is -1, so Down lands on row 0 and Up is clamped to row 0 as
    // well.
    const Integer current = FFocusedNode ? VisibleIndexOf(FFocusedNode) : -1;
    // Page Up and Page Down jump by the rows that fit: with current 8 and 5 rows in view, Page
    // Down asks for 13.
    const Integer page = RowsInView();
    const auto focusedColumnIndex = [this] { return FFocusedColumn ? FFocusedColumn->GetColIndex() : -1; };
    switch (key) {
    case VK_UP: MoveFocus(current - 1); break;
    case VK_DOWN: MoveFocus(current + 1); break;
    case VK_PRIOR: MoveFocus(current - page); break;
    case VK_NEXT: MoveFocus(current + page); break;
    case VK_HOME: MoveFocus(0); break;
    case VK_END: MoveFocus(VisibleCount() - 1); break;
    case VK_ADD:
        if (FFocusedNode) FFocusedNode->Expand();
        break;
    case VK_SUBTRACT:
        if (FFocusedNode) FFocusedNode->Collapse();
        break;
    case VK_RIGHT:
        // A collapsed row opens first; otherwise the focus goes to the next column.
        if (FFocusedNode && FFocusedNode->HasChildren() && !FFocusedNode->GetExpanded()) FFocusedNode->Expand();
        else if (focusedColumnIndex() + 1 < ColumnCount()) SetFocusedColumn(Columns(focusedColumnIndex() + 1));
        break;
    case VK_LEFT:
        if (FFocusedNode && FFocusedNode->GetExpanded()) FFocusedNode->Collapse();
        else if (focusedColumnIndex() > 0) SetFocusedColumn(Columns(focusedColumnIndex() - 1));
        break;
    case VK_F2:
    case VK_RETURN: ShowEditor(); break;
    default: return;
    }
    // Only the keys handled above reach here; the default case returns before it and leaves the
    // key as it was.
    key = 0;
}

void TcxTreeList::KeyPress(WideChar& key)
{
    inherited::KeyPress(key);
    // Space on a check-box cell toggles it and is consumed, so it does not also open an editor.
    if (key == u' ' && As<TcxCheckBoxProperties>(FocusedCellProperties())) {
        ToggleCheckBox();
        key = 0;
        return;
    }
    // A typed character opens the editor and becomes its text.
    if (key < u' ' || IsEditing() || !ShowEditor()) return;
    FEditor->SetEditText(String(1, key));
    // The caret goes after the typed character so further typing extends it.
    FEditor->InnerEdit().SetSelStart(1);
    FEditor->InnerEdit().SetModified(true);
    key = 0;
}

void TcxTreeList::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    // The focus is taken before anything else so the keys that follow come here.
    if (CanFocus() && !Focused()) SetFocus();
    inherited::MouseDown(button, shift, x, y);
    // Only the left button acts on rows, and a press the scroll bar took goes no further.
    if (button != mbLeft || ScrollBarMouseDown({ x, y })) return;
    TcxTreeListNode* node = RowAt(y);
    if (!node) return;
    if (ExpandButtonRect(node).Contains({ x, y })) {
        // A press on the button toggles the row without moving the focus.
        node->SetExpanded(!node->GetExpanded());
        return;
    }
    TcxTreeListColumn* column = ColumnAt(x);
    // Recorded before the focus moves, so it tells whether the press was on the cell that was
    // already focused.
    const bool wasFocusedCell = node == FFocusedNode && column == FFocusedColumn;
    // The row takes the focus even when the press is beyond the last column or on a column that
    // refuses the focus.
    SetFocusedNode(node);
    if (!column) return;
    if (!column->GetCellOptions(node).Focusing) return;
    SetFocusedColumn(column);
    if (As<TcxCheckBoxProperties>(FocusedCellProperties())) {
        ToggleCheckBox();
        return;
    }
    // A press opens the editor, except the double-click press on a cell that was already focused
    // before it.
    if (!shift.Contains(ssDouble) || !wasFocusedCell) ShowEditor();
}

bool TcxTreeList::DoMouseWheelDown(TShiftState, TPoint)
{
    // Each wheel step moves the top row by 3 rows, down here and up below; the wheel is always
    // reported as handled.
    SetTopVisibleIndex(FTopVisibleIndex + 3);
    return true;
}

bool TcxTreeList::DoMouseWheelUp(TShiftState, TPoint)
{
    SetTopVisibleIndex(FTopVisibleIndex - 3);
    return true;
}

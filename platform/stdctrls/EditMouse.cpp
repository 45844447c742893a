// The edit window's mouse handling and its look on focus changes.
#include "platform/stdctrls/CustomEdit.h"

#include "platform/ui/KeyState.h"

namespace {

bool IsEditWordCharacter(WideChar c) { return c != u' ' && c != u'\t'; }

} // namespace

void TCustomEdit::WMSetFocus(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The caret and a hidden selection show again.
    Invalidate();
}

void TCustomEdit::WMKillFocus(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TCustomEdit::WMLButtonDown(TMessage& message)
{
    // The edit window takes the focus and places the caret before the control's
    // own handling fires OnMouseDown, as the platform's window does.
    if (!Focused() && CanFocus()) SetFocus();
    const TPoint point = PointFromLParam(message.LParam);
    FBuffer.MoveCaret(XToPosition(point.X), KeysToShiftState(message.WParam).Contains(ssShift));
    SelectionMoved();
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomEdit::WMLButtonDblClk(TMessage& message)
{
    // A double click selects the word under the mouse.
    const String& text = FBuffer.GetText();
    Integer start = XToPosition(PointFromLParam(message.LParam).X);
    Integer end = start;
    while (start > 0 && IsEditWordCharacter(text[static_cast<std::size_t>(start - 1)])) --start;
    while (end < FBuffer.Length() && IsEditWordCharacter(text[static_cast<std::size_t>(end)])) ++end;
    FBuffer.Select(start, end);
    SelectionMoved();
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomEdit::WMMouseMove(TMessage& message)
{
    // Dragging with the left button extends the selection; a press outside the
    // client area (on an edit's buttons, say) selects nothing.
    if (GetMouseCapture() && (message.WParam & MK_LBUTTON) != 0 && GetControlState().Contains(csLButtonDown)) {
        FBuffer.MoveCaret(XToPosition(PointFromLParam(message.LParam).X), true);
        SelectionMoved();
    }
    DispatchInherited(inherited::MessageMap(), message);
}

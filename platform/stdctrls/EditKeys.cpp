// The edit window's typing and editing keys.
#include "platform/stdctrls/CustomEdit.h"

#include "platform/rtl/TextBoundaries.h"

#include <algorithm>
#include <iterator>

namespace {

// The control characters that Ctrl with a letter types, and the message each
// stands for, as the platform's edit window takes them.
struct TControlCharacter {
    WideChar Character;
    Cardinal Msg;
};

constexpr TControlCharacter kControlCharacters[] = {
    { 0x03, WM_COPY },  // Ctrl+C
    { 0x16, WM_PASTE }, // Ctrl+V
    { 0x18, WM_CUT },   // Ctrl+X
    { 0x1A, WM_UNDO },  // Ctrl+Z
};

constexpr WideChar kCtrlA = 0x01;
constexpr WideChar kEditBackspace = 0x08;

} // namespace

void TCustomEdit::TypeCharacter(WideChar character)
{
    if (const auto* command = std::ranges::find(kControlCharacters, character, &TControlCharacter::Character);
        command != std::end(kControlCharacters)) {
        Perform(command->Msg);
        return;
    }
    if (character == kCtrlA) return SelectAll();
    if (character == kEditBackspace) return UserDelete(false);
    // Other control characters (Tab, Enter, Escape) type nothing in one line.
    if (character < 0x20 || FReadOnly) return;
    UserReplace(String(1, character), true);
}

void TCustomEdit::HandleKey(Word key, TShiftState shift)
{
    const bool extend = shift.Contains(ssShift);
    const bool ctrl = shift.Contains(ssCtrl);
    const Integer caret = FBuffer.Caret();
    const auto moveTo = [this, extend](Integer position) {
        FBuffer.MoveCaret(position, extend);
        SelectionMoved();
    };
    // Without Shift an arrow first collapses a selection onto its end on that side.
    const bool collapses = !extend && !ctrl && FBuffer.SelLength() > 0;
    switch (key) {
    case VK_LEFT:
        if (collapses) return moveTo(FBuffer.SelStart());
        return moveTo(ctrl ? FBuffer.WordStartBefore(caret) : CharacterStartBefore(FBuffer.GetText(), caret));
    case VK_RIGHT:
        if (collapses) return moveTo(FBuffer.SelEnd());
        return moveTo(ctrl ? FBuffer.NextWordStart(caret) : CharacterEndAfter(FBuffer.GetText(), caret));
    case VK_HOME: return moveTo(0);
    case VK_END: return moveTo(FBuffer.Length());
    case VK_DELETE:
        if (extend) {
            Perform(WM_CUT);
            return;
        }
        return UserDelete(true);
    case VK_INSERT:
        if (extend) Perform(WM_PASTE);
        else if (ctrl) Perform(WM_COPY);
        return;
    default: return;
    }
}

// The edit window's handling of the clipboard, undo and EM_ messages.
#include "platform/stdctrls/CustomEdit.h"

#include "platform/rtl/TextBoundaries.h"
#include "platform/stdctrls/Clipboard.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <iterator>

namespace {

// EM_SETSEL's -1 (or any negative end) reaches the end of the text.
Integer SelectionEnd(LPARAM value, Integer length)
{
    return value < 0 || value > length ? length : static_cast<Integer>(value);
}

LRESULT PackSelection(Integer start, Integer end)
{
    return static_cast<LRESULT>(static_cast<Cardinal>(MAKELPARAM(start, end)));
}

} // namespace

void TCustomEdit::DefaultHandler(TMessage& message)
{
    if (!HandleEditMessage(message)) inherited::DefaultHandler(message);
}

bool TCustomEdit::HandleEditMessage(TMessage& message)
{
    using THandler = void (*)(TCustomEdit& edit, TMessage& message);
    struct TEntry {
        Cardinal Msg;
        THandler Handler;
    };
    static const TEntry kHandlers[] = {
        { WM_GETDLGCODE, [](TCustomEdit&, TMessage& m) { m.Result = DLGC_WANTCHARS | DLGC_WANTARROWS; } },
        { WM_CHAR, [](TCustomEdit& e, TMessage& m) { e.TypeCharacter(static_cast<WideChar>(m.WParam)); } },
        { WM_KEYDOWN, [](TCustomEdit& e, TMessage& m) { e.HandleKey(static_cast<Word>(m.WParam), CurrentShiftState()); } },
        { WM_CUT, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoCut(); } },
        { WM_COPY, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoCopy(); } },
        { WM_PASTE, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoPaste(); } },
        { WM_CLEAR, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoClear(); } },
        { WM_UNDO, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoUndo(); } },
        { EM_UNDO, [](TCustomEdit& e, TMessage& m) { m.Result = e.DoUndo(); } },
        { EM_CANUNDO, [](TCustomEdit& e, TMessage& m) { m.Result = e.FBuffer.CanUndo(); } },
        { EM_EMPTYUNDOBUFFER, [](TCustomEdit& e, TMessage&) { e.FBuffer.ClearUndo(); } },
        { EM_GETMODIFY, [](TCustomEdit& e, TMessage& m) { m.Result = e.FModified; } },
        { EM_SETMODIFY, [](TCustomEdit& e, TMessage& m) { e.FModified = m.WParam != 0; } },
        { EM_SETREADONLY, [](TCustomEdit& e, TMessage& m) { e.FReadOnly = m.WParam != 0; e.Invalidate(); m.Result = 1; } },
        { EM_LIMITTEXT, [](TCustomEdit& e, TMessage& m) { e.FMaxLength = static_cast<Integer>(std::min<WPARAM>(m.WParam, 0x7FFFFFFE)); } },
        { EM_GETLIMITTEXT, [](TCustomEdit& e, TMessage& m) { m.Result = e.FMaxLength == 0 ? 0x7FFFFFFE : e.FMaxLength; } },
        { EM_SETPASSWORDCHAR, [](TCustomEdit& e, TMessage& m) { e.FPasswordChar = static_cast<WideChar>(m.WParam); e.FAdvances = {}; e.Invalidate(); } },
        { EM_GETPASSWORDCHAR, [](TCustomEdit& e, TMessage& m) { m.Result = e.FPasswordChar; } },
        { EM_GETSEL, [](TCustomEdit& e, TMessage& m) {
            const Integer start = e.FBuffer.SelStart();
            const Integer end = e.FBuffer.SelEnd();
            if (m.WParam != 0) *reinterpret_cast<Cardinal*>(m.WParam) = static_cast<Cardinal>(start);
            if (m.LParam != 0) *reinterpret_cast<Cardinal*>(m.LParam) = static_cast<Cardinal>(end);
            m.Result = PackSelection(start, end);
        } },
        { EM_SETSEL, [](TCustomEdit& e, TMessage& m) {
            const auto start = static_cast<std::intptr_t>(m.WParam);
            // A start of -1 removes the selection and leaves the caret where it is.
            if (start < 0)
                e.FBuffer.Select(e.FBuffer.Caret(), e.FBuffer.Caret());
            else
                e.FBuffer.Select(SelectionEnd(start, e.FBuffer.Length()), SelectionEnd(m.LParam, e.FBuffer.Length()));
            e.SelectionMoved();
        } },
        { EM_REPLACESEL, [](TCustomEdit& e, TMessage& m) {
            const auto* text = reinterpret_cast<const WideChar*>(m.LParam);
            const bool changed = e.UserReplace(text ? String(text) : String(), false);
            if (m.WParam == 0) e.FBuffer.ClearUndo();
            if (!changed) e.SelectionMoved();
        } },
    };
    const auto found = std::ranges::find(kHandlers, message.Msg, &TEntry::Msg);
    if (found == std::end(kHandlers)) return false;
    found->Handler(*this, message);
    return true;
}

bool TCustomEdit::UserReplace(const String& text, bool typing)
{
    if (!FBuffer.ReplaceSelection(ApplyCharCase(text), FMaxLength, typing)) return false;
    FModified = true;
    CommitBufferText();
    return true;
}

void TCustomEdit::UserDelete(bool forward)
{
    if (FReadOnly) return;
    if (FBuffer.SelLength() == 0) {
        const Integer caret = FBuffer.Caret();
        const Integer other = forward ? CharacterEndAfter(FBuffer.GetText(), caret)
                                      : CharacterStartBefore(FBuffer.GetText(), caret);
        if (other == caret) return;
        FBuffer.Select(caret, other);
    }
    UserReplace(String(), false);
}

bool TCustomEdit::DoCopy()
{
    // A password never leaves the edit.
    if (FPasswordChar != 0 || FBuffer.SelLength() == 0) return false;
    Clipboard().SetAsText(FBuffer.SelText());
    return true;
}

bool TCustomEdit::DoCut()
{
    if (FReadOnly || !DoCopy()) return false;
    return UserReplace(String(), false);
}

bool TCustomEdit::DoPaste()
{
    if (FReadOnly || !Clipboard().HasFormat(CF_UNICODETEXT)) return false;
    return UserReplace(Clipboard().GetAsText(), false);
}

bool TCustomEdit::DoClear()
{
    if (FReadOnly || FBuffer.SelLength() == 0) return false;
    return UserReplace(String(), false);
}

bool TCustomEdit::DoUndo()
{
    if (FReadOnly || !FBuffer.Undo()) return false;
    FModified = true;
    CommitBufferText();
    return true;
}

void TCustomEdit::SelectionMoved()
{
    ScrollCaretIntoView();
    Invalidate();
}

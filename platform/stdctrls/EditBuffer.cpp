/*
 * Holds an edit's text with an anchor and caret selection, and one saved snapshot for undo.
 * ReplaceSelection is the only path that changes the text by editing; it saves a snapshot first
 * unless the edit continues a typing run. Select clears that run, so any caret move starts a new
 * undo step. FVersion goes up on every text change so cached layouts can tell the text is new.
 */
#include "platform/stdctrls/EditBuffer.h"

#include "platform/rtl/TextBoundaries.h"

#include <algorithm>
#include <utility>

namespace {

bool IsWordSpace(WideChar c) { return c == u' ' || c == u'\t'; }

} // namespace

void TEditBuffer::SetText(const String& value)
{
    FText = value;
    ++FVersion;
    // A new text makes the old positions and the undo snapshot meaningless, so both are reset.
    FAnchor = FCaret = 0;
    ClearUndo();
}

Integer TEditBuffer::Clamp(Integer position) const { return std::clamp(position, 0, Length()); }

void TEditBuffer::Select(Integer anchor, Integer caret)
{
    FAnchor = Clamp(anchor);
    FCaret = Clamp(caret);
    FTypingRun = false;
}

void TEditBuffer::MoveCaret(Integer position, bool extend)
{
    Select(extend ? FAnchor : position, position);
}

void TEditBuffer::RememberForUndo()
{
    FUndoText = FText;
    FUndoAnchor = FAnchor;
    FUndoCaret = FCaret;
    FHasUndo = true;
}

bool TEditBuffer::ReplaceSelection(const String& text, Integer maxLength, bool typing)
{
    String inserted = text;
    if (maxLength > 0) {
        // Room is what the text without the selection leaves free: limit 10, text 8, selection 2
        // gives 10 - 6 = 4, so "abcdef" is cut to at most 4 code units.
        const Integer room = std::max(0, maxLength - (Length() - SelLength()));
        // Cut between whole characters: half a surrogate pair is no character at all.
        if (static_cast<Integer>(inserted.size()) > room)
            inserted.resize(static_cast<std::size_t>(CharacterBoundaryAtOrBefore(inserted, room)));
        // Nothing fits: the selection stays, as a full edit refuses the key.
        if (inserted.empty() && !text.empty()) return false;
    }
    // An empty insert over an empty selection changes nothing, so no undo step is taken.
    if (inserted.empty() && SelLength() == 0) return false;
    // Typing with no selection after typed text keeps the earlier snapshot, so one Undo removes
    // the whole run.
    const bool continuesRun = typing && FTypingRun && SelLength() == 0;
    if (!continuesRun) RememberForUndo();
    const Integer start = SelStart();
    FText.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()), inserted);
    ++FVersion;
    FAnchor = FCaret = start + static_cast<Integer>(inserted.size());
    FTypingRun = typing && !inserted.empty();
    return true;
}

bool TEditBuffer::Undo()
{
    if (!FHasUndo) return false;
    // Swapping rather than copying keeps the current state as the new snapshot, which is how a
    // second Undo redoes.
    std::swap(FText, FUndoText);
    ++FVersion;
    std::swap(FAnchor, FUndoAnchor);
    std::swap(FCaret, FUndoCaret);
    FTypingRun = false;
    return true;
}

void TEditBuffer::ClearUndo()
{
    FHasUndo = false;
    FUndoText.clear();
    FUndoAnchor = FUndoCaret = 0;
    FTypingRun = false;
}

// Spaces before Position are skipped first, then the word: in "ab  cd", position 4 goes back to 2
// and then to 0.
Integer TEditBuffer::WordStartBefore(Integer position) const
{
    Integer at = Clamp(position);
    while (at > 0 && IsWordSpace(FText[static_cast<std::size_t>(at - 1)])) --at;
    while (at > 0 && !IsWordSpace(FText[static_cast<std::size_t>(at - 1)])) --at;
    return at;
}

Integer TEditBuffer::NextWordStart(Integer position) const
{
    Integer at = Clamp(position);
    while (at < Length() && !IsWordSpace(FText[static_cast<std::size_t>(at)])) ++at;
    while (at < Length() && IsWordSpace(FText[static_cast<std::size_t>(at)])) ++at;
    return at;
}

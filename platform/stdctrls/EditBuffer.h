#pragma once

#include "platform/rtl/Types.h"

// The text of a single-line edit with its selection and one level of undo.
// The selection runs from an anchor to the caret; the caret is the end that
// moves. Positions are code units, 0..length.
class TEditBuffer {
public:
    const String& GetText() const { return FText; }
    // The caret goes to the start, the selection and the undo step are dropped.
    void SetText(const String& value);

    // Grows with every change of the text.
    Cardinal Version() const { return FVersion; }
    Integer Length() const { return static_cast<Integer>(FText.size()); }
    Integer Caret() const { return FCaret; }
    Integer Anchor() const { return FAnchor; }
    Integer SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    Integer SelEnd() const { return FAnchor < FCaret ? FCaret : FAnchor; }
    Integer SelLength() const { return SelEnd() - SelStart(); }
    String SelText() const { return FText.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength())); }

    // Both ends are brought into the text.
    void Select(Integer anchor, Integer caret);
    // Moves the caret; Extend keeps the anchor, so the selection grows or shrinks.
    void MoveCaret(Integer position, bool extend);

    // Replaces the selection with Text, cut so the whole text stays within
    // MaxLength (0: no limit); the caret lands after what was put in. Typing runs
    // that follow each other make one undo step, as a person types a word. True
    // when the text changed.
    bool ReplaceSelection(const String& text, Integer maxLength, bool typing);

    // The text and selection before the last change; undoing twice redoes.
    bool CanUndo() const { return FHasUndo; }
    bool Undo();
    void ClearUndo();

    // Where Ctrl+Left and Ctrl+Right go from Position: the start of the word
    // before, and the start of the next word.
    Integer WordStartBefore(Integer position) const;
    Integer NextWordStart(Integer position) const;

private:
    Integer Clamp(Integer position) const;
    void RememberForUndo();

    String FText;
    Cardinal FVersion { 0 };
    Integer FAnchor { 0 };
    Integer FCaret { 0 };
    String FUndoText;
    Integer FUndoAnchor { 0 };
    Integer FUndoCaret { 0 };
    bool FHasUndo { false };
    // The caret still stands where the last typed character went.
    bool FTypingRun { false };
};

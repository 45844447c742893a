#pragma once

#include "platform/stdctrls/CustomEdit.h"
#include "platform/stdctrls/MemoLines.h"
#include "platform/stdctrls/MemoLook.h"
#include "platform/stdctrls/MemoRowCache.h"
#include "platform/stdctrls/WindowScrollBars.h"

#include <memory>
#include <optional>
#include <vector>

// Which scroll bars a memo's window has (the styles WS_HSCROLL and WS_VSCROLL).
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The platform's multi-line edit. It keeps the single-line edit's text,
// selection, clipboard and undo, and adds lines: the text holds CR LF between
// them (CR or LF alone break a line too), Enter and Tab can type, the arrow
// and page keys move by line, and the view scrolls vertically so the caret
// stays in sight. ScrollBars puts bars at the edges that scroll it with the
// mouse; a bar with nothing to scroll shows greyed. WordWrap only changes how the lines are shown; the text and
// Lines keep the lines as they are. EM_ line messages count the text's lines.
class TCustomMemo : public TCustomEdit, private TScrollBarsHost {
    KELVO_CLASS(TCustomMemo, TCustomEdit)
    KELVO_MESSAGE_MAP()

    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    TStrings* GetLines() const { return FLines.get(); }
    // The text's lines (SplitMemoLines), kept between changes of the text.
    const std::vector<TMemoSpan>& TextLines() const;
    void SetLines(const TStrings* value) { FLines->Assign(value); }

    // The caret's line (Y) and its column in that line (X), both from 0.
    // Setting it brings both into the text and selects nothing.
    TPoint GetCaretPos() const;
    void SetCaretPos(TPoint value);

    bool GetWordWrap() const { return FWordWrap; }
    // While on, long lines are shown on several rows and nothing scrolls sideways.
    void SetWordWrap(bool value);
    TScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);

    // Enter types a line break; when off it goes to the form (its default
    // button) and only Ctrl+Enter types one.
    bool WantReturns { true };
    // Tab types a tab; when off it moves the focus.
    bool WantTabs { false };

    // While the memo handles an edit or a move of the caret, only the rows
    // that came to look different are marked for painting; else all of it.
    void Invalidate() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void DoEnter() override;
    void DefaultHandler(TMessage& message) override;
    void PaintWindow(TCanvas& dc) override;
    void WndProc(TMessage& message) override;
    void KeepScrollInLayout() override;

private:
    // --- The scroll bars (MemoScrollBars.cpp).
    bool ScrollBarWanted(bool vertical, TSize room) override;
    TScrollRange ScrollBarRange(bool vertical) override;
    // WM_VSCROLL and WM_HSCROLL; False for other messages.
    bool HandleScrollMessage(TMessage& message);
    Integer WidestRow() const;

    // --- Layout (rows are the lines as shown, several for a wrapped line).
    // Valid until the text, the font or the text area changes.
    const std::vector<TMemoSpan>& Rows() const;
    TRect TextArea() const;
    Integer RowHeight() const;
    Integer VisibleRows() const;
    Integer RowWidth(TMemoSpan row) const;
    // Client X where a row's text begins: alignment and sideways scrolling applied.
    Integer RowLeft(TMemoSpan row) const;
    Integer PositionX(TMemoSpan row, Integer position) const;
    // The last place in a row the caret can stand.
    Integer RowCaretEnd(const std::vector<TMemoSpan>& rows, Integer row) const;
    // The caret position in the row nearest to client X.
    Integer PositionAtX(const std::vector<TMemoSpan>& rows, Integer row, Integer x) const;
    // The row shown at client Y.
    Integer RowAtY(const std::vector<TMemoSpan>& rows, Integer y) const;
    Integer PositionAtPoint(TPoint point) const;
    void MoveCaretToPoint(TPoint point, bool extend);
    void ScrollCaretIntoView();
    void ScrollRows(Integer delta);

    // --- The caret and the selection.
    Integer Caret() const { return TCustomEdit::GetCaretPos(); }
    Integer Anchor() const;
    void MoveCaretTo(Integer position, bool extend);
    // MoveCaretTo a position of Row; at the end of a row that a broken word
    // goes on from, the caret stays on Row.
    void MoveCaretInRow(const std::vector<TMemoSpan>& rows, Integer row, Integer position, bool extend);
    // The row the caret is shown on.
    Integer CaretRow(const std::vector<TMemoSpan>& rows) const;
    // A caret left between CR and LF goes on past the LF, the way it moved.
    void StepOutOfLineBreak(Integer before);

    // --- Keys and characters (the edit handles the rest).
    bool HandleMemoMessage(TMessage& message);
    bool HandleMemoKey(Word key, TShiftState shift);
    bool HandleMemoChar(WideChar character);
    void MoveByRows(Integer rows, bool extend);
    // Typed text put over the selection; a line break is never cut in half by MaxLength.
    void TypeText(const String& text);
    // Deletes a whole CR LF next to the caret; False when there is none there.
    bool DeleteLineBreak(bool forward);
    LRESULT LineLength(Integer position) const;

    // --- Messages
    void CMTextChanged(TMessage& message);
    void CMWantSpecialKey(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void WMMouseMove(TMessage& message);

    // --- Painting (MemoPaint.cpp).
    void PaintRow(TCanvas& dc, TMemoSpan row, Integer top) const;
    void PaintCaret(TCanvas& dc, const std::vector<TMemoSpan>& rows) const;
    bool ShowsSelection() const;
    TMemoLook Look() const;
    TMemoRowLook RowLook(TMemoSpan row, bool caretHere) const;
    // Handles the message, marking for painting only the rows it changes.
    void HandleRepaintingChangedRows(TMessage& message);
    void InvalidateChangedRows(const TMemoLook& before);
    void HandleMessage(TMessage& message);

    std::unique_ptr<TMemoStrings> FLines;
    bool FWordWrap { true };
    TScrollStyle FScrollBars { ssNone };
    // The first row shown.
    Integer FTopRow { 0 };
    // How far the text is scrolled to the left, in pixels (never while wrapping).
    Integer FScrollX { 0 };
    // A caret put at the end of a row that a broken word goes on from: that
    // position is shown there, not at the next row's start. -1: none.
    Integer FRowEndCaret { -1 };
    mutable TMemoRowCache FRowCache;
    // Counts the changes of the text, to name it to the row cache.
    Cardinal FTextVersion { 0 };
    // How the rows looked when the message being handled arrived.
    std::optional<TMemoLook> FLookBefore;
    // Since then: something asked for painting, something was painted.
    bool FInvalidated { false };
    bool FPaintedMeanwhile { false };
    TWindowScrollBars FBars { *this, *this };
};

struct TPublishedProperties;
// What TMemo publishes, for other memos that publish the same.
const TPublishedProperties& MemoPublishedProperties();

// The memo as forms use it; it publishes the platform memo's properties.
class TMemo : public TCustomMemo {
    KELVO_CLASS(TMemo, TCustomMemo)

    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// Appends TMemo's published properties of those Names, in that order, as
// PublishEditProperties does for TEdit's.
void PublishMemoProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names);

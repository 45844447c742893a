#pragma once

#include "platform/stdctrls/EditBuffer.h"
#include "platform/stdctrls/EditStyles.h"
#include "platform/stdctrls/TextAdvanceCache.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <initializer_list>
#include <vector>

struct TPropertyInfo;

// The platform's single-line edit. Its window handles typing (WM_CHAR), the
// editing keys (WM_KEYDOWN), the mouse, the clipboard messages (WM_CUT, WM_COPY,
// WM_PASTE, WM_CLEAR, WM_UNDO) and the EM_ messages itself, as the platform's
// edit window does; the properties below go through those messages.
//
// Typing and pasting set Modified and are cut to MaxLength; setting Text does
// neither, and drops the selection and the undo step. Every change of the text,
// programmatic ones too, runs Change (OnChange).
class TCustomEdit : public TWinControl {
    KELVO_CLASS(TCustomEdit, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    // The selection (positions in UTF-16 code units). Setting SelStart moves the
    // caret there and selects nothing; SelLength extends from SelStart, cut at
    // the end of the text.
    Integer GetSelStart() const;
    void SetSelStart(Integer value);
    Integer GetSelLength() const;
    void SetSelLength(Integer value);
    String GetSelText() const;
    // Replaces the selection (EM_REPLACESEL; allowed while ReadOnly, as on the platform).
    void SetSelText(const String& value);
    void SelectAll();
    // Deletes the selected text (WM_CLEAR).
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // Where the caret stands (the moving end of the selection).
    Integer GetCaretPos() const { return FBuffer.Caret(); }

    bool GetModified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // 0: no limit.
    Integer GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    // Also converts the text there is.
    void SetCharCase(TEditCharCase value);
    // 0: the text is shown as it is.
    WideChar GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(WideChar value);
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    // bsSingle (a sunken client edge) or bsNone.
    void SetBorderStyle(TBorderStyle value);
    // While on, the height follows the font and the border.
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // Where a text shorter than the edit lies; a longer one scrolls.
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

    bool CanUndo() const { return FBuffer.CanUndo(); }
    void Undo();
    void ClearUndo();

    // Entering by the keyboard (or SetFocus) selects the whole text; a click does not.
    bool AutoSelect { true };
    // Kept and streamed; the text typed is not taken through the OEM code page.
    bool OEMConvert { false };
    TNotifyEvent OnChange;
    String OnChangeMethod;   // the root method a resource bound OnChange to

protected:
    // After every change of the text; fires OnChange.
    virtual void Change();
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DoEnter() override;
    // The edit window's own handling of the messages it knows.
    void DefaultHandler(TMessage& message) override;
    void PaintWindow(TCanvas& dc) override;
    void Resize() override;
    // After a new font or size: a scroll position past the new layout's end is
    // brought back, so the text still shows.
    virtual void KeepScrollInLayout();

private:
    friend struct TEditCommands;

    // --- The edit window (EditWindow.cpp, EditKeys.cpp, EditMouse.cpp).
    bool HandleEditMessage(TMessage& message);
    void TypeCharacter(WideChar character);
    void HandleKey(Word key, TShiftState shift);
    // Puts Text over the selection as the user's edit: cut to MaxLength, case
    // converted, marked Modified. True when the text changed.
    bool UserReplace(const String& text, bool typing);
    void UserDelete(bool forward);
    bool DoCut();
    bool DoCopy();
    bool DoPaste();
    bool DoClear();
    bool DoUndo();
    // The buffer's text becomes the control's Text, then Change runs.
    void CommitBufferText();
    void SelectionMoved();
    void CMTextChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void WMMouseMove(TMessage& message);
    String ApplyCharCase(const String& text) const;
    void AdjustHeight();

    // --- Layout and painting (EditPaint.cpp).
    // The text as shown: password characters in place of a password.
    String DisplayText() const;
    TRect TextArea() const;
    // The advances of the shown text's prefixes.
    const std::vector<Integer>& Advances() const;
    // X of a caret position in client coordinates, scrolling taken into account.
    Integer PositionToX(Integer position) const;
    // The caret position nearest to client X.
    Integer XToPosition(Integer x) const;
    Integer TextX(Integer position) const;
    Integer TextLeft() const;
    // Scrolls so the caret stays inside the text area.
    void ScrollCaretIntoView();
    bool ShowsSelection() const;
    void PaintSelection(TCanvas& dc, const String& shown, Integer top) const;
    void PaintCaret(TCanvas& dc, Integer top) const;

    TEditBuffer FBuffer;
    bool FModified { false };
    bool FReadOnly { false };
    Integer FMaxLength { 0 };
    TEditCharCase FCharCase { ecNormal };
    WideChar FPasswordChar { 0 };
    bool FHideSelection { true };
    TBorderStyle FBorderStyle { bsSingle };
    bool FAutoSize { true };
    TAlignment FAlignment { taLeftJustify };
    // The text is being changed by the edit itself, not set from outside.
    bool FEditing { false };
    // How far the text is scrolled to the left, in pixels.
    Integer FScrollX { 0 };
    mutable TTextAdvanceCache FAdvances;
};

// The edit as forms use it; it publishes the platform edit's properties.
class TEdit : public TCustomEdit {
    KELVO_CLASS(TEdit, TCustomEdit)

    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// Appends TEdit's published properties of those Names, in that order, for an
// edit class of its own that publishes them as TEdit does (EPropertyError for
// a name TEdit does not publish).
void PublishEditProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names);

#pragma once

#include "controls/base/dxBarForm.h"
#include "platform/graphics/Font.h"
#include "tools/pick/PickEvents.h"

class TBitBtn;
class TOpenDialog;
class TQNMemo;
class TSaveDialog;

// A modal dialog for a longer text that a single-line control or property
// keeps: "¶" between lines there, one line each here. Its controls come from
// the form resource F_SimpleTextEditor.
class TF_SimpleTextEditor : public TdxBar_Form {
    KELVO_CLASS(TF_SimpleTextEditor, TdxBar_Form)

    // Loads the resource, restores the placement of settings store 1 and gives
    // the memo the editor font.
    explicit TF_SimpleTextEditor(TComponent* owner);

    TQNMemo* M_Text { nullptr };
    TBitBtn* Btn_Ok { nullptr };
    TBitBtn* Btn_Close { nullptr };
    TBitBtn* Btn_Cancel { nullptr };
    TBitBtn* Btn_Help { nullptr };
    TOpenDialog* OpenDialog { nullptr };
    TSaveDialog* SaveDialog { nullptr };

    // With it on, lines come back joined by "¶" (a memo owner: by CR LF);
    // with it off, by single blanks.
    bool KeepLines { false };

    // Text cut at every "¶" fills the memo, a line a piece.
    void SetEditedLines(StringView text);
    // The memo's lines as the owner takes them back.
    String EditedText() const;

    // Commands for a host's toolbar; the resource binds none of them.
    // The chosen text file (UTF-8, or Windows-1250 where it is not) fills the memo.
    void OpenTextFile(TObject* sender);
    // The memo's lines go to the chosen file in UTF-8.
    void SaveTextFile(TObject* sender);
    // The sending control's caption replaces the memo's selection.
    void InsertSenderCaption(TObject* sender);

protected:
    // ReadOnly shows Close instead of OK; the memo takes the focus with the
    // caret at the start.
    void DoShow() override;
    // The placement goes to settings store 1.
    void DoClose(TCloseAction& action) override;
};

// Edits Text in the dialog, owned by Target for the call. On OK the edited text
// goes to Callback (Target as sender, no prefix) or, without one, into an edit
// Target's Text, and the answer is True; any other way out answers False.
bool ShowSimpleTextEditor(TControl* target, bool keepLines, bool readOnly, Integer maxLength, TFontCharset charset,
    const String& text, const TSetTextEvent& callback);

// The dialog's classes and form resource become known to the component reader.
void InitializeSimpleTextEditorUnit();
void FinalizeSimpleTextEditorUnit();

/*
 * Builds the modal text dialog from its form resource and converts between a single-line text and
 * the memo's lines. ShowSimpleTextEditor creates the form, fills it through SetEditedLines, sets
 * length, charset, KeepLines and ReadOnly, and on OK hands EditedText to the callback or the
 * target edit. The constructor restores the form's placement and DoClose saves it, both in
 * settings store 1.
 */
#include "controls/edits/FSimpleTextEditor.h"

#include "controls/edits/QNCustomMemo.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/ResourceText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/FileDialogs.h"
#include "resources/ProgramResources.h"
#include "tools/startup/ControlPlacement.h"
#include "tools/startup/ToolsUnit.h"

#include <memory>

namespace {

// Single-line controls keep the lines of a longer text with this between them.
constexpr WideChar kLineMark = u'\u00B6';
constexpr Byte kPlacementStore = 1;

// The three commands are published under their own names.
const TPublishedProperties& SimpleTextEditorProperties()
{
    static const TPublishedProperties properties { {}, {
        PublishedMethod(u"OpenTextFile", &TF_SimpleTextEditor::OpenTextFile),
        PublishedMethod(u"SaveTextFile", &TF_SimpleTextEditor::SaveTextFile),
        PublishedMethod(u"InsertSenderCaption", &TF_SimpleTextEditor::InsertSenderCaption),
    }, {} };
    return properties;
}

// Finds the named component the resource made, and throws EResNotFound naming it when it is
// missing or not a T.
template <typename T>
T* Part(TComponent& form, StringView name)
{
    auto* part = As<T>(form.FindComponent(name));
    if (!part) throw EResNotFound(u"Resource F_SimpleTextEditor has no " + String(name));
    return part;
}

// Example: lines "a" and "b" with " " give "a b"; no lines give no text.
String JoinLines(const TStrings& lines, StringView separator)
{
    String text;
    for (Integer i = 0; i < lines.Count(); ++i) {
        if (i > 0) text += separator;
        text += lines.Strings(i);
    }
    return text;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_SimpleTextEditor, TdxBar_Form, SimpleTextEditorProperties)

void InitializeSimpleTextEditorUnit()
{
    // The class is registered before its resource text, and finalizing removes both in reverse
    // order.
    RegisterClass(TF_SimpleTextEditor::ClassInfo());
    RegisterComponentResource(u"TF_SimpleTextEditor", F_SimpleTextEditorResourceText());
}

void FinalizeSimpleTextEditorUnit()
{
    UnregisterComponentResource(u"TF_SimpleTextEditor");
    UnRegisterClass(TF_SimpleTextEditor::ClassInfo());
}

TF_SimpleTextEditor::TF_SimpleTextEditor(TComponent* owner) : TdxBar_Form(owner)
{
    if (!InitInheritedComponent(*this, TdxBar_Form::ClassInfo()))
        throw EResNotFound(u"Resource TF_SimpleTextEditor not found");
    M_Text = Part<TQNMemo>(*this, u"M_Text");
    Btn_Ok = Part<TBitBtn>(*this, u"Btn_Ok");
    Btn_Close = Part<TBitBtn>(*this, u"Btn_Close");
    Btn_Cancel = Part<TBitBtn>(*this, u"Btn_Cancel");
    Btn_Help = Part<TBitBtn>(*this, u"Btn_Help");
    OpenDialog = Part<TOpenDialog>(*this, u"OpenDialog");
    SaveDialog = Part<TSaveDialog>(*this, u"SaveDialog");
    RestoreFormPlacement(this, kPlacementStore);
    // EditorFont is applied here; ShowSimpleTextEditor sets the charset afterwards, so that
    // charset wins over the editor font's.
    if (EditorFont) M_Text->SetFont(EditorFont);
}

// Example: "a¶¶b" gives the lines "a", an empty line and "b"; a trailing ¶ gives an empty last
// line, and empty text leaves the memo empty.
void TF_SimpleTextEditor::SetEditedLines(StringView text)
{
    TStrings& lines = *M_Text->GetLines();
    lines.Clear();
    if (text.empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t mark = text.find(kLineMark, start);
        lines.Add(String(text.substr(start, mark == StringView::npos ? StringView::npos : mark - start)));
        if (mark == StringView::npos) break;
        start = mark + 1;
    }
}

String TF_SimpleTextEditor::EditedText() const
{
    // A memo owner takes real line breaks.
    if (KeepLines && As<TCustomMemo>(Owner())) return JoinLines(*M_Text->GetLines(), u"\r\n");
    return JoinLines(*M_Text->GetLines(), KeepLines ? StringView(&kLineMark, 1) : StringView(u" "));
}

void TF_SimpleTextEditor::OpenTextFile(TObject*)
{
    if (OpenDialog->Execute()) M_Text->GetLines()->LoadFromFile(OpenDialog->FileName);
}

void TF_SimpleTextEditor::SaveTextFile(TObject*)
{
    if (SaveDialog->Execute()) M_Text->GetLines()->SaveToFile(SaveDialog->FileName);
}

void TF_SimpleTextEditor::InsertSenderCaption(TObject* sender)
{
    if (auto* control = As<TControl>(sender)) M_Text->SetSelText(control->GetCaption());
}

void TF_SimpleTextEditor::DoShow()
{
    const bool readOnly = M_Text->GetReadOnly();
    // Exactly one of Close and OK is visible, chosen by the memo's ReadOnly.
    Btn_Close->SetVisible(readOnly);
    Btn_Ok->SetVisible(!readOnly);
    inherited::DoShow();
    if (M_Text->CanFocus()) SetActiveControl(M_Text);
    M_Text->SetSelStart(0);
}

void TF_SimpleTextEditor::DoClose(TCloseAction& action)
{
    SaveFormPlacement(this, kPlacementStore);
    inherited::DoClose(action);
}

bool ShowSimpleTextEditor(TControl* target, bool keepLines, bool readOnly, Integer maxLength, TFontCharset charset,
    const String& text, const TSetTextEvent& callback)
{
    // The form belongs to this call: unique_ptr frees it on every return and on an exception, with
    // Target as its owner meanwhile.
    const auto form = std::make_unique<TF_SimpleTextEditor>(target);
    form->SetEditedLines(text);
    form->M_Text->SetMaxLength(maxLength);
    form->M_Text->GetFont().SetCharset(charset);
    form->KeepLines = keepLines;
    form->M_Text->SetReadOnly(readOnly);
    form->M_Text->SetScrollBars(readOnly ? ssVertical : ssBoth);
    // Any result but mrOk, such as Cancel, leaves the target untouched.
    if (form->ShowModal() != mrOk) return false;
    const String edited = form->EditedText();
    // The callback takes the place of setting Text; a target with no callback that is not an edit
    // only gets the answer True.
    if (callback)
        callback(target, edited, {});
    else if (auto* edit = As<TCustomEdit>(target))
        edit->SetText(edited);
    return true;
}

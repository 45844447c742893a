/*
 * Opens, closes and toggles the in-place editing of the focused cell. ShowEditor makes an editor
 * of the class the cell's properties name, places it over the cell and records which row and
 * column it edits; the editor's own Enter, Esc and exit handlers lead back to HideEditor.
 * HideEditor clears that state before anything else, then writes the value back only when it was
 * accepted and actually changed. Check-box cells never get an editor: ToggleCheckBox steps their
 * value directly.
 */
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxEdit.h"
#include "platform/pack/treelist/cxTL.h"

#include "platform/ui/InputTypes.h"

TcxCustomEditProperties* TcxTreeList::FocusedCellProperties()
{
    if (!FFocusedNode || !FFocusedColumn) return nullptr;
    return FFocusedColumn->GetEditProperties(FFocusedNode);
}

void TcxTreeList::ToggleCheckBox()
{
    TcxTreeListColumn* column = FFocusedColumn;
    TcxTreeListNode* node = FFocusedNode;
    if (!column || !node) return;
    // Only check-box properties are toggled; a read-only one or a cell whose options forbid
    // editing is left as it is.
    const auto* checkBox = As<TcxCheckBoxProperties>(column->GetEditProperties(node));
    if (!column->GetCellOptions(node).Editing || !checkBox || checkBox->GetReadOnly()) return;
    // NextValue works from the focused row's current value, which is the same row as Node here.
    column->SetEditValue(node, checkBox->NextValue(column->GetEditValue()));
}

bool TcxTreeList::ShowEditor()
{
    // An editor already open counts as success, so a second F2 or click does not make a second
    // one.
    if (IsEditing()) return true;
    TcxTreeListColumn* column = FFocusedColumn;
    TcxTreeListNode* node = FFocusedNode;
    if (!column || !node) return false;
    TcxCustomEditProperties* properties = column->GetEditProperties(node);
    if (!column->GetCellOptions(node).Editing || !properties || properties->GetReadOnly() || properties->Is<TcxCheckBoxProperties>()) return false;
    const TClassInfo& editorClass = properties->GetContainerClass();
    // The created component is cast to TcxCustomEdit below, so a class outside that family or
    // without a factory is refused.
    if (!editorClass.InheritsFrom(TcxCustomEdit::ClassInfo()) || !editorClass.CreateComponent) return false;
    // The row must be scrolled into view first: CellRect is empty for a cell that is not in view,
    // and the open would then fail.
    MakeVisible(node);
    const TRect cell = CellRect(node, column);
    if (cell.IsEmpty()) return false;

    auto* editor = static_cast<TcxCustomEdit*>(editorClass.CreateComponent(this));
    editor->SetInplaceProperties(*properties);
    editor->SetFont(&GetFont());
    editor->SetBoundsRect(ContentRect(node, column, Rect(cell.Left, cell.Top, cell.Right + 1, cell.Bottom)));
    editor->SetEditValue(column->GetEditValue());
    // Taken after the value is loaded, so HideEditor compares against exactly what the editor
    // first showed.
    FEditStartText = editor->GetEditText();
    editor->InplaceKeyHandler = [this](Word key, TShiftState) {
        if (key == VK_RETURN) HideEditor(true);
        else if (key == VK_ESCAPE) HideEditor(false);
        else return false;
        return true;
    };
    // Leaving the editor, for example by clicking elsewhere, keeps the typed value as if Enter
    // were pressed.
    editor->InplaceExit = [this](TObject*) { HideEditor(true); };
    // The state is set before the editor gets the focus, so IsEditing is already true while that
    // focus change runs.
    FEditor = editor;
    FEditingNode = node;
    FEditingColumn = column;
    editor->SetParent(this);
    if (CanFocus()) editor->SetFocus();
    Invalidate();
    return true;
}

void TcxTreeList::HideEditor(bool accept)
{
    TcxCustomEdit* editor = FEditor;
    if (!editor) return;
    // The editor is forgotten first: the focus change below must not come back here.
    FEditor = nullptr;
    TcxTreeListNode* node = FEditingNode;
    TcxTreeListColumn* column = FEditingColumn;
    FEditingNode = nullptr;
    FEditingColumn = nullptr;
    // The handlers are cleared so later events from the closing editor cannot reach HideEditor
    // again.
    editor->InplaceKeyHandler = nullptr;
    editor->InplaceExit = nullptr;
    // A value is written when the editor reports a change or its text differs from the start text;
    // KeyPress sets the modified flag so a typed first character counts even if it equals the old
    // text.
    const bool write = accept && (editor->GetModified() || editor->GetEditText() != FEditStartText);
    // Read before Release, while the editor can still be asked.
    const Variant value = write ? editor->GetEditValue() : Variant();
    // The editor may be in one of its own handlers: it goes when the message loop comes back.
    if (editor->Focused() && CanFocus()) SetFocus();
    editor->Release();
    // Written after the editor is released, so the repaint that the new value triggers shows the
    // cell without an editor.
    if (write && node && column) column->SetEditValue(node, value);
    Invalidate();
}

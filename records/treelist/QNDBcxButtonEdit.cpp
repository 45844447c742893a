/*
 * Gives a field's cell editor its pull-down and help. The first button and F1 hand the editor's
 * text, and for the button its screen place and size, to the field found through the active
 * properties. Each pick returns through PickHandler, which looks the editor up again by its live
 * id before PickText sets the value. Properties of another class leave button and key to the pack.
 */
#include "records/treelist/QNDBcxButtonEdit.h"

#include "platform/ui/InputTypes.h"
#include "records/fields/CustomQNField.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/pick/PickEvents.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBcxButtonEdit, TcxCustomButtonEdit, PublishedButtonEditProperties)

TQNDBcxEditProperties* TQNDBcxButtonEdit::GetProperties()
{
    return static_cast<TQNDBcxEditProperties*>(TcxCustomEdit::GetProperties());
}

// A checked cast, unlike GetProperties' static_cast: properties of another class give nullptr
// here.
TQNDBcxEditProperties* TQNDBcxButtonEdit::GetActiveProperties()
{
    return As<TQNDBcxEditProperties>(TcxCustomEdit::GetActiveProperties());
}

TCustomQNField* TQNDBcxButtonEdit::ActiveField()
{
    const TQNDBcxEditProperties* properties = GetActiveProperties();
    return properties ? properties->GetField() : nullptr;
}

// Runs once per editor. The flag stops a second read from clearing buttons the first one loaded.
void TQNDBcxButtonEdit::ReadingFirstTime()
{
    if (FDefaultButtonsCleared) return;
    FDefaultButtonsCleared = true;
    GetProperties()->Buttons().Clear();
    // The active properties may be a separate object from GetProperties(), so both lose their
    // default button.
    if (TcxCustomButtonEditProperties* active = TcxCustomButtonEdit::GetActiveProperties()) active->Buttons().Clear();
}

void TQNDBcxButtonEdit::DoButtonClick(Integer buttonIndex)
{
    TCustomQNField* field = ActiveField();
    // Other buttons, and an editor without a field, keep the pack's behaviour.
    if (buttonIndex != 0 || !field) {
        inherited::DoButtonClick(buttonIndex);
        return;
    }
    // The field's handlers place their pop-ups on the screen, as for every bound control.
    const TPoint origin = ClientToScreen({ 0, 0 });
    field->PullDown(this, GetEditText(), origin.X, origin.Y, GetWidth(), GetHeight(), PickHandler());
}

void TQNDBcxButtonEdit::KeyUp(Word& key, TShiftState shift)
{
    TCustomQNField* field = ActiveField();
    if (key != VK_F1 || !field) {
        inherited::KeyUp(key, shift);
        return;
    }
    // The key is used up here, and the inherited handler is not called for it.
    key = 0;
    field->ShowHelp(this, GetEditText(), PickHandler());
}

TSetTextEvent TQNDBcxButtonEdit::PickHandler()
{
    // A pop-up may answer after the cell has closed its editor: then the pick goes nowhere.
    return [id = FLive.Id()](TObject*, const String& newText, const String& textPrefix) {
        // The id, not the pointer, is captured, so a freed editor resolves to nothing.
        if (auto* editor = As<TQNDBcxButtonEdit>(FindLiveObject(id))) editor->PickText(newText, textPrefix);
    };
}

void TQNDBcxButtonEdit::PickText(const String& newText, const String& textPrefix)
{
    // Nothing was chosen.
    if (newText == KeepValueText) return;
    // The new value is the picked text combined with the prefix by PrefixIfContained.
    SetEditValue(Variant(PrefixIfContained(textPrefix, newText)));
}

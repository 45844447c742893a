/*
 * The spin editor works through its active properties, which turn its text into a value and a
 * value into text. Up and Down step the value once the inherited key handling has passed the key
 * on.
 */
#include "platform/pack/editors/cxSpinEdit.h"

#include "platform/ui/InputTypes.h"

KELVO_DEFINE_CLASS(TcxSpinEdit, TcxCustomButtonEdit)

TcxSpinEditProperties* TcxSpinEdit::GetActiveProperties()
{
    return As<TcxSpinEditProperties>(TcxCustomEdit::GetActiveProperties());
}

Variant TcxSpinEdit::GetEditValue()
{
    const TcxSpinEditProperties* properties = GetActiveProperties();
    // Properties that are not spin properties fall back to the base editor's value.
    return properties ? properties->ValueOfText(GetEditText()) : TcxCustomButtonEdit::GetEditValue();
}

String TcxSpinEdit::EditTextOf(const Variant& value)
{
    const TcxSpinEditProperties* properties = GetActiveProperties();
    return properties ? properties->GetEditText(value) : TcxCustomButtonEdit::EditTextOf(value);
}

void TcxSpinEdit::KeyDown(Word& key, TShiftState shift)
{
    // The inherited handler sees the key first; if it clears the key, no step happens.
    inherited::KeyDown(key, shift);
    if (key != VK_UP && key != VK_DOWN) return;
    Step(key == VK_UP ? 1 : -1);
    // The key is cleared so nothing after this handles Up or Down again.
    key = 0;
}

void TcxSpinEdit::Step(Integer direction)
{
    TcxSpinEditProperties* properties = GetActiveProperties();
    if (!properties || properties->GetReadOnly()) return;
    const Variant current = GetEditValue();
    // A clear value steps from 0. E.g. text 4 with Increment 2.5 and Down gives 1.5, which
    // Constrain rounds to 2 for vtInt.
    const Double from = VarIsClear(current) ? 0 : current.AsDouble();
    SetEditText(properties->GetEditText(Variant(properties->Constrain(from + direction * properties->GetIncrement()))));
    // The stepped text is flagged as modified, as typing would flag it.
    InnerEdit().SetModified(true);
}

/*
 * Implements the field references held by live id and the copying of the three property classes.
 * Each DoAssign first copies the base properties, then takes the field only from a source of that
 * same properties class, so assigning from other properties keeps the target's own field.
 */
#include "records/QNDBcxEditProperties.h"

#include "records/CustomQNField.h"
#include "records/QNDBcxButtonEdit.h"

KELVO_DEFINE_CLASS(TQNDBcxEditProperties, TcxCustomButtonEditProperties)
KELVO_DEFINE_CLASS(TQNDBcxCheckBoxProperties, TcxCheckBoxProperties)
KELVO_DEFINE_CLASS(TQNDBcxSpinEditProperties, TcxSpinEditProperties)

namespace {

// The field goes along only from properties of the same class.
template <typename TProperties>
void CopyFieldFrom(TProperties& target, const TcxCustomEditProperties& source)
{
    if (const auto* same = As<TProperties>(&source)) target.SetField(same->GetField());
}

} // namespace

// Nil when the id finds no live object or the object found is not a TCustomQNField.
TCustomQNField* TQNFieldReference::Get() const { return As<TCustomQNField>(FindLiveObject(FId)); }

// Nil stores NoLiveObject, so Get then yields none.
void TQNFieldReference::Set(TCustomQNField* field) { FId = field ? field->LiveId() : NoLiveObject; }

const TClassInfo& TQNDBcxEditProperties::GetContainerClass() const { return TQNDBcxButtonEdit::ClassInfo(); }

void TQNDBcxEditProperties::DoAssign(const TcxCustomEditProperties& source)
{
    inherited::DoAssign(source);
    CopyFieldFrom(*this, source);
}

void TQNDBcxCheckBoxProperties::DoAssign(const TcxCustomEditProperties& source)
{
    inherited::DoAssign(source);
    CopyFieldFrom(*this, source);
}

void TQNDBcxSpinEditProperties::DoAssign(const TcxCustomEditProperties& source)
{
    inherited::DoAssign(source);
    CopyFieldFrom(*this, source);
}

/*
 * Gives the field properties their live-id reference and ties the button properties to
 * TQNDBcxButtonEdit as their container.
 */
#include "records/treelist/QNDBcxEditProperties.h"

#include "records/fields/CustomQNField.h"
#include "records/treelist/QNDBcxButtonEdit.h"

KELVO_DEFINE_CLASS(TQNDBcxEditProperties, TcxCustomButtonEditProperties)
KELVO_DEFINE_CLASS(TQNDBcxCheckBoxProperties, TcxCheckBoxProperties)
KELVO_DEFINE_CLASS(TQNDBcxSpinEditProperties, TcxSpinEditProperties)

TCustomQNField* TQNFieldReference::Get() const { return As<TCustomQNField>(FindLiveObject(FId)); }

// A null field is stored as NoLiveObject, so Get then returns nullptr.
void TQNFieldReference::Set(TCustomQNField* field) { FId = field ? field->LiveId() : NoLiveObject; }

const TClassInfo& TQNDBcxEditProperties::GetContainerClass() const { return TQNDBcxButtonEdit::ClassInfo(); }

/*
 * Stream, XML and settings forms of the field's value. Skipping a stored value is done by
 * SkipTypedValue, so whatever that method does for a field's type also decides how its stored
 * value is skipped.
 */
#include "records/CustomQNField.h"

// TODO(storage): stream, XML and settings forms of the value, to be completed.
void TCustomQNField::LoadFromStream(TObjectStream&) {}
void TCustomQNField::StoreToStream(TObjectStream&) const {}
void TCustomQNField::StoreToXml(TXmlCursor&) const {}
void TCustomQNField::StoreDisplayToStream(TObjectStream&) const {}
void TCustomQNField::LoadFromSettings(const String&, Byte) {}
void TCustomQNField::SaveToSettings(const String&, Byte) const {}
void TCustomQNField::LoadValueFor(TObjectStream&, TObject*) {}
void TCustomQNField::StoreValueFor(TObjectStream&, TObject*) {}
void TCustomQNField::SkipTypedValue(TObjectStream&) {}
void TCustomQNField::SkipStoredValue(TObjectStream& stream) const { SkipTypedValue(stream); }

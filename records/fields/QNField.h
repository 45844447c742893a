#pragma once

#include "platform/classes/PublishedProperties.h"
#include "records/fields/CustomQNField.h"

// The field every field class descends from: it publishes the properties of
// the typed field and adds nothing else.
class TQNField : public TCustomQNField {
    KELVO_CLASS(TQNField, TCustomQNField)

    explicit TQNField(TComponent* owner) : TCustomQNField(owner) {}
};

// The "LookUp" reference, for the field classes that publish it.
TPropertyInfo LookUpProperty();

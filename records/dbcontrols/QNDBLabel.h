#pragma once

#include "controls/static/CustomQNLabel.h"
#include "records/dbcontrols/FieldShownControl.h"

// A label that shows while its field's controls do; hidden at run time until
// its field shows it.
class TQNDBLabel : public TFieldShownControl<TCustomQNLabel> {
    KELVO_CLASS(TQNDBLabel, TCustomQNLabel)

    explicit TQNDBLabel(TComponent* owner);
};

// What a bound label class publishes: the label's properties and QNField.
template <typename T>
const TPublishedProperties& BoundLabelProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = QNLabelProperties();
        all.Properties.push_back(QNFieldProperty<T>());
        return all;
    }();
    return properties;
}

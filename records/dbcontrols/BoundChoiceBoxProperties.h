#pragma once

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/lookups/ListControlProperties.h"

// What the bound combo and list boxes publish first: QNField, their two
// write-back options and their items.
template <typename C>
TPublishedProperties BoundChoiceBoxProperties()
{
    TPublishedProperties all = BoundControlProperties<C>({
        { u"SetFieldDataOnExit", &C::SetFieldDataOnExit, true },
        { u"SetFieldDataOnSelChange", &C::SetFieldDataOnSelChange, true },
    });
    all.Properties.push_back(ItemsProperty<C>());
    return all;
}

/*
 * Reads and records a run's default-value answer; with null data the store does nothing and the
 * read reports nothing known.
 */
#include "records/fields/CustomQNField.h"
#include "records/fields/ValidatingData.h"

bool TValidatingDataKnowsDefault(const TValidatingData* data, bool& answer)
{
    if (!data || !data->DefaultKnown) return false;
    answer = data->DefaultValue;
    return true;
}

void TValidatingDataStoreDefault(TValidatingData* data, bool answer)
{
    if (!data) return;
    data->DefaultKnown = true;
    data->DefaultValue = answer;
}

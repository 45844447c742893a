/*
 * Works out which shown memo rows must be repainted: a change in the shared fields or in the row
 * count marks the whole area, otherwise the stretch from the first to the last differing row.
 */
#include "platform/stdctrls/MemoLook.h"

#include <algorithm>

TMemoRowChange ChangedMemoRows(const TMemoLook& before, const TMemoLook& after)
{
    if (!(before.Shared == after.Shared) || before.Rows.size() != after.Rows.size()) return { true, 0, 0 };
    TMemoRowChange change { false, static_cast<Integer>(after.Rows.size()), 0 };
    for (std::size_t i = 0; i < after.Rows.size(); ++i) {
        if (before.Rows[i] == after.Rows[i]) continue;
        change.First = std::min(change.First, static_cast<Integer>(i));
        change.End = static_cast<Integer>(i) + 1;
    }
    return change;
}

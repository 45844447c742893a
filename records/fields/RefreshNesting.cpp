/*
 * Keeps one program-wide nesting count in a function-local static; BeginUpdate raises it and
 * EndUpdate lowers it, stopping at zero.
 */
#include "records/fields/RefreshNesting.h"

#include "platform/rtl/Types.h"

namespace {

Integer& RefreshNestingCount()
{
    static Integer count = 0;
    return count;
}

} // namespace

void BeginUpdate() { ++RefreshNestingCount(); }

void EndUpdate()
{
    if (RefreshNestingCount() > 0) --RefreshNestingCount();
}

bool IsUpdating() { return RefreshNestingCount() > 0; }

void ResetRefreshNesting() { RefreshNestingCount() = 0; }

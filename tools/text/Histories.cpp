/*
 * Keeps bounded, newest-first integer lists. TCustomHistory holds the maximum and the count, while
 * TIntHistory keeps the values in a vector and calls SyncCount after each change so the inherited
 * count matches the vector's size.
 */
#include "tools/text/Histories.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomHistory, TComponent)
KELVO_DEFINE_CLASS(TIntHistory, TCustomHistory)

void TCustomHistory::SetMaxCount(Integer value)
{
    // Zero stays zero, so a history can be told to keep nothing.
    if (value < 0)
        value = 1;
    if (value != FMaxCount)
        FMaxCount = value;
}

void TIntHistory::SetMaxCount(Integer value)
{
    inherited::SetMaxCount(value);
    if (GetCount() > GetMaxCount()) {
        FItems.resize(static_cast<std::size_t>(GetMaxCount()));
        SyncCount();
    }
}

void TIntHistory::Clear()
{
    FItems.clear();
    inherited::Clear();
}

void TIntHistory::Add(Integer value)
{
    // Removing first means that re-adding a stored value moves it to the front instead of
    // repeating it.
    if (!AllowDuplicates)
        Remove(value);
    if (GetMaxCount() <= 0)
        return;
    if (GetCount() >= GetMaxCount())
        FItems.resize(static_cast<std::size_t>(GetMaxCount() - 1));
    FItems.insert(FItems.begin(), value);
    SyncCount();
}

void TIntHistory::Push(Integer value)
{
    AllowDuplicates = true;
    Add(value);
}

void TIntHistory::CheckIndex(Integer index) const
{
    if (index < 0 || index >= GetCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

Integer TIntHistory::Items(Integer index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)];
}

Integer TIntHistory::Pop()
{
    CheckIndex(0);
    const Integer newest = FItems.front();
    FItems.erase(FItems.begin());
    SyncCount();
    return newest;
}

Integer TIntHistory::IndexOf(Integer value) const
{
    const auto found = std::find(FItems.begin(), FItems.end(), value);
    return found == FItems.end() ? -1 : static_cast<Integer>(found - FItems.begin());
}

void TIntHistory::Remove(Integer value)
{
    const Integer index = IndexOf(value);
    if (index < 0)
        return;
    if (GetCount() == 1) {
        Clear();
        return;
    }
    FItems.erase(FItems.begin() + index);
    SyncCount();
}

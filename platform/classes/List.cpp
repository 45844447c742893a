#include "platform/classes/List.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TList, TObject)

namespace {

[[noreturn]] void ListError(const char16_t* text, Integer value)
{
    throw EListError(String(text) + u" (" + IntToStr(value) + u")");
}

} // namespace

TList::~TList()
{
    Clear();
}

Integer TList::Add(void* item)
{
    const Integer index = Count();
    if (index == FCapacity) Grow();
    FItems.push_back(item);
    if (item) Notify(item, TListNotification::lnAdded);
    return index;
}

void TList::Insert(Integer index, void* item)
{
    if (index < 0 || index > Count()) ListError(u"List index out of bounds", index);
    if (Count() == FCapacity) Grow();
    FItems.insert(FItems.begin() + index, item);
    if (item) Notify(item, TListNotification::lnAdded);
}

void TList::Delete(Integer index)
{
    CheckIndex(index);
    void* item = FItems[static_cast<std::size_t>(index)];
    FItems.erase(FItems.begin() + index);
    if (item) Notify(item, TListNotification::lnDeleted);
}

Integer TList::Remove(const void* item)
{
    const Integer index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void* TList::Extract(void* item)
{
    const Integer index = IndexOf(item);
    if (index < 0) return nullptr;
    // Emptied first, so that Delete does not announce it as deleted.
    FItems[static_cast<std::size_t>(index)] = nullptr;
    Delete(index);
    if (item) Notify(item, TListNotification::lnExtracted);
    return item;
}

Integer TList::IndexOf(const void* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<Integer>(it - FItems.begin());
}

void TList::Exchange(Integer index1, Integer index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FItems[static_cast<std::size_t>(index1)], FItems[static_cast<std::size_t>(index2)]);
}

void TList::Move(Integer currentIndex, Integer newIndex)
{
    if (currentIndex == newIndex) return;
    CheckIndex(currentIndex);
    CheckIndex(newIndex);
    void* item = FItems[static_cast<std::size_t>(currentIndex)];
    FItems.erase(FItems.begin() + currentIndex);
    FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Clear()
{
    SetCount(0);
    SetCapacity(0);
}

void TList::Pack()
{
    for (Integer i = Count() - 1; i >= 0; --i)
        if (!FItems[static_cast<std::size_t>(i)]) Delete(i);
}

void TList::Sort(const TListSortCompare& compare)
{
    // A stable merge sort stays in bounds even when the compare function is inconsistent.
    std::stable_sort(FItems.begin(), FItems.end(), [&compare](void* a, void* b) { return compare(a, b) < 0; });
}

void* TList::Get(Integer index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TList::Put(Integer index, void* item)
{
    CheckIndex(index);
    void*& slot = FItems[static_cast<std::size_t>(index)];
    if (slot == item) return;
    void* previous = slot;
    slot = item;
    if (previous) Notify(previous, TListNotification::lnDeleted);
    if (item) Notify(item, TListNotification::lnAdded);
}

void TList::SetCount(Integer count)
{
    if (count < 0 || count > MaxListSize) ListError(u"List count out of bounds", count);
    if (count > FCapacity) SetCapacity(count);
    if (count > Count()) {
        FItems.resize(static_cast<std::size_t>(count), nullptr);
        return;
    }
    for (Integer i = Count() - 1; i >= count; --i) Delete(i);
}

void TList::SetCapacity(Integer capacity)
{
    if (capacity < Count() || capacity > MaxListSize) ListError(u"List capacity out of bounds", capacity);
    if (capacity == FCapacity) return;
    if (capacity < static_cast<Integer>(FItems.capacity())) {
        std::vector<void*> resized;
        resized.reserve(static_cast<std::size_t>(capacity));
        resized.assign(FItems.begin(), FItems.end());
        FItems.swap(resized);
    } else {
        FItems.reserve(static_cast<std::size_t>(capacity));
    }
    FCapacity = capacity;
}

void TList::Notify(void*, TListNotification) {}

void TList::CheckIndex(Integer index) const
{
    if (index < 0 || index >= Count()) ListError(u"List index out of bounds", index);
}

void TList::Grow()
{
    const Integer delta = FCapacity > 64 ? FCapacity / 4 : FCapacity > 8 ? 16 : 4;
    SetCapacity(FCapacity + delta);
}

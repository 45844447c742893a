#pragma once

#include "platform/classes/Object.h"

#include <functional>
#include <vector>

enum class TListNotification { lnAdded, lnExtracted, lnDeleted };

// < 0, 0 or > 0, as Item1 sorts before, with or after Item2.
using TListSortCompare = std::function<Integer(void* item1, void* item2)>;

// The platform's list of untyped pointers. Indexes run 0..Count-1; a bad index raises
// EListError "List index out of bounds (<index>)". The list never owns its items.
class TList : public TObject {
    KELVO_CLASS(TList, TObject)

    // The largest count and capacity a list may have.
    static constexpr Integer MaxListSize = 0x7FFFFFF;

    TList() = default;
    ~TList() override;

    Integer Add(void* item);
    void Insert(Integer index, void* item);
    void Delete(Integer index);
    // Index the item had, or -1 when it is not in the list.
    Integer Remove(const void* item);
    // Takes the item out and returns it; nullptr when it is not in the list.
    void* Extract(void* item);
    Integer IndexOf(const void* item) const;
    void Exchange(Integer index1, Integer index2);
    void Move(Integer currentIndex, Integer newIndex);
    void Clear();
    // Removes every nullptr item.
    void Pack();
    void Sort(const TListSortCompare& compare);

    void* First() const { return Get(0); }
    void* Last() const { return Get(Count() - 1); }
    void* Get(Integer index) const;
    void* Items(Integer index) const { return Get(index); }
    void Put(Integer index, void* item);

    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    // A larger count appends nullptr items; "List count out of bounds (<n>)" outside 0..MaxListSize.
    void SetCount(Integer count);
    Integer Capacity() const { return FCapacity; }
    // "List capacity out of bounds (<n>)" below Count or above MaxListSize.
    void SetCapacity(Integer capacity);

protected:
    // Told of every non-nil item that enters or leaves the list.
    virtual void Notify(void* item, TListNotification action);

private:
    void CheckIndex(Integer index) const;
    void Grow();

    std::vector<void*> FItems;
    Integer FCapacity { 0 };
};

// A TList of T*, so that callers need no casts.
template <typename T>
class TListOf : public TList {
public:
    using TCompare = std::function<Integer(T* item1, T* item2)>;

    Integer Add(T* item) { return TList::Add(item); }
    void Insert(Integer index, T* item) { TList::Insert(index, item); }
    Integer Remove(const T* item) { return TList::Remove(item); }
    T* Extract(T* item) { return static_cast<T*>(TList::Extract(item)); }
    Integer IndexOf(const T* item) const { return TList::IndexOf(item); }
    T* First() const { return static_cast<T*>(TList::First()); }
    T* Last() const { return static_cast<T*>(TList::Last()); }
    T* Get(Integer index) const { return static_cast<T*>(TList::Get(index)); }
    T* Items(Integer index) const { return Get(index); }
    void Put(Integer index, T* item) { TList::Put(index, item); }
    void Sort(const TCompare& compare)
    {
        TList::Sort([&compare](void* a, void* b) { return compare(static_cast<T*>(a), static_cast<T*>(b)); });
    }
};

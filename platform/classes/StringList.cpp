#include "platform/classes/Strings.h"

#include "platform/rtl/CaseMapping.h"

#include <algorithm>
#include <numeric>
#include <utility>

KELVO_DEFINE_CLASS(TStringList, TStrings)

namespace {

const char16_t* const SortedListError = u"Operation not allowed on sorted list";
const char16_t* const DuplicateStringError = u"String list does not allow duplicates";

} // namespace

TStringList::~TStringList()
{
    OnChange = nullptr;
    OnChanging = nullptr;
    FreeObjects();
}

Integer TStringList::Add(const String& s)
{
    return AddObject(s, nullptr);
}

Integer TStringList::AddObject(const String& s, TObject* object)
{
    Integer index = GetCount();
    if (FSorted && Find(s, index)) {
        if (Duplicates == TDuplicates::dupIgnore) return index;
        if (Duplicates == TDuplicates::dupError) Error(DuplicateStringError);
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Clear()
{
    if (FItems.empty()) return;
    Changing();
    // The objects go after the list is empty, so that their destructors see it consistent.
    std::vector<TItem> items;
    items.swap(FItems);
    if (OwnsObjects)
        for (const TItem& item : items) delete item.Object;
    Changed();
}

void TStringList::Delete(Integer index)
{
    CheckIndex(index);
    Changing();
    TObject* object = FItems[static_cast<std::size_t>(index)].Object;
    FItems.erase(FItems.begin() + index);
    if (OwnsObjects) delete object;
    Changed();
}

void TStringList::Insert(Integer index, const String& s)
{
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(Integer index, const String& s, TObject* object)
{
    if (FSorted) Error(SortedListError);
    if (index < 0 || index > GetCount()) IndexError(index);
    InsertItem(index, s, object);
}

void TStringList::Exchange(Integer index1, Integer index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(FItems[static_cast<std::size_t>(index1)], FItems[static_cast<std::size_t>(index2)]);
    Changed();
}

void TStringList::Move(Integer currentIndex, Integer newIndex)
{
    if (currentIndex == newIndex) return;
    CheckIndex(currentIndex);
    CheckIndex(newIndex);
    if (FSorted) Error(SortedListError);
    Changing();
    TItem item = std::move(FItems[static_cast<std::size_t>(currentIndex)]);
    FItems.erase(FItems.begin() + currentIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(item));
    Changed();
}

Integer TStringList::IndexOf(StringView s) const
{
    if (!FSorted) return TStrings::IndexOf(s);
    Integer index = -1;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(StringView s, Integer& index) const
{
    bool found = false;
    Integer low = 0;
    Integer high = GetCount() - 1;
    while (low <= high) {
        const Integer middle = low + (high - low) / 2;
        const Integer comparison = CompareStrings(FItems[static_cast<std::size_t>(middle)].Text, s);
        if (comparison < 0) {
            low = middle + 1;
            continue;
        }
        high = middle - 1;
        if (comparison == 0) {
            found = true;
            // Only where duplicates are kept must the search go on to the first equal one.
            if (Duplicates != TDuplicates::dupAccept) low = middle;
        }
    }
    index = low;
    return found;
}

void TStringList::Sort()
{
    CustomSort([](TStringList* list, Integer index1, Integer index2) {
        return list->CompareStrings(list->FItems[static_cast<std::size_t>(index1)].Text,
            list->FItems[static_cast<std::size_t>(index2)].Text);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& compare)
{
    if (FSorted || GetCount() < 2) return;
    Changing();
    SortItems(compare);
    Changed();
}

void TStringList::SetSorted(bool value)
{
    if (value == FSorted) return;
    if (value) Sort();
    FSorted = value;
}

void TStringList::SetCaseSensitive(bool value)
{
    if (value == FCaseSensitive) return;
    FCaseSensitive = value;
    if (!FSorted) return;
    // Sort leaves a sorted list alone, so it is sorted as an unsorted one.
    FSorted = false;
    SetSorted(true);
}

String TStringList::Get(Integer index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)].Text;
}

TObject* TStringList::GetObject(Integer index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)].Object;
}

void TStringList::Put(Integer index, const String& s)
{
    if (FSorted) Error(SortedListError);
    CheckIndex(index);
    Changing();
    FItems[static_cast<std::size_t>(index)].Text = s;
    Changed();
}

void TStringList::PutObject(Integer index, TObject* object)
{
    CheckIndex(index);
    Changing();
    FItems[static_cast<std::size_t>(index)].Object = object;
    Changed();
}

void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

Integer TStringList::CompareStrings(StringView s1, StringView s2) const
{
    return FCaseSensitive ? AnsiCompareStr(s1, s2) : AnsiCompareText(s1, s2);
}

void TStringList::Changed()
{
    if (!Updating() && OnChange) OnChange(this);
}

void TStringList::Changing()
{
    if (!Updating() && OnChanging) OnChanging(this);
}

void TStringList::CheckIndex(Integer index) const
{
    if (index < 0 || index >= GetCount()) IndexError(index);
}

void TStringList::InsertItem(Integer index, const String& s, TObject* object)
{
    Changing();
    FItems.insert(FItems.begin() + index, TItem { s, object });
    Changed();
}

void TStringList::SortItems(const TStringListSortCompare& compare)
{
    // The compare function sees the list unchanged while the order is worked out on
    // indexes; a stable merge sort stays in bounds even for an inconsistent compare.
    std::vector<Integer> order(FItems.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](Integer a, Integer b) { return compare(this, a, b) < 0; });
    std::vector<TItem> sorted;
    sorted.reserve(FItems.size());
    for (Integer index : order) sorted.push_back(std::move(FItems[static_cast<std::size_t>(index)]));
    FItems.swap(sorted);
}

void TStringList::FreeObjects()
{
    if (!OwnsObjects) return;
    for (TItem& item : FItems) delete std::exchange(item.Object, nullptr);
}

/*
 * Keeps a list box's or combo box's items in one vector of records, each holding text, an object
 * the list does not own, and the selected and caret marks, so any reordering carries the marks
 * along. Additions go through InsertItem, which places the record at the end or, when sorted,
 * where SortedPosition finds with CompareStrings. Changes to strings or order end in Changed,
 * which runs OnListChange; the mark setters and PutObject never call it. Insert, InsertObject and
 * Move raise an error on a sorted list, and turning sorting on re-sorts everything once.
 */
#include "platform/stdctrls/ListItems.h"

#include "platform/rtl/CaseMapping.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TListItems, TStrings)

namespace {

const char16_t* const SortedListError = u"Operation not allowed on sorted list";

} // namespace

Integer TListItems::AddObject(const String& s, TObject* object)
{
    // On a sorted list the new item goes after any equal strings; otherwise it goes at the end, so
    // a list of 3 items returns 3.
    const Integer index = FSorted ? SortedPosition(s) : GetCount();
    InsertItem(index, { s, object });
    return index;
}

void TListItems::Clear()
{
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

void TListItems::Delete(Integer index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TListItems::Insert(Integer index, const String& s) { InsertObject(index, s, nullptr); }

void TListItems::InsertObject(Integer index, const String& s, TObject* object)
{
    if (FSorted) Error(SortedListError);
    // The index may equal the count, which appends.
    if (index < 0 || index > GetCount()) IndexError(index);
    InsertItem(index, { s, object });
}

void TListItems::Exchange(Integer index1, Integer index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FItems[index1], FItems[index2]);
    Changed();
}

void TListItems::Move(Integer currentIndex, Integer newIndex)
{
    if (FSorted) Error(SortedListError);
    CheckIndex(currentIndex);
    CheckIndex(newIndex);
    // Both indices were checked above, so moving an item onto itself is a no-op that runs no
    // OnListChange.
    if (currentIndex == newIndex) return;
    TItem item = std::move(FItems[currentIndex]);
    // Erasing first shifts later items down, so newIndex counts in the list without the item:
    // moving 0 to 2 in [A,B,C] gives [B,C,A].
    FItems.erase(FItems.begin() + currentIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(item));
    Changed();
}

void TListItems::SetSorted(bool value)
{
    // Turning sorting off leaves the items in their present order and runs nothing.
    if (value == FSorted) return;
    FSorted = value;
    if (FSorted) SortItems();
}

bool TListItems::IsSelected(Integer index) const { return InRange(index) && FItems[index].Selected; }

void TListItems::SetSelectedMark(Integer index, bool value)
{
    if (InRange(index)) FItems[index].Selected = value;
}

Integer TListItems::FirstSelected() const
{
    auto found = std::ranges::find(FItems, true, &TItem::Selected);
    return found == FItems.end() ? -1 : static_cast<Integer>(found - FItems.begin());
}

Integer TListItems::SelectedCount() const { return static_cast<Integer>(std::ranges::count(FItems, true, &TItem::Selected)); }

void TListItems::ClearSelectedMarks()
{
    for (TItem& item : FItems) item.Selected = false;
}

Integer TListItems::CaretIndex() const
{
    auto found = std::ranges::find(FItems, true, &TItem::Caret);
    return found == FItems.end() ? -1 : static_cast<Integer>(found - FItems.begin());
}

void TListItems::SetCaretIndex(Integer index)
{
    // Every caret mark is cleared first, so at most one item holds it, and an out-of-range index
    // leaves none.
    for (TItem& item : FItems) item.Caret = false;
    if (InRange(index)) FItems[index].Caret = true;
}

String TListItems::Get(Integer index) const
{
    CheckIndex(index);
    return FItems[index].Text;
}

TObject* TListItems::GetObject(Integer index) const
{
    CheckIndex(index);
    return FItems[index].Object;
}

void TListItems::Put(Integer index, const String& s)
{
    CheckIndex(index);
    FItems[index].Text = s;
    // A sorted list keeps its order: the item moves to where its new text belongs.
    if (FSorted) SortItems();
    else Changed();
}

void TListItems::PutObject(Integer index, TObject* object)
{
    CheckIndex(index);
    // The object takes no part in text or order, so no Changed here.
    FItems[index].Object = object;
}

void TListItems::CheckIndex(Integer index) const
{
    if (!InRange(index)) IndexError(index);
}

Integer TListItems::SortedPosition(StringView s) const
{
    // After any equal strings, so items added alike keep the order they came in.
    auto found = std::upper_bound(FItems.begin(), FItems.end(), s,
        [this](StringView value, const TItem& item) { return CompareStrings(value, item.Text) < 0; });
    return static_cast<Integer>(found - FItems.begin());
}

void TListItems::SortItems()
{
    // A stable sort keeps equal strings in their present order, the same rule SortedPosition
    // follows when it places an item after its equals.
    std::ranges::stable_sort(FItems, [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
    Changed();
}

void TListItems::InsertItem(Integer index, TItem item)
{
    FItems.insert(FItems.begin() + index, std::move(item));
    Changed();
}

void TListItems::Changed()
{
    if (OnListChange) OnListChange();
}

Integer NextItemStartingWith(const TStrings& items, Integer start, WideChar letter)
{
    const Integer count = items.Count();
    // Both the letter and each item's first code unit go through AnsiUpperCase, so the match
    // ignores case.
    const String wanted = AnsiUpperCase(String(1, letter));
    for (Integer step = 1; step <= count; ++step) {
        // Steps run from start+1 round to start itself; the double modulo keeps the index
        // non-negative, so with 4 items and start -1, step 1 gives 0. An empty list never reaches
        // this and returns -1.
        const Integer index = ((start + step) % count + count) % count;
        const String text = items.Strings(index);
        if (!text.empty() && AnsiUpperCase(text.substr(0, 1)) == wanted) return index;
    }
    return -1;
}

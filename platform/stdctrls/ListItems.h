#pragma once

#include "platform/classes/Strings.h"

#include <functional>
#include <vector>

// The items of a list box or combo box: strings with objects the list does not
// own. Each item also carries the control's marks (selected, the caret), so the
// marks move with their items when items are inserted, deleted or sorted.
class TListItems : public TStrings {
    KELVO_CLASS(TListItems, TStrings)

    TListItems() = default;

    // A sorted list places each added string in order, without case.
    Integer AddObject(const String& s, TObject* object) override;
    void Clear() override;
    void Delete(Integer index) override;
    // Not on a sorted list: "Operation not allowed on sorted list".
    void Insert(Integer index, const String& s) override;
    void InsertObject(Integer index, const String& s, TObject* object) override;
    void Exchange(Integer index1, Integer index2) override;
    void Move(Integer currentIndex, Integer newIndex) override;

    bool GetSorted() const { return FSorted; }
    // Sorting a list that was not sorted puts its items in order at once.
    void SetSorted(bool value);

    // The marks. An index out of range reads False and is not written.
    bool IsSelected(Integer index) const;
    void SetSelectedMark(Integer index, bool value);
    // The first item with the mark; -1 for none.
    Integer FirstSelected() const;
    Integer SelectedCount() const;
    void ClearSelectedMarks();
    Integer CaretIndex() const;
    // -1 takes the caret away.
    void SetCaretIndex(Integer index);

    // After every change of the strings or their order; the marks do not count.
    std::function<void()> OnListChange;

protected:
    String Get(Integer index) const override;
    Integer GetCount() const override { return static_cast<Integer>(FItems.size()); }
    TObject* GetObject(Integer index) const override;
    void Put(Integer index, const String& s) override;
    void PutObject(Integer index, TObject* object) override;

private:
    struct TItem {
        String Text;
        TObject* Object { nullptr };
        bool Selected { false };
        bool Caret { false };
    };

    void CheckIndex(Integer index) const;
    bool InRange(Integer index) const { return index >= 0 && index < GetCount(); }
    Integer SortedPosition(StringView s) const;
    void SortItems();
    void InsertItem(Integer index, TItem item);
    void Changed();

    std::vector<TItem> FItems;
    bool FSorted { false };
};

// The next item after Start (going round) whose text begins with Letter,
// without case; -1 for none. Typing a letter in a list selects it.
Integer NextItemStartingWith(const TStrings& items, Integer start, WideChar letter);

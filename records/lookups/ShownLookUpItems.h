#pragma once

#include "platform/classes/Strings.h"
#include "platform/rtl/Types.h"

#include <cstddef>
#include <vector>

class TCustomLookUpItem;

// Which item each string of a lookup combo or list box stood for at its last
// rebuild, so that a rebuild keeps the item chosen, not the first string equal
// to its text. The items are only compared, never reached through: an item gone
// is simply not found. Control answers GetItemCount and ShownItem(Index).
class TShownLookUpItems {
public:
    // Where the item shown at Index before now stands, -1 when it is gone.
    template <typename TControl>
    Integer PositionNow(Integer index, const TControl& control) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= FItems.size()) return -1;
        const TCustomLookUpItem* item = FItems[static_cast<std::size_t>(index)];
        for (Integer i = 0; item && i < control.GetItemCount(); ++i)
            if (control.ShownItem(i) == item) return i;
        return -1;
    }

    template <typename TControl>
    void Remember(const TControl& control)
    {
        FItems.clear();
        for (Integer i = 0; i < control.GetItemCount(); ++i) FItems.push_back(control.ShownItem(i));
    }

    // The control's last item was added alone after the last rebuild.
    template <typename TControl>
    void RememberAppended(const TControl& control)
    {
        const Integer count = control.GetItemCount();
        if (static_cast<Integer>(FItems.size()) + 1 != count) return Remember(control);
        FItems.push_back(control.ShownItem(count - 1));
    }

    // The string to select after a rebuild: the followed item's while it still
    // shows Text, else the first string equal to Text.
    static Integer Choice(const TStrings& strings, Integer followed, const String& text)
    {
        if (followed >= 0 && followed < strings.Count() && strings.Strings(followed) == text) return followed;
        return strings.IndexOf(text);
    }

private:
    std::vector<const TCustomLookUpItem*> FItems;
};

#include "records/lookups/LookUp.h"

#include "records/lookups/LookUpItem.h"
#include "records/lookups/LookUpMatching.h"
#include "records/lookups/LookUpUnit.h"
#include "tools/numbers/NoValues.h"
#include "tools/text/TextUtils.h"

// A sorted list looks for the text by an ordered search over the shared search
// item first; what that does not find (it compares with case, by the locale) the
// pass over the items may still find without case and through mark-up.

namespace {

// The search item with one value set, and the ordered search's answer.
template <typename TSet>
Integer OrderedIndex(const TLookUpItems& items, TSet set)
{
    TLookUpItem& key = LookUpSearchItem();
    set(key);
    return items.FindIndex(key);
}

} // namespace

Integer TLookUp::IndexOfCaption(const String& text) const
{
    if (SearchMethod() == lsSortByCaption) {
        const Integer index = OrderedIndex(*GetItems(), [&](TLookUpItem& key) { key.SetCaption(text); });
        if (index >= 0) return index;
    }
    const Integer index =
        FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextOrPlain(GetItem(i)->GetCaption(), text); });
    if (index >= 0 || text.size() != 1) return index;
    return FirstIndexWhere(GetCount(), [&](Integer i) {
        const String caption = GetItem(i)->GetCaption();
        const String shortText = GetShortText(caption);
        return !caption.empty() && !shortText.empty() && SameTextNoCase(StringView(shortText).substr(0, 1), text);
    });
}

Integer TLookUp::IndexOfHint(const String& text) const
{
    if (SearchMethod() == lsSortByHint) {
        const Integer index = OrderedIndex(*GetItems(), [&](TLookUpItem& key) { key.SetHint(text); });
        if (index >= 0) return index;
    }
    const Integer index =
        FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextOrPlain(GetItem(i)->GetHint(), text); });
    return index < 0 ? NoIntValue : index;
}

Integer TLookUp::IndexOfIdStr(const String& text) const
{
    if (SearchMethod() == lsSortByIdStr) {
        const Integer index = OrderedIndex(*GetItems(), [&](TLookUpItem& key) { key.SetIdStr(text); });
        if (index >= 0) return index;
    }
    return FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextOrPlain(GetItem(i)->GetIdStr(), text); });
}

Integer TLookUp::IndexOfIdStrNoCase(const String& text) const
{
    if (SearchMethod() == lsSortByIdStr) {
        TLookUpItem& key = LookUpSearchItem();
        key.SetIdStr(text);
        const Integer index = GetItems()->FindIndexIdStrNoCase(key);
        if (index >= 0) return index;
    }
    // Lower-casing the id string first changes nothing in a comparison without case.
    return FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextOrPlain(GetItem(i)->GetIdStr(), text); });
}

// An item whose id changed stands out of order until the list sorts again.
Integer TLookUp::IndexOfId(Integer id) const
{
    if (SearchMethod() == lsSortById) {
        const Integer index = OrderedIndex(*GetItems(), [&](TLookUpItem& key) { key.SetId(id); });
        if (index >= 0) return index;
    }
    return TLookUp0::IndexOfId(id);
}

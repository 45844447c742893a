/*
 * Keeps one owned TTabObject per entry of the string list, made on demand or by the strip's
 * OnGetNewTabObject. It keeps the owning strip's FCurrent and FSelections in step as tabs are
 * inserted, deleted or cleared. While the strip moves a tab, insert and delete leave the entry's
 * object alone, so the object travels with its entry. Text and list changes are passed on to the
 * strip's TabsChanged.
 */
#include "controls/tabs/Tabs.h"

#include "controls/tabs/CustomQNTabSet0.h"
#include "controls/tabs/TabObject.h"
#include "tools/text/TextUtils.h"


TTabs::TTabs(TCustomQNTabSet0* tabSet) : TabSet(tabSet) {}

TTabs::~TTabs()
{
    // TabSet is cleared first, so nothing reached through it runs while the objects are freed.
    TabSet = nullptr;
    FreeAllObjects();
}

TTabObject* TTabs::TabObject(Integer index)
{
    if (auto* object = static_cast<TTabObject*>(GetObject(index))) return object;
    auto* object = new TTabObject(this);
    TStringList::PutObject(index, object);
    return object;
}

TTabObject* TTabs::NewTabObject(Integer index)
{
    // The handler may leave the object null; the entry then gets one from TabObject on first use.
    if (!TabSet || !TabSet->OnGetNewTabObject) return new TTabObject(this);
    TTabObject* object = nullptr;
    TabSet->OnGetNewTabObject(TabSet, index, object);
    if (object) object->Owner = this;
    return object;
}

Integer TTabs::IndexOfTabId(Integer id)
{
    for (Integer i = 0; i < Count(); ++i)
        if (TabObject(i)->Id == id) return i;
    return -1;
}

// Example: with tabs whose ids are 0 and 5, asking for id 1 gives the tab at position 1.
TTabObject* TTabs::GetTabObjectById(Integer id)
{
    Integer index = IndexOfTabId(id);
    if (index < 0) index = id;
    return index >= 0 && index < Count() ? TabObject(index) : nullptr;
}

Integer TTabs::SmallestFreeId() { return FFreeIds.Next(*this); }

// The entry is added with no object; TabObject then makes one to carry the id.
Integer TTabs::Add(const String& s)
{
    const Integer index = TStringList::AddObject(s, nullptr);
    const Integer id = SmallestFreeId();
    TabObject(index)->Id = id;
    FFreeIds.Taken(id, *this);
    return index;
}

Integer TTabs::AddObject(const String& s, TObject*) { return Add(s); }

void TTabs::Insert(Integer index, const String& s) { InsertObject(index, s, nullptr); }

void TTabs::InsertObject(Integer index, const String& s, TObject* object)
{
    if (Moving()) {
        TStringList::InsertObject(index, s, object);
        return;
    }
    // The object is held until the entry stores it, so it is freed if the insert throws.
    std::unique_ptr<TTabObject> created(NewTabObject(index));
    TStringList::InsertObject(index, s, created.get());
    created.release();
    if (!TabSet) return;
    ++TabSet->FSelections;
    // The current tab stays current as entries open up at or before it: current 3 and an insert at
    // 2 give 4.
    if (TabSet->FCurrent >= index) ++TabSet->FCurrent;
}

void TTabs::Delete(Integer index)
{
    const bool moving = Moving();
    if (!moving) FreeObject(index);
    TStringList::Delete(index);
    if (moving || !TabSet) return;
    TCustomQNTabSet0& strip = *TabSet;
    ++strip.FSelections;
    const Integer old = strip.FCurrent;
    if (index < old) {
        // The selected tab stays selected, one position down.
        strip.FCurrent = old - 1;
        strip.Invalidate();
        return;
    }
    // Deleting the current tab or one after it selects the same position again, or the new last
    // tab. Example: three tabs, current 2, delete 2, and tab 1 is selected. Deleting the current
    // tab itself also fires Click.
    strip.FCurrent = -1;
    strip.SelectTab(old >= Count() ? Count() - 1 : old);
    strip.Invalidate();
    if (old == index) strip.Click();
}

void TTabs::Clear()
{
    FreeAllObjects();
    TStringList::Clear();
    if (!TabSet) return;
    ++TabSet->FSelections;
    TabSet->FCurrent = -1;
    // The next tabs start unscrolled: an old first position would show none of them.
    TabSet->FFirstIndex = 0;
}

void TTabs::AddStrings(const TStrings* strings)
{
    const bool redraw = TabSet && TabSet->HandleAllocated();
    // Redraw is off for the whole addition and switched on again afterwards.
    if (redraw) TabSet->Perform(WM_SETREDRAW, 0);
    TStringList::AddStrings(strings);
    if (redraw) TabSet->Perform(WM_SETREDRAW, 1);
}

String TTabs::GetTabCaption(Integer index) const
{
    if (index < 0 || index >= Count()) return {};
    return GetShortText(Strings(index));
}

String TTabs::GetTabHint(Integer index) const
{
    if (index < 0 || index >= Count()) return {};
    String hint = GetLongText(Strings(index));
    // An entry with no second text uses its caption as the hint.
    return hint.empty() ? GetTabCaption(index) : hint;
}

void TTabs::TabsChanged()
{
    if (TabSet) TabSet->TabsChanged();
}

void TTabs::Put(Integer index, const String& s)
{
    TStringList::Put(index, s);
    TabsChanged();
}

void TTabs::Changed()
{
    TStringList::Changed();
    TabsChanged();
}

bool TTabs::Moving() const { return TabSet && TabSet->FMovingTab; }

void TTabs::FreeObject(Integer index)
{
    // The pointer is cleared so that TabObject can give the entry a fresh object later.
    delete GetObject(index);
    TStringList::PutObject(index, nullptr);
}

void TTabs::FreeAllObjects()
{
    for (Integer i = 0; i < Count(); ++i) FreeObject(i);
}

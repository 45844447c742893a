#pragma once

#include "controls/tabs/FreeTabIds.h"
#include "platform/classes/Strings.h"

#include <memory>
#include <optional>
#include <vector>

class TCustomQNTabSet0;
class TTabObject;

// The tabs of a strip: one entry text per tab ("caption|second text¤N"), each
// with a TTabObject that the list owns. Every change marks the strip's layout
// stale and repaints it. A form stores the list as "Strings" (the entry texts)
// and "Objects" (one record per tab).
class TTabs : public TStringList {
    KELVO_CLASS(TTabs, TStringList)

    explicit TTabs(TCustomQNTabSet0* tabSet = nullptr);
    ~TTabs() override;

    // The strip that owns the list; nullptr for a list of its own.
    TCustomQNTabSet0* TabSet { nullptr };

    // The entry's object, made on demand. An index outside the list raises EListError.
    TTabObject* TabObject(Integer index);
    // The object for a tab inserted at Index: the strip's OnGetNewTabObject, else a new one.
    TTabObject* NewTabObject(Integer index);
    // The object of the tab with that Id; an Id no tab has is taken as a position.
    // nullptr when it is no position of the list either.
    TTabObject* GetTabObjectById(Integer id);
    // The position of the tab with that Id, -1 when no tab has it.
    Integer IndexOfTabId(Integer id);

    // The new tab takes the smallest id of 0 or more that no tab uses.
    Integer Add(const String& s) override;
    // A tab's object is always the list's own, so objects of another list are never
    // shared: the entry is added as by Add and Object is not taken.
    Integer AddObject(const String& s, TObject* object) override;
    void Insert(Integer index, const String& s) override;
    // While the strip moves a tab the object is kept; otherwise as Insert.
    void InsertObject(Integer index, const String& s, TObject* object) override;
    void Delete(Integer index) override;
    void Clear() override;
    // With the strip's window redraw switched off.
    void AddStrings(const TStrings* strings) override;

    // "" outside the list; else the part before the first "|".
    String GetTabCaption(Integer index) const;
    // "" outside the list; else the trimmed part after the first "|", or the caption.
    String GetTabHint(Integer index) const;

    // For the tabs' objects: the strip relays out and repaints.
    void TabsChanged();

    // A stored form's "Strings" part replaces the tabs before its "Objects" part is
    // read; these keep the tabs it replaced, so that a damaged "Objects" part puts
    // them back. A good "Objects" part, another "Strings" read or the list's end frees them.
    void SetAsideForLoad();
    void RestoreSetAside();
    void DropSetAside() { FSetAside.reset(); }

protected:
    void Put(Integer index, const String& s) override;
    void Changed() override;

private:
    bool Moving() const;
    Integer SmallestFreeId();
    void FreeObject(Integer index);
    void FreeAllObjects();

    struct TSetAsideTab {
        String Text;
        std::unique_ptr<TObject> Object;
    };
    std::optional<std::vector<TSetAsideTab>> FSetAside;
    Integer FSetAsideCurrent { -1 };
    TFreeTabIds FFreeIds;
};

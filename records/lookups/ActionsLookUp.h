#pragma once

#include "records/lookups/CustomLookUp.h"

#include <memory>
#include <vector>

class TCustomAction;
class TLookUpItemId64;

// A lookup list without items of its own: GetItem fills one shared item and
// answers it for every index (valid until the next call).
class TCustomLookUp2 : public TCustomLookUp {
    KELVO_CLASS(TCustomLookUp2, TCustomLookUp)

    explicit TCustomLookUp2(TComponent* owner);
    ~TCustomLookUp2() override;

protected:
    TLookUpItemId64& SharedItem() const { return *FItem; }

private:
    std::unique_ptr<TLookUpItemId64> FItem;
};

// One action shown by an action lookup, with the enabled state it was shown with
// last. It forgets an action that is freed.
class TActionLookUpEntry : public TComponent {
    KELVO_CLASS(TActionLookUpEntry, TComponent)

    explicit TActionLookUpEntry(TCustomAction* action);

    TCustomAction* Action() const;
    bool LastEnabled { false };

private:
    TGuardedRef<TCustomAction> FAction;
};

// Presents actions as lookup items, refreshed from each action's current state.
class TActionsLookUp : public TCustomLookUp2 {
    KELVO_CLASS(TActionsLookUp, TCustomLookUp2)

    explicit TActionsLookUp(TComponent* owner) : TCustomLookUp2(owner) {}
    ~TActionsLookUp() override;

    // A new entry for Action at the end; the clients hear of it.
    void AddAction(TCustomAction* action);
    Integer EntryCount() const { return static_cast<Integer>(FEntries.size()); }
    TActionLookUpEntry* Entry(Integer index) const { return FEntries.at(static_cast<std::size_t>(index)).get(); }

    Integer GetCount() const override { return EntryCount(); }
    // The shared item, filled from the entry's action (updated first, outside design).
    TCustomLookUpItem* GetItem(Integer index) const override;
    void ClearItems() override;

private:
    std::vector<std::unique_ptr<TActionLookUpEntry>> FEntries;
};

#pragma once

#include "records/lookups/CustomLookUp.h"
#include "tools/pick/LookUpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class TLookUpItemsSortedCollection;
class TSubSetItems;

// What the subset of a sub-lookup holds: item ids, or item positions in the source.
enum TSubSetType { ss_IdSubset, ss_OrdSubset };

// Supplies the item for an id in place of the source's own.
using TGetItemEvent = std::function<void(TObject* sender, Integer index, TCustomLookUpItem*& item)>;

// Shows a chosen subset of another lookup list, the source, in the source's
// order. It is a client of the source: every change there rebuilds its items.
class TSubLookUp : public TCustomLookUp, public ILookUpClient {
    KELVO_CLASS(TSubLookUp, TCustomLookUp)

    explicit TSubLookUp(TComponent* owner);
    ~TSubLookUp() override;

    TCustomLookUp* GetLookUp() const;
    // Leaves the old source, joins the new one and rebuilds.
    void SetLookUp(TCustomLookUp* value);
    TSubSetItems* GetItemsSubSet() const { return FItemsSubSet.get(); }
    // Copies Value's set in and rebuilds.
    void SetItemsSubSet(const TSubSetItems* value);
    TSubSetType GetSubSetType() const { return FSubSetType; }
    // Turns ids into positions or back, as far as the source has the items.
    void SetSubSetType(TSubSetType value);
    void AddItemId(Integer id);

    TGetItemEvent OnGetItemFromLookUp;
    String OnGetItemFromLookUpMethod;

    TImageList* GetImages() const override;
    Integer GetCount() const override;
    TCustomLookUpItem* GetItem(Integer index) const override;
    // Empties the subset; the source keeps its items.
    void ClearItems() override;
    void Changed() override;
    // Collects the source's items that are in the subset; the subset keeps the ids
    // the source lacks.
    void UpdateItems() override;
    void RemoveItemById(Integer id) override;
    bool HasId(Integer id) const override;
    Integer GetPictureWidth() const override;
    Integer GetItemHeight() const override;

    void LookUpChanged(TCustomLookUp* lookUp) override;
    // An item appended to the source is taken in alone where a rebuild would
    // collect the same items; otherwise it rebuilds.
    void LookUpItemAdded(TCustomLookUp* lookUp, TCustomLookUpItem* item) override;
    void LookUpDestroying(TCustomLookUp* lookUp) override;

protected:
    // Read from a resource: shows the source's items in the stored subset.
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    const TCustomLookUp* MeasureSource() const override { return GetLookUp(); }

private:
    // One pass of UpdateItems: False when a handler it called changed the source
    // or the subset, which leaves the items collected so far stale.
    bool CollectItems();
    // A change that comes while the items are being collected.
    bool DeferredWhileCollecting();
    TCustomLookUpItem* ItemFor(Integer id);
    void Collect(TCustomLookUpItem* item);
    void CollectIds();
    void CollectPositions();
    void RememberCollected();
    bool TakeInAppended(TCustomLookUpItem& item);

    TSubSetType FSubSetType { ss_IdSubset };
    std::unique_ptr<TSubSetItems> FItemsSubSet;
    std::unique_ptr<TLookUpItemsSortedCollection> FItems;
    // What the items were last collected from, while they still follow from it.
    struct TCollectedFrom {
        Integer SourceCount { 0 };
        std::vector<Integer> Members;
        bool HasNoValue { false };
        std::unordered_set<Integer> Ids;
    };
    std::optional<TCollectedFrom> FCollectedFrom;
    bool FCollecting { false };
    bool FChangedWhileCollecting { false };
};

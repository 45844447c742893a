#pragma once

#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUpItems.h"

#include <memory>

// A lookup list that owns its items and may have an image list for their glyphs.
class TLookUp0 : public TCustomLookUp {
    KELVO_CLASS(TLookUp0, TCustomLookUp)

    explicit TLookUp0(TComponent* owner);
    ~TLookUp0() override;

    TLookUpItems* GetItems() const { return FItems.get(); }
    TImageList* GetImages() const override;
    void SetImages(TImageList* value) override;
    Integer GetCount() const override { return FItems->Count(); }
    TCustomLookUpItem* GetItem(Integer index) const override { return FItems->Item(index); }
    void ClearItems() override;
    void AddItemsFrom(TCustomLookUp* source) override;
    void AddStrings(const TStrings& strings, bool asIdStr) override;
    void RemoveItem(TCustomLookUpItem* item) override;
    void RemoveItemById(Integer id) override;

    // A new item with these values, appended.
    TLookUpItem* AddItem(const String& caption, const String& idStr, Integer id, const String& hint);

private:
    std::unique_ptr<TLookUpItems> FItems;
    TGuardedRef<TImageList> FImages;
};

// The lookup list that forms and data modules place. Outside design it searches
// by its sort method: a sorted list finds by an ordered search first.
class TLookUp : public TLookUp0 {
    KELVO_CLASS(TLookUp, TLookUp0)

    explicit TLookUp(TComponent* owner) : TLookUp0(owner) {}

    TLookUpSortMethod GetRuntimeSortMethod() const { return GetItems()->GetSortMethod(); }
    // While designing the method is only kept; otherwise the items are re-sorted
    // and the clients told.
    void SetRuntimeSortMethod(TLookUpSortMethod value);

    Integer IndexOfCaption(const String& text) const override;
    Integer IndexOfHint(const String& text) const override;
    Integer IndexOfIdStr(const String& text) const override;
    Integer IndexOfIdStrNoCase(const String& text) const override;
    Integer IndexOfId(Integer id) const override;

private:
    // The method the searches go by: none while designing.
    TLookUpSortMethod SearchMethod() const;
};

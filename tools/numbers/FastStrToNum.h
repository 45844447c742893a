#pragma once

#include "objects/SortedCollection.h"
#include "platform/rtl/Types.h"

#include <memory>

// One cached conversion: a text and the number it stands for, with a flag byte of
// the caller's.
class TFastStrToNumItem : public TStreamableObject {
    KELVO_STREAMABLE(TFastStrToNumItem, TStreamableObject)

    TFastStrToNumItem() = default;
    TFastStrToNumItem(String text, Double value, Byte flag) : Text(std::move(text)), Value(value), Flag(flag) {}

    String Text;
    Double Value { 0 };
    Byte Flag { 0 };
};

// A cache of text-to-number conversions: items ordered by Text without regard to
// ASCII case (CompareText), duplicates off. Look-ups go through one search-key item
// that the collection owns, so finding a text allocates no item.
class TFastStrToNum : public TCustomSortedCollection {
    KELVO_STREAMABLE(TFastStrToNum, TCustomSortedCollection)

    TFastStrToNum();
    ~TFastStrToNum() override;

    TSortKey KeyOf(const TStreamableObject* item) const override { return item; }
    // By Text, ASCII letters folded.
    Integer Compare(TSortKey key1, TSortKey key2) const override;
    // Clearing frees the items: the cache owns what it holds.
    void Clear() override;

    // The item of Text (any ASCII case), or nullptr.
    TFastStrToNumItem* FindItem(StringView text) const;
    // True with the cached value and flag of Text.
    bool TryGetValue(StringView text, Double& value, Byte& flag) const;
    // Caches Value and Flag for Text; a text already present takes the new ones.
    void SetValue(StringView text, Double value, Byte flag = 0);

    const TFastStrToNumItem& SearchKey() const { return *FSearchKey; }

private:
    // Empty text, flag 0 and the no-value marker until a look-up fills its text.
    std::unique_ptr<TFastStrToNumItem> FSearchKey;
};

// The program-wide, empty cache; nullptr outside the unit's lifetime.
extern TFastStrToNum* FastStrToNum;

void InitializeFastStrToNumUnit();
void FinalizeFastStrToNumUnit();

#pragma once

#include "platform/rtl/Types.h"
#include "records/lookups/CustomLookUpItem.h"

#include <cstddef>
#include <vector>

class TLookUpItems;

// The texts a sorted lookup list orders its items by, copied into one block in the
// items' order, so that an ordered search reads them side by side instead of
// through every item. It hears of no change itself: the list builds it at a key
// generation and asks for it again only while that generation holds.
class TLookUpKeyCache {
public:
    // Brings the copy to Text of every item at Generation; copies again only when
    // either differs from the last call. Only items that keep their texts can be
    // copied: with any other item in the list the answer is false until the next
    // generation.
    bool Refresh(const TLookUpItems& items, TCustomLookUpItem::TShownText text, UInt64 generation);
    // The first key that does not sort before Key (the locale compare with case);
    // its index when it equals Key, else -1. It bisects exactly as the item
    // collection does, so it answers what a search over the items would.
    Integer FindIndex(StringView key) const;
    // What the cache holds beyond its own object.
    std::size_t ByteSize() const;

private:
    bool Build(const TLookUpItems& items, TCustomLookUpItem::TShownText text);
    void Clear();
    StringView KeyAt(std::size_t index) const;

    // Key I runs from FStarts[I] to FStarts[I + 1] in FTexts.
    std::vector<WideChar> FTexts;
    std::vector<Cardinal> FStarts;
    TCustomLookUpItem::TShownText FText { TCustomLookUpItem::TShownText::Caption };
    UInt64 FGeneration { 0 };
    // Refresh has run at FGeneration for FText, and whether that built the copy.
    bool FCurrent { false };
    bool FBuilt { false };
};

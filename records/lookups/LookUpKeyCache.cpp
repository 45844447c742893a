#include "records/lookups/LookUpKeyCache.h"

#include "platform/rtl/CaseMapping.h"
#include "records/lookups/LookUpItem.h"
#include "records/lookups/LookUpItems.h"

#include <limits>

bool TLookUpKeyCache::Refresh(const TLookUpItems& items, TCustomLookUpItem::TShownText text, UInt64 generation)
{
    if (FCurrent && FText == text && FGeneration == generation) return FBuilt;
    FBuilt = Build(items, text);
    FText = text;
    FGeneration = generation;
    FCurrent = true;
    return FBuilt;
}

bool TLookUpKeyCache::Build(const TLookUpItems& items, TCustomLookUpItem::TShownText text)
{
    Clear();
    const Integer count = items.Count();
    FStarts.reserve(static_cast<std::size_t>(count) + 1);
    FStarts.push_back(0);
    String buffer;
    for (Integer i = 0; i < count; ++i) {
        // Another kind of item may work its texts out afresh on every call.
        const auto* item = As<TLookUpItem>(items.Item(i));
        if (!item) break;
        const StringView key = item->ShownText(text, buffer);
        if (key.size() > std::numeric_limits<Cardinal>::max() - FTexts.size()) break;
        FTexts.insert(FTexts.end(), key.begin(), key.end());
        FStarts.push_back(static_cast<Cardinal>(FTexts.size()));
    }
    if (FStarts.size() == static_cast<std::size_t>(count) + 1) {
        // The block lives as long as the list stays unchanged: it gives back what growing left over.
        FTexts.shrink_to_fit();
        return true;
    }
    Clear();
    return false;
}

void TLookUpKeyCache::Clear()
{
    std::vector<WideChar>().swap(FTexts);
    std::vector<Cardinal>().swap(FStarts);
}

StringView TLookUpKeyCache::KeyAt(std::size_t index) const
{
    return StringView(FTexts.data() + FStarts[index], FStarts[index + 1] - FStarts[index]);
}

Integer TLookUpKeyCache::FindIndex(StringView key) const
{
    // The bisection of TCustomSortedCollection::SearchSortedBy: the same probes in
    // the same order, also over keys that have fallen out of order.
    const std::size_t count = FStarts.size() - 1;
    std::size_t first = 0;
    std::size_t length = count;
    while (length > 0) {
        const std::size_t half = length >> 1;
        if (AnsiCompareStr(KeyAt(first + half), key) < 0) {
            first += half + 1;
            length -= half + 1;
        } else {
            length = half;
        }
    }
    return first < count && AnsiCompareStr(KeyAt(first), key) == 0 ? static_cast<Integer>(first) : -1;
}

std::size_t TLookUpKeyCache::ByteSize() const
{
    return FTexts.capacity() * sizeof(WideChar) + FStarts.capacity() * sizeof(Cardinal);
}

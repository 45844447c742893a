/*
 * Holds a program-wide cache of texts and their numbers, sorted by Text without regard to case. A
 * look-up copies the text into the owned search key and searches the collection. SetValue updates
 * the item it finds or inserts a new one. InitializeFastStrToNumUnit must run before FastStrToNum
 * is used, and FinalizeFastStrToNumUnit deletes the cache.
 */
#include "tools/numbers/FastStrToNum.h"

#include "platform/rtl/CaseMapping.h"
#include "tools/numbers/NoValues.h"

KELVO_DEFINE_STREAMABLE(TFastStrToNumItem, TStreamableObject)
KELVO_DEFINE_STREAMABLE(TFastStrToNum, TCustomSortedCollection)

TFastStrToNum* FastStrToNum = nullptr;

TFastStrToNum::TFastStrToNum()
    : FSearchKey(std::make_unique<TFastStrToNumItem>(String(), NoFloatValue, 0))
{
    SetDuplicates(false);
    Modified = false;
}

TFastStrToNum::~TFastStrToNum() = default;

Integer TFastStrToNum::Compare(TSortKey key1, TSortKey key2) const
{
    const auto* item1 = static_cast<const TFastStrToNumItem*>(key1);
    const auto* item2 = static_cast<const TFastStrToNumItem*>(key2);
    return CompareText(item1->Text, item2->Text);
}

void TFastStrToNum::Clear()
{
    FreeAll();
}

TFastStrToNumItem* TFastStrToNum::FindItem(StringView text) const
{
    // Though the method is const, it rewrites the one shared search key, so two look-ups running
    // at once would clash.
    FSearchKey->Text.assign(text);
    Integer index = 0;
    if (!Search(FSearchKey.get(), index))
        return nullptr;
    return static_cast<TFastStrToNumItem*>(At(index));
}

bool TFastStrToNum::TryGetValue(StringView text, Double& value, Byte& flag) const
{
    const TFastStrToNumItem* item = FindItem(text);
    if (!item)
        return false;
    value = item->Value;
    flag = item->Flag;
    return true;
}

void TFastStrToNum::SetValue(StringView text, Double value, Byte flag)
{
    if (TFastStrToNumItem* item = FindItem(text)) {
        item->Value = value;
        item->Flag = flag;
        return;
    }
    auto item = std::make_unique<TFastStrToNumItem>(String(text), value, flag);
    // On a negative Insert result the unique_ptr still owns the item and frees it; otherwise the
    // collection takes it over.
    if (Insert(item.get()) >= 0)
        item.release();
}

void InitializeFastStrToNumUnit()
{
    if (!FastStrToNum)
        FastStrToNum = new TFastStrToNum();
}

void FinalizeFastStrToNumUnit()
{
    delete FastStrToNum;
    FastStrToNum = nullptr;
}

#include "objects/ClassRegistry.h"

#include "objects/ObjectStreamErrors.h"

#include <algorithm>

TStreamRecordsColl* StreamRegistry = nullptr;
TStreamRec* StreamSearchKey = nullptr;

namespace {

std::unique_ptr<TStreamRecordsColl> OwnedRegistry;
std::unique_ptr<TStreamRec> OwnedSearchKey;

void CreateRegistry()
{
    if (!StreamRegistry) {
        OwnedRegistry = std::make_unique<TStreamRecordsColl>(true);
        StreamRegistry = OwnedRegistry.get();
    }
}

constexpr std::size_t RegistryCapacity = 100;
constexpr LongWord NoMemoCode = static_cast<LongWord>(-2);

} // namespace

TStreamRecordsColl::TStreamRecordsColl(bool withCache)
{
    FItems.reserve(RegistryCapacity);
    if (withCache)
        FCache = std::make_unique<TStreamRecordsColl>(false);
}

TStreamRecordsColl::~TStreamRecordsColl()
{
    // The cache only refers to entries: free it before the entries go.
    FCache.reset();
    FItems.clear();
    FOwned.clear();
}

bool TStreamRecordsColl::Search(LongWord code, Integer& index)
{
    ++FSearchCount;
    const auto found = std::lower_bound(
        FItems.begin(), FItems.end(), code, [](const TStreamRec* entry, LongWord key) { return entry->Code < key; });
    index = static_cast<Integer>(found - FItems.begin());
    return found != FItems.end() && (*found)->Code == code;
}

bool TStreamRecordsColl::Insert(std::unique_ptr<TStreamRec> entry)
{
    Integer index = 0;
    if (Search(entry->Code, index))
        return false;
    FItems.insert(FItems.begin() + index, entry.get());
    FOwned.push_back(std::move(entry));
    return true;
}

void TStreamRecordsColl::AddReference(const TStreamRec* entry)
{
    Integer index = 0;
    if (!Search(entry->Code, index))
        FItems.insert(FItems.begin() + index, entry);
}

bool TStreamRecordsColl::FindCode(LongWord code, const TStreamRec*& entry)
{
    if (code == FMemoCode && FMemoEntry) {
        entry = FMemoEntry;
        return true;
    }
    if (StreamSearchKey)
        StreamSearchKey->Code = code;

    Integer index = 0;
    if (FCache && FCache->Search(code, index)) {
        entry = FCache->FItems[static_cast<std::size_t>(index)];
    } else if (StreamRegistry && StreamRegistry->Search(code, index)) {
        entry = StreamRegistry->FItems[static_cast<std::size_t>(index)];
        if (FCache) {
            if (FCache->GetCount() > CacheLimit)
                FCache->FItems.clear();
            FCache->AddReference(entry);
        }
    } else {
        FMemoIndex = -1;
        FMemoCode = NoMemoCode;
        FMemoEntry = nullptr;
        entry = nullptr;
        return false;
    }
    FMemoIndex = index;
    FMemoCode = code;
    FMemoEntry = entry;
    return true;
}

bool TStreamRecordsColl::FindShortId(Integer shortId, Integer& index) const
{
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [shortId](const TStreamRec* entry) { return entry->ShortId == shortId; });
    if (found == FItems.end())
        return false;
    index = static_cast<Integer>(found - FItems.begin());
    return true;
}

void RegisterStreamable(const TStreamableClass& aClass)
{
    CreateRegistry();

    const LongWord code = static_cast<LongWord>(aClass.RegCode());
    for (Integer i = 0; i < StreamRegistry->GetCount(); ++i) {
        const TStreamRec& entry = StreamRegistry->At(i);
        if (entry.Code > code)
            break;
        if (entry.Code != code)
            continue;
        if (entry.ClassRef == &aClass)
            return;
        throw EObjectStream(osRegisterDuplicateCode, { aClass.ClassName(), entry.ClassRef->ClassName(), code });
    }
    auto entry = std::make_unique<TStreamRec>();
    entry->Code = code;
    entry->ShortId = aClass.ShortId();
    entry->ClassRef = &aClass;
    StreamRegistry->Insert(std::move(entry));
}

const TStreamRec* FindStreamRec(LongWord code)
{
    const TStreamRec* entry = nullptr;
    if (StreamRegistry && StreamRegistry->FindCode(code, entry))
        return entry;
    return nullptr;
}

void InitializeClassRegistryUnit()
{
    CreateRegistry();
    if (!StreamSearchKey) {
        OwnedSearchKey = std::make_unique<TStreamRec>();
        StreamSearchKey = OwnedSearchKey.get();
    }
}

void FinalizeClassRegistryUnit()
{
    StreamRegistry = nullptr;
    OwnedRegistry.reset();
    StreamSearchKey = nullptr;
    OwnedSearchKey.reset();
}

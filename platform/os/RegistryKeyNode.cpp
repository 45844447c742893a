#include "platform/os/RegistryKeyNode.h"

#include "platform/rtl/CaseMapping.h"

#include <utility>

namespace {

template <typename Item, typename NameOf>
void RebuildIndex(std::unordered_map<String, std::size_t>& index, const std::vector<Item>& items, NameOf nameOf)
{
    index.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
        index.emplace(FoldRegistryName(nameOf(items[i])), i);
}

} // namespace

String FoldRegistryName(StringView name) { return AnsiUpperCase(name); }

const TRegistryValue* TRegistryKeyNode::FindValue(StringView name) const
{
    const auto found = FValueIndex.find(FoldRegistryName(name));
    return found == FValueIndex.end() ? nullptr : &FValues[found->second];
}

bool TRegistryKeyNode::SetValue(TRegistryValue value)
{
    String folded = FoldRegistryName(value.Name);
    const auto found = FValueIndex.find(folded);
    if (found == FValueIndex.end()) {
        FValueIndex.emplace(std::move(folded), FValues.size());
        FValues.push_back(std::move(value));
        return true;
    }
    TRegistryValue& existing = FValues[found->second];
    if (existing.DataType == value.DataType && existing.Data == value.Data) return false;
    existing.DataType = value.DataType;
    existing.Data = std::move(value.Data);
    existing.SourceText = std::move(value.SourceText);
    return true;
}

bool TRegistryKeyNode::RemoveValue(StringView name)
{
    const auto found = FValueIndex.find(FoldRegistryName(name));
    if (found == FValueIndex.end()) return false;
    FValues.erase(FValues.begin() + static_cast<std::ptrdiff_t>(found->second));
    RebuildIndex(FValueIndex, FValues, [](const TRegistryValue& v) -> const String& { return v.Name; });
    return true;
}

const TRegistryKeyNode* TRegistryKeyNode::FindSubKey(StringView name) const
{
    const auto found = FSubKeyIndex.find(FoldRegistryName(name));
    return found == FSubKeyIndex.end() ? nullptr : FSubKeys[found->second].get();
}

TRegistryKeyNode* TRegistryKeyNode::FindSubKey(StringView name)
{
    return const_cast<TRegistryKeyNode*>(std::as_const(*this).FindSubKey(name));
}

TRegistryKeyNode& TRegistryKeyNode::AddSubKey(StringView name, bool* added)
{
    String folded = FoldRegistryName(name);
    const auto found = FSubKeyIndex.find(folded);
    if (added) *added = found == FSubKeyIndex.end();
    if (found != FSubKeyIndex.end()) return *FSubKeys[found->second];
    FSubKeyIndex.emplace(std::move(folded), FSubKeys.size());
    FSubKeys.push_back(std::make_unique<TRegistryKeyNode>(String(name)));
    return *FSubKeys.back();
}

bool TRegistryKeyNode::RemoveSubKey(StringView name)
{
    const auto found = FSubKeyIndex.find(FoldRegistryName(name));
    if (found == FSubKeyIndex.end()) return false;
    FSubKeys.erase(FSubKeys.begin() + static_cast<std::ptrdiff_t>(found->second));
    RebuildIndex(FSubKeyIndex, FSubKeys, [](const std::unique_ptr<TRegistryKeyNode>& k) -> const String& {
        return k->Name();
    });
    return true;
}

const TRegistryKeyNode* FindRegistryKey(const TRegistryKeyNode& root, const TRegistryKeyPath& path)
{
    const TRegistryKeyNode* key = &root;
    for (const String& name : path) {
        key = key->FindSubKey(name);
        if (!key) return nullptr;
    }
    return key;
}

TRegistryKeyNode* FindRegistryKey(TRegistryKeyNode& root, const TRegistryKeyPath& path)
{
    return const_cast<TRegistryKeyNode*>(FindRegistryKey(std::as_const(root), path));
}

TRegistryKeyNode& CreateRegistryKey(TRegistryKeyNode& root, const TRegistryKeyPath& path, bool* created)
{
    bool anyAdded = false;
    TRegistryKeyNode* key = &root;
    for (const String& name : path) {
        bool added = false;
        key = &key->AddSubKey(name, &added);
        anyAdded = anyAdded || added;
    }
    if (created) *created = anyAdded;
    return *key;
}

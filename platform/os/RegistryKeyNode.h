#pragma once

#include "platform/os/RegistryValue.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Key and value names compare without regard to case (the locale's upper-casing, as
// the registry does) and keep the case they were first written with.
String FoldRegistryName(StringView name);

// One key of a hive: its values and subkeys, both in the order they were added.
class TRegistryKeyNode {
public:
    explicit TRegistryKeyNode(String name) : FName(std::move(name)) {}
    TRegistryKeyNode(const TRegistryKeyNode&) = delete;
    TRegistryKeyNode& operator=(const TRegistryKeyNode&) = delete;

    const String& Name() const { return FName; }

    const std::vector<TRegistryValue>& Values() const { return FValues; }
    const TRegistryValue* FindValue(StringView name) const;
    // Adds the value or replaces one of the same name, which keeps its name's case.
    // False when a value with the same type and data was there already.
    bool SetValue(TRegistryValue value);
    bool RemoveValue(StringView name);

    const std::vector<std::unique_ptr<TRegistryKeyNode>>& SubKeys() const { return FSubKeys; }
    const TRegistryKeyNode* FindSubKey(StringView name) const;
    TRegistryKeyNode* FindSubKey(StringView name);
    // The subkey of that name, added when missing.
    TRegistryKeyNode& AddSubKey(StringView name, bool* added = nullptr);
    // Removes the subkey with everything below it.
    bool RemoveSubKey(StringView name);

private:
    String FName;
    std::vector<TRegistryValue> FValues;
    std::unordered_map<String, std::size_t> FValueIndex;
    std::vector<std::unique_ptr<TRegistryKeyNode>> FSubKeys;
    std::unordered_map<String, std::size_t> FSubKeyIndex;
};

// A key's place below its hive's root, one name per level.
using TRegistryKeyPath = std::vector<String>;

const TRegistryKeyNode* FindRegistryKey(const TRegistryKeyNode& root, const TRegistryKeyPath& path);
TRegistryKeyNode* FindRegistryKey(TRegistryKeyNode& root, const TRegistryKeyPath& path);
// The key at the path, with every missing key on the way created; Created tells whether any was.
TRegistryKeyNode& CreateRegistryKey(TRegistryKeyNode& root, const TRegistryKeyPath& path, bool* created = nullptr);

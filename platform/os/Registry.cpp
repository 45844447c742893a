#include "platform/os/Registry.h"

#include "platform/classes/Strings.h"
#include "platform/os/RegistryHive.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <atomic>

namespace {

struct TRootKeyName {
    HKEY RootKey;
    const char16_t* Name;
};

constexpr TRootKeyName kRootKeyNames[] = {
    { HKEY_CURRENT_USER, u"HKEY_CURRENT_USER" },
    { HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE" },
};

struct TDataTypeMapping {
    Cardinal DataType;
    TRegDataType RegData;
};

constexpr TDataTypeMapping kDataTypes[] = {
    { REG_SZ, TRegDataType::rdString },
    { REG_EXPAND_SZ, TRegDataType::rdExpandString },
    { REG_DWORD, TRegDataType::rdInteger },
    { REG_BINARY, TRegDataType::rdBinary },
};

TRegDataType RegDataOf(Cardinal dataType)
{
    for (const TDataTypeMapping& mapping : kDataTypes)
        if (mapping.DataType == dataType) return mapping.RegData;
    return TRegDataType::rdUnknown;
}

// Key handles are process-wide numbers, never 0 and far below the predefined roots.
HKEY NextKeyHandle()
{
    static std::atomic<HKEY> last { 0 };
    return ++last;
}

struct TKeyName {
    bool Relative { true };
    TRegistryKeyPath Parts;
};

// "\A\B" is absolute, "A\B" relative; empty parts ("A\\B", a trailing "\") are skipped.
TKeyName SplitKeyName(StringView key)
{
    TKeyName name;
    name.Relative = !key.starts_with(u'\\');
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find(u'\\', start);
        if (end == StringView::npos) end = key.size();
        if (end > start) name.Parts.emplace_back(key.substr(start, end - start));
        start = end + 1;
    }
    return name;
}

String JoinKeyPath(const TRegistryKeyPath& parts)
{
    String path;
    for (const String& part : parts) {
        if (!path.empty()) path.push_back(u'\\');
        path += part;
    }
    return path;
}

bool IsStorableKeyName(const TKeyName& name)
{
    return std::all_of(name.Parts.begin(), name.Parts.end(), [](const String& part) { return IsPlainRegistryText(part); });
}

[[noreturn]] void RaiseForValue(const char16_t* message, StringView name)
{
    throw ERegistryException(message + (u"'" + String(name) + u"'"));
}

} // namespace

void TRegistry::SetRootKey(HKEY rootKey)
{
    if (rootKey == FRootKey) return;
    CloseKey();
    FRootKey = rootKey;
}

TRegistryHive* TRegistry::Hive() const
{
    for (const TRootKeyName& root : kRootKeyNames)
        if (root.RootKey == FRootKey) return FindRegistryHive(root.Name);
    return nullptr;
}

bool TRegistry::ResolveKey(StringView key, const TRegistryKeyNode& root, TRegistryKeyPath& parts) const
{
    TKeyName name = SplitKeyName(key);
    if (!name.Relative || FKey.Handle == 0) {
        parts = std::move(name.Parts);
        return true;
    }
    if (!FindRegistryKey(root, FKey.Parts)) return false;
    parts = FKey.Parts;
    parts.insert(parts.end(), name.Parts.begin(), name.Parts.end());
    return true;
}

bool TRegistry::FindKey(StringView key, TRegistryKeyPath* parts) const
{
    TRegistryHive* hive = Hive();
    if (!hive) return false;
    bool found = false;
    hive->Read([&](const TRegistryKeyNode& root) {
        TRegistryKeyPath resolved;
        found = ResolveKey(key, root, resolved) && FindRegistryKey(root, resolved);
        if (found && parts) *parts = std::move(resolved);
    });
    return found;
}

bool TRegistry::EnsureKey(StringView key, TRegistryKeyPath& parts)
{
    if (FindKey(key, &parts)) return true;
    const TKeyName name = SplitKeyName(key);
    TRegistryHive* hive = Hive();
    // A key opened for reading may not get subkeys.
    const bool belowReadOnlyKey = name.Relative && FKey.Handle != 0 && FKey.ReadOnly;
    if (!hive || belowReadOnlyKey || !IsStorableKeyName(name)) return false;
    bool resolved = false;
    const bool written = hive->Write([&](TRegistryKeyNode& root) {
        resolved = ResolveKey(key, root, parts);
        if (!resolved) return false;
        bool created = false;
        CreateRegistryKey(root, parts, &created);
        return created;
    });
    return written && resolved;
}

void TRegistry::ChangeKey(TRegistryKeyPath parts, bool readOnly)
{
    FKey.Handle = NextKeyHandle();
    FKey.Path = JoinKeyPath(parts);
    FKey.Parts = std::move(parts);
    FKey.ReadOnly = readOnly;
}

bool TRegistry::OpenKey(StringView key, bool canCreate)
{
    TRegistryKeyPath parts;
    const bool opened = canCreate ? EnsureKey(key, parts) : FindKey(key, &parts);
    if (opened) ChangeKey(std::move(parts), false);
    return opened;
}

bool TRegistry::OpenKeyReadOnly(StringView key)
{
    TRegistryKeyPath parts;
    if (!FindKey(key, &parts)) return false;
    ChangeKey(std::move(parts), true);
    return true;
}

void TRegistry::CloseKey() { FKey = TOpenKey {}; }

bool TRegistry::CreateKey(StringView key)
{
    TRegistryKeyPath parts;
    if (!EnsureKey(key, parts)) throw ERegistryException(u"Failed to create key " + String(key));
    return true;
}

bool TRegistry::DeleteKey(StringView key)
{
    TRegistryHive* hive = Hive();
    if (!hive) return false;
    bool removed = false;
    const bool written = hive->Write([&](TRegistryKeyNode& root) {
        TRegistryKeyPath parts;
        // The key a name resolves to must lie below its base, which is never deleted here.
        if (SplitKeyName(key).Parts.empty() || !ResolveKey(key, root, parts)) return false;
        const String last = parts.back();
        parts.pop_back();
        TRegistryKeyNode* parent = FindRegistryKey(root, parts);
        removed = parent && parent->RemoveSubKey(last);
        return removed;
    });
    return written && removed;
}

bool TRegistry::KeyExists(StringView key) const { return FindKey(key); }

void TRegistry::InspectCurrentKey(const std::function<void(const TRegistryKeyNode& key)>& inspect) const
{
    TRegistryHive* hive = FKey.Handle != 0 ? Hive() : nullptr;
    if (!hive) return;
    hive->Read([&](const TRegistryKeyNode& root) {
        if (const TRegistryKeyNode* key = FindRegistryKey(root, FKey.Parts)) inspect(*key);
    });
}

bool TRegistry::ChangeCurrentKey(const std::function<bool(TRegistryKeyNode& key)>& change)
{
    TRegistryHive* hive = FKey.Handle != 0 && !FKey.ReadOnly ? Hive() : nullptr;
    if (!hive) return false;
    bool found = false;
    const bool written = hive->Write([&](TRegistryKeyNode& root) {
        TRegistryKeyNode* key = FindRegistryKey(root, FKey.Parts);
        found = key != nullptr;
        return found && change(*key);
    });
    return written && found;
}

bool TRegistry::HasSubKeys() const
{
    bool hasSubKeys = false;
    InspectCurrentKey([&](const TRegistryKeyNode& key) { hasSubKeys = !key.SubKeys().empty(); });
    return hasSubKeys;
}

void TRegistry::GetKeyNames(TStrings& strings) const
{
    std::vector<String> names;
    InspectCurrentKey([&](const TRegistryKeyNode& key) {
        for (const auto& subKey : key.SubKeys()) names.push_back(subKey->Name());
    });
    std::sort(names.begin(), names.end(),
        [](const String& a, const String& b) { return FoldRegistryName(a) < FoldRegistryName(b); });
    strings.Clear();
    for (const String& name : names) strings.Add(name);
}

void TRegistry::GetValueNames(TStrings& strings) const
{
    std::vector<String> names;
    InspectCurrentKey([&](const TRegistryKeyNode& key) {
        for (const TRegistryValue& value : key.Values()) names.push_back(value.Name);
    });
    strings.Clear();
    for (const String& name : names) strings.Add(name);
}

std::optional<TRegistryValue> TRegistry::FindValue(StringView name) const
{
    std::optional<TRegistryValue> found;
    InspectCurrentKey([&](const TRegistryKeyNode& key) {
        if (const TRegistryValue* value = key.FindValue(name)) found = *value;
    });
    return found;
}

bool TRegistry::ValueExists(StringView name) const { return FindValue(name).has_value(); }

bool TRegistry::DeleteValue(StringView name)
{
    bool removed = false;
    const bool written = ChangeCurrentKey([&](TRegistryKeyNode& key) {
        removed = key.RemoveValue(name);
        return removed;
    });
    return written && removed;
}

TRegDataType TRegistry::GetDataType(StringView name) const
{
    const std::optional<TRegistryValue> value = FindValue(name);
    return value ? RegDataOf(value->DataType) : TRegDataType::rdUnknown;
}

Integer TRegistry::GetDataSize(StringView name) const
{
    const std::optional<TRegistryValue> value = FindValue(name);
    return value ? static_cast<Integer>(value->Data.size()) : -1;
}

String TRegistry::ReadString(StringView name) const
{
    const std::optional<TRegistryValue> value = FindValue(name);
    // As on the platform, a value without data reads as an empty text whatever its type.
    if (!value || value->Data.empty()) return String();
    if (value->DataType != REG_SZ && value->DataType != REG_EXPAND_SZ) RaiseForValue(u"Invalid data type for ", name);
    return RegistryDataToText(value->Data);
}

Integer TRegistry::ReadInteger(StringView name) const
{
    const std::optional<TRegistryValue> value = FindValue(name);
    if (!value) RaiseForValue(u"Failed to get data for ", name);
    if (value->DataType != REG_DWORD || value->Data.size() != 4) RaiseForValue(u"Invalid data type for ", name);
    return static_cast<Integer>(RegistryDataToDword(value->Data));
}

void TRegistry::PutData(StringView name, Cardinal dataType, std::vector<Byte> data)
{
    const bool written = IsPlainRegistryText(name) && ChangeCurrentKey([&](TRegistryKeyNode& key) {
        return key.SetValue(TRegistryValue { String(name), dataType, std::move(data), String() });
    });
    if (!written) RaiseForValue(u"Failed to set data for ", name);
}

void TRegistry::WriteString(StringView name, StringView value) { PutData(name, REG_SZ, TextToRegistryData(value)); }

void TRegistry::WriteInteger(StringView name, Integer value)
{
    PutData(name, REG_DWORD, DwordToRegistryData(static_cast<Cardinal>(value)));
}

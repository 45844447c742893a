#pragma once

#include "platform/os/RegistryKeyNode.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TStrings;
class TRegistryHive;
class TRegistryIniFile;

// A registry key handle: the two hives' predefined roots, or a key opened by a TRegistry.
using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The platform's registry object over the file-backed hives: one current key at a time,
// opened below RootKey. Key names starting with "\" are absolute, others are relative to
// the current key (or the root when none is open). Names compare without regard to case.
//
// Failures follow the platform: opening answers False, writes raise ERegistryException
// ("Failed to set data for '<name>'"), reads of a missing value give an empty text or
// raise for an integer. A damaged hive file raises its ERegistryException on every access.
class TRegistry {
public:
    TRegistry() = default;
    virtual ~TRegistry() = default;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY GetRootKey() const { return FRootKey; }
    // Choosing another root closes the current key.
    void SetRootKey(HKEY rootKey);
    // 0 when no key is open.
    HKEY CurrentKey() const { return FKey.Handle; }
    const String& CurrentPath() const { return FKey.Path; }

    // False when the key is missing and CanCreate is false, or when it cannot be created.
    bool OpenKey(StringView key, bool canCreate);
    // Opens an existing key for reading; writes to it are refused.
    bool OpenKeyReadOnly(StringView key);
    void CloseKey();
    // True when the key exists afterwards; ERegistryException "Failed to create key <key>" otherwise.
    bool CreateKey(StringView key);
    // Deletes the key with all its subkeys and values; False when it is not there or the hive refuses.
    bool DeleteKey(StringView key);
    bool KeyExists(StringView key) const;
    bool HasSubKeys() const;
    // Subkeys sorted without regard to case, values in the order they were created.
    void GetKeyNames(TStrings& strings) const;
    void GetValueNames(TStrings& strings) const;

    bool ValueExists(StringView name) const;
    bool DeleteValue(StringView name);
    TRegDataType GetDataType(StringView name) const;
    // In bytes (a text counts its terminating NUL as two); -1 for a missing value.
    Integer GetDataSize(StringView name) const;

    // Empty for a missing value; "Invalid data type for '<name>'" when it is not a text.
    String ReadString(StringView name) const;
    void WriteString(StringView name, StringView value);
    // "Failed to get data for '<name>'" when missing, "Invalid data type for '<name>'" when not a DWORD.
    Integer ReadInteger(StringView name) const;
    void WriteInteger(StringView name, Integer value);
    bool ReadBool(StringView name) const { return ReadInteger(name) != 0; }
    void WriteBool(StringView name, bool value) { WriteInteger(name, value ? 1 : 0); }

private:
    struct TOpenKey {
        HKEY Handle { 0 };
        String Path;
        TRegistryKeyPath Parts;
        bool ReadOnly { false };
    };

    TRegistryHive* Hive() const;
    // The parts of a key name below the root, or nothing when it is relative to a current
    // key that no longer exists.
    bool ResolveKey(StringView key, const TRegistryKeyNode& root, TRegistryKeyPath& parts) const;
    bool FindKey(StringView key, TRegistryKeyPath* parts = nullptr) const;
    bool EnsureKey(StringView key, TRegistryKeyPath& parts);
    void ChangeKey(TRegistryKeyPath parts, bool readOnly);
    // Runs Inspect on the current key when it is open and still exists.
    void InspectCurrentKey(const std::function<void(const TRegistryKeyNode& key)>& inspect) const;
    // Runs Change on the current key; false when no key is open, it is read-only or gone,
    // or the hive refuses the write.
    bool ChangeCurrentKey(const std::function<bool(TRegistryKeyNode& key)>& change);
    void PutData(StringView name, Cardinal dataType, std::vector<Byte> data);
    std::optional<TRegistryValue> FindValue(StringView name) const;

    HKEY FRootKey { HKEY_CURRENT_USER };
    TOpenKey FKey;

    // The ini-file view opens its sections below the current key and puts that key back.
    friend class TRegistryIniFile;
};

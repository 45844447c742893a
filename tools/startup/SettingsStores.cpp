#include "tools/startup/SettingsStores.h"

#include "platform/os/RegIniFile.h"
#include "platform/os/Registry.h"
#include "tools/startup/ProgramIdentity.h"

#include "platform/rtl/Exceptions.h"

#include <array>
#include <iostream>
#include <memory>

namespace {

constexpr std::size_t kStoreCount = 3;

std::array<std::unique_ptr<TRegistryIniFile>, kStoreCount>& Stores()
{
    static std::array<std::unique_ptr<TRegistryIniFile>, kStoreCount> stores;
    return stores;
}

String StoreKey(const String& keyName) { return String(SettingsRoot) + keyName; }

// A hive that cannot be read leaves its store out: its values read as defaults and
// writes to it are dropped, as for a refused hive; the user learns which file is damaged.
// Each store opens its key in its own hive only, so a damaged user hive leaves the
// machine store standing and the other way round.
std::unique_ptr<TRegistryIniFile> OpenStore(const String& keyName, HKEY rootKey)
{
    try {
        // A plain user may not create keys in the machine hive; the store then refuses writes.
        return std::make_unique<TRegistryIniFile>(StoreKey(keyName), rootKey);
    } catch (const Exception& error) {
        std::cerr << "Settings: " << error.what() << '\n';
        return nullptr;
    }
}

template <typename Write>
void WriteIgnoringErrors(Byte store, Write write)
{
    try {
        if (TRegistryIniFile* settings = SettingsStore(store))
            write(*settings);
    } catch (...) {
        // Settings writes are best effort: the caller never learns of a failure.
    }
}

} // namespace

void FreeSettingsStores()
{
    auto& stores = Stores();
    if (stores[LocalMachineStore])
        stores[LocalMachineStore]->RegIniFile().CloseKey();
    for (std::size_t index = kStoreCount; index-- > 0;)
        stores[index].reset();
}

void CreateSettingsStores()
{
    FreeSettingsStores();
    auto& stores = Stores();
    stores[UserStore] = OpenStore(ProgramIdentity.RegistryKeyName, HKEY_CURRENT_USER);
    stores[UserShortKeyStore] = OpenStore(ProgramIdentity.RegistryKeyNameShort, HKEY_CURRENT_USER);
    stores[LocalMachineStore] = OpenStore(ProgramIdentity.RegistryKeyName, HKEY_LOCAL_MACHINE);
}

TRegistryIniFile* SettingsStore(Byte index)
{
    return index < kStoreCount ? Stores()[index].get() : nullptr;
}

void WriteSettingString(const String& value, const String& section, const String& ident, Byte store)
{
    WriteIgnoringErrors(store, [&](TRegistryIniFile& settings) { settings.WriteString(section, ident, value); });
}

void WriteSettingInteger(Integer value, const String& section, const String& ident, Byte store)
{
    WriteIgnoringErrors(store, [&](TRegistryIniFile& settings) { settings.WriteInteger(section, ident, value); });
}

void WriteSettingBool(bool value, const String& section, const String& ident, Byte store)
{
    WriteIgnoringErrors(store, [&](TRegistryIniFile& settings) { settings.WriteBool(section, ident, value); });
}

String ReadSettingString(const String& section, const String& ident, Byte store, const String& defaultValue)
{
    TRegistryIniFile* settings = SettingsStore(store);
    return settings ? settings->ReadString(section, ident, defaultValue) : defaultValue;
}

Integer ReadSettingInteger(const String& section, const String& ident, Byte store, Integer defaultValue)
{
    TRegistryIniFile* settings = SettingsStore(store);
    return settings ? settings->ReadInteger(section, ident, defaultValue) : defaultValue;
}

bool ReadSettingBool(const String& section, const String& ident, Byte store, bool defaultValue)
{
    TRegistryIniFile* settings = SettingsStore(store);
    return settings ? settings->ReadBool(section, ident, defaultValue) : defaultValue;
}

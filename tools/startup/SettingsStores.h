#pragma once

#include "platform/rtl/Types.h"

class TRegistryIniFile;

// Every persistent setting lives below this root, in one of three stores.
inline constexpr char16_t SettingsRoot[] = u"Software\\TorVek\\";

// Store indices: 0 local machine under RegistryKeyName, 1 current user under
// RegistryKeyNameShort, 2 current user under RegistryKeyName, 3 none.
inline constexpr Byte LocalMachineStore = 0;
inline constexpr Byte UserShortKeyStore = 1;
inline constexpr Byte UserStore = 2;
inline constexpr Byte NoStore = 3;

// Frees the stores and opens them anew from the identity's current key names.
void CreateSettingsStores();
// Closes the local-machine store's key and frees the stores (services unit finalisation).
void FreeSettingsStores();
// The store of an index, or nullptr for 3 and above.
TRegistryIniFile* SettingsStore(Byte index);

// Writes never report: any error, a refused hive or a missing store included, is dropped.
void WriteSettingString(const String& value, const String& section, const String& ident, Byte store);
void WriteSettingInteger(Integer value, const String& section, const String& ident, Byte store);
void WriteSettingBool(bool value, const String& section, const String& ident, Byte store);

// Reads pass registry errors on; a missing store gives the default.
String ReadSettingString(const String& section, const String& ident, Byte store, const String& defaultValue);
Integer ReadSettingInteger(const String& section, const String& ident, Byte store, Integer defaultValue);
bool ReadSettingBool(const String& section, const String& ident, Byte store, bool defaultValue);

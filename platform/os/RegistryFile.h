#pragma once

#include "platform/os/RegistryKeyNode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A hive file in the registry editor's export syntax:
//
//   Windows Registry Editor Version 5.00
//   <blank>
//   [HKEY_CURRENT_USER\Software\X]
//   "Name"="text"            REG_SZ, with \\ and \" escaped
//   "Count"=dword:0000000a   REG_DWORD
//   @=...                    the key's default value
//   "Other"=hex(2):41,00,\   any other type, continued with "\" at the line end
//     00,00
//   <blank>
//
// Deletion lines ("[-KEY]", "Name"=-) belong to change scripts, not to a hive, and count
// as damage.

inline constexpr std::u16string_view RegistryFileHeader = u"Windows Registry Editor Version 5.00";

struct TRegistryFileError {
    Integer Line { 0 };
    String Reason;
};

// Either Root (the parsed keys) or Error is set.
struct TRegistryFileContents {
    std::unique_ptr<TRegistryKeyNode> Root;
    std::optional<TRegistryFileError> Error;
};

// Bytes in UTF-8 (with or without BOM) or UTF-16LE with BOM; every key must lie in the
// hive named RootName ("HKEY_CURRENT_USER"). No bytes at all is an empty hive.
TRegistryFileContents ParseRegistryFile(std::string_view bytes, StringView rootName);

// The file of a hive: UTF-8 without BOM, CR LF line ends. A key gets its own section when it
// has values or no subkeys; the keys above it are implied by its name.
std::string FormatRegistryFile(const TRegistryKeyNode& root, StringView rootName);

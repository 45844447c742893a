#pragma once

#include "platform/rtl/Types.h"

#include <vector>

// Value types of the registry, with the platform's numbers.
constexpr Cardinal REG_NONE = 0;
constexpr Cardinal REG_SZ = 1;
constexpr Cardinal REG_EXPAND_SZ = 2;
constexpr Cardinal REG_BINARY = 3;
constexpr Cardinal REG_DWORD = 4;

// One named value of a key. Data holds the bytes the platform stores (text as UTF-16LE
// with its terminating NUL, a DWORD as four little-endian bytes). SourceText is the value's
// data as a hive file spelled it; it is written back unchanged, so forms we do not
// interpret survive byte for byte, and it is dropped as soon as the value changes.
struct TRegistryValue {
    String Name;
    Cardinal DataType { REG_NONE };
    std::vector<Byte> Data;
    String SourceText;
};

std::vector<Byte> TextToRegistryData(StringView text);
// The text up to the first NUL; an odd last byte is ignored.
String RegistryDataToText(const std::vector<Byte>& data);
std::vector<Byte> DwordToRegistryData(Cardinal value);
// Little-endian; shorter data is zero-extended.
Cardinal RegistryDataToDword(const std::vector<Byte>& data);

// True when the text can stand on one line of a hive file as it is: no control
// character but tab, and no unpaired surrogate.
bool IsPlainRegistryText(StringView text);

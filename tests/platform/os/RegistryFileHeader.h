#pragma once

#include <string>

// The first line of every hive file, with the blank line after it.
inline const std::string kRegistryFileHeader = "Windows Registry Editor Version 5.00\r\n\r\n";

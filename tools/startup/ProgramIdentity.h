#pragma once

#include "platform/rtl/Types.h"

// Constant texts of this build that name the program's edition (upper case).
inline constexpr char16_t ProgramCode[] = u"KVT";
inline constexpr char16_t EditionFirmName[] = u"TORVEK";

// String-table ids of the identity texts.
inline constexpr Integer FirmNameTextId = 700;
inline constexpr Integer ProgramTitleTextId = 720;
inline constexpr Integer VersionTextId = 723;
inline constexpr Integer TitleSuffixTextId = 724;
inline constexpr Integer ShortNameTextId = 1023;

// Program-wide values set to their defaults by the services unit's initialisation
// and filled once by InitApplication; read-only for everyone else afterwards.
struct TProgramIdentity {
    bool SilentMode { false };
    bool SilentLogEnabled { false };
    String SilentLogFileName;
    String RegistryKeyName;
    String RegistryKeyNameShort;
    String ProgramFolder;
    String ProgramCode15;
    String LanguageCode15[2];
    String FirmCode15;
};

extern TProgramIdentity ProgramIdentity;

// Upper-cased, trimmed, then padded with blanks or cut to exactly 15 characters.
String FitTo15(StringView text);

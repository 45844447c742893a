#pragma once

#include "platform/os/Registry.h"

#include <functional>
#include <memory>

class TStrings;

// A TRegistry on RootKey whose current key is FileName, created when missing.
class TRegIniFile : public TRegistry {
public:
    explicit TRegIniFile(StringView fileName, HKEY rootKey = HKEY_CURRENT_USER);
};

// An ini-file view of a registry key: sections are subkeys of the current key of
// RegIniFile(), idents are their value names. Each call opens its section below that key
// and puts the key back afterwards; switching RegIniFile()'s root and key moves the view.
class TRegistryIniFile {
public:
    explicit TRegistryIniFile(StringView fileName, HKEY rootKey = HKEY_CURRENT_USER);

    TRegIniFile& RegIniFile() { return *FRegIniFile; }

    // The value when it exists, else Default.
    String ReadString(StringView section, StringView ident, StringView defaultValue);
    // A text value through StrToIntDef, a DWORD as it is; Default when missing.
    Integer ReadInteger(StringView section, StringView ident, Integer defaultValue);
    bool ReadBool(StringView section, StringView ident, bool defaultValue);
    // Writes raise ERegistryException when the section cannot be created or the value not written.
    void WriteString(StringView section, StringView ident, StringView value);
    // Keeps the value a text when it is one already, else writes a DWORD.
    void WriteInteger(StringView section, StringView ident, Integer value);
    // "1" or "0", as texts.
    void WriteBool(StringView section, StringView ident, bool value);

    bool ValueExists(StringView section, StringView ident);
    // A section exists when it holds at least one value.
    bool SectionExists(StringView section);
    void ReadSection(StringView section, TStrings& strings);
    void ReadSections(TStrings& strings);
    void EraseSection(StringView section);
    void DeleteKey(StringView section, StringView ident);

private:
    enum class TSectionAccess { Read, Write, WriteOrCreate };
    // Runs Use with the section as RegIniFile()'s current key; false when it cannot be
    // opened. The key before the call is current again afterwards.
    bool WithSection(StringView section, TSectionAccess access, const std::function<void(TRegistry&)>& use);

    std::unique_ptr<TRegIniFile> FRegIniFile;
};

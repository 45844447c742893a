#include "platform/os/RegIniFile.h"

#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

TRegIniFile::TRegIniFile(StringView fileName, HKEY rootKey)
{
    SetRootKey(rootKey);
    // As on the platform, a key that cannot be opened leaves the root current.
    OpenKey(fileName, true);
}

TRegistryIniFile::TRegistryIniFile(StringView fileName, HKEY rootKey)
    : FRegIniFile(std::make_unique<TRegIniFile>(fileName, rootKey))
{
}

bool TRegistryIniFile::WithSection(StringView section, TSectionAccess access, const std::function<void(TRegistry&)>& use)
{
    TRegistry& registry = *FRegIniFile;
    const TRegistry::TOpenKey saved = registry.FKey;
    struct TRestore {
        TRegistry& Registry;
        const TRegistry::TOpenKey& Saved;
        ~TRestore() { Registry.FKey = Saved; }
    } restore { registry, saved };
    bool opened = false;
    switch (access) {
    case TSectionAccess::Read: opened = registry.OpenKeyReadOnly(section); break;
    case TSectionAccess::Write: opened = registry.OpenKey(section, false); break;
    case TSectionAccess::WriteOrCreate: opened = registry.OpenKey(section, true); break;
    }
    if (opened) use(registry);
    return opened;
}

String TRegistryIniFile::ReadString(StringView section, StringView ident, StringView defaultValue)
{
    String result(defaultValue);
    WithSection(section, TSectionAccess::Read, [&](TRegistry& key) {
        if (key.ValueExists(ident)) result = key.ReadString(ident);
    });
    return result;
}

Integer TRegistryIniFile::ReadInteger(StringView section, StringView ident, Integer defaultValue)
{
    Integer result = defaultValue;
    WithSection(section, TSectionAccess::Read, [&](TRegistry& key) {
        if (!key.ValueExists(ident)) return;
        if (key.GetDataType(ident) == TRegDataType::rdString) result = StrToIntDef(key.ReadString(ident), defaultValue);
        else result = key.ReadInteger(ident);
    });
    return result;
}

bool TRegistryIniFile::ReadBool(StringView section, StringView ident, bool defaultValue)
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegistryIniFile::WriteString(StringView section, StringView ident, StringView value)
{
    if (!WithSection(section, TSectionAccess::WriteOrCreate, [&](TRegistry& key) { key.WriteString(ident, value); }))
        throw ERegistryException(u"Failed to create key " + String(section));
}

void TRegistryIniFile::WriteInteger(StringView section, StringView ident, Integer value)
{
    const bool opened = WithSection(section, TSectionAccess::WriteOrCreate, [&](TRegistry& key) {
        if (key.GetDataType(ident) == TRegDataType::rdString) key.WriteString(ident, IntToStr(value));
        else key.WriteInteger(ident, value);
    });
    if (!opened) throw ERegistryException(u"Failed to create key " + String(section));
}

void TRegistryIniFile::WriteBool(StringView section, StringView ident, bool value)
{
    WriteString(section, ident, value ? u"1" : u"0");
}

bool TRegistryIniFile::ValueExists(StringView section, StringView ident)
{
    bool exists = false;
    WithSection(section, TSectionAccess::Read, [&](TRegistry& key) { exists = key.ValueExists(ident); });
    return exists;
}

bool TRegistryIniFile::SectionExists(StringView section)
{
    TStringList idents;
    ReadSection(section, idents);
    return idents.Count() > 0;
}

void TRegistryIniFile::ReadSection(StringView section, TStrings& strings)
{
    strings.Clear();
    WithSection(section, TSectionAccess::Read, [&](TRegistry& key) { key.GetValueNames(strings); });
}

void TRegistryIniFile::ReadSections(TStrings& strings) { FRegIniFile->GetKeyNames(strings); }

void TRegistryIniFile::EraseSection(StringView section) { FRegIniFile->DeleteKey(section); }

void TRegistryIniFile::DeleteKey(StringView section, StringView ident)
{
    WithSection(section, TSectionAccess::Write, [&](TRegistry& key) { key.DeleteValue(ident); });
}

/*
 * Sets the program up once at start: silent mode from the command line, the registry key names,
 * the settings stores opened from those names, the program folder, the help file, the title and
 * the 15-character codes. The key names must be set before CreateSettingsStores, and the stores
 * must be open before the program folder can be read from them. The folder found is then written
 * back to the local-machine store.
 */
#include "tools/startup/Startup.h"

#include "platform/os/CommandLine.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/FileUtils.h"
#include "platform/ui/Application.h"
#include "tools/startup/CommandLineSwitches.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/startup/SettingsStores.h"

namespace {

constexpr char16_t kSilentSwitch[] = u"/S";
constexpr char16_t kDefaultSilentLog[] = u"c:\\temp\\test.log";
constexpr char16_t kLanguage[] = u"POLISH";
constexpr char16_t kPathSection[] = u"Path";
constexpr char16_t kProgramIdent[] = u"Program";

void ReadSilentMode(TProgramIdentity& identity)
{
    // Silent mode follows the /S switch; only with it is logging turned on and, when no file name
    // came with it, the fixed default used.
    identity.SilentMode = SwitchValue(kSilentSwitch, identity.SilentLogFileName);
    if (!identity.SilentMode)
        return;
    identity.SilentLogEnabled = true;
    if (identity.SilentLogFileName.empty())
        identity.SilentLogFileName = kDefaultSilentLog;
}

String ProgramFolderFromSettings()
{
    // The current user's value wins; an empty one falls back to the local machine, and both empty
    // give an empty folder.
    String folder = ReadSettingString(kPathSection, kProgramIdent, UserStore, u"");
    if (folder.empty())
        folder = ReadSettingString(kPathSection, kProgramIdent, LocalMachineStore, u"");
    return folder;
}

String ApplicationTitle()
{
    return LoadStr(FirmNameTextId) + u" " + LoadStr(ProgramTitleTextId) + u" " + LoadStr(VersionTextId) + u" " +
        LoadStr(TitleSuffixTextId);
}

} // namespace

void InitApplication(bool useRegistryFolder)
{
    TProgramIdentity& identity = ProgramIdentity;
    Application->SetActionUpdateDelay(50);
    ReadSilentMode(identity);

    identity.RegistryKeyName = String(ProgramCode) + u"_71_" + EditionFirmName + u"_POL";
    identity.RegistryKeyNameShort = String(ProgramCode) + u"_71_POL";
    CreateSettingsStores();

    identity.ProgramFolder =
        useRegistryFolder ? ProgramFolderFromSettings() : ExcludeTrailingPathDelimiter(ExtractFilePath(ExeFileName()));

    Application->SetHelpFile(u"Kelvo_" + LoadStr(ShortNameTextId) + u".chm");
    Application->SetTitle(ApplicationTitle());

    identity.ProgramCode15 = FitTo15(String(ProgramCode) + u"_71");
    identity.LanguageCode15[0] = FitTo15(kLanguage);
    identity.LanguageCode15[1] = FitTo15(kLanguage);
    identity.FirmCode15 = FitTo15(String(EditionFirmName) + u" " + LoadStr(VersionTextId));

    // Write errors are dropped, so a refused local-machine hive does not stop start-up.
    WriteSettingString(identity.ProgramFolder, kPathSection, kProgramIdent, LocalMachineStore);
}

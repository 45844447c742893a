/*
 * Tests that InitApplication sets silent mode and its log file from the /S switch, fixes the
 * program identity and the application texts, and writes the program folder into the machine
 * store. It also checks the fixed message captions and that the date unit forces a dd.mm.yyyy
 * format whatever the locale. Start installs the arguments before InitApplication, which reads
 * them.
 */
#include "tools/startup/Startup.h"

#include "ProgramFixture.h"
#include "platform/os/CommandLine.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/startup/SettingsStores.h"
#include "tools/text/DateFormat.h"

namespace {

class StartupTest : public ProgramFixture {
protected:
    void Start(std::vector<String> arguments)
    {
        SetCommandLine(std::move(arguments));
        InitApplication(false);
    }
};

struct SilentCase {
    const char* Name;
    std::vector<String> Arguments;
    bool Silent;
    String LogFileName;
};

const SilentCase kSilentCases[] = {
    { "no arguments", {}, false, u"" },
    { "switch alone gives the default log", { u"/S" }, true, u"c:\\temp\\test.log" },
    { "lower case switch", { u"/s:d:\\logs\\run.log" }, true, u"d:\\logs\\run.log" },
    { "one character after the switch is skipped", { u"/S:" }, true, u"c:\\temp\\test.log" },
    { "equals sign and path", { u"/S=/tmp/x.log" }, true, u"/tmp/x.log" },
    // Paths through a folder or file starting with "s" are no switch.
    { "absolute path through an s folder", { u"/srv/projekty/plan.dat" }, false, u"" },
    { "path holding the switch", { u"d:/setup" }, false, u"" },
    { "path after the switch's value", { u"/home/ala/plan.dat", u"/S:/tmp/run.log" }, true, u"/tmp/run.log" },
    { "first of two switches counts", { u"/S:one.log", u"/S:two.log" }, true, u"one.log" },
    { "other switch only", { u"/EB" }, false, u"" },
};

TEST_F(StartupTest, SilentModeFollowsTheSwitch)
{
    for (const SilentCase& c : kSilentCases) {
        // Resetting the identity before each row keeps a silent flag or log name from an earlier
        // row from carrying over.
        ProgramIdentity = TProgramIdentity {};
        Start(c.Arguments);
        EXPECT_EQ(ProgramIdentity.SilentMode, c.Silent) << c.Name;
        EXPECT_EQ(ProgramIdentity.SilentLogEnabled, c.Silent) << c.Name;
        // Comparing as UTF-8 makes a failure print readable text.
        EXPECT_EQ(StringToUtf8(ProgramIdentity.SilentLogFileName), StringToUtf8(c.LogFileName)) << c.Name;
    }
}

TEST_F(StartupTest, FixesTheIdentity)
{
    Start({});
    EXPECT_EQ(ProgramIdentity.RegistryKeyName, u"KVT_71_TORVEK_POL");
    EXPECT_EQ(ProgramIdentity.RegistryKeyNameShort, u"KVT_71_POL");
    EXPECT_EQ(ProgramIdentity.ProgramCode15, u"KVT_71         ");
    // Both language slots hold the same fifteen-character code.
    EXPECT_EQ(ProgramIdentity.LanguageCode15[0], u"POLISH         ");
    EXPECT_EQ(ProgramIdentity.LanguageCode15[1], u"POLISH         ");
    EXPECT_EQ(ProgramIdentity.FirmCode15, u"TORVEK 7.2     ");
    // ProgramFolder is the executable's folder without a trailing delimiter.
    EXPECT_EQ(ProgramIdentity.ProgramFolder, ExcludeTrailingPathDelimiter(ExtractFilePath(ExeFileName())));
}

TEST_F(StartupTest, SetsTheApplicationTexts)
{
    Start({});
    EXPECT_EQ(Application->GetActionUpdateDelay(), 50);
    EXPECT_EQ(Application->GetHelpFile(), u"Kelvo_Vantoria.chm");
    // String 724 has no entry, so the title ends in a blank.
    EXPECT_EQ(Application->GetTitle(), u"TorVek Kelvo 7.2 Vantoria 7.2 ");
}

TEST_F(StartupTest, WritesTheProgramFolderToTheMachineStore)
{
    Start({});
    // The "-" default tells a missing value apart from an empty folder.
    EXPECT_EQ(ReadSettingString(u"Path", u"Program", LocalMachineStore, u"-"), ProgramIdentity.ProgramFolder);
    const std::string hive = HiveText("HKEY_LOCAL_MACHINE");
    // The hive text shows the value sits under the Path key of the full machine key.
    EXPECT_NE(hive.find("[HKEY_LOCAL_MACHINE\\Software\\TorVek\\KVT_71_TORVEK_POL\\Path]\r\n\"Program\"="),
        std::string::npos)
        << hive;
}

TEST_F(StartupTest, RegistryFolderRequestReadsUserStoreFirst)
{
    Start({});
    WriteSettingString(u"/opt/machine", u"Path", u"Program", LocalMachineStore);
    // With true, ProgramFolder is read from the stores rather than taken from the executable, so
    // the machine value is used while the user store holds none.
    InitApplication(true);
    EXPECT_EQ(ProgramIdentity.ProgramFolder, u"/opt/machine");

    WriteSettingString(u"/home/user/kelvo", u"Path", u"Program", UserStore);
    // Once the user store holds a value, it wins over the machine store.
    InitApplication(true);
    EXPECT_EQ(ProgramIdentity.ProgramFolder, u"/home/user/kelvo");
}

TEST_F(StartupTest, RefusedRegistryWritesBreakNothing)
{
    MakeRegistryUnwritable();
    // Silent mode still follows the switch when the registry cannot be written, and the folder
    // write leaves the machine store empty.
    EXPECT_NO_THROW(Start({ u"/S:run.log" }));
    EXPECT_TRUE(ProgramIdentity.SilentMode);
    EXPECT_EQ(ReadSettingString(u"Path", u"Program", LocalMachineStore, u"none"), u"none");
}

TEST_F(StartupTest, CaptionsNameFirmAndProgram)
{
    // The captions are checked without Start, so they come from the fixture's unit initialisation
    // alone.
    EXPECT_EQ(InfoCaption, u"TorVek Kelvo 7.2 Vantoria");
    EXPECT_EQ(WarningCaption, u"TorVek Kelvo 7.2 Vantoria - Ostrzeżenie");
    EXPECT_EQ(SeriousWarningCaption, u"TorVek Kelvo 7.2 Vantoria - Poważne ostrzeżenie");
    EXPECT_EQ(ErrorCaption, u"TorVek Kelvo 7.2 Vantoria - Błąd");
    EXPECT_EQ(HelpCaption, u"TorVek Kelvo 7.2 Vantoria - Pomoc");
    EXPECT_EQ(ConfirmationCaption, u"TorVek Kelvo 7.2 Vantoria - Potwierdzenie");
}

TEST_F(StartupTest, DateFormatIsFixedWhateverTheLocale)
{
    // The user locale is saved and put back at the end so that later tests keep their locale.
    const std::string savedLocale = UserLocale();
    SetUserLocale("en_US");
    ResetFormatSettings();
    // Running the date unit's initialisation after resetting the settings applies its fixed format
    // over the en_US defaults, so dates print as zero-padded day, month, year joined by dots.
    InitializeDateFormatUnit();
    EXPECT_EQ(FormatSettings().DateSeparator, u'.');
    EXPECT_EQ(FormatSettings().ShortDateFormat, u"dd.mm.yyyy");
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), u"05.03.2024");
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.') << "numbers keep the locale's separator";
    SetUserLocale(savedLocale);
    ResetFormatSettings();
}

} // namespace

/*
 * Checks that GetSpecialFolderPath maps CSIDL ids to folders by the XDG rules. It covers the
 * defaults below HOME, entries in ".config/user-dirs.dirs" and absolute XDG variables. An unknown
 * id or a missing HOME gives an empty result. The fixture saves and clears HOME and the XDG
 * variables, points HOME at a fresh folder with an empty ".config", and restores the variables
 * afterwards. A last test checks the platform id.
 */
#include "tools/files/SpecialFolders.h"

#include "platform/os/Environment.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A home folder of its own, with the XDG variables cleared and put back afterwards.
class SpecialFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char16_t* name : kVariables)
            FSaved.push_back({ name, GetEnvironmentVariable(name), !GetEnvironmentVariable(name).empty() });
        for (const char16_t* name : kVariables)
            UnsetEnvironmentVariable(name);
        // The folder is named by process id only; it is removed here and again in TearDown.
        FHome = std::filesystem::temp_directory_path() / ("kelvo-home-" + std::to_string(::getpid()));
        std::filesystem::remove_all(FHome);
        std::filesystem::create_directories(FHome / ".config");
        SetEnvironmentVariable(u"HOME", Home());
    }

    void TearDown() override
    {
        for (const TSaved& saved : FSaved) {
            if (saved.WasSet)
                SetEnvironmentVariable(saved.Name, saved.Value);
            else
                UnsetEnvironmentVariable(saved.Name);
        }
        std::filesystem::remove_all(FHome);
    }

    String Home() const { return FHome.u16string(); }
    void WriteUserDirs(const char* text) const { std::ofstream(FHome / ".config" / "user-dirs.dirs") << text; }

    static String PathOf(Integer csidl)
    {
        // The "stale" start shows whether the function overwrites the result even when it finds
        // nothing.
        String path = u"stale";
        GetSpecialFolderPath(csidl, path);
        return path;
    }

private:
    struct TSaved {
        const char16_t* Name;
        String Value;
        bool WasSet;
    };
    // Only these are saved, so a test that sets another variable, such as XDG_VIDEOS_DIR, unsets
    // it itself.
    static constexpr const char16_t* kVariables[] = { u"HOME", u"XDG_CONFIG_HOME", u"XDG_DATA_HOME",
        u"XDG_CACHE_HOME", u"XDG_CONFIG_DIRS", u"XDG_DOCUMENTS_DIR", u"XDG_MUSIC_DIR" };
    std::vector<TSaved> FSaved;
    std::filesystem::path FHome;
};

} // namespace

TEST_F(SpecialFoldersTest, DefaultsLieBelowHome)
{
    struct TCase {
        Integer Csidl;
        const char16_t* Below;
    };
    const TCase cases[] = {
        { CSIDL_PERSONAL, u"/Documents" },
        { CSIDL_DESKTOP, u"/Desktop" },
        { CSIDL_MYPICTURES, u"/Pictures" },
        { CSIDL_APPDATA, u"/.config" },
        { CSIDL_LOCAL_APPDATA, u"/.local/share" },
        { CSIDL_FONTS, u"/.local/share/fonts" },
        { CSIDL_INTERNET_CACHE, u"/.cache" },
        { CSIDL_PROFILE, u"" },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(PathOf(row.Csidl), Home() + row.Below) << row.Csidl;
    // Without XDG_CONFIG_DIRS the shared configuration folder is a fixed path that does not depend
    // on HOME.
    EXPECT_EQ(PathOf(CSIDL_COMMON_APPDATA), u"/etc/xdg");
    EXPECT_EQ(PathOf(0x7777), u"") << "unknown id";
}

TEST_F(SpecialFoldersTest, UserDirsFileNamesTheUserFolders)
{
    // Repeated keys keep the last line and a trailing slash is dropped. "$HOMEX" is not read as
    // "$HOME", so that entry is ignored.
    WriteUserDirs("# written by the desktop\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"
                  "XDG_MUSIC_DIR=\"/srv/music/\"\n"
                  "XDG_PICTURES_DIR=\"$HOMEX/bad\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Pisma\"\n");
    // A relative folder in the environment is ignored, and the default below HOME is used instead.
    SetEnvironmentVariable(u"XDG_VIDEOS_DIR", u"relative/ignored");
    EXPECT_EQ(PathOf(CSIDL_PERSONAL), Home() + u"/Pisma") << "the later line wins";
    EXPECT_EQ(PathOf(CSIDL_MYMUSIC), u"/srv/music");
    EXPECT_EQ(PathOf(CSIDL_MYPICTURES), Home() + u"/Pictures") << "a bad entry falls back";
    EXPECT_EQ(PathOf(CSIDL_MYVIDEO), Home() + u"/Videos");
    UnsetEnvironmentVariable(u"XDG_VIDEOS_DIR");
}

TEST_F(SpecialFoldersTest, BaseVariablesCountWhenAbsolute)
{
    // Trailing slashes are dropped, and the relative XDG_DATA_HOME falls back to its default. Only
    // the first folder of XDG_CONFIG_DIRS is used.
    SetEnvironmentVariable(u"XDG_CONFIG_HOME", u"/cfg/");
    SetEnvironmentVariable(u"XDG_DATA_HOME", u"data");
    SetEnvironmentVariable(u"XDG_CONFIG_DIRS", u"/etc/site:/etc/xdg");
    EXPECT_EQ(PathOf(CSIDL_APPDATA), u"/cfg");
    EXPECT_EQ(PathOf(CSIDL_LOCAL_APPDATA), Home() + u"/.local/share");
    EXPECT_EQ(PathOf(CSIDL_COMMON_APPDATA), u"/etc/site");
}

TEST_F(SpecialFoldersTest, NoHomeGivesNoUserFolder)
{
    UnsetEnvironmentVariable(u"HOME");
    // Without HOME even the folders that have defaults below it come back empty.
    EXPECT_EQ(PathOf(CSIDL_PERSONAL), u"");
    EXPECT_EQ(PathOf(CSIDL_APPDATA), u"");
}

// Callers compare the id with the Windows number itself (2 and above is the NT family),
// so the literal is pinned rather than the header's name for it.
TEST(OSPlatformIdTest, TheRunningSystemIsOfTheNtFamily) { EXPECT_EQ(GetOSPlatformId(), 2); }

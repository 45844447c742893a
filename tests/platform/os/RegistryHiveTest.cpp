#include "platform/os/RegistryHive.h"

#include "RegistryFileHeader.h"
#include "RegistryFolderFixture.h"
#include "platform/os/RegistryFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class RegistryHiveTest : public RegistryFolderFixture {
protected:
    TRegistryHive& Hive() { return *FindRegistryHive(u"HKEY_CURRENT_USER"); }

    bool WriteValue(const TRegistryKeyPath& path, const String& name, Cardinal number)
    {
        return WriteValueTo(Hive(), path, name, number);
    }

    static bool WriteValueTo(TRegistryHive& hive, const TRegistryKeyPath& path, const String& name, Cardinal number)
    {
        return hive.Write([&](TRegistryKeyNode& root) {
            return CreateRegistryKey(root, path).SetValue(TRegistryValue { name, REG_DWORD, DwordToRegistryData(number), {} });
        });
    }

    std::optional<Cardinal> ReadValue(const TRegistryKeyPath& path, const String& name)
    {
        std::optional<Cardinal> number;
        Hive().Read([&](const TRegistryKeyNode& root) {
            const TRegistryKeyNode* key = FindRegistryKey(root, path);
            if (const TRegistryValue* value = key ? key->FindValue(name) : nullptr)
                number = RegistryDataToDword(value->Data);
        });
        return number;
    }

    // Runs Body in a child process and gives its exit code, or nothing when it is still
    // running after the deadline (it is killed then).
    static std::optional<int> RunInChild(const std::function<bool()>& body)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            bool ok = false;
            try {
                ok = body();
            } catch (...) {
            }
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        // Ample on a busy machine; the wait ends as the child does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            ::usleep(10000);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }

    std::set<std::string> FolderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(FFolder)) names.insert(entry.path().filename());
        return names;
    }
};

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value)
    {
        if (!FSaved.count(name)) {
            const char* old = std::getenv(name);
            FSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : FSaved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> FSaved;
};

TEST_F(RegistryHiveTest, FolderComesFromTheEnvironment)
{
    struct Case {
        const char* RegistryDir;
        const char* ConfigHome;
        const char* Home;
        const char* Expected;
    };
    const Case cases[] = {
        { "/srv/reg", "/cfg", "/home/u", "/srv/reg" },
        { nullptr, "/cfg", "/home/u", "/cfg/kelvo/registry" },
        { "", "/cfg", "/home/u", "/cfg/kelvo/registry" },
        { nullptr, nullptr, "/home/u", "/home/u/.config/kelvo/registry" },
        { nullptr, "", "/home/u", "/home/u/.config/kelvo/registry" },
        // The XDG rules ignore a relative configuration folder.
        { nullptr, "relative/cfg", "/home/u", "/home/u/.config/kelvo/registry" },
    };
    ResetRegistryFolder();
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("KELVO_REGISTRY_DIR", c.RegistryDir);
        environment.Set("XDG_CONFIG_HOME", c.ConfigHome);
        environment.Set("HOME", c.Home);
        EXPECT_EQ(RegistryFolder(), c.Expected) << c.Expected;
        EXPECT_EQ(Hive().FileName(), std::string(c.Expected) + "/HKEY_CURRENT_USER.reg");
    }
    SetRegistryFolder("/elsewhere");
    EXPECT_EQ(RegistryFolder(), "/elsewhere");
}

TEST_F(RegistryHiveTest, FindsTheTwoHivesOnly)
{
    EXPECT_EQ(FindRegistryHive(u"HKEY_LOCAL_MACHINE")->FileName(), (FFolder / "HKEY_LOCAL_MACHINE.reg").string());
    EXPECT_EQ(FindRegistryHive(u"HKEY_CLASSES_ROOT"), nullptr);
}

TEST_F(RegistryHiveTest, MissingFileIsAnEmptyHiveUntilTheFirstWriteCreatesItAndItsFolder)
{
    SetRegistryFolder((FFolder / "deeper" / "registry").string());
    EXPECT_EQ(ReadValue({ u"A" }, u"V"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(FFolder));

    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 5));
    std::ifstream file(FFolder / "deeper" / "registry" / "HKEY_CURRENT_USER.reg", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:00000005\r\n\r\n");
}

TEST_F(RegistryHiveTest, EveryWriteLeavesACompleteFileAndNoTemporary)
{
    for (Cardinal i = 0; i < 20; ++i) {
        ASSERT_TRUE(WriteValue({ u"A" }, u"V" + Str(std::to_string(i)), i));
        const TRegistryFileContents contents = ParseRegistryFile(HiveText(), u"HKEY_CURRENT_USER");
        ASSERT_TRUE(contents.Root) << "after write " << i;
        EXPECT_EQ(FindRegistryKey(*contents.Root, { u"A" })->Values().size(), i + 1);
        EXPECT_EQ(FolderEntries(), (std::set<std::string> { "HKEY_CURRENT_USER.lock", "HKEY_CURRENT_USER.reg" }));
    }
}

TEST_F(RegistryHiveTest, TemporaryLeftByACrashedWriterIsReplaced)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 1));
    std::ofstream(FFolder / "HKEY_CURRENT_USER.reg.tmp") << "half a file";
    ASSERT_TRUE(WriteValue({ u"A" }, u"W", 2));
    EXPECT_EQ(ReadValue({ u"A" }, u"W"), 2u);
    EXPECT_FALSE(std::filesystem::exists(FFolder / "HKEY_CURRENT_USER.reg.tmp"));
}

TEST_F(RegistryHiveTest, NoChangeLeavesTheFileAlone)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 1));
    const auto inode = RegistryFileStampOf(HivePath().string()).Inode;
    ASSERT_TRUE(WriteValue({ u"a" }, u"v", 1));
    EXPECT_EQ(RegistryFileStampOf(HivePath().string()).Inode, inode);
}

TEST_F(RegistryHiveTest, SeesAndKeepsWhatWasWrittenBehindItsBack)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"Mine", 1));
    ASSERT_EQ(ReadValue({ u"A" }, u"Mine"), 1u);

    PutHiveText(kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"Mine\"=dword:00000001\r\n\"Theirs\"=dword:00000002\r\n\r\n");
    EXPECT_EQ(ReadValue({ u"A" }, u"Theirs"), 2u);

    ASSERT_TRUE(WriteValue({ u"A" }, u"Later", 3));
    EXPECT_EQ(HiveText(), kRegistryFileHeader +
            "[HKEY_CURRENT_USER\\A]\r\n"
            "\"Mine\"=dword:00000001\r\n"
            "\"Theirs\"=dword:00000002\r\n"
            "\"Later\"=dword:00000003\r\n"
            "\r\n");
}

TEST_F(RegistryHiveTest, ReadsOfAnUnchangedFileParseNothing)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 1));
    const std::size_t parses = Hive().ParseCount();
    // What the hive wrote itself is the version it holds.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadValue({ u"A" }, u"V"), 1u);
    EXPECT_EQ(Hive().ParseCount(), parses);

    PutHiveText(kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:00000002\r\n\r\n");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadValue({ u"A" }, u"V"), 2u);
    EXPECT_EQ(Hive().ParseCount(), parses + 1);
}

TEST_F(RegistryHiveTest, ReadsDoNotWaitForAWriterHoldingTheLock)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 1));
    ASSERT_EQ(ReadValue({ u"A" }, u"V"), 1u);
    const int lock = ::open((FFolder / "HKEY_CURRENT_USER.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    struct Case {
        const char* Name;
        const char* Replacement;
        Cardinal Expected;
    };
    const Case cases[] = {
        { "unchanged file", nullptr, 1 },
        { "file replaced while the lock is held", "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:00000002\r\n\r\n", 2 },
    };
    for (const Case& c : cases) {
        if (c.Replacement) PutHiveText(kRegistryFileHeader + c.Replacement);
        EXPECT_EQ(RunInChild([&] { return ReadValue({ u"A" }, u"V") == c.Expected; }), 0) << c.Name;
    }
    ::close(lock);
}

TEST_F(RegistryHiveTest, NextReadSeesWhatAnotherProcessWrote)
{
    ASSERT_TRUE(WriteValue({ u"A" }, u"V", 1));
    for (Cardinal round = 1; round <= 3; ++round) {
        ASSERT_EQ(ReadValue({ u"A" }, u"V"), 2 * round - 1);
        const auto inodeRead = RegistryFileStampOf(HivePath().string()).Inode;
        // Two rewrites of the same size: a file system that reuses the inode freed by the
        // first could give the second the inode of the version read, so the hive must hold it.
        ASSERT_EQ(RunInChild([&] {
            TRegistryHive other(u"HKEY_CURRENT_USER");
            return WriteValueTo(other, { u"A" }, u"V", 2 * round) && WriteValueTo(other, { u"A" }, u"V", 2 * round + 1);
        }),
            0);
        EXPECT_NE(RegistryFileStampOf(HivePath().string()).Inode, inodeRead);
        EXPECT_EQ(ReadValue({ u"A" }, u"V"), 2 * round + 1);
    }
}

TEST_F(RegistryHiveTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kValuesPerProcess = 200;
    const auto writeValues = [&](const char* prefix) {
        for (int i = 0; i < kValuesPerProcess; ++i)
            if (!WriteValue({ u"Shared" }, Str(prefix) + Str(std::to_string(i)), Cardinal(i))) return false;
        return true;
    };
    pid_t children[2];
    const char* prefixes[2] = { "first", "second" };
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            bool ok = false;
            try {
                ok = writeValues(prefixes[c]);
            } catch (...) {
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const TRegistryFileContents contents = ParseRegistryFile(HiveText(), u"HKEY_CURRENT_USER");
    ASSERT_TRUE(contents.Root);
    const TRegistryKeyNode* shared = FindRegistryKey(*contents.Root, { u"Shared" });
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Values().size(), 2u * kValuesPerProcess);
    for (const char* prefix : prefixes)
        for (int i = 0; i < kValuesPerProcess; ++i) {
            const TRegistryValue* value = shared->FindValue(Str(prefix) + Str(std::to_string(i)));
            ASSERT_NE(value, nullptr) << prefix << i;
            EXPECT_EQ(RegistryDataToDword(value->Data), Cardinal(i));
        }
}

TEST_F(RegistryHiveTest, DamagedFileRaisesOnEveryAccessAndIsNeverOverwritten)
{
    const std::string damaged = kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:xyz\r\n";
    PutHiveText(damaged);
    const String expected = u"Registry file \"" + Utf8ToString(HivePath().string()) + u"\" is damaged at line 4: bad dword value";

    try {
        ReadValue({ u"A" }, u"V");
        ADD_FAILURE() << "read did not raise";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message(), expected);
    }
    try {
        WriteValue({ u"B" }, u"W", 1);
        ADD_FAILURE() << "write did not raise";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message(), expected);
    }
    EXPECT_THROW(ReadValue({ u"A" }, u"V"), ERegistryException);
    EXPECT_EQ(HiveText(), damaged);

    // Once the file is mended the hive works again.
    PutHiveText(kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:00000007\r\n");
    EXPECT_EQ(ReadValue({ u"A" }, u"V"), 7u);
    EXPECT_TRUE(WriteValue({ u"B" }, u"W", 1));
}

TEST_F(RegistryHiveTest, UnreadableFileRaisesAndIsKept)
{
    std::filesystem::create_directories(HivePath() / "not a file");
    EXPECT_THROW(ReadValue({ u"A" }, u"V"), ERegistryException);
    EXPECT_THROW(WriteValue({ u"A" }, u"V", 1), ERegistryException);
    EXPECT_TRUE(std::filesystem::is_directory(HivePath() / "not a file"));
}

TEST_F(RegistryHiveTest, UnwritableHiveRefusesWritesAndKeepsItsFile)
{
    const std::string original = kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"V\"=dword:00000001\r\n\r\n";
    struct Case {
        const char* Name;
        void (*Block)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        // Tests run as root, so a folder is made unwritable by a regular file in its way.
        { "folder below a regular file",
            [](const std::filesystem::path& folder) {
                std::ofstream(folder / "blocker") << "not a folder";
                SetRegistryFolder((folder / "blocker" / "registry").string());
            } },
        { "lock file that is a folder",
            [](const std::filesystem::path& folder) {
                std::filesystem::create_directory(folder / "HKEY_CURRENT_USER.lock");
            } },
        { "temporary file that is a folder",
            [](const std::filesystem::path& folder) {
                std::filesystem::create_directory(folder / "HKEY_CURRENT_USER.reg.tmp");
            } },
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(FFolder);
        SetRegistryFolder(FFolder.string());
        PutHiveText(original);
        c.Block(FFolder);

        EXPECT_FALSE(WriteValue({ u"A" }, u"V", 2)) << c.Name;
        EXPECT_FALSE(WriteValue({ u"B" }, u"W", 3)) << c.Name;
        EXPECT_EQ(HiveText(), original) << c.Name;
        // The refused change is not kept in memory either.
        SetRegistryFolder(FFolder.string());
        EXPECT_EQ(ReadValue({ u"A" }, u"V"), 1u) << c.Name;
        EXPECT_EQ(ReadValue({ u"B" }, u"W"), std::nullopt) << c.Name;
    }
}

} // namespace

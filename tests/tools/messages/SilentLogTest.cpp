/*
 * Tests WriteSilentLog, which appends one line to the file named by
 * ProgramIdentity.SilentLogFileName and returns whether the line was written. Each test gets a
 * fresh temp folder named after the process id, points the log into it, and resets ProgramIdentity
 * before and after, so tests share neither files nor names. The cases cover UTF-8 output with CR
 * LF endings and mark-up removed, keeping earlier content, creating missing folders, mapping a
 * Windows c: path through KELVO_DRIVE_C, returning false without an exception when nothing can be
 * written, and whole lines from several processes writing at once.
 */
#include "tools/messages/SilentLog.h"

#include "platform/rtl/Utf.h"
#include "tools/startup/ProgramIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SilentLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps runs of this test binary that happen at the same time
        // in separate folders.
        FFolder = std::filesystem::temp_directory_path() / ("kelvo-silentlog-" + std::to_string(::getpid()));
        // Removing the folder first clears whatever an earlier run with the same pid left behind.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        // Resetting to defaults keeps a name set by another test from leaking in. UseLog then sets
        // only the log file.
        ProgramIdentity = TProgramIdentity {};
        UseLog(FFolder / "test.log");
    }

    void TearDown() override
    {
        ProgramIdentity = TProgramIdentity {};
        std::filesystem::remove_all(FFolder);
    }

    void UseLog(const std::filesystem::path& path)
    {
        // std::filesystem gives the path as UTF-8 here, and it is converted to the program's
        // char16_t String.
        ProgramIdentity.SilentLogFileName = Utf8ToString(path.string());
    }

    static std::string Bytes(const std::filesystem::path& path)
    {
        // Binary mode keeps the CR LF endings byte for byte. A file that is missing reads as an
        // empty string.
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    std::filesystem::path FFolder;
};

TEST_F(SilentLogTest, AppendsEachLineInUtf8WithCrLfAndWithoutMarkup)
{
    // The expected bytes keep the leading blanks. They drop the ¤ and the !B, !b and !g codes,
    // halve the run of exclamation marks, and write ł and ą as two-byte UTF-8.
    EXPECT_TRUE(WriteSilentLog(u"   G7105791\u00A4!!!! Błąd: !Bzły!b plik!g"));
    // A CR LF inside the text is written unchanged, and every line still gets its own closing CR
    // LF.
    EXPECT_TRUE(WriteSilentLog(u"druga\r\nlinia"));
    EXPECT_EQ(Bytes(FFolder / "test.log"),
              "   G7105791!! B\xC5\x82\xC4\x85" "d: z\xC5\x82y plik\r\n"
              "druga\r\nlinia\r\n");
}

TEST_F(SilentLogTest, KeepsWhatTheFileHeldBefore)
{
    // The earlier content is written before the call. The expected bytes prove that the log
    // appends and does not truncate.
    std::ofstream(FFolder / "test.log", std::ios::binary) << "old\r\n";
    EXPECT_TRUE(WriteSilentLog(u"new"));
    EXPECT_EQ(Bytes(FFolder / "test.log"), "old\r\nnew\r\n");
}

TEST_F(SilentLogTest, CreatesAMissingFileAndFolder)
{
    // Neither sub nor deeper exists yet, so the write must create both folders.
    UseLog(FFolder / "sub" / "deeper" / "test.log");
    EXPECT_TRUE(WriteSilentLog(u"x"));
    EXPECT_EQ(Bytes(FFolder / "sub" / "deeper" / "test.log"), "x\r\n");
}

TEST_F(SilentLogTest, WindowsDefaultNameLandsOnDriveC)
{
    // The variable's earlier value is saved and is restored right after the write, before any
    // expectation runs, so other tests see it unchanged.
    const char* previous = std::getenv("KELVO_DRIVE_C");
    const std::string saved = previous ? previous : "";
    ::setenv("KELVO_DRIVE_C", FFolder.c_str(), 1);
    // With KELVO_DRIVE_C set, the c: drive of this Windows name maps to that folder and the
    // backslashes become path separators, giving FFolder/temp/test.log.
    ProgramIdentity.SilentLogFileName = u"c:\\temp\\test.log";
    const bool written = WriteSilentLog(u"x");
    if (previous) ::setenv("KELVO_DRIVE_C", saved.c_str(), 1);
    else ::unsetenv("KELVO_DRIVE_C");

    EXPECT_TRUE(written);
    EXPECT_EQ(Bytes(FFolder / "temp" / "test.log"), "x\r\n");
}

TEST_F(SilentLogTest, UnwritableLogLosesTheLineWithoutRaising)
{
    // A plain file, placed where the first case below needs a folder.
    std::ofstream(FFolder / "blocker") << "a file, not a folder";
    // The first path runs through a file and the second is a folder itself, so neither can be
    // opened as a log file.
    const std::filesystem::path cases[] = { FFolder / "blocker" / "test.log", FFolder };
    for (const auto& path : cases) {
        UseLog(path);
        EXPECT_FALSE(WriteSilentLog(u"x")) << path;
    }
    // An empty name is a failure too, reported by false.
    ProgramIdentity.SilentLogFileName.clear();
    EXPECT_FALSE(WriteSilentLog(u"x")) << "no file name";
}

// Lines longer than a pipe's atomic size, from several processes at once: each
// must come out whole.
TEST_F(SilentLogTest, LinesOfSeveralProcessesNeverInterleave)
{
    constexpr int Processes = 4;
    constexpr int LinesEach = 100;
    // 8000 one-byte letters plus CR LF make each record 8002 bytes.
    constexpr std::size_t LineLength = 8000;
    for (int p = 0; p < Processes; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child ends through _exit, so it runs neither the copied test teardown nor the exit
        // handlers, and it reports only through its status.
        if (child == 0) {
            // Each child fills its lines with its own letter, a for the first, so the parent can
            // tell whose line it reads.
            const String line(LineLength, static_cast<char16_t>(u'a' + p));
            bool ok = true;
            // ok stays false after any failed write, and the exit status carries that to the
            // parent.
            for (int i = 0; i < LinesEach; ++i) ok = WriteSilentLog(line) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (int p = 0; p < Processes; ++p) {
        int status = 0;
        ::wait(&status);
        // A child that failed a write, or died, makes this expectation fail.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::istringstream log(Bytes(FFolder / "test.log"));
    int counts[Processes] = {};
    // getline splits at LF, so each line keeps its CR at the end.
    for (std::string line; std::getline(log, line);) {
        // 8000 letters plus the CR. Any other length means a write was split or merged.
        ASSERT_EQ(line.size(), LineLength + 1) << "a torn line";
        ASSERT_EQ(line.back(), '\r');
        const char letter = line.front();
        ASSERT_TRUE(letter >= 'a' && letter < 'a' + Processes);
        // The first character that differs from the letter must be the CR at index 8000.
        ASSERT_EQ(line.find_first_not_of(letter), LineLength) << "a mixed line";
        ++counts[letter - 'a'];
    }
    // All 100 lines of each process must appear, with none lost.
    for (int p = 0; p < Processes; ++p)
        EXPECT_EQ(counts[p], LinesEach) << "process " << p;
}

} // namespace

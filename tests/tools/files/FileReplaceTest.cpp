/*
 * Checks ReplaceFileOrWarn, DeleteFileOrWarn and WarnIfReadOnlyFile on the scratch folder. Each
 * test lays out files and runs the calls. It then checks the return value, which files still exist
 * with which contents, and the recorded message boxes. A box's text must begin with the program's
 * Polish message and contain the full file name. A failed call must leave both source and target
 * as they were; a file that cannot be written gets an error box, while a missing file to delete
 * gets none.
 */
#include "tools/files/FileReplace.h"

#include "tests/tools/files/FileTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

class FileReplaceTest : public FileTestFolder {
protected:
    // The one box shown: its text names the file and comes from the given message.
    void ExpectOneBox(const char* opening, const std::string& file) const
    {
        // ASSERT returns from this helper only, so the calling test goes on with its later checks.
        ASSERT_EQ(Boxes().size(), 1u);
        const String text = Boxes()[0].Text;
        // rfind from position 0 can match only at the start, so this checks that the text opens
        // with the message.
        EXPECT_EQ(text.rfind(Str(opening), 0), 0u) << StringToUtf8(text);
        EXPECT_NE(text.find(Name(file)), String::npos) << StringToUtf8(text);
        // Only the icon bits are compared, so any other flags the box carries do not matter.
        EXPECT_EQ(Boxes()[0].Flags & MB_ICONMASK, MB_ICONERROR);
    }
};

TEST_F(FileReplaceTest, MoveReplacesTheTarget)
{
    Put("new.tmp", "new");
    Put("plan.dat", "old");
    EXPECT_TRUE(ReplaceFileOrWarn(Name("new.tmp"), Name("plan.dat")));
    EXPECT_EQ(Contents("plan.dat"), "new");
    EXPECT_FALSE(Exists("new.tmp"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FileReplaceTest, MoveToANewName)
{
    Put("new.tmp", "new");
    EXPECT_TRUE(ReplaceFileOrWarn(Name("new.tmp"), Name("plan.dat")));
    EXPECT_EQ(Contents("plan.dat"), "new");
}

TEST_F(FileReplaceTest, MissingSourceKeepsTheTargetAndFails)
{
    Put("plan.dat", "old");
    EXPECT_FALSE(ReplaceFileOrWarn(Name("none.tmp"), Name("plan.dat")));
    EXPECT_EQ(Contents("plan.dat"), "old");
    // A missing source must leave the old target in place, with one box naming the target.
    ExpectOneBox("Informacje nie mogą być zapisane do pliku ", "plan.dat");
}

TEST_F(FileReplaceTest, ReadOnlyTargetLeavesBothFiles)
{
    Put("new.tmp", "new");
    Put("plan.dat", "old");
    MakeReadOnly("plan.dat");
    EXPECT_FALSE(ReplaceFileOrWarn(Name("new.tmp"), Name("plan.dat")));
    EXPECT_EQ(Contents("plan.dat"), "old");
    EXPECT_EQ(Contents("new.tmp"), "new");
    ExpectOneBox("Informacje nie mogą być zapisane do pliku ", "plan.dat");
}

TEST_F(FileReplaceTest, FailedMoveKeepsTargetAndSource)
{
    struct TCase {
        const char* Name;
        std::string Target;
        void (*Prepare)(const FileReplaceTest&);
        const char* KeptFile; // what must still read "old", or nullptr
    };
    // Each row makes the move fail in a different way, and KeptFile names the file that must still
    // read "old" afterwards.
    const TCase cases[] = {
        { "target is a folder", "plan.dat",
            [](const FileReplaceTest& t) {
                std::filesystem::create_directories(t.PathOf("plan.dat"));
                t.Put("plan.dat/inner", "old");
            },
            "plan.dat/inner" },
        { "target's parent is a file", "blocker/plan.dat", [](const FileReplaceTest& t) { t.Put("blocker", "old"); },
            "blocker" },
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        // Boxes collect across the rows of one test, so each row counts only the box it adds.
        const std::size_t boxesBefore = Boxes().size();
        Put("new.tmp", "new");
        row.Prepare(*this);
        EXPECT_FALSE(ReplaceFileOrWarn(Name("new.tmp"), Name(row.Target)));
        EXPECT_EQ(Contents(row.KeptFile), "old");
        EXPECT_EQ(Contents("new.tmp"), "new");
        EXPECT_EQ(Boxes().size(), boxesBefore + 1);
    }
}

TEST_F(FileReplaceTest, AcrossFileSystemsCopiesThenRenames)
{
    const std::filesystem::path otherFolder = "/dev/shm";
    struct stat here {}, there {};
    // The test needs FFolder and "/dev/shm" on different devices; otherwise it is skipped.
    if (::stat(FFolder.c_str(), &here) != 0 || ::stat(otherFolder.c_str(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    // The process id keeps parallel runs from sharing the source name.
    const std::filesystem::path source = otherFolder / ("kelvo-replace-" + std::to_string(::getpid()));
    std::ofstream(source, std::ios::binary) << "new";
    // Unusual permissions on the source let the test see whether they are carried over to the
    // target.
    std::filesystem::permissions(source, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
        std::filesystem::perms::group_read);
    Put("plan.dat", "old");
    EXPECT_TRUE(ReplaceFileOrWarn(source.u16string(), Name("plan.dat")));
    EXPECT_EQ(Contents("plan.dat"), "new");
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_EQ(std::filesystem::status(PathOf("plan.dat")).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // "plan.TMP" is the first temporary name MakeTempFileName gives for "plan.dat".
    EXPECT_FALSE(Exists("plan.TMP")) << "temporary copy left behind";
    // Removes the source in case the move left it behind.
    std::filesystem::remove(source);
}

TEST_F(FileReplaceTest, DeleteKeepsReadOnlyFiles)
{
    PutPlainAndReadOnlyFiles();
    EXPECT_TRUE(DeleteFileOrWarn(Name("plain.dat")));
    EXPECT_FALSE(Exists("plain.dat"));
    // A missing file fails without a box; only the read-only file below gets one, beginning "Plik
    // ".
    EXPECT_FALSE(DeleteFileOrWarn(Name("none.dat")));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(DeleteFileOrWarn(Name("locked.dat")));
    EXPECT_TRUE(Exists("locked.dat"));
    ExpectOneBox("Plik ", "locked.dat");
}

TEST_F(FileReplaceTest, WarnsOnlyForReadOnlyFiles)
{
    PutPlainAndReadOnlyFiles();
    EXPECT_FALSE(WarnIfReadOnlyFile(Name("plain.dat")));
    EXPECT_FALSE(WarnIfReadOnlyFile(Name("none.dat")));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(WarnIfReadOnlyFile(Name("locked.dat")));
    ExpectOneBox("Informacje nie mogą być zapisane do pliku ", "locked.dat");
}

// A file's name is a POSIX name taken as it stands: "\" separates no folders and
// "?" and "*" match only themselves, so the operations never reach another file.
TEST_F(FileReplaceTest, NamesAreTakenLiterally)
{
    // A read-only "a\b.dat" beside the writable "b.dat" in the folder "a".
    std::filesystem::create_directories(PathOf("a"));
    // On POSIX "a\\b.dat" is one file name beside the folder "a", not "b.dat" inside it.
    Put("a/b.dat", "folder");
    Put("a\\b.dat", "backslash");
    MakeReadOnly("a\\b.dat");
    EXPECT_FALSE(DeleteFileOrWarn(Name("a\\b.dat")));
    EXPECT_EQ(Contents("a/b.dat"), "folder");
    EXPECT_EQ(Contents("a\\b.dat"), "backslash");
    ExpectOneBox("Plik ", "a\\b.dat");

    // "a!b" is read-only; the names with wildcards are other files.
    Put("a!b", "locked");
    MakeReadOnly("a!b");
    Put("a?b", "old");
    // If the names were patterns, both targets would match the read-only "a!b", and the move would
    // fail with a second box.
    for (const char* target : { "a?b", "a*b" }) {
        SCOPED_TRACE(target);
        Put("new.tmp", target);
        EXPECT_TRUE(ReplaceFileOrWarn(Name("new.tmp"), Name(target)));
        EXPECT_EQ(Contents(target), target);
    }
    EXPECT_EQ(Contents("a!b"), "locked");
    // The one box is the one from the failed delete above.
    EXPECT_EQ(Boxes().size(), 1u);
}

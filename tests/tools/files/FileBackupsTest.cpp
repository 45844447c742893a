/*
 * Checks how CheckAndRenameFileToBackup turns "plan.dat" into backups and how BackUpBaseName names
 * them. The fixture's Save backs up an existing file before writing the new contents, as the
 * program does when saving. BackUps reads every backup it knows of into a map from suffix to
 * contents. Each table-driven test empties the scratch folder per row, lays out the starting
 * backups, then runs one move or a series of saves. It compares the whole map, so a stray or lost
 * backup fails the check, and no case may show a message box.
 */
#include "tools/files/FileBackups.h"

#include "tests/tools/files/FileTestFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using TBackUpState = std::map<std::string, std::string>; // suffix ("" unnumbered) -> contents

class FileBackupsTest : public FileTestFolder {
protected:
    // Writes the file with Version, as a program does after backing up the old one.
    bool Save(const std::string& version, Integer maxCount)
    {
        // The && skips the rename when no file exists yet, so the first save into an empty folder
        // returns false and makes no backup.
        const bool backedUp = Exists("plan.dat") && CheckAndRenameFileToBackup(Name("plan.dat"), maxCount);
        Put("plan.dat", version);
        return backedUp;
    }

    void PutBackUps(const TBackUpState& state) const
    {
        for (const auto& [suffix, contents] : state)
            Put("plan.~dat" + suffix, contents);
    }

    // Only "plan.~dat" and the 52 names "_A1" to "_Z2" are looked for, so a backup under any other
    // name is absent from the map and cannot fail a comparison.
    TBackUpState BackUps() const
    {
        TBackUpState state;
        if (Exists("plan.~dat"))
            state[""] = Contents("plan.~dat");
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            for (char digit : { '1', '2' }) {
                const std::string suffix { '_', letter, digit };
                if (Exists("plan.~dat" + suffix))
                    state[suffix] = Contents("plan.~dat" + suffix);
            }
        }
        return state;
    }
};

} // namespace

// The tilde goes after the last point of the file name only. "/a.b/plan" has no extension, so ".~"
// is appended, and "plan.x.dat" keeps its inner point.
TEST(BackUpBaseNameTest, ExtensionGetsTheTilde)
{
    EXPECT_EQ(BackUpBaseName(u"plan.dat"), u"plan.~dat");
    EXPECT_EQ(BackUpBaseName(u"plan"), u"plan.~");
    EXPECT_EQ(BackUpBaseName(u"/a.b/plan"), u"/a.b/plan.~");
    EXPECT_EQ(BackUpBaseName(u"/a/plan.x.dat"), u"/a/plan.x.~dat");
}

TEST_F(FileBackupsTest, OneShotMoves)
{
    struct TCase {
        const char* Name;
        TBackUpState Before;
        Integer MaxCount;
        TBackUpState After;
    };
    // A move shifts existing backups down one letter only as far as the first free letter. With
    // "_A1" and "_C1", "a" fills "_B1" and "c" stays in "_C1".
    const TCase cases[] = {
        { "MaxCount 1: the unnumbered backup", {}, 1, { { "", "file" } } },
        { "MaxCount 3, no backups", {}, 3, { { "_A1", "file" } } },
        { "gap closed up, then all move up", { { "_A1", "a" }, { "_C1", "c" } }, 5,
            { { "_A1", "file" }, { "_B1", "a" }, { "_C1", "c" } } },
        { "unnumbered backup joins the numbered ones", { { "", "plain" } }, 3,
            { { "_A1", "file" }, { "_B1", "plain" } } },
        { "closing up a wide gap loses nothing", { { "_A1", "a" }, { "_C1", "c" }, { "_D1", "d" } }, 5,
            { { "_A1", "file" }, { "_B1", "a" }, { "_C1", "c" }, { "_D1", "d" } } },
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // The fixture makes its folder once per test, so each row empties it to start from only
        // its own Before state.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        PutBackUps(row.Before);
        Put("plan.dat", "file");
        EXPECT_TRUE(CheckAndRenameFileToBackup(Name("plan.dat"), row.MaxCount));
        EXPECT_FALSE(Exists("plan.dat"));
        EXPECT_EQ(BackUps(), row.After);
        EXPECT_TRUE(Boxes().empty());
    }
}

// With MaxCount 2, saving S4 puts S3 in "_A2", drops S2 and keeps S1 in "_B1". In every row the
// digit alternates, older versions survive at growing gaps, and no more than MaxCount letters are
// used.
TEST_F(FileBackupsTest, RotationThinsOutOlderVersions)
{
    struct TCase {
        Integer MaxCount;
        std::vector<TBackUpState> AfterEachSave; // backups after saves 2, 3, ...
    };
    const TCase cases[] = {
        { 2,
            {
                { { "_A1", "S1" } },
                { { "_A1", "S2" }, { "_B1", "S1" } },
                { { "_A2", "S3" }, { "_B1", "S1" } },
                { { "_A1", "S4" }, { "_B2", "S3" } },
                { { "_A2", "S5" }, { "_B2", "S3" } },
                { { "_A1", "S6" }, { "_B1", "S5" } },
            } },
        { 3,
            {
                { { "_A1", "S1" } },
                { { "_A1", "S2" }, { "_B1", "S1" } },
                { { "_A1", "S3" }, { "_B1", "S2" }, { "_C1", "S1" } },
                { { "_A2", "S4" }, { "_B1", "S2" }, { "_C1", "S1" } },
                { { "_A1", "S5" }, { "_B2", "S4" }, { "_C1", "S1" } },
                { { "_A2", "S6" }, { "_B2", "S4" }, { "_C1", "S1" } },
                { { "_A1", "S7" }, { "_B1", "S6" }, { "_C2", "S4" } },
                { { "_A2", "S8" }, { "_B1", "S6" }, { "_C2", "S4" } },
            } },
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.MaxCount);
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        // The first save finds no "plan.dat" and returns false. The later saves, numbered from S2,
        // each back up the version before them.
        EXPECT_FALSE(Save("S1", row.MaxCount));
        for (std::size_t i = 0; i < row.AfterEachSave.size(); ++i) {
            const std::string version = "S" + std::to_string(i + 2);
            EXPECT_TRUE(Save(version, row.MaxCount)) << version;
            EXPECT_EQ(BackUps(), row.AfterEachSave[i]) << "after saving " << version;
        }
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FileBackupsTest, MissingFileLeavesTheBackups)
{
    const TBackUpState full { { "_A1", "a" }, { "_B1", "b" } };
    PutBackUps(full);
    // With no "plan.dat" the call reports false and moves no backup, even though MaxCount backups
    // are already there.
    EXPECT_FALSE(CheckAndRenameFileToBackup(Name("plan.dat"), 2));
    EXPECT_EQ(BackUps(), full);
}

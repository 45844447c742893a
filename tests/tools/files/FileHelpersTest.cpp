/*
 * Checks the file-name and attribute helpers against a scratch folder. It covers the temporary
 * name made from a file name, the unique name that only files can block, and how permissions, a
 * leading point, folders and symbolic links map to attribute bits. It also checks when a file
 * counts as read-only. A last test, which needs no folder, checks that FreeAndNilObject empties
 * the variable before the object's destructor runs.
 */
#include "tools/files/FileHelpers.h"

#include "tests/tools/files/FileTestFolder.h"

#include <gtest/gtest.h>

class FileHelpersTest : public FileTestFolder {};

TEST_F(FileHelpersTest, TempNameCountsInTheLastCharacters)
{
    String result;
    // The path need not exist: only the extension is replaced, and the backslash separators are
    // kept.
    MakeTempFileName(u"C:\\a\\plan.dat", result);
    EXPECT_EQ(result, u"C:\\a\\plan.TMP");

    struct TCase {
        int Existing; // plan.TMP, then plan.TM1 ... of these are there
        const char* Expected;
    };
    // The count is written over the end of "TMP", so ten existing names give "T10". The names
    // array holds ten entries, enough for every row.
    const TCase cases[] = { { 0, "plan.TMP" }, { 1, "plan.TM1" }, { 2, "plan.TM2" }, { 10, "plan.T10" } };
    const char* names[] = { "plan.TMP", "plan.TM1", "plan.TM2", "plan.TM3", "plan.TM4", "plan.TM5", "plan.TM6",
        "plan.TM7", "plan.TM8", "plan.TM9" };
    for (const TCase& row : cases) {
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        for (int i = 0; i < row.Existing; ++i)
            Put(names[i], "x");
        MakeTempFileName(Name("plan.dat"), result);
        EXPECT_EQ(result, Name(row.Expected)) << row.Existing << " existing";
    }
}

// A folder named "x.bak" does not block the name; only a file would.
TEST_F(FileHelpersTest, UniqueNameIgnoresFolders)
{
    std::filesystem::create_directories(PathOf("x.bak"));
    String result;
    MakeUniqueFileName(Name("x.dat"), u".bak", result);
    EXPECT_EQ(result, Name("x.bak"));
}

TEST_F(FileHelpersTest, AttributesMapToPermissionsAndNames)
{
    PutPlainAndReadOnlyFiles();
    Put(".hidden", "x");
    std::filesystem::create_directories(PathOf("folder"));
    std::filesystem::create_symlink(PathOf("plain.dat"), PathOf("link.dat"));

    struct TCase {
        const char* Name;
        std::string File;
        bool Found;
        Integer Attr;
    };
    // Within the folder "link.dat" sorts first among the ".dat" names, so the wildcard row reports
    // the link's attribute.
    const TCase cases[] = {
        { "plain file", "plain.dat", true, faNormal },
        { "no write permission for the owner", "locked.dat", true, faReadOnly },
        { "point in front", ".hidden", true, faHidden },
        { "folder", "folder", true, faDirectory },
        { "link to a plain file", "link.dat", true, faSymLink },
        { "wildcard finds the first name in order", "*.dat", true, faSymLink },
        { "question mark", "l?cked.*", true, faReadOnly },
        { "wildcard without a match", "*.txt", false, 0 },
        { "missing file", "none.dat", false, 0 },
        { "parent is a file", "plain.dat/inner", false, 0 },
    };
    for (const TCase& row : cases) {
        // Starting at -1 shows that a failed lookup sets the attribute to 0 rather than leaving it
        // unchanged.
        Integer attr = -1;
        EXPECT_EQ(GetFileAttr(Name(row.File), attr), row.Found) << row.Name;
        EXPECT_EQ(attr, row.Attr) << row.Name;
    }
}

TEST_F(FileHelpersTest, ReadOnlyNeedsAnExistingFileWithoutWriteBits)
{
    PutPlainAndReadOnlyFiles();
    EXPECT_TRUE(IsReadOnlyFile(Name("locked.dat")));
    EXPECT_FALSE(IsReadOnlyFile(Name("plain.dat")));
    EXPECT_FALSE(IsReadOnlyFile(Name("none.dat")));
    EXPECT_FALSE(IsReadOnlyFile(u""));
}

namespace {

// Records what the variable held while the object went.
struct TWatched {
    // The destructor copies whatever the watched variable holds at that moment into
    // SeenWhileFreed.
    explicit TWatched(TWatched** variable) : Variable(variable) {}
    ~TWatched() { SeenWhileFreed = *Variable; }
    TWatched** Variable;
    static inline TWatched* SeenWhileFreed = nullptr;
};

} // namespace

TEST(FreeAndNilObjectTest, ClearsTheVariableBeforeFreeing)
{
    TWatched* object = nullptr;
    // An empty variable stays empty and nothing is freed.
    FreeAndNilObject(object);
    EXPECT_EQ(object, nullptr);

    object = new TWatched(&object);
    // A non-null start means nullptr can only appear here if the destructor ran after the variable
    // was cleared.
    TWatched::SeenWhileFreed = object;
    FreeAndNilObject(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(TWatched::SeenWhileFreed, nullptr);
}

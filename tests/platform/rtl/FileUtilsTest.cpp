#include "platform/rtl/FileUtils.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct NameCase {
    const char16_t* FileName;
    const char16_t* Path;
    const char16_t* Dir;
    const char16_t* Name;
    const char16_t* Ext;
};

TEST(FileNameTest, PartsOfPosixAndWindowsNames)
{
    const NameCase cases[] = {
        { u"/a/b/c.txt", u"/a/b/", u"/a/b", u"c.txt", u".txt" },
        { u"c.txt", u"", u"", u"c.txt", u".txt" },
        { u"/c.txt", u"/", u"/", u"c.txt", u".txt" },
        { u"/a.b/c", u"/a.b/", u"/a.b", u"c", u"" },
        { u"/a/b/", u"/a/b/", u"/a/b", u"", u"" },
        { u"archive.tar.gz", u"", u"", u"archive.tar.gz", u".gz" },
        { u"C:\\a\\plan.dat", u"C:\\a\\", u"C:\\a", u"plan.dat", u".dat" },
        { u"C:\\plan.dat", u"C:\\", u"C:\\", u"plan.dat", u".dat" },
        { u"C:plan.dat", u"C:", u"C:", u"plan.dat", u".dat" },
        { u"c:\\temp/mixed\\log", u"c:\\temp/mixed\\", u"c:\\temp/mixed", u"log", u"" },
        { u"/a/b\\c.txt", u"/a/", u"/a", u"b\\c.txt", u".txt" },
        { u"", u"", u"", u"", u"" },
    };
    for (const NameCase& c : cases) {
        const std::string name = StringToUtf8(c.FileName);
        EXPECT_EQ(ExtractFilePath(c.FileName), c.Path) << name;
        EXPECT_EQ(ExtractFileDir(c.FileName), c.Dir) << name;
        EXPECT_EQ(ExtractFileName(c.FileName), c.Name) << name;
        EXPECT_EQ(ExtractFileExt(c.FileName), c.Ext) << name;
    }
}

TEST(FileNameTest, ChangeFileExtReplacesOnlyTheNamesExtension)
{
    EXPECT_EQ(ChangeFileExt(u"C:\\a\\plan.dat", u".TMP"), u"C:\\a\\plan.TMP");
    EXPECT_EQ(ChangeFileExt(u"/a.b/c", u".x"), u"/a.b/c.x");
    EXPECT_EQ(ChangeFileExt(u"C:\\a.b\\c", u".x"), u"C:\\a.b\\c.x");
    EXPECT_EQ(ChangeFileExt(u"a.tar.gz", u".zip"), u"a.tar.zip");
    EXPECT_EQ(ChangeFileExt(u"a.txt", u""), u"a");
}

TEST(FileNameTest, TrailingDelimiters)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a/"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"C:\\a\\"), u"C:\\a\\");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u""), u"/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a/"), u"/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a"), u"/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"C:\\a\\"), u"C:\\a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u""), u"");
}

// Gives each test a fresh folder and a controlled environment for the drive
// mapping, and puts everything back afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            const char* value = std::getenv(kVariables[i]);
            if (value != nullptr) FSaved[i] = value;
            ::unsetenv(kVariables[i]);
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-fileutils-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FFolder = pattern;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(FFolder);
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (FSaved[i]) ::setenv(kVariables[i], FSaved[i]->c_str(), 1);
            else ::unsetenv(kVariables[i]);
        }
    }

    // The test folder joined with a relative name, as the framework's text.
    String InFolder(const std::string& relative) const { return Utf8ToString(FFolder + "/" + relative); }
    std::string Native(const std::string& relative) const { return FFolder + "/" + relative; }
    void WriteFile(const std::string& relative, const std::string& content) const
    {
        std::ofstream(Native(relative)) << content;
    }
    std::string ReadFile(const std::string& relative) const
    {
        std::ifstream in(Native(relative));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string FFolder;

private:
    static constexpr const char* kVariables[] = { "TMPDIR", "KELVO_DRIVE_C", "KELVO_DRIVE_D", "KELVO_DRIVE_Q" };
    std::optional<std::string> FSaved[std::size(kVariables)];
};

TEST_F(FileUtilsTest, NativeFileNameMapsWindowsForms)
{
    EXPECT_EQ(NativeFileName(u"/usr/share/x.txt"), "/usr/share/x.txt");
    // Only a name with a drive is a Windows name; in a POSIX name "\\" is a character.
    EXPECT_EQ(NativeFileName(u"rel\\dir\\f.txt"), "rel\\dir\\f.txt");
    EXPECT_EQ(NativeFileName(u"/tmp/żółw.txt"), "/tmp/\xC5\xBC\xC3\xB3\xC5\x82w.txt");

    EXPECT_EQ(NativeFileName(u"c:\\temp\\test.log"), "/tmp/temp/test.log");
    ::setenv("TMPDIR", "/var/tmp/", 1);
    EXPECT_EQ(NativeFileName(u"c:\\temp\\test.log"), "/var/tmp/temp/test.log");
    EXPECT_EQ(NativeFileName(u"C:"), "/var/tmp");
    EXPECT_EQ(NativeFileName(u"C:relative.txt"), "/var/tmp/relative.txt");
    EXPECT_EQ(NativeFileName(u"d:\\x\\y"), "/var/tmp/drive-d/x/y");
    EXPECT_EQ(NativeFileName(u"D:/x"), "/var/tmp/drive-d/x");

    ::setenv("KELVO_DRIVE_C", "/data/c", 1);
    ::setenv("KELVO_DRIVE_D", "/srv/d/", 1);
    EXPECT_EQ(NativeFileName(u"c:\\temp\\test.log"), "/data/c/temp/test.log");
    EXPECT_EQ(NativeFileName(u"d:\\x"), "/srv/d/x");
    ::setenv("KELVO_DRIVE_D", "/", 1);
    EXPECT_EQ(NativeFileName(u"d:\\x"), "/x");
}

TEST_F(FileUtilsTest, ExistenceTellsFilesFromFolders)
{
    WriteFile("plan.dat", "x");
    EXPECT_TRUE(FileExists(InFolder("plan.dat")));
    EXPECT_FALSE(DirectoryExists(InFolder("plan.dat")));
    EXPECT_TRUE(DirectoryExists(Utf8ToString(FFolder)));
    EXPECT_FALSE(FileExists(Utf8ToString(FFolder)));
    EXPECT_FALSE(FileExists(InFolder("missing.dat")));
    EXPECT_FALSE(FileExists(u""));
    EXPECT_FALSE(DirectoryExists(u""));
}

TEST_F(FileUtilsTest, FileFunctionsGoThroughTheDriveMapping)
{
    ::setenv("KELVO_DRIVE_Q", FFolder.c_str(), 1);
    ASSERT_TRUE(ForceDirectories(u"q:\\sub\\deeper"));
    EXPECT_TRUE(std::filesystem::is_directory(Native("sub/deeper")));
    WriteFile("sub/deeper/f.txt", "data");
    EXPECT_TRUE(FileExists(u"Q:\\sub\\deeper\\f.txt"));
    EXPECT_TRUE(RenameFile(u"q:\\sub\\deeper\\f.txt", u"q:\\sub\\g.txt"));
    EXPECT_EQ(ReadFile("sub/g.txt"), "data");
    EXPECT_TRUE(DeleteFile(u"q:\\sub\\g.txt"));
    EXPECT_FALSE(std::filesystem::exists(Native("sub/g.txt")));
}

TEST_F(FileUtilsTest, ForceDirectoriesCreatesTheDriveFolderToo)
{
    ::setenv("TMPDIR", FFolder.c_str(), 1);
    EXPECT_TRUE(ForceDirectories(u"x:\\a\\b\\"));
    EXPECT_TRUE(std::filesystem::is_directory(Native("drive-x/a/b")));
    // Existing folders are fine; a file in the way is not.
    EXPECT_TRUE(ForceDirectories(u"x:\\a"));
    WriteFile("drive-x/file", "");
    EXPECT_FALSE(ForceDirectories(u"x:\\file\\sub"));
    EXPECT_FALSE(ForceDirectories(u""));
}

TEST_F(FileUtilsTest, RenameFileNeverReplacesTheTarget)
{
    WriteFile("old.txt", "old");
    WriteFile("new.txt", "new");
    EXPECT_FALSE(RenameFile(InFolder("old.txt"), InFolder("new.txt")));
    EXPECT_EQ(ReadFile("old.txt"), "old");
    EXPECT_EQ(ReadFile("new.txt"), "new");
    EXPECT_FALSE(RenameFile(InFolder("missing.txt"), InFolder("other.txt")));
    EXPECT_TRUE(RenameFile(InFolder("old.txt"), InFolder("moved.txt")));
    EXPECT_EQ(ReadFile("moved.txt"), "old");
    EXPECT_FALSE(FileExists(InFolder("old.txt")));
}

TEST_F(FileUtilsTest, DeleteFileRemovesFilesOnly)
{
    std::filesystem::create_directory(Native("folder"));
    EXPECT_FALSE(DeleteFile(InFolder("folder")));
    EXPECT_TRUE(DirectoryExists(InFolder("folder")));
    EXPECT_FALSE(DeleteFile(InFolder("missing.txt")));
    WriteFile("f.txt", "");
    EXPECT_TRUE(DeleteFile(InFolder("f.txt")));
    EXPECT_FALSE(FileExists(InFolder("f.txt")));
}

TEST_F(FileUtilsTest, GetCurrentDirIsTheWorkingFolder)
{
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(FFolder);
    const String current = GetCurrentDir();
    std::filesystem::current_path(saved);
    EXPECT_EQ(std::filesystem::path(StringToUtf8(current)), std::filesystem::canonical(FFolder));
}

TEST_F(FileUtilsTest, WriteFileAtomicallyReplacesTheTargetAndLeavesNothingElse)
{
    WriteFile("plan.dat", "old contents, longer than the new");
    const std::string bytes("new\0bytes", 9);
    EXPECT_TRUE(WriteFileAtomically(Native("plan.dat"), Native("plan.tmp"), bytes));
    EXPECT_EQ(ReadFile("plan.dat"), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder), {}), 1) << "no temporary file left";

    EXPECT_TRUE(WriteFileAtomically(Native("fresh.dat"), Native("fresh.tmp"), "")) << "a missing target is created";
    EXPECT_TRUE(FileExists(InFolder("fresh.dat")));
}

TEST_F(FileUtilsTest, ReplaceFileContentsWritesThroughAStaleTemporaryFile)
{
    WriteFile("plan.dat", "old");
    WriteFile("plan.dat.tmp~", "left by a crashed write");
    EXPECT_TRUE(ReplaceFileContents(Native("plan.dat"), "new"));
    EXPECT_EQ(ReadFile("plan.dat"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder), {}), 1) << "no temporary file left";
}

struct FailedReplaceCase {
    const char* Name;
    void (*Prepare)(const std::string& folder);
    bool WriterSucceeds;
};

TEST_F(FileUtilsTest, AFailedReplaceKeepsTheTargetAndRemovesItsTemporaryFile)
{
    const FailedReplaceCase cases[] = {
        { "the writer fails", [](const std::string&) {}, false },
        { "the target is a folder with contents",
          [](const std::string& folder) {
              std::filesystem::remove(folder + "/target");
              std::filesystem::create_directories(folder + "/target/inner");
          },
          true },
    };
    for (const FailedReplaceCase& c : cases) {
        std::filesystem::remove_all(Native("target"));
        WriteFile("target", "kept");
        c.Prepare(FFolder);
        const bool writerSucceeds = c.WriterSucceeds;
        EXPECT_FALSE(ReplaceFileAtomically(Native("target"), Native("target.tmp"), 0666, [writerSucceeds](int handle) {
            return ::write(handle, "lost", 4) == 4 && writerSucceeds;
        })) << c.Name;
        if (std::filesystem::is_regular_file(Native("target"))) {
            EXPECT_EQ(ReadFile("target"), "kept") << c.Name;
        }
        EXPECT_FALSE(std::filesystem::exists(Native("target.tmp"))) << c.Name;
    }
}

TEST_F(FileUtilsTest, ReplaceFileAtomicallyNeverWritesThroughAnExistingTemporaryName)
{
    WriteFile("target", "kept");
    WriteFile("elsewhere", "untouched");
    std::filesystem::create_symlink(Native("elsewhere"), Native("target.tmp"));
    EXPECT_FALSE(WriteFileAtomically(Native("target"), Native("target.tmp"), "lost"));
    EXPECT_EQ(ReadFile("target"), "kept");
    EXPECT_EQ(ReadFile("elsewhere"), "untouched");

    std::filesystem::remove(Native("target.tmp"));
    WriteFile("target.tmp", "someone else's");
    EXPECT_FALSE(WriteFileAtomically(Native("target"), Native("target.tmp"), "lost"));
    EXPECT_EQ(ReadFile("target.tmp"), "someone else's") << "a file this call did not create stays";
}

TEST_F(FileUtilsTest, ReplaceFileAtomicallyCreatesTheTemporaryFileWithTheGivenMode)
{
    const mode_t savedMask = ::umask(022);
    EXPECT_TRUE(ReplaceFileAtomically(Native("target"), Native("target.tmp"), 0640, [](int) { return true; }));
    ::umask(savedMask);
    EXPECT_EQ(std::filesystem::status(Native("target")).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

} // namespace

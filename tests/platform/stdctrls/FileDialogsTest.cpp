/*
 * Tests the open and save dialogs against a scripted dialog service and scripted message boxes, so
 * no real window is shown. The fixture creates a temporary folder for this process, holding a
 * writable notes.txt and a read-only locked.txt, and removes the folder afterwards. Each test sets
 * up the scripted answers and calls Execute. It then checks the accepted FileName, how many times
 * the dialog was requested and which message boxes appeared.
 */
#include "platform/stdctrls/FileDialogs.h"

#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes running side by side from sharing
        // or deleting each other's files.
        FFolder = std::filesystem::temp_directory_path() / ("kelvo-dialogs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FFolder);
        std::ofstream(FFolder / "notes.txt") << "x";
        std::ofstream(FFolder / "locked.txt") << "x";
        // Removing the owner's write permission makes locked.txt read-only, which the
        // ofNoReadOnlyReturn case depends on.
        std::filesystem::permissions(FFolder / "locked.txt", std::filesystem::perms::owner_write,
            std::filesystem::perm_options::remove);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // Gives the absolute path of a name inside the test folder as a String; In("") gives the
    // folder itself followed by a separator.
    String In(const char* name) const { return Utf8ToString((FFolder / name).string()); }

    std::filesystem::path FFolder;
    // Boxes collects every message box shown, and Answers supplies the scripted replies to them.
    TScriptedMessageBoxes FBoxes;
};

TEST_F(FileDialogsTest, WithoutAServiceEveryDialogIsCancelled)
{
    // No TScriptedFileDialogs exists in this test, so Execute has no service to ask and must leave
    // FileName untouched.
    TOpenDialog dialog(nullptr);
    dialog.FileName = u"kept";
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, u"kept");
}

TEST_F(FileDialogsTest, TheOptionsRefuseAnAnswerAndTheDialogAsksAgain)
{
    struct TCase {
        const char* Name;
        bool Save;
        TOpenOptions Options;
        const char* Answer;
        std::optional<Integer> OverwriteAnswer;
        bool Accepted;
    };
    // Each case gives the dialog kind, the options, the name typed in, the reply to an overwrite
    // prompt (empty when no prompt should appear) and whether Execute accepts.
    const TCase cases[] = {
        { "a missing file that must exist", false, { ofFileMustExist }, "missing.txt", {}, false },
        { "a missing file that may be new", false, {}, "missing.txt", {}, true },
        { "a folder that does not exist", true, { ofPathMustExist }, "none/new.txt", {}, false },
        { "a read-only file", false, { ofNoReadOnlyReturn }, "locked.txt", {}, false },
        { "replacing is confirmed", true, { ofOverwritePrompt }, "notes.txt", IDYES, true },
        { "replacing is refused", true, { ofOverwritePrompt }, "notes.txt", IDNO, false },
        { "no prompt in an open dialog", false, { ofOverwritePrompt }, "notes.txt", {}, true },
    };
    for (const TCase& c : cases) {
        // Both lists are cleared for every case so that counts from earlier cases do not add up.
        FBoxes.Boxes.clear();
        FBoxes.Answers.clear();
        if (c.OverwriteAnswer) FBoxes.Answers.push_back(*c.OverwriteAnswer);
        TScriptedFileDialogs dialogs;
        // The nullopt second answer cancels the repeated dialog; for example, "replacing is
        // refused" gets IDNO, asks again, is cancelled, and ends with two requests and a false
        // result.
        dialogs.Answers = { In(c.Answer), std::nullopt };
        // The unique_ptr to TOpenDialog can hold a TSaveDialog, so one loop covers both kinds.
        std::unique_ptr<TOpenDialog> dialog(c.Save ? new TSaveDialog(nullptr) : new TOpenDialog(nullptr));
        dialog->Options = c.Options;
        EXPECT_EQ(dialog->Execute(), c.Accepted) << c.Name;
        // A refused name is reported and the dialog shows again.
        EXPECT_EQ(dialogs.Requests.size(), c.Accepted ? 1u : 2u) << c.Name;
        // A refused name shows one error box and a confirmed overwrite shows one prompt, so only
        // cases that are accepted without a prompt expect zero boxes.
        EXPECT_EQ(FBoxes.Boxes.size(), c.Accepted && !c.OverwriteAnswer ? 0u : 1u) << c.Name;
        if (c.Accepted) {
            EXPECT_EQ(dialog->FileName, In(c.Answer)) << c.Name;
        }
    }
}

TEST_F(FileDialogsTest, ARelativeNameWithoutExtensionGetsTheFolderAndTheDefaultExtension)
{
    TScriptedFileDialogs dialogs;
    // The relative name "notes" has no extension, so it should resolve to notes.txt in InitialDir,
    // which already exists and therefore triggers the overwrite prompt answered at 91.
    dialogs.Answers = { u"notes" };
    TSaveDialog dialog(nullptr);
    dialog.InitialDir = In("");
    dialog.DefaultExt = u"txt";
    dialog.Title = u"Zachowaj jako";
    dialog.Filter = u"Pliki tekstowe (*.txt)|*.txt";
    dialog.Options = { ofOverwritePrompt };
    FBoxes.Answers = { IDYES };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, In("notes.txt"));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Save);
    EXPECT_EQ(dialogs.Requests[0].Title, u"Zachowaj jako");
    EXPECT_EQ(dialogs.Requests[0].Filter, u"Pliki tekstowe (*.txt)|*.txt");
    ASSERT_EQ(FBoxes.Boxes.size(), 1u);
    // The overwrite prompt takes its caption from the dialog's Title.
    EXPECT_EQ(FBoxes.Boxes[0].Caption, u"Zachowaj jako");
    EXPECT_EQ(FBoxes.Boxes[0].Flags, MB_YESNO | MB_ICONWARNING);
}

} // namespace

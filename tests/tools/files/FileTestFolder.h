/*
 * Gives each file test a fresh folder under the system's temporary folder, installs the program's
 * texts, and keeps message boxes in a list. Afterwards it restores the messages setting and
 * removes the folder. Helpers take names relative to the folder, and Name returns the full path as
 * the program's string type.
 */
#pragma once

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Utf.h"
#include "resources/ProgramResources.h"
#include "tools/messages/Messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// A scratch folder of its own for each test, the program's texts, and message
// boxes that are recorded instead of printed.
class FileTestFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Box texts come from this table, so tests can compare them with the program's messages.
        InstallStringTable(StringTableSource());
        // The global switch is saved so TearDown can put back whatever the program had.
        FSavedMessagesEnabled = MessagesEnabled;
        MessagesEnabled = true;
        FBoxes = std::make_unique<TScriptedMessageBoxes>();
        // The process id and a counter keep parallel processes and successive tests in separate
        // folders.
        FFolder = std::filesystem::temp_directory_path() /
            ("kelvo-files-" + std::to_string(::getpid()) + "-" + std::to_string(++FCounter));
        // Clears anything left by an earlier run of a process with the same id.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(FFolder);
        FBoxes.reset();
        MessagesEnabled = FSavedMessagesEnabled;
    }

public:
    String Name(const std::string& relative) const { return (FFolder / relative).u16string(); }
    std::filesystem::path PathOf(const std::string& relative) const { return FFolder / relative; }

    void Put(const std::string& relative, const std::string& contents) const
    {
        std::ofstream(FFolder / relative, std::ios::binary | std::ios::trunc) << contents;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(FFolder / relative); }
    std::string Contents(const std::string& relative) const
    {
        std::ifstream file(FFolder / relative, std::ios::binary);
        // A file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void MakeReadOnly(const std::string& relative) const
    {
        // Only read bits are set, so every write bit is cleared.
        std::filesystem::permissions(FFolder / relative, std::filesystem::perms::owner_read |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    }

    // "plain.dat" and "locked.dat", the latter without write permission.
    void PutPlainAndReadOnlyFiles() const
    {
        Put("plain.dat", "x");
        Put("locked.dat", "x");
        MakeReadOnly("locked.dat");
    }

    // Valid only between SetUp and TearDown, since TearDown frees the list.
    const std::vector<TMessageBoxRequest>& Boxes() const { return FBoxes->Boxes; }

protected:
    std::filesystem::path FFolder;

private:
    std::unique_ptr<TScriptedMessageBoxes> FBoxes;
    bool FSavedMessagesEnabled { true };
    static inline int FCounter = 0;
};

#pragma once

#include "platform/os/CommandLine.h"
#include "platform/os/HtmlHelp.h"
#include "platform/os/RegistryHive.h"
#include "platform/ui/Application.h"
#include "tools/startup/ProgramUnits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the program's unit initialisations against a registry folder of its own,
// and finalises them again after the test.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRegistryFolder = std::filesystem::temp_directory_path() /
            ("kelvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++FCounter));
        std::filesystem::remove_all(FRegistryFolder);
        SetRegistryFolder(FRegistryFolder.string());
        SetCommandLine(std::vector<String> {});
        InitializeProgramUnits();
    }

    void TearDown() override
    {
        FinalizeProgramUnits();
        ResetRegistryFolder();
        std::filesystem::remove_all(FRegistryFolder);
    }

    // Points the registry at a folder that cannot be created: its parent is a file.
    void MakeRegistryUnwritable()
    {
        std::filesystem::create_directories(FRegistryFolder);
        std::ofstream(FRegistryFolder / "blocker") << "not a folder";
        SetRegistryFolder((FRegistryFolder / "blocker" / "registry").string());
    }

    // The application's help requests go to the help viewer with HelpFile, as the
    // shell routes them.
    static void RouteHelpToViewer(const String& helpFile)
    {
        Application->SetHelpFile(helpFile);
        Application->OnHelp = [](Word, Int64 data, bool& callHelp) {
            HtmlHelpW(0, Application->GetHelpFile(), HH_HELP_CONTEXT, static_cast<std::uintptr_t>(data));
            callHelp = false;
            return true;
        };
    }

    std::string HiveText(const char* hiveName) const
    {
        std::ifstream file(FRegistryFolder / (std::string(hiveName) + ".reg"), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path FRegistryFolder;

private:
    static inline int FCounter = 0;
};

#pragma once

#include "platform/os/RegistryHive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

// Points the hives at an empty folder of the test's own and removes it afterwards.
class RegistryFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = std::filesystem::temp_directory_path() /
            ("kelvo-registry-" + std::to_string(::getpid()) + "-" + std::to_string(++FCounter));
        std::filesystem::remove_all(FFolder);
        SetRegistryFolder(FFolder.string());
    }

    void TearDown() override
    {
        ResetRegistryFolder();
        std::filesystem::remove_all(FFolder);
    }

    std::filesystem::path HivePath(std::string_view rootName = "HKEY_CURRENT_USER") const
    {
        return FFolder / (std::string(rootName) + ".reg");
    }

    std::string HiveText(std::string_view rootName = "HKEY_CURRENT_USER") const
    {
        std::ifstream file(HivePath(rootName), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Replaces the hive file as an editor would: a new file renamed over the old one.
    void PutHiveText(std::string_view bytes, std::string_view rootName = "HKEY_CURRENT_USER") const
    {
        std::filesystem::create_directories(FFolder);
        const std::filesystem::path edited = FFolder / "edited.tmp";
        std::ofstream(edited, std::ios::binary) << bytes;
        std::filesystem::rename(edited, HivePath(rootName));
    }

    std::filesystem::path FFolder;

private:
    static inline int FCounter = 0;
};

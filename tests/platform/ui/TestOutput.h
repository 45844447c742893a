#pragma once

#include "platform/ui/ScreenImage.h"

#include <cstdlib>
#include <filesystem>

// The file Name in the folder the drawing tests leave their pictures in, for a
// person to look at: KELVO_TEST_OUTPUT, else the test's working folder.
inline std::filesystem::path TestOutputFile(const char* name)
{
    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    return (folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path()) / name;
}

// Writes the screen as FileName into that folder; True when the file is there.
inline bool WriteScreenForViewing(const char* fileName)
{
    const std::filesystem::path file = TestOutputFile(fileName);
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    return std::filesystem::exists(file);
}

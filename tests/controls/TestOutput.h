#pragma once

#include "platform/ui/ScreenImage.h"

#include <cstdlib>
#include <filesystem>

// Writes the screen as FileName into the folder the drawing tests leave their
// pictures in (KELVO_TEST_OUTPUT, else the test's working folder), for a person
// to look at; True when the file is there.
inline bool WriteScreenForViewing(const char* fileName)
{
    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    const std::filesystem::path file =
        (folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path()) / fileName;
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    return std::filesystem::exists(file);
}

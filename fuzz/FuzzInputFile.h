#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// For readers that take a file: each input is written to one scratch file of this process.
inline std::filesystem::path FuzzInputPath(const std::string& stem)
{
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
}

inline bool WriteFuzzInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

#pragma once

#include "objects/ClassRegistry.h"
#include "objects/ObjectStream.h"
#include "platform/rtl/Types.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::vector<Byte>;

// The bytes of an ASCII text, without a terminator.
inline TBytes Ascii(std::string_view text) { return TBytes(text.begin(), text.end()); }

// A scratch file of its own for each test, removed afterwards, and an empty class
// registry that the test fills.
class StreamFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FinalizeClassRegistryUnit();
        InitializeClassRegistryUnit();
        FPath = std::filesystem::temp_directory_path() /
            ("kelvo-objstream-" + std::to_string(::getpid()) + "-" + std::to_string(++FCounter) + ".bin");
    }

    void TearDown() override
    {
        FinalizeClassRegistryUnit();
        std::filesystem::remove(FPath);
    }

    String FileName() const { return FPath.u16string(); }

    TBytes FileBytes() const
    {
        std::ifstream file(FPath, std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // The bytes that Write puts in a new stream on the scratch file.
    template <typename TWrite>
    TBytes Written(const TWrite& write)
    {
        {
            TObjectStream stream(FileName(), ObjectStreamCreateMode);
            write(stream);
            stream.Flush();
        }
        return FileBytes();
    }

    void SetFileBytes(const TBytes& bytes) const
    {
        std::ofstream file(FPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path FPath;

private:
    static inline int FCounter = 0;
};

/*
 * Gives a test a scratch file in the temporary directory, named from the given name and the
 * process id, for round trips through TObjectStream. Stored runs a write callback on a freshly
 * created stream and returns the file's bytes. Reader writes given bytes over the file and opens a
 * stream on it. The destructor removes the file, and copying is disabled so that only one object
 * removes it.
 */
#pragma once

#include "objects/ObjectStream.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using TStoredBytes = std::vector<Byte>;

// An object-stream file of the test's own, removed when the test ends: the bytes
// a write leaves in it, and a reader over given bytes.
class TScratchStreamFile {
public:
    explicit TScratchStreamFile(const char* name)
        : FPath(std::filesystem::temp_directory_path() /
              ("kelvo-" + std::string(name) + "-" + std::to_string(::getpid()) + ".bin"))
    {
    }
    ~TScratchStreamFile() { std::filesystem::remove(FPath); }
    TScratchStreamFile(const TScratchStreamFile&) = delete;
    TScratchStreamFile& operator=(const TScratchStreamFile&) = delete;

    template <typename TWrite>
    TStoredBytes Stored(const TWrite& write)
    {
        {
            TObjectStream stream(FPath.u16string(), ObjectStreamCreateMode);
            write(stream);
            stream.Flush();
        }
        std::ifstream file(FPath, std::ios::binary);
        return TStoredBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<TObjectStream> Reader(const TStoredBytes& bytes)
    {
        {
            std::ofstream file(FPath, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        return std::make_unique<TObjectStream>(FPath.u16string(), 0);
    }

private:
    std::filesystem::path FPath;
};

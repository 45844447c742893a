#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The file-system steps behind a hive: its lock, reading it, and replacing it atomically.

// An flock on the hive's lock file, held for the object's lifetime.
class TRegistryFileLock {
public:
    // Exclusive: creates the lock file when missing. Shared: uses it when it exists.
    enum class TMode { Shared, Exclusive };
    TRegistryFileLock(const std::string& lockFileName, TMode mode);
    ~TRegistryFileLock();
    TRegistryFileLock(const TRegistryFileLock&) = delete;
    TRegistryFileLock& operator=(const TRegistryFileLock&) = delete;

    bool Locked() const { return FLocked; }

private:
    int FHandle { -1 };
    bool FLocked { false };
};

// What identifies one version of a file: a replacement gets another inode, a change in
// place another size or time.
struct TRegistryFileStamp {
    bool Exists { false };
    dev_t Device { 0 };
    ino_t Inode { 0 };
    off_t Size { 0 };
    long ModifiedSeconds { 0 };
    long ModifiedNanoseconds { 0 };
    long ChangedSeconds { 0 };
    long ChangedNanoseconds { 0 };

    bool operator==(const TRegistryFileStamp&) const = default;
};

// Bytes is set when the file exists and changed since the stamp asked about; a missing
// file (or folder) gives a stamp with Exists false.
struct TRegistryFileSnapshot {
    TRegistryFileStamp Stamp;
    std::optional<std::string> Bytes;
};
// Reads the file only when it changed since Known. A failure other than a missing file
// raises ERegistryException naming the file.
TRegistryFileSnapshot ReadRegistryFileIfChanged(const std::string& fileName, const TRegistryFileStamp& known);

// Creates the folder and its missing parents; false when that fails.
bool EnsureRegistryFolder(const std::string& folder);

// Writes Bytes to TemporaryName, flushes it, renames it over FileName and flushes the
// folder. False, leaving FileName untouched and no temporary file behind, when a step fails.
bool ReplaceRegistryFile(const std::string& fileName, const std::string& temporaryName, const std::string& bytes);

// The stamp of the file as it is now.
TRegistryFileStamp RegistryFileStampOf(const std::string& fileName);

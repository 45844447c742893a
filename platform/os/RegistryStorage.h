#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The file-system steps behind a hive: its lock, reading it, and replacing it atomically.

// An exclusive flock on the hive's lock file (created when missing), held for the object's
// lifetime. Only writers lock: a reader opens whichever whole version the last rename left.
class TRegistryFileLock {
public:
    explicit TRegistryFileLock(const std::string& lockFileName);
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

// One version of a hive file, kept open. While it is open its inode cannot be given to
// another file, so every file renamed over it has another inode: a replacement is seen
// however close in time and size it comes.
class TRegistryFileVersion {
public:
    TRegistryFileVersion() = default;
    // Takes the descriptor (-1 for none) and stamps the file it is open on; the stamp's
    // Exists is false when that fails.
    explicit TRegistryFileVersion(int handle);
    ~TRegistryFileVersion() { Close(); }
    TRegistryFileVersion(TRegistryFileVersion&& other) noexcept;
    TRegistryFileVersion& operator=(TRegistryFileVersion&& other) noexcept;

    // Exists false for a missing file.
    const TRegistryFileStamp& Stamp() const { return FStamp; }

private:
    void Close();

    int FHandle { -1 };
    TRegistryFileStamp FStamp;
};

// The stamp of the file as it is now, without opening it; Exists false when the file (or
// its folder) is missing. Other failures raise ERegistryException naming the file.
TRegistryFileStamp RegistryFileStampOf(const std::string& fileName);

// The file's bytes and the version they were read from; no bytes for a missing file.
// Failures other than a missing file raise ERegistryException naming the file.
struct TRegistryFileSnapshot {
    TRegistryFileVersion Version;
    std::optional<std::string> Bytes;
};
TRegistryFileSnapshot ReadRegistryFile(const std::string& fileName);

// Creates the folder and its missing parents; false when that fails.
bool EnsureRegistryFolder(const std::string& folder);

// Writes Bytes to TemporaryName, flushes it, renames it over FileName and flushes the
// folder; gives the version written. Nothing, leaving FileName untouched and no temporary
// file behind, when a step fails.
std::optional<TRegistryFileVersion> ReplaceRegistryFile(const std::string& fileName, const std::string& temporaryName,
    const std::string& bytes);

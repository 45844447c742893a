#include "platform/os/RegistryStorage.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseUnreadable(const std::string& fileName, int error)
{
    throw ERegistryException(u"Cannot read registry file \"" + Utf8ToString(fileName) + u"\": " +
        Utf8ToString(std::strerror(error)));
}

TRegistryFileStamp StampOf(const struct stat& info)
{
    TRegistryFileStamp stamp;
    stamp.Exists = true;
    stamp.Device = info.st_dev;
    stamp.Inode = info.st_ino;
    stamp.Size = info.st_size;
    stamp.ModifiedSeconds = info.st_mtim.tv_sec;
    stamp.ModifiedNanoseconds = info.st_mtim.tv_nsec;
    stamp.ChangedSeconds = info.st_ctim.tv_sec;
    stamp.ChangedNanoseconds = info.st_ctim.tv_nsec;
    return stamp;
}

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

bool ReadAll(int handle, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(handle, buffer, sizeof buffer);
        if (count == 0) return true;
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

TRegistryFileLock::TRegistryFileLock(const std::string& lockFileName)
{
    FHandle = ::open(lockFileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (FHandle < 0) return;
    int result;
    do {
        result = ::flock(FHandle, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    FLocked = result == 0;
}

TRegistryFileLock::~TRegistryFileLock()
{
    // Closing the descriptor releases the lock.
    if (FHandle >= 0) ::close(FHandle);
}

TRegistryFileVersion::TRegistryFileVersion(int handle) : FHandle(handle)
{
    struct stat info {};
    if (FHandle >= 0 && ::fstat(FHandle, &info) == 0) FStamp = StampOf(info);
}

TRegistryFileVersion::TRegistryFileVersion(TRegistryFileVersion&& other) noexcept
    : FHandle(std::exchange(other.FHandle, -1)), FStamp(std::exchange(other.FStamp, {}))
{
}

TRegistryFileVersion& TRegistryFileVersion::operator=(TRegistryFileVersion&& other) noexcept
{
    if (this != &other) {
        Close();
        FHandle = std::exchange(other.FHandle, -1);
        FStamp = std::exchange(other.FStamp, {});
    }
    return *this;
}

void TRegistryFileVersion::Close()
{
    if (FHandle >= 0) ::close(FHandle);
    FHandle = -1;
}

TRegistryFileStamp RegistryFileStampOf(const std::string& fileName)
{
    struct stat info {};
    if (::stat(fileName.c_str(), &info) == 0) return StampOf(info);
    if (IsMissing(errno)) return {};
    RaiseUnreadable(fileName, errno);
}

TRegistryFileSnapshot ReadRegistryFile(const std::string& fileName)
{
    TRegistryFileSnapshot snapshot;
    const int handle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        if (IsMissing(errno)) return snapshot;
        RaiseUnreadable(fileName, errno);
    }
    snapshot.Version = TRegistryFileVersion(handle);
    std::string bytes;
    if (!snapshot.Version.Stamp().Exists || !ReadAll(handle, bytes)) RaiseUnreadable(fileName, errno);
    snapshot.Bytes = std::move(bytes);
    return snapshot;
}

bool EnsureRegistryFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

std::optional<TRegistryFileVersion> ReplaceRegistryFile(const std::string& fileName, const std::string& temporaryName,
    const std::string& bytes)
{
    // Only the holder of the exclusive lock writes the temporary file, so one left
    // behind by a crashed writer is stale and goes.
    ::unlink(temporaryName.c_str());
    int kept = -1;
    const bool replaced = ReplaceFileAtomically(fileName, temporaryName, 0666, [&](int handle) {
        kept = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
        return kept >= 0 && WriteAllBytes(handle, bytes);
    });
    // Stamped after the rename, which changed its times. The copy of the descriptor holds
    // the version written even when another file has been renamed over it since.
    TRegistryFileVersion version(kept);
    if (!replaced || !version.Stamp().Exists) return std::nullopt;
    return version;
}

#include "platform/os/RegistryStorage.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
class TFileHandle {
public:
    explicit TFileHandle(int handle) : FHandle(handle) {}
    ~TFileHandle()
    {
        if (FHandle >= 0) ::close(FHandle);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int Get() const { return FHandle; }
    bool Valid() const { return FHandle >= 0; }

private:
    int FHandle;
};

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

TRegistryFileLock::TRegistryFileLock(const std::string& lockFileName, TMode mode)
{
    FHandle = mode == TMode::Exclusive ? ::open(lockFileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                                       : ::open(lockFileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (FHandle < 0) return;
    const int operation = mode == TMode::Exclusive ? LOCK_EX : LOCK_SH;
    int result;
    do {
        result = ::flock(FHandle, operation);
    } while (result != 0 && errno == EINTR);
    FLocked = result == 0;
}

TRegistryFileLock::~TRegistryFileLock()
{
    // Closing the descriptor releases the lock.
    if (FHandle >= 0) ::close(FHandle);
}

TRegistryFileSnapshot ReadRegistryFileIfChanged(const std::string& fileName, const TRegistryFileStamp& known)
{
    TRegistryFileSnapshot snapshot;
    TFileHandle handle(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (!handle.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return snapshot;
        RaiseUnreadable(fileName, errno);
    }
    struct stat info {};
    if (::fstat(handle.Get(), &info) != 0) RaiseUnreadable(fileName, errno);
    snapshot.Stamp = StampOf(info);
    if (snapshot.Stamp == known) return snapshot;
    std::string bytes;
    if (!ReadAll(handle.Get(), bytes)) RaiseUnreadable(fileName, errno);
    snapshot.Bytes = std::move(bytes);
    return snapshot;
}

bool EnsureRegistryFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool ReplaceRegistryFile(const std::string& fileName, const std::string& temporaryName, const std::string& bytes)
{
    // Only the holder of the exclusive lock writes the temporary file, so one left
    // behind by a crashed writer is stale and goes.
    ::unlink(temporaryName.c_str());
    return WriteFileAtomically(fileName, temporaryName, bytes);
}

TRegistryFileStamp RegistryFileStampOf(const std::string& fileName)
{
    struct stat info {};
    return ::stat(fileName.c_str(), &info) == 0 ? StampOf(info) : TRegistryFileStamp {};
}

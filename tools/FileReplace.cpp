#include "tools/FileReplace.h"

#include "platform/classes/FileHandle.h"
#include "platform/rtl/FileUtils.h"
#include "tools/FileHelpers.h"
#include "tools/Messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool WarnCannotWrite(StringView fileName)
{
    ErrorBoxId(MsgCannotWriteFile, { fileName });
    return false;
}

bool CopyContents(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(from, buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t written = 0; written < count;) {
            const ssize_t part = ::write(to, buffer + written, static_cast<std::size_t>(count - written));
            if (part < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            written += part;
        }
    }
}

// Makes a finished rename survive a crash.
void SyncFolderOf(const std::string& fileName)
{
    const std::string folder = std::filesystem::path(fileName).parent_path().string();
    const TFileHandle handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), true);
    if (handle.Descriptor() >= 0)
        ::fsync(handle.Descriptor());
}

// Source's bytes and mode into a new temporary file beside Target, flushed and
// renamed over Target; the temporary file never outlives a failure.
bool CopyOver(StringView source, StringView target)
{
    String temporaryName;
    MakeTempFileName(target, temporaryName);
    const std::string temporary = NativeFileName(temporaryName);
    const TFileHandle input(::open(NativeFileName(source).c_str(), O_RDONLY | O_CLOEXEC), true);
    struct stat info {};
    if (input.Descriptor() < 0 || ::fstat(input.Descriptor(), &info) != 0)
        return false;
    bool copied = false;
    {
        const TFileHandle output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            info.st_mode & 07777), true);
        if (output.Descriptor() < 0)
            return false;
        // The umask must not narrow the mode the file had.
        copied = ::fchmod(output.Descriptor(), info.st_mode & 07777) == 0 &&
            CopyContents(input.Descriptor(), output.Descriptor()) && ::fsync(output.Descriptor()) == 0;
    }
    const std::string native = NativeFileName(target);
    if (!copied || std::rename(temporary.c_str(), native.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(native);
    return true;
}

bool MoveOver(StringView source, StringView target)
{
    const std::string from = NativeFileName(source);
    const std::string to = NativeFileName(target);
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolderOf(to);
        return true;
    }
    if (errno != EXDEV || !CopyOver(source, target))
        return false;
    // The new file is in place; a source that cannot go is only a leftover.
    DeleteFile(source);
    return true;
}

} // namespace

bool WarnIfReadOnlyFile(StringView fileName)
{
    if (!IsReadOnlyFile(fileName))
        return false;
    ErrorBoxId(MsgCannotWriteFile, { fileName });
    return true;
}

bool DeleteFileOrWarn(StringView fileName)
{
    if (IsReadOnlyFile(fileName)) {
        ErrorBoxId(MsgCannotDeleteFile, { fileName });
        return false;
    }
    return DeleteFile(fileName);
}

bool ReplaceFileOrWarn(StringView source, StringView target)
{
    if (WarnIfReadOnlyFile(target))
        return false;
    if (!FileExists(source) || !MoveOver(source, target))
        return WarnCannotWrite(target);
    return true;
}

/*
 * Deletes and replaces files, turning each refusal into a message box and a False answer.
 * ReplaceFileOrWarn first checks the target's read-only mark, then MoveOver renames the source.
 * Only when rename reports a move across file systems does CopyOver copy the bytes into a
 * temporary file beside the target and let ReplaceFileAtomically put it in place.
 */
#include "tools/files/FileReplace.h"

#include "platform/classes/FileHandle.h"
#include "platform/rtl/FileUtils.h"
#include "tools/files/FileHelpers.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/Messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

bool WarnCannotWrite(StringView fileName)
{
    // Answers False so that callers can return it directly as their own result.
    ErrorBoxId(MsgCannotWriteFile, { QuoteMarkup(fileName) });
    return false;
}

bool CopyContents(int from, int to)
{
    // Reads 64 KiB at a time; an interrupted read or write is retried, and a short write goes on
    // from where it stopped until the chunk is out.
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

// Source's bytes and mode into a new temporary file beside Target, flushed and
// renamed over Target; the temporary file never outlives a failure.
bool CopyOver(StringView source, StringView target)
{
    String temporaryName;
    // The temporary name comes from the target name, so it lies in the target's folder, on the
    // file system the final rename needs.
    MakeTempFileName(target, temporaryName);
    const TFileHandle input(::open(NativeFileName(source).c_str(), O_RDONLY | O_CLOEXEC), true);
    struct stat info {};
    if (input.Descriptor() < 0 || ::fstat(input.Descriptor(), &info) != 0)
        return false;
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file-type
    // bits of st_mode.
    const mode_t mode = info.st_mode & 07777;
    return ReplaceFileAtomically(NativeFileName(target), NativeFileName(temporaryName), mode, [&](int output) {
        // The umask must not narrow the mode the file had.
        return ::fchmod(output, mode) == 0 && CopyContents(input.Descriptor(), output);
    });
}

bool MoveOver(StringView source, StringView target)
{
    const std::string from = NativeFileName(source);
    const std::string to = NativeFileName(target);
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolderOf(to);
        return true;
    }
    // Any rename error other than a cross-device move is a plain failure.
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
    ErrorBoxId(MsgCannotWriteFile, { QuoteMarkup(fileName) });
    return true;
}

bool DeleteFileOrWarn(StringView fileName)
{
    if (IsReadOnlyFile(fileName)) {
        ErrorBoxId(MsgCannotDeleteFile, { QuoteMarkup(fileName) });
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

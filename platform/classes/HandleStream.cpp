#include "platform/classes/Streams.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

KELVO_DEFINE_CLASS(THandleStream, TStream)
KELVO_DEFINE_CLASS(TFileStream, THandleStream)

namespace {

// Moves bytes until all of them moved, the file ends or the call fails.
template <typename TTransfer>
Integer TransferAll(Integer count, TTransfer transfer)
{
    Integer done = 0;
    while (done < count) {
        const ssize_t moved = transfer(done, static_cast<std::size_t>(count - done));
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        done += static_cast<Integer>(moved);
    }
    return done;
}

int OpenFlags(Word mode)
{
    if (FileModeCreates(mode)) return O_RDWR | O_CREAT | O_TRUNC;
    static constexpr int AccessFlags[] = { O_RDONLY, O_WRONLY, O_RDWR };
    const int access = mode & 3;
    return access < 3 ? AccessFlags[access] : -1;
}

TFileHandle OpenFileHandle(StringView fileName, Word mode)
{
    const int flags = OpenFlags(mode);
    int descriptor = -1;
    int error = EINVAL;
    if (flags != -1) {
        descriptor = ::open(NativeFileName(fileName).c_str(), flags | O_CLOEXEC, 0666);
        error = errno;
    }
    TFileHandle handle(descriptor, true);
    struct stat info {};
    if (descriptor >= 0 && ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        handle = TFileHandle();
        descriptor = -1;
        error = EISDIR;
    }
    if (descriptor < 0) {
        const String reason = Utf8ToString(std::strerror(error));
        const String text = u" file \"" + String(fileName) + u"\". " + reason;
        if (FileModeCreates(mode)) throw EFCreateError(u"Cannot create" + text);
        throw EFOpenError(u"Cannot open" + text);
    }
    return handle;
}

} // namespace

Integer THandleStream::Read(void* buffer, Integer count)
{
    auto* bytes = static_cast<char*>(buffer);
    return TransferAll(count, [&](Integer done, std::size_t left) { return ::read(Handle(), bytes + done, left); });
}

Integer THandleStream::Write(const void* buffer, Integer count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    return TransferAll(count, [&](Integer done, std::size_t left) { return ::write(Handle(), bytes + done, left); });
}

Int64 THandleStream::Seek(Int64 offset, TSeekOrigin origin)
{
    static constexpr int Whence[] = { SEEK_SET, SEEK_CUR, SEEK_END };
    if (origin > soFromEnd) SeekError();
    const off_t position = ::lseek(Handle(), static_cast<off_t>(offset), Whence[origin]);
    if (position < 0) SeekError();
    return position;
}

void THandleStream::SetSize(Int64 size)
{
    if (size < 0 || ::ftruncate(Handle(), static_cast<off_t>(size)) != 0) throw EWriteError(u"Stream write error");
    Seek(size, soFromBeginning);
}

TFileStream::TFileStream(StringView fileName, Word mode)
    : THandleStream(OpenFileHandle(fileName, mode)), FFileName(fileName)
{
}

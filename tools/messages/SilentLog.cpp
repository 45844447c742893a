/*
 * Appends one plain-text line to the silent log. WriteSilentLog strips the mark-up, encodes the
 * text as UTF-8 and adds CR LF. AppendToFile opens the file for appending, creating it and any
 * missing folders, and writes until every byte is out.
 */
#include "tools/messages/SilentLog.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/startup/ProgramIdentity.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// O_APPEND makes each write land whole at the end of the file.
bool AppendToFile(StringView fileName, const std::string& bytes)
{
    const std::string path = NativeFileName(fileName);
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // ENOENT means a folder is missing here, so ForceDirectories makes it and the open is tried
    // once more.
    if (fd < 0 && errno == ENOENT && ForceDirectories(ExtractFileDir(fileName)))
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried, but a zero or failed count stops the loop short, so the
        // call answers false.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    const bool closed = ::close(fd) == 0;
    return closed && written == bytes.size();
}

} // namespace

bool WriteSilentLog(StringView line)
{
    return AppendToFile(ProgramIdentity.SilentLogFileName, StringToUtf8(MarkupToPlainText(line, false)) + "\r\n");
}

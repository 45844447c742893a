#include "platform/rtl/FileUtils.h"

#include "platform/rtl/Utf.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDriveLetter(WideChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool HasDrive(StringView fileName) { return fileName.size() >= 2 && IsDriveLetter(fileName[0]) && fileName[1] == u':'; }

// "/" always; "\" only in a Windows name (one with a drive): in a POSIX name it is a
// character like any other.
bool IsPathDelimiter(StringView fileName, WideChar c) { return c == u'/' || (c == u'\\' && HasDrive(fileName)); }

// 1-based position of the last folder delimiter or drive colon, 0 when there is none.
std::size_t LastNameDelimiter(StringView fileName)
{
    const std::size_t driveEnd = HasDrive(fileName) ? 2 : 0;
    for (std::size_t i = fileName.size(); i > driveEnd; --i) {
        if (IsPathDelimiter(fileName, fileName[i - 1])) return i;
    }
    return driveEnd;
}

// 1-based position of the extension's point, 0 when the name part has none.
std::size_t ExtensionPoint(StringView fileName)
{
    const std::size_t nameStart = LastNameDelimiter(fileName);
    const std::size_t point = fileName.rfind(u'.');
    return point != StringView::npos && point + 1 > nameStart ? point + 1 : 0;
}

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string WithoutTrailingSlashes(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string TemporaryFolder()
{
    const std::string tmpDir = EnvironmentValue("TMPDIR");
    return WithoutTrailingSlashes(tmpDir.empty() ? "/tmp" : tmpDir);
}

std::string DriveFolder(WideChar letter)
{
    const char lower = static_cast<char>(letter | 0x20);
    const char upper = static_cast<char>(lower - 0x20);
    const std::string configured = EnvironmentValue((std::string("KELVO_DRIVE_") + upper).c_str());
    if (!configured.empty()) return WithoutTrailingSlashes(configured);
    if (lower == 'c') return TemporaryFolder();
    return TemporaryFolder() + "/drive-" + lower;
}

bool IsNativeFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates Path and its missing parents, as "mkdir -p" does.
bool MakeFolders(const std::string& path)
{
    if (path.empty()) return false;
    if (IsNativeFolder(path)) return true;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(WithoutTrailingSlashes(path.substr(0, slash))))
        return false;
    // Another process may have created it meanwhile; that counts as success.
    return ::mkdir(path.c_str(), 0777) == 0 || IsNativeFolder(path);
}

bool StatOf(StringView fileName, struct stat& info) { return ::stat(NativeFileName(fileName).c_str(), &info) == 0; }

} // namespace

bool WriteAllBytes(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(handle, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string NativeFileName(StringView fileName)
{
    if (!HasDrive(fileName)) return StringToUtf8(fileName);
    std::string path = StringToUtf8(fileName.substr(2));
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    const std::string folder = DriveFolder(fileName[0]);
    if (path.empty()) return folder;
    if (path.front() == '/') return folder == "/" ? path : folder + path;
    return folder + "/" + path;
}

String ExtractFilePath(StringView fileName) { return String(fileName.substr(0, LastNameDelimiter(fileName))); }

String ExtractFileDir(StringView fileName)
{
    std::size_t end = LastNameDelimiter(fileName);
    // Keep the delimiter of a root: "/x" gives "/", "C:\x" gives "C:\".
    if (end > 1 && IsPathDelimiter(fileName, fileName[end - 1]) && !IsPathDelimiter(fileName, fileName[end - 2]) &&
        !(end == 3 && HasDrive(fileName)))
        --end;
    return String(fileName.substr(0, end));
}

String ExtractFileName(StringView fileName) { return String(fileName.substr(LastNameDelimiter(fileName))); }

String ExtractFileExt(StringView fileName)
{
    const std::size_t point = ExtensionPoint(fileName);
    return point == 0 ? String() : String(fileName.substr(point - 1));
}

String ChangeFileExt(StringView fileName, StringView extension)
{
    const std::size_t point = ExtensionPoint(fileName);
    String result(point == 0 ? fileName : fileName.substr(0, point - 1));
    result.append(extension);
    return result;
}

String IncludeTrailingPathDelimiter(StringView path)
{
    String result(path);
    if (result.empty() || !IsPathDelimiter(path, result.back())) result.push_back(PathDelim);
    return result;
}

String ExcludeTrailingPathDelimiter(StringView path)
{
    if (!path.empty() && IsPathDelimiter(path, path.back())) path.remove_suffix(1);
    return String(path);
}

bool FileExists(StringView fileName)
{
    struct stat info {};
    return !fileName.empty() && StatOf(fileName, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(StringView directory)
{
    struct stat info {};
    return !directory.empty() && StatOf(directory, info) && S_ISDIR(info.st_mode);
}

bool DeleteFile(StringView fileName)
{
    return !fileName.empty() && ::unlink(NativeFileName(fileName).c_str()) == 0;
}

bool RenameFile(StringView oldName, StringView newName)
{
    if (oldName.empty() || newName.empty()) return false;
    const std::string from = NativeFileName(oldName);
    const std::string to = NativeFileName(newName);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace flag: check first, then move.
    struct stat info {};
    return ::lstat(to.c_str(), &info) != 0 && errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

bool ForceDirectories(StringView directory)
{
    return !directory.empty() && MakeFolders(WithoutTrailingSlashes(NativeFileName(directory)));
}

String GetCurrentDir()
{
    char* path = ::getcwd(nullptr, 0);
    if (path == nullptr) return {};
    String result = Utf8ToString(path);
    std::free(path);
    return result;
}

void SyncFolderOf(const std::string& fileName)
{
    const std::string folder = std::filesystem::path(fileName).parent_path().string();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

bool ReplaceFileAtomically(const std::string& target, const std::string& temporary, unsigned mode,
    const std::function<bool(int handle)>& writeContents)
{
    const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
        static_cast<mode_t>(mode));
    if (handle < 0) return false;
    const bool written = writeContents(handle) && ::fsync(handle) == 0;
    // A failing close can be a late write error.
    const bool closed = ::close(handle) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool WriteFileAtomically(const std::string& target, const std::string& temporary, std::string_view bytes)
{
    return ReplaceFileAtomically(target, temporary, 0666, [bytes](int handle) { return WriteAllBytes(handle, bytes); });
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes)
{
    const std::string temporary = target + ".tmp~";
    ::unlink(temporary.c_str());
    return WriteFileAtomically(target, temporary, bytes);
}

#include "platform/os/RegistryHive.h"

#include "platform/os/RegistryFile.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

std::optional<std::string>& FolderOverride()
{
    static std::optional<std::string> folder;
    return folder;
}

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder()
{
    std::string home = EnvironmentValue("HOME");
    if (home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
    return home;
}

std::string LockFileIn(const std::string& folder, const String& rootName)
{
    return folder + "/" + StringToUtf8(rootName) + ".lock";
}

} // namespace

std::string RegistryFolder()
{
    if (FolderOverride()) return *FolderOverride();
    if (std::string folder = EnvironmentValue("KELVO_REGISTRY_DIR"); !folder.empty()) return folder;
    std::string config = EnvironmentValue("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules ask.
    if (config.empty() || config.front() != '/') config = HomeFolder() + "/.config";
    return config + "/kelvo/registry";
}

void SetRegistryFolder(const std::string& folder) { FolderOverride() = folder; }

void ResetRegistryFolder() { FolderOverride().reset(); }

std::string TRegistryHive::FileName() const { return FileIn(RegistryFolder()); }

std::string TRegistryHive::FileIn(const std::string& folder) const
{
    return folder + "/" + StringToUtf8(FRootName) + ".reg";
}

void TRegistryHive::Refresh(const std::string& folder, bool reread)
{
    if (folder != FFolder) {
        FFolder = folder;
        FLoaded = false;
    }
    const std::string fileName = FileIn(folder);
    if (reread || !FLoaded || RegistryFileStampOf(fileName) != FVersion.Stamp()) {
        // Until the new version is in place the tree is not that of any file.
        FLoaded = false;
        TRegistryFileSnapshot snapshot = ReadRegistryFile(fileName);
        FDamage.clear();
        FRoot = std::make_unique<TRegistryKeyNode>(FRootName);
        if (snapshot.Bytes) {
            ++FParseCount;
            TRegistryFileContents contents = ParseRegistryFile(*snapshot.Bytes, FRootName);
            if (contents.Error)
                FDamage = u"Registry file \"" + Utf8ToString(fileName) + u"\" is damaged at line " +
                    Str(std::to_string(contents.Error->Line)) + u": " + contents.Error->Reason;
            else
                FRoot = std::move(contents.Root);
        }
        FVersion = std::move(snapshot.Version);
        FLoaded = true;
    }
    if (!FDamage.empty()) throw ERegistryException(FDamage);
}

void TRegistryHive::Read(const std::function<void(const TRegistryKeyNode& root)>& inspect)
{
    std::lock_guard guard(FMutex);
    Refresh(RegistryFolder(), false);
    inspect(*FRoot);
}

bool TRegistryHive::Write(const std::function<bool(TRegistryKeyNode& root)>& change)
{
    std::lock_guard guard(FMutex);
    const std::string folder = RegistryFolder();
    if (!EnsureRegistryFolder(folder)) return false;
    const TRegistryFileLock lock(LockFileIn(folder, FRootName));
    if (!lock.Locked()) return false;
    // A file changed in place keeps its inode, and its stamp can miss a same-sized rewrite
    // within one clock tick; a write must not build on a stale tree, so it reads the file again.
    Refresh(folder, true);
    // Until the file is replaced the tree may hold changes the file does not; a failure
    // leaves FLoaded false, so the next access reads the file again.
    FLoaded = false;
    if (!change(*FRoot)) {
        FLoaded = true;
        return true;
    }
    const std::string fileName = FileIn(folder);
    std::optional<TRegistryFileVersion> written =
        ReplaceRegistryFile(fileName, fileName + ".tmp", FormatRegistryFile(*FRoot, FRootName));
    if (!written) return false;
    FVersion = std::move(*written);
    FLoaded = true;
    return true;
}

TRegistryHive* FindRegistryHive(StringView rootName)
{
    static TRegistryHive currentUser(u"HKEY_CURRENT_USER");
    static TRegistryHive localMachine(u"HKEY_LOCAL_MACHINE");
    for (TRegistryHive* hive : { &currentUser, &localMachine })
        if (SameText(hive->RootName(), rootName)) return hive;
    return nullptr;
}

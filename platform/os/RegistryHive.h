#pragma once

#include "platform/os/RegistryKeyNode.h"
#include "platform/os/RegistryStorage.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The folder that holds the hive files: KELVO_REGISTRY_DIR, else
// "$XDG_CONFIG_HOME/kelvo/registry" (XDG_CONFIG_HOME defaulting to "$HOME/.config").
std::string RegistryFolder();
// Points the hives at a folder of the caller's own (tests); the next access reads there.
void SetRegistryFolder(const std::string& folder);
// Back to the folder the environment names.
void ResetRegistryFolder();

// One hive, kept in "<folder>/<RootName>.reg", so values written by other processes are
// seen and kept. A read looks at the file's stamp (inode, size, times) and parses it only
// when it changed since the last access; it takes no lock, since every writer replaces the
// file by a rename and a reader opens one whole version. The version last read or written
// is kept open, so no later file can get its inode and a replacement is never missed.
// Writes take an exclusive flock on "<RootName>.lock" beside the file, always read the file
// again, and replace it atomically. A damaged file raises ERegistryException (naming the
// file and the line) on every access and is never overwritten.
class TRegistryHive {
public:
    explicit TRegistryHive(String rootName) : FRootName(std::move(rootName)) {}
    TRegistryHive(const TRegistryHive&) = delete;
    TRegistryHive& operator=(const TRegistryHive&) = delete;

    const String& RootName() const { return FRootName; }
    std::string FileName() const;

    void Read(const std::function<void(const TRegistryKeyNode& root)>& inspect);
    // Change reports whether it changed anything; only then is the file replaced.
    // False when the hive cannot be written (its folder, lock or temporary file cannot be
    // made, or replacing the file fails); the file is then left as it was.
    bool Write(const std::function<bool(TRegistryKeyNode& root)>& change);

    // How many times the file has been parsed, so tests can tell a cached read from a fresh one.
    std::size_t ParseCount() const { return FParseCount; }

private:
    std::string FileIn(const std::string& folder) const;
    // Brings FRoot up to date with the file in Folder, reading it when its stamp changed,
    // or always with Reread; raises for a damaged file.
    void Refresh(const std::string& folder, bool reread);

    String FRootName;
    std::mutex FMutex;
    std::string FFolder;
    bool FLoaded { false };
    TRegistryFileVersion FVersion;
    std::unique_ptr<TRegistryKeyNode> FRoot;
    String FDamage;
    std::size_t FParseCount { 0 };
};

// The hive named "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; nullptr for any other name.
TRegistryHive* FindRegistryHive(StringView rootName);

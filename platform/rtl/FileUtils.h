#pragma once

#include "platform/rtl/Types.h"

#include <functional>
#include <string>
#include <string_view>

// The platform's file-name helpers and file functions on POSIX.
//
// File names are POSIX paths. The name helpers work on text only and also accept the
// Windows form that the framework's own texts hold: in a name that starts with a
// drive "X:", a root of its own, "\" separates folders as "/" does. In any other
// name "\" is an ordinary character. The file functions map every name through
// NativeFileName.

constexpr WideChar PathDelim = u'/';

// The UTF-8 POSIX path of a file name. A drive "X:" at the start stands for a folder
// and the name's backslashes become slashes: drive C is the folder named by KELVO_DRIVE_C, else
// the temporary folder (TMPDIR, else /tmp); any other drive X is the folder named by
// KELVO_DRIVE_X, else "drive-x" inside the temporary folder. POSIX paths pass unchanged.
std::string NativeFileName(StringView fileName);

// Everything up to and including the last delimiter ("" when there is none).
String ExtractFilePath(StringView fileName);
// ExtractFilePath without its trailing delimiter, except at a root ("/", "C:\").
String ExtractFileDir(StringView fileName);
// Everything after the last delimiter.
String ExtractFileName(StringView fileName);
// The extension with its point, "" when the name part has no point.
String ExtractFileExt(StringView fileName);
// Replaces the extension (or appends Extension when there is none).
String ChangeFileExt(StringView fileName, StringView extension);
String IncludeTrailingPathDelimiter(StringView path);
String ExcludeTrailingPathDelimiter(StringView path);

// True for an existing file that is not a folder.
bool FileExists(StringView fileName);
bool DirectoryExists(StringView directory);
// Removes a file (not a folder); false when that fails.
bool DeleteFile(StringView fileName);
// Moves a file or folder; like the platform it never replaces an existing target
// and answers false then.
bool RenameFile(StringView oldName, StringView newName);
// Creates the folder and every missing parent; true when the folder exists at the end.
// An empty name creates nothing and answers false.
bool ForceDirectories(StringView directory);
// The process's working folder.
String GetCurrentDir();

// Replaces the file at the native path Target without ever leaving it half-written:
// the new contents go into Temporary (a native path beside Target that must not
// exist yet; created with Mode, less the umask, never through a link), which
// WriteContents fills through its descriptor. The temporary file is then flushed to
// disk and renamed over Target, and the folder is flushed so the rename survives a
// crash. False when any step fails; Target is untouched then, and a temporary file
// this call created is gone.
bool ReplaceFileAtomically(const std::string& target, const std::string& temporary, unsigned mode,
    const std::function<bool(int handle)>& writeContents);
// Writes all of Bytes to the descriptor, going on after interrupted writes.
bool WriteAllBytes(int handle, std::string_view bytes);
// ReplaceFileAtomically with Bytes as the contents and mode 0666.
bool WriteFileAtomically(const std::string& target, const std::string& temporary, std::string_view bytes);
// WriteFileAtomically through the temporary file Target + ".tmp~", for a file that
// only one writer at a time replaces: a temporary file of that name is left from a
// crashed write and goes first.
bool ReplaceFileContents(const std::string& target, std::string_view bytes);
// Flushes the folder holding the native path FileName, so a rename in it is durable.
void SyncFolderOf(const std::string& fileName);

#pragma once

#include "platform/rtl/Types.h"

// Where the operating system keeps the user's folders. The framework names them by
// the Windows special-folder ids; on Linux each maps to its XDG counterpart.

constexpr Integer CSIDL_DESKTOP = 0x0000;
constexpr Integer CSIDL_PERSONAL = 0x0005;
constexpr Integer CSIDL_MYMUSIC = 0x000D;
constexpr Integer CSIDL_MYVIDEO = 0x000E;
constexpr Integer CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr Integer CSIDL_FONTS = 0x0014;
constexpr Integer CSIDL_TEMPLATES = 0x0015;
constexpr Integer CSIDL_APPDATA = 0x001A;
constexpr Integer CSIDL_LOCAL_APPDATA = 0x001C;
constexpr Integer CSIDL_INTERNET_CACHE = 0x0020;
constexpr Integer CSIDL_COMMON_APPDATA = 0x0023;
constexpr Integer CSIDL_MYPICTURES = 0x0027;
constexpr Integer CSIDL_PROFILE = 0x0028;

constexpr Integer VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr Integer VER_PLATFORM_WIN32_NT = 2;

// The platform family of the running system: this system belongs to the modern
// (NT) family; -1 when the system cannot be identified. The setting
// KELVO_OS_PLATFORM_ID, when set, is the answer (-1 when it is no number).
Integer GetOSPlatformId();

// Path := the folder of the special-folder id, without a trailing delimiter; empty
// for an unknown id or when the user's home folder is not known. The folder need
// not exist.
//   user folders (desktop, documents, music, videos, pictures, templates): the
//     XDG_*_DIR entry of $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs),
//     else the variable of that name, else the XDG default under $HOME;
//   application data: $XDG_CONFIG_HOME, else ~/.config; local application data:
//     $XDG_DATA_HOME, else ~/.local/share; fonts: its "fonts" folder; cache:
//     $XDG_CACHE_HOME, else ~/.cache; common application data: the first folder of
//     $XDG_CONFIG_DIRS, else /etc/xdg; profile: $HOME.
void GetSpecialFolderPath(Integer folder, String& path);

/*
 * Maps special-folder ids to XDG locations and answers the platform family. GetSpecialFolderPath
 * looks the id up in kFolderRules. User folders go through UserFolder: first the user-dirs.dirs
 * file below the config base, then an environment variable named like the key, then a default
 * under $HOME. The other rules use BaseFolder. Common application data has no rule and takes the
 * first XDG_CONFIG_DIRS entry.
 */
#include "tools/files/SpecialFolders.h"

#include "platform/os/Environment.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"

#include <sys/utsname.h>

#include <fstream>
#include <string>

namespace {

// How a special folder is found: the user-dirs entry (or nullptr), the base
// variable and its default below the home folder, and a folder below that.
struct TFolderRule {
    Integer Csidl;
    // Serves both as the key looked up in user-dirs.dirs and as the name of the environment
    // variable tried after it; nullptr sends the rule to BaseFolder.
    const char16_t* UserDirsKey;
    const char16_t* BaseVariable;
    // Relative to $HOME; the empty string of the profile rule gives $HOME itself.
    const char16_t* HomeDefault;
    const char16_t* Below;
};

// FindRule returns the first rule with a matching id, so the two desktop ids resolve alike.
constexpr TFolderRule kFolderRules[] = {
    { CSIDL_DESKTOP, u"XDG_DESKTOP_DIR", nullptr, u"Desktop", nullptr },
    { CSIDL_DESKTOPDIRECTORY, u"XDG_DESKTOP_DIR", nullptr, u"Desktop", nullptr },
    { CSIDL_PERSONAL, u"XDG_DOCUMENTS_DIR", nullptr, u"Documents", nullptr },
    { CSIDL_MYMUSIC, u"XDG_MUSIC_DIR", nullptr, u"Music", nullptr },
    { CSIDL_MYVIDEO, u"XDG_VIDEOS_DIR", nullptr, u"Videos", nullptr },
    { CSIDL_MYPICTURES, u"XDG_PICTURES_DIR", nullptr, u"Pictures", nullptr },
    { CSIDL_TEMPLATES, u"XDG_TEMPLATES_DIR", nullptr, u"Templates", nullptr },
    { CSIDL_APPDATA, nullptr, u"XDG_CONFIG_HOME", u".config", nullptr },
    { CSIDL_LOCAL_APPDATA, nullptr, u"XDG_DATA_HOME", u".local/share", nullptr },
    { CSIDL_FONTS, nullptr, u"XDG_DATA_HOME", u".local/share", u"fonts" },
    { CSIDL_INTERNET_CACHE, nullptr, u"XDG_CACHE_HOME", u".cache", nullptr },
    { CSIDL_PROFILE, nullptr, nullptr, u"", nullptr },
};

const TFolderRule* FindRule(Integer csidl)
{
    for (const TFolderRule& rule : kFolderRules) {
        if (rule.Csidl == csidl)
            return &rule;
    }
    return nullptr;
}

String HomeFolder() { return ExcludeTrailingPathDelimiter(GetEnvironmentVariable(u"HOME")); }

String BelowHome(StringView relative)
{
    const String home = HomeFolder();
    if (home.empty())
        return {};
    return relative.empty() ? home : home + u"/" + String(relative);
}

// An XDG base folder counts only when it is an absolute path.
String BaseFolder(const char16_t* variable, const char16_t* homeDefault)
{
    // A null variable skips the environment; a relative value is ignored like an empty one.
    const String value = variable ? GetEnvironmentVariable(variable) : String();
    if (!value.empty() && value.front() == u'/')
        return ExcludeTrailingPathDelimiter(value);
    return BelowHome(homeDefault);
}

// A user-dirs value: "$HOME/..." or an absolute path, in double quotes.
String ExpandUserDirsValue(StringView value)
{
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"')
        return {};
    value = value.substr(1, value.size() - 2);
    constexpr StringView homePrefix = u"$HOME";
    // Example: "\"$HOME/Work\"" gives the home folder plus "/Work", and "$HOME" alone gives the
    // home folder. "$HOMES/x" is refused because its rest does not start with "/".
    if (value.substr(0, homePrefix.size()) == homePrefix) {
        const StringView rest = value.substr(homePrefix.size());
        if (!rest.empty() && rest.front() != u'/')
            return {};
        return BelowHome(rest.empty() ? rest : rest.substr(1));
    }
    return !value.empty() && value.front() == u'/' ? String(value) : String();
}

String UserDirsEntry(StringView key)
{
    const String file = BaseFolder(u"XDG_CONFIG_HOME", u".config") + u"/user-dirs.dirs";
    std::ifstream input(NativeFileName(file));
    std::string line;
    String found;
    // The file is a shell fragment: a later assignment wins.
    while (std::getline(input, line)) {
        const String text = Utf8ToString(line);
        const std::size_t equals = text.find(u'=');
        // The text before "=" must equal the key exactly, so a line with leading blanks or an
        // export prefix is passed over. A missing file yields no line and an empty answer.
        if (equals == String::npos || StringView(text).substr(0, equals) != key)
            continue;
        const String value = ExpandUserDirsValue(StringView(text).substr(equals + 1));
        // A value that fails to expand leaves an earlier accepted one in place.
        if (!value.empty())
            found = value;
    }
    return ExcludeTrailingPathDelimiter(found);
}

String UserFolder(const TFolderRule& rule)
{
    String path = UserDirsEntry(rule.UserDirsKey);
    if (path.empty()) {
        const String variable = GetEnvironmentVariable(rule.UserDirsKey);
        if (!variable.empty() && variable.front() == u'/')
            path = ExcludeTrailingPathDelimiter(variable);
    }
    return path.empty() ? BelowHome(rule.HomeDefault) : path;
}

String CommonConfigFolder()
{
    const String dirs = GetEnvironmentVariable(u"XDG_CONFIG_DIRS");
    // Only the first entry counts: an empty list or a relative first entry falls back to /etc/xdg,
    // even when later entries are absolute.
    const String first = dirs.substr(0, dirs.find(u':'));
    return !first.empty() && first.front() == u'/' ? ExcludeTrailingPathDelimiter(first) : String(u"/etc/xdg");
}

} // namespace

Integer GetOSPlatformId()
{
    // The setting names another family, for software that behaves by it.
    if (const String setting = GetEnvironmentVariable(u"KELVO_OS_PLATFORM_ID"); !setting.empty())
        return StrToIntDef(setting, -1);
    struct utsname name {};
    // Any system where uname succeeds is reported as the NT family.
    return ::uname(&name) == 0 ? VER_PLATFORM_WIN32_NT : -1;
}

void GetSpecialFolderPath(Integer folder, String& path)
{
    path.clear();
    if (folder == CSIDL_COMMON_APPDATA) {
        path = CommonConfigFolder();
        return;
    }
    const TFolderRule* rule = FindRule(folder);
    if (!rule)
        return;
    path = rule->UserDirsKey ? UserFolder(*rule) : BaseFolder(rule->BaseVariable, rule->HomeDefault);
    // Below is added only to a found base, so an unknown home still gives an empty path.
    if (!path.empty() && rule->Below)
        path += u"/" + String(rule->Below);
}

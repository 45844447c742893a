/*
 * Answers file attributes for a literal name, or for the first wildcard match in a folder, and
 * builds unused file names of fixed length. GetFileAttr sends a name without "*" or "?" to
 * LiteralAttributes. Otherwise MatchingNames lists the folder, filters it with MatchesWildcards
 * and sorts it, and AttributesOf is tried on each match in turn. IsReadOnlyFile always uses the
 * literal path.
 */
#include "tools/files/FileHelpers.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool HasWildcards(StringView name) { return name.find_first_of(u"*?") != StringView::npos; }

// The platform's wildcards: "*" any run of characters, "?" any one character.
bool MatchesWildcards(StringView pattern, StringView name)
{
    // starP and starN remember the last "*" and the name position it was tried against. On a
    // mismatch the match restarts after that star, with the star taking one more character.
    // Example: "a*c" against "abbc" fails on each "b", the star grows each time, and at n=3 the
    // "c" matches.
    std::size_t p = 0, n = 0, starP = StringView::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP != StringView::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "ab*" accepts "ab".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

Integer AttributesOf(const std::string& path, StringView name)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0)
        return -1;
    // info starts as the entry's own data, and stays so for a link that stat cannot follow.
    struct stat info = link;
    // A link shows the attributes of what it points to, plus its own mark.
    if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &info) != 0)
        info = link;
    Integer attr = 0;
    // Only the owner's write bit counts; group and other bits and the caller's own rights are not
    // looked at.
    if ((info.st_mode & S_IWUSR) == 0)
        attr |= faReadOnly;
    if (!name.empty() && name.front() == u'.')
        attr |= faHidden;
    if (S_ISDIR(info.st_mode))
        attr |= faDirectory;
    if (S_ISLNK(link.st_mode))
        attr |= faSymLink;
    return attr == 0 ? faNormal : attr;
}

std::vector<String> MatchingNames(StringView folder, StringView pattern)
{
    std::vector<String> names;
    // An empty folder part lists the current folder; a folder that cannot be opened gives no
    // names.
    const std::string native = NativeFileName(folder.empty() ? StringView(u".") : folder);
    DIR* directory = ::opendir(native.c_str());
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        const String name = Utf8ToString(entry->d_name);
        if (name != u"." && name != u".." && MatchesWildcards(pattern, name))
            names.push_back(name);
    }
    ::closedir(directory);
    // Sorting makes GetFileAttr's first match independent of the order readdir returns entries in.
    std::sort(names.begin(), names.end());
    return names;
}

// The attributes of the entry of exactly this name; -1 when there is none.
Integer LiteralAttributes(StringView fileName)
{
    if (fileName.empty())
        return -1;
    return AttributesOf(NativeFileName(fileName), ExtractFileName(fileName));
}

} // namespace


void MakeUniqueFileName(StringView fileName, StringView ext, String& result)
{
    result = ChangeFileExt(fileName, ext);
    const Integer length = static_cast<Integer>(result.size());
    for (Integer counter = 1; FileExists(result); ++counter) {
        const String number = IntToStr(counter);
        // Copy keeps the first length minus digits characters, so each counter overwrites the last
        // one in place: "x.TM9" becomes "x.T10", not "x.TM910".
        result = Copy(result, 1, length - static_cast<Integer>(number.size())) + number;
    }
}

void MakeTempFileName(StringView fileName, String& result) { MakeUniqueFileName(fileName, u".TMP", result); }

bool GetFileAttr(StringView fileName, Integer& attr)
{
    attr = 0;
    if (fileName.empty())
        return false;
    const String name = ExtractFileName(fileName);
    if (!HasWildcards(name)) {
        const Integer found = LiteralAttributes(fileName);
        if (found < 0)
            return false;
        attr = found;
        return true;
    }
    const String folder = ExtractFilePath(fileName);
    for (const String& match : MatchingNames(folder, name)) {
        const Integer found = AttributesOf(NativeFileName(folder + match), match);
        if (found >= 0) {
            attr = found;
            return true;
        }
    }
    return false;
}

bool IsReadOnlyFile(StringView fileName)
{
    // A file's own name: "*" and "?" in it are characters of the name.
    const Integer attr = LiteralAttributes(fileName);
    return attr >= 0 && (attr & faReadOnly) != 0;
}

#include "tools/files/FileBackups.h"

#include "platform/rtl/FileUtils.h"
#include "tools/files/FileReplace.h"

#include <algorithm>
#include <vector>

namespace {

using TBackUps = std::vector<TBackUpFileData>;

// Each letter holds one backup once the letters are closed up.
constexpr Integer MaxLetters = 26;
const String NewestSuffix = u"_A1";

String Suffix(WideChar letter, WideChar digit) { return String { u'_', letter, digit }; }
WideChar LetterOf(const String& suffix) { return suffix[1]; }
WideChar DigitOf(const String& suffix) { return suffix[2]; }
String WithDigit(const String& suffix, WideChar digit) { return Suffix(LetterOf(suffix), digit); }
String DigitSwitched(const String& suffix) { return WithDigit(suffix, DigitOf(suffix) == u'1' ? u'2' : u'1'); }

TBackUps FindBackUps(const String& base)
{
    TBackUps found;
    for (WideChar letter = u'A'; letter <= u'Z'; ++letter) {
        for (const WideChar digit : { u'1', u'2' }) {
            const String suffix = Suffix(letter, digit);
            if (FileExists(base + suffix) && static_cast<Integer>(found.size()) < MaxLetters)
                found.push_back({ suffix, suffix });
        }
    }
    return found;
}

// Moves every backup whose suffix changed, the last first as the rotation expects:
// of two backups bound for one name, the newer ends there. A move whose target is
// still held by a backup yet to move waits until that one has gone.
void MoveChangedBackUps(const String& base, TBackUps& backUps)
{
    auto pending = [](const TBackUpFileData& item) { return item.NewSuffix != item.OldSuffix; };
    auto heldByPending = [&](const String& suffix, const TBackUpFileData* self) {
        return std::any_of(backUps.begin(), backUps.end(),
            [&](const TBackUpFileData& other) { return &other != self && pending(other) && other.OldSuffix == suffix; });
    };
    for (;;) {
        TBackUpFileData* next = nullptr;
        TBackUpFileData* lastPending = nullptr;
        for (auto item = backUps.rbegin(); item != backUps.rend(); ++item) {
            if (!pending(*item))
                continue;
            if (!lastPending)
                lastPending = &*item;
            if (!heldByPending(item->NewSuffix, &*item)) {
                next = &*item;
                break;
            }
        }
        // The suffix rules never chain moves into a ring; should one appear, the
        // plain order goes on rather than loop.
        if (!next)
            next = lastPending;
        if (!next)
            return;
        ReplaceFileOrWarn(base + next->OldSuffix, base + next->NewSuffix);
        next->OldSuffix = next->NewSuffix;
    }
}

void CloseUpLetters(TBackUps& backUps)
{
    for (std::size_t i = 0; i < backUps.size(); ++i)
        backUps[i].NewSuffix = Suffix(static_cast<WideChar>(u'A' + i), DigitOf(backUps[i].OldSuffix));
}

// Fewer backups than allowed: each moves up to the next one's place.
String ShiftUp(TBackUps& backUps)
{
    for (std::size_t i = 0; i + 1 < backUps.size(); ++i)
        backUps[i].NewSuffix = backUps[i + 1].OldSuffix;
    TBackUpFileData& last = backUps.back();
    last.NewSuffix = Suffix(static_cast<WideChar>(LetterOf(last.OldSuffix) + 1), DigitOf(last.OldSuffix));
    return NewestSuffix;
}

// All places taken: the digit of each suffix is a phase bit. A backup in phase 1
// turns to phase 2 and the walk ends; one in phase 2 carries into the next letter.
String Rotate(TBackUps& backUps)
{
    TBackUpFileData& first = backUps.front();
    if (DigitOf(first.OldSuffix) == u'1') {
        first.NewSuffix = WithDigit(first.OldSuffix, u'2');
        return first.NewSuffix;
    }
    first.NewSuffix = DigitSwitched(backUps[1].OldSuffix);
    for (std::size_t i = 1; i < backUps.size(); ++i) {
        TBackUpFileData& item = backUps[i];
        const bool last = i + 1 == backUps.size();
        if (DigitOf(item.OldSuffix) == u'1') {
            item.NewSuffix = WithDigit(item.OldSuffix, u'2');
            break;
        }
        if (last) {
            const String& before = backUps[i - 1].NewSuffix;
            if (LetterOf(before) == LetterOf(item.OldSuffix))
                item.NewSuffix = before;
            break;
        }
        item.NewSuffix = DigitSwitched(backUps[i + 1].OldSuffix);
    }
    return NewestSuffix;
}

} // namespace

Integer CompareBackUpFileData(const TBackUpFileData& a, const TBackUpFileData& b)
{
    const int order = a.OldSuffix.compare(b.OldSuffix);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

String BackUpBaseName(StringView fileName)
{
    const String ext = ExtractFileExt(fileName);
    return ChangeFileExt(fileName, u".~" + (ext.empty() ? ext : ext.substr(1)));
}

bool CheckAndRenameFileToBackup(StringView fileName, Integer maxCount)
{
    // Nothing to keep: rotating now would only push the backups on and lose one.
    if (!FileExists(fileName))
        return false;
    const String base = BackUpBaseName(fileName);
    if (FileExists(base)) {
        ReplaceFileOrWarn(base, base + NewestSuffix);
        if (FileExists(base))
            DeleteFileOrWarn(base);
    }
    TBackUps backUps = FindBackUps(base);
    if (maxCount > 1) {
        CloseUpLetters(backUps);
        MoveChangedBackUps(base, backUps);
    }
    if (backUps.empty() || maxCount < 2)
        return ReplaceFileOrWarn(fileName, maxCount > 1 ? base + NewestSuffix : base);
    const bool roomLeft = static_cast<Integer>(backUps.size()) < std::min(maxCount, MaxLetters);
    const String fileSuffix = roomLeft ? ShiftUp(backUps) : Rotate(backUps);
    MoveChangedBackUps(base, backUps);
    return ReplaceFileOrWarn(fileName, base + fileSuffix);
}

#pragma once

#include "platform/rtl/Types.h"

// Numbered backups of a file that is about to be overwritten. For "plan.dat" the
// backup base is "plan.~dat" ("plan.~" without an extension); numbered backups add
// "_A1", "_A2", "_B1" ... "_Z2", "_A1" always the newest.

// One backup found: the suffix it has and the suffix it is to get.
struct TBackUpFileData {
    String OldSuffix;
    String NewSuffix;
};

// Ordinal order of the old suffixes: -1, 0 or 1.
Integer CompareBackUpFileData(const TBackUpFileData& a, const TBackUpFileData& b);

// The base name of FileName's backups.
String BackUpBaseName(StringView fileName);

// Moves FileName into its backups, keeping at most MaxCount of them (MaxCount < 2:
// the one unnumbered backup). With more saves than MaxCount the backups rotate as a
// binary counter: letter "A" changes with every save, "B" with every second one,
// "C" with every fourth, so older versions thin out instead of dropping off. At most
// 26 backups take part, one a letter. True when FileName ended under its backup
// name; a missing FileName changes nothing and answers False.
bool CheckAndRenameFileToBackup(StringView fileName, Integer maxCount);

#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <string_view>
#include <unordered_map>

// A string table source that cannot be read: the message names the line.
class EStringTableError : public Exception {
public:
    EStringTableError(String message, Integer line);
    Integer Line() const { return FLine; }

private:
    Integer FLine;
};

// Texts by 16-bit id, read from the resource compiler's STRINGTABLE syntax in UTF-8:
//
//   // comment            /* comment */
//   STRINGTABLE [DISCARDABLE ...] [LANGUAGE n, m] [CHARACTERISTICS n] [VERSION n]
//   BEGIN                                       (or "{")
//       700, "text"                             id decimal or 0x hex; the comma is optional
//       701  "one " L"two"                      adjacent strings are joined
//   END                                         (or "}")
//
// Inside a string "" is a quote, and the escapes \n \r \t \a \\ \" \ooo (octal, up to
// three digits: \0 is NUL, \012 LF) and \x are honoured; \x takes up to two hex digits,
// in an L"..." string up to four. A backslash at the end of a line continues the string
// on the next one; a string may not run over a line otherwise. A duplicate id, an
// unknown escape or anything else malformed raises EStringTableError.
class TStringTable {
public:
    static TStringTable Parse(std::string_view source);

    // The text of Id; empty when the table has no entry for it.
    String Get(Word id) const;

private:
    std::unordered_map<Word, String> FTexts;
};

// The program's string table: only the low 16 bits of Id select the text, and an id
// without an entry gives an empty text. Empty until InstallStringTable runs.
String LoadStr(Integer id);

// Parses Source and makes it the program's table. When Source is malformed the
// error passes and the table installed before stays.
void InstallStringTable(std::string_view source);

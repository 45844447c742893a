#pragma once

#include "platform/rtl/Types.h"

// File-name and file-attribute helpers of the services unit.

// The platform's file attributes, as GetFileAttr answers them. On Linux a file is
// read-only when its owner has no write permission, hidden when its name starts
// with a point; faNormal stands alone for a file with none of the others.
constexpr Integer faReadOnly = 0x01;
constexpr Integer faHidden = 0x02;
constexpr Integer faDirectory = 0x10;
constexpr Integer faNormal = 0x80;
constexpr Integer faSymLink = 0x400;

// Result := FileName with its extension replaced by Ext; while a file of that name
// exists, the name's last characters give way to the counter 1, 2, 3 ... so that
// the name keeps its length ("x.TMP", "x.TM1" ... "x.TM9", "x.T10").
void MakeUniqueFileName(StringView fileName, StringView ext, String& result);
// MakeUniqueFileName with the extension ".TMP".
void MakeTempFileName(StringView fileName, String& result);

// True with the attributes of the first entry that FileName finds, False with 0
// when it finds none. The name part may hold the wildcards "*" and "?"; entries
// are tried in name order, folders and hidden entries included ("." and ".." not).
// Names are compared case-sensitively, as the file system does.
bool GetFileAttr(StringView fileName, Integer& attr);
// True when the file of exactly this name exists and has the read-only attribute:
// "*" and "?" are characters of the name here, not wildcards.
bool IsReadOnlyFile(StringView fileName);

// Clears the variable first, then frees the object it held; no object, nothing.
template <typename T>
void FreeAndNilObject(T*& obj)
{
    T* object = obj;
    obj = nullptr;
    delete object;
}

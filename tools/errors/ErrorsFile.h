#pragma once

#include "platform/rtl/Types.h"

#include <memory>
#include <vector>

class TErrorItem;
class TFileVerInfo;
class TObjectStream;

// "Zapisywanie błędów na dysku. !B%S!b": the operation that writes an errors file.
constexpr Integer ErrorsFileProgressMsgId = 3265;

// An errors file: the framework file header with the id "ZF___ERR7.01", then each
// error item in the object form, then the no-object code that closes the list.
TFileVerInfo& ErrorsFileVerInfo();

// Writes error items into a temporary file beside FileName (FileName + ".tmp"), which
// replaces FileName only on Commit, so that a run that fails leaves the last whole
// errors file in place. A writer that is not committed removes its temporary file.
class TErrorsFileWriter {
public:
    // A temporary file that cannot be created raises the file stream's error.
    explicit TErrorsFileWriter(StringView fileName);
    ~TErrorsFileWriter();
    TErrorsFileWriter(const TErrorsFileWriter&) = delete;
    TErrorsFileWriter& operator=(const TErrorsFileWriter&) = delete;

    void Write(TErrorItem& item);
    // Closes the list and puts the file in place of FileName; EInOutError when it
    // cannot be, and the temporary file is removed.
    void Commit();
    // Removes the temporary file and keeps FileName as it was.
    void Discard();

    const String& FileName() const { return FFileName; }
    const String& TempFileName() const { return FTempFileName; }

private:
    String FFileName;
    String FTempFileName;
    std::unique_ptr<TObjectStream> FStream;
};

// The items of an errors file, in the order written. A file of another kind raises
// EFVersionError; a damaged or truncated one EObjectStream; an object of another
// class in the list EObjectStream osUnexpectedClass.
std::vector<std::unique_ptr<TErrorItem>> ReadErrorsFile(StringView fileName);

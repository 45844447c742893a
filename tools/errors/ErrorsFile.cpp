/*
 * Writes error items through an object stream into a temporary file and moves that file over the
 * target on commit; it also reads every item of an errors file back. The writer's stream lives
 * from construction until Commit or Discard resets it. Discard returns at once when the stream is
 * gone, so the destructor that runs after a successful Commit leaves the renamed file alone.
 */
#include "tools/errors/ErrorsFile.h"

#include "objects/FileHeader.h"
#include "objects/ObjectStream.h"
#include "platform/rtl/FileUtils.h"
#include "tools/errors/ErrorItems.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr Word ReadMode = 0;

std::unique_ptr<TObjectStream> OpenErrorsFile(StringView fileName, Word mode)
{
    Byte flagByte = 0;
    // Writing and reading share the same header and version info; the mode alone selects creating
    // or reading.
    return TObjectStream::CreateWithHeader(ErrorsFileProgressMsgId, fileName, &ErrorsFileVerInfo(), mode, flagByte,
        true, false);
}

} // namespace

TFileVerInfo& ErrorsFileVerInfo()
{
    // 7.01: an ident parameter keeps whether it holds a value. A 7.00 file cannot say
    // that, so it is refused as a file of another version rather than shown wrongly.
    static TFileVerInfo verInfo(true, u"ZF___ERR7.01", u"", u"", u"", u"", 0);
    return verInfo;
}

TErrorsFileWriter::TErrorsFileWriter(StringView fileName)
    : FFileName(fileName)
    , FTempFileName(String(fileName) + u".tmp")
    , FStream(OpenErrorsFile(FTempFileName, ObjectStreamCreateMode))
{
}

TErrorsFileWriter::~TErrorsFileWriter() { Discard(); }

void TErrorsFileWriter::Write(TErrorItem& item) { FStream->Put(&item); }

void TErrorsFileWriter::Commit()
{
    try {
        // The null object writes the code that ends the list; ReadErrorsFile's loop stops when Get
        // returns none.
        FStream->Put(nullptr);
        FStream->Flush();
        // The stream is closed before the rename. Any failure up to this point goes through
        // Discard, which deletes the temporary file, and the error is rethrown.
        FStream.reset();
    } catch (...) {
        Discard();
        throw;
    }
    std::error_code error;
    // The error_code form turns a failed rename into EInOutError carrying the system code, after
    // the temporary file has been deleted.
    std::filesystem::rename(NativeFileName(FTempFileName), NativeFileName(FFileName), error);
    if (error) {
        DeleteFile(FTempFileName);
        throw EInOutError(u"Cannot replace the errors file " + FFileName, error.value());
    }
}

void TErrorsFileWriter::Discard()
{
    if (!FStream)
        return;
    FStream.reset();
    DeleteFile(FTempFileName);
}

std::vector<std::unique_ptr<TErrorItem>> ReadErrorsFile(StringView fileName)
{
    std::unique_ptr<TObjectStream> stream = OpenErrorsFile(fileName, ReadMode);
    std::vector<std::unique_ptr<TErrorItem>> items;
    while (std::unique_ptr<TStreamableObject> object = stream->Get()) {
        if (!object->Is<TErrorItem>())
            throw EObjectStream(osUnexpectedClass, { object->ClassName(), TErrorItem::ClassInfo().Name });
        // Ownership moves from the stream's object into a new vector entry; the class was checked
        // just above.
        items.emplace_back(static_cast<TErrorItem*>(object.release()));
    }
    return items;
}

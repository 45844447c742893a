/*
 * Implements the program's errors writer and holds the single instance in a function-local static,
 * which the unit's initialise and finalise calls create and free.
 */
#include "tools/errors/CalcErrorsWriter.h"

#include "objects/ClassRegistry.h"
#include "tools/errors/ErrorItems.h"
#include "tools/errors/ErrorsFile.h"
#include "tools/messages/Messages.h"

#include <algorithm>

namespace {

// Level 4 is reported in an error box, so it weighs as a fatal error.
constexpr Byte ErrorBoxLevel = 4;
constexpr Byte FatalErrorLevel = 8;

Byte ItemLevel(const TErrorItem& item)
{
    // A zero level on the item defers to its message's level.
    const Byte level = item.Level != 0 ? item.Level : MessageLevel(item.GetMsgId());
    return level == ErrorBoxLevel ? FatalErrorLevel : level;
}

std::unique_ptr<TCalcErrorsWriter>& ProgramErrorsWriter()
{
    static std::unique_ptr<TCalcErrorsWriter> writer;
    return writer;
}

} // namespace

TCalcErrorsWriter::TCalcErrorsWriter() = default;

TCalcErrorsWriter::~TCalcErrorsWriter() = default;

void TCalcErrorsWriter::WriteItem(TErrorItem& item)
{
    if (!Enabled)
        return;
    ApplyOverrides(item);
    item.SetContext(GetContext());
    ErrorBox(item.GetText());
    FHasWritten = true;
    // MaxLevel only rises; the base class's Reset brings it back to 0.
    FMaxLevel = std::max(FMaxLevel, ItemLevel(item));
    if (FFile)
        FFile->Write(item);
}

void TCalcErrorsWriter::BeginWrite(StringView fileName)
{
    // Committing first keeps an open file's items when a new file is started.
    EndWrite(true);
    FFile = std::make_unique<TErrorsFileWriter>(fileName);
}

void TCalcErrorsWriter::EndWrite(bool commit)
{
    if (!FFile)
        return;
    // Moving the file out first leaves Writing False even when Commit or Discard raises; the file
    // writer is freed on leaving the function.
    const std::unique_ptr<TErrorsFileWriter> file = std::move(FFile);
    if (commit)
        file->Commit();
    else
        file->Discard();
}

TCalcErrorsWriter* ErrorsWriter() { return ProgramErrorsWriter().get(); }

void InitializeErrorsWriterUnit()
{
    RegisterStreamable(TErrorItem::StreamableClass());
    ProgramErrorsWriter() = std::make_unique<TCalcErrorsWriter>();
}

void FinalizeErrorsWriterUnit() { ProgramErrorsWriter().reset(); }

#pragma once

#include "platform/rtl/Types.h"
#include "tools/errors/CustomErrorsWriter.h"

#include <memory>

class TErrorsFileWriter;

// The program's errors writer: shows each item at once in an error box (in silent
// mode the message layer logs it instead) and keeps the highest level reported. In
// file mode, between BeginWrite and EndWrite, it also keeps the items in an errors file.
class TCalcErrorsWriter : public TCustomErrorsWriter {
public:
    TCalcErrorsWriter();
    ~TCalcErrorsWriter() override;

    // When Enabled: applies the overrides and the context, shows the item's text,
    // raises MaxLevel to the item's level (4 counts as 8) and stores the item when a
    // file is open.
    void WriteItem(TErrorItem& item) override;
    // Opens the errors file FileName for this run (see TErrorsFileWriter); an open one
    // is committed first.
    void BeginWrite(StringView fileName) override;
    // Commit: the run's file replaces FileName; otherwise it is dropped.
    void EndWrite(bool commit) override;
    bool Writing() const { return FFile != nullptr; }

private:
    std::unique_ptr<TErrorsFileWriter> FFile;
};

// The program-wide errors writer; nullptr outside the errors-writer unit's lifetime.
TCalcErrorsWriter* ErrorsWriter();

// The errors-writer unit: registers the error item with the class registry and
// creates the writer (a second initialisation gives a fresh one); the finalisation
// frees it, dropping an errors file that was not ended.
void InitializeErrorsWriterUnit();
void FinalizeErrorsWriterUnit();

#pragma once

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "resources/ProgramResources.h"
#include "tests/records/RecordFixture.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"

#include <memory>

// What fields call on: the program's texts, a check result, the evaluator,
// message boxes shown and recorded, and the record unit; a form for the test's
// records and fields, which a fixture frees before its own units end.
class FieldServicesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(StringTableSource());
        CreateCheckResult();
        CreateCalcExpress();
        FSavedMessagesEnabled = MessagesEnabled;
        MessagesEnabled = true;
        InitializeQNDBRecordUnit();
    }

    void TearDown() override
    {
        Form.reset();
        FinalizeQNDBRecordUnit();
        MessagesEnabled = FSavedMessagesEnabled;
        FreeCalcExpress();
        FreeCheckResult();
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TScriptedMessageBoxes Boxes;

private:
    bool FSavedMessagesEnabled { true };
};

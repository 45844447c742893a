/*
 * Builds a string field FieldCity on record Rec, with the program's texts, boolean letters, check
 * result and evaluator in place, and a fake bound control registered on the field. SetUp saves
 * MessagesEnabled and turns it on. TearDown restores it and undoes the setup in reverse order.
 * Changes counts the field's change events.
 */
#pragma once

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "records/BooleanLetters.h"
#include "records/StringField.h"
#include "resources/ProgramResources.h"
#include "tests/records/RecordFixture.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"

#include <memory>

// A string field Field on record Rec with one bound control, the program's texts
// and boolean letters, a check result, the evaluator, and boxes that are recorded.
class StringFieldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(StringTableSource());
        LoadBooleanLetters();
        CreateCheckResult();
        CreateCalcExpress();
        FSavedMessagesEnabled = MessagesEnabled;
        MessagesEnabled = true;
        InitializeQNDBRecordUnit();
        InitializeStringFieldUnit();
        // Rec and Field are owned by Form and freed with it.
        Rec = new TQNDBRecord(Form.get());
        Rec->SetName(u"Rec");
        Field = new TDataStringField(Form.get());
        Field->SetName(u"FieldCity");
        Field->SetRecord(Rec);
        Control.SetQNField(Field);
        Field->OnChange = [this](TCustomQNField*) { ++Changes; };
    }

    void TearDown() override
    {
        // Control is a member that outlives the form, so it must unbind from the field before
        // Form.reset frees the field.
        Control.SetQNField(nullptr);
        Form.reset();
        FinalizeStringFieldUnit();
        FinalizeQNDBRecordUnit();
        MessagesEnabled = FSavedMessagesEnabled;
        FreeCalcExpress();
        FreeCheckResult();
        FreeBooleanLetters();
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TScriptedMessageBoxes Boxes;
    TFakeBoundControl Control;
    TQNDBRecord* Rec { nullptr };
    TDataStringField* Field { nullptr };
    Integer Changes { 0 };

private:
    bool FSavedMessagesEnabled { true };
};

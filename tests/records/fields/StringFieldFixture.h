#pragma once

#include "records/fields/BooleanLetters.h"
#include "records/fields/StringField.h"
#include "tests/records/FieldServicesFixture.h"

// A string field Field on record Rec with one bound control, the program's texts
// and boolean letters, a check result, the evaluator, and boxes that are recorded.
class StringFieldFixture : public FieldServicesFixture {
protected:
    void SetUp() override
    {
        FieldServicesFixture::SetUp();
        LoadBooleanLetters();
        InitializeStringFieldUnit();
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
        Control.SetQNField(nullptr);
        Form.reset();
        FinalizeStringFieldUnit();
        FreeBooleanLetters();
        FieldServicesFixture::TearDown();
    }

    TFakeBoundControl Control;
    TQNDBRecord* Rec { nullptr };
    TDataStringField* Field { nullptr };
    Integer Changes { 0 };
};

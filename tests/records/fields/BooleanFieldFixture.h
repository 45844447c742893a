#pragma once

#include "records/LookUpCtrls.h"
#include "records/fields/BooleanField.h"
#include "tests/records/FieldServicesFixture.h"

// Heating and cooling exclude each other (group 1); ventilation is in no group
// and lighting in a group of its own. A yes/no list has its items by id 1 and 0.
inline constexpr const char* kOptionsForm = R"(object Opcje: TTestRecordForm
  object TakNie: TLookUp
    Caption = 'Tak/Nie'
    Items.Items = (
      'Tak' '' 'T' 1 True -1 False
      'Nie' '' 'N' 0 True -1 False)
  end
  object Rec: TQNDBRecord
    object Grzanie: TDataBooleanField
      Caption = 'Grzanie'
      GroupIndex = 1
      Value = False
    end
    object Chlodzenie: TDataBooleanField
      Caption = 'Ch'#322'odzenie'
      GroupIndex = 1
      Value = False
    end
    object Wentylacja: TDataBooleanField
      Caption = 'Wentylacja'
      Value = False
    end
    object Oswietlenie: TDataBooleanField
      Caption = 'O'#347'wietlenie'
      GroupIndex = 2
      Value = False
    end
  end
end
)";

// The record of kOptionsForm, read from its text form, with a bound control
// and a change count for each field; boxes are shown and recorded.
class BooleanFieldFixture : public FieldServicesFixture {
protected:
    void SetUp() override
    {
        FieldServicesFixture::SetUp();
        InitializeLookUpUnit();
        InitializeBooleanFieldUnit();
        ReadResourceText(*Form, kOptionsForm);
        YesNo = As<TLookUp>(Form->FindComponent(u"TakNie"));
        ASSERT_NE(YesNo, nullptr);
        const char16_t* names[] = { u"Grzanie", u"Chlodzenie", u"Wentylacja", u"Oswietlenie" };
        for (Integer i = 0; i < 4; ++i) {
            Fields[i] = As<TDataBooleanField>(Form->FindComponent(names[i]));
            ASSERT_NE(Fields[i], nullptr) << i;
            Controls[i].SetQNField(Fields[i]);
            Fields[i]->OnChange = [this, i](TCustomQNField*) { ++Changes[i]; };
        }
    }

    void TearDown() override
    {
        for (TFakeBoundControl& control : Controls) control.SetQNField(nullptr);
        Form.reset();
        FinalizeBooleanFieldUnit();
        FinalizeLookUpUnit();
        FieldServicesFixture::TearDown();
    }

    TDataBooleanField& Heating() { return *Fields[0]; }
    TDataBooleanField& Cooling() { return *Fields[1]; }
    TDataBooleanField& Ventilation() { return *Fields[2]; }

    TLookUp* YesNo { nullptr };
    TDataBooleanField* Fields[4] {};
    TFakeBoundControl Controls[4];
    Integer Changes[4] {};
};

#pragma once

#include "records/LookUpCtrls.h"
#include "records/lookups/LookUpField.h"
#include "tests/records/FieldServicesFixture.h"

// The colours: ids that are not their positions, each with a hint and an id string.
inline constexpr const char* kColoursForm = R"(object Barwy: TTestRecordForm
  object Kolory: TLookUp
    Caption = 'Kolory'
    Items.Items = (
      'Czerwony' 'ognisty' 'R' 12 True -1 False
      'Zielony' 'trawiasty' 'G' 3 True -1 False
      'Niebieski' 'morski' 'B' 7 True -1 False)
  end
  object Rec: TQNDBRecord
    object ById: TDataLookUpField
      Caption = 'Kolor'
      LookUp = Kolory
      ValueMode = vmItemId
    end
    object ByIndex: TDataLookUpField
      Caption = 'Kolor'
      LookUp = Kolory
      ValueMode = vmItemIndex
    end
  end
end
)";

// A record with two lookup fields over one list read from its text form, one by
// id and one by position, each with a bound control; boxes are shown and recorded.
class LookUpFieldFixture : public FieldServicesFixture {
protected:
    void SetUp() override
    {
        FieldServicesFixture::SetUp();
        InitializeLookUpUnit();
        InitializeLookUpFieldUnit();
        ReadResourceText(*Form, kColoursForm);
        Colours = As<TLookUp>(Form->FindComponent(u"Kolory"));
        ById = As<TDataLookUpField>(Form->FindComponent(u"ById"));
        ByIndex = As<TDataLookUpField>(Form->FindComponent(u"ByIndex"));
        ASSERT_TRUE(Colours && ById && ByIndex);
        Control.SetQNField(ById);
        ById->OnChange = [this](TCustomQNField*) { ++Changes; };
    }

    void TearDown() override
    {
        Control.SetQNField(nullptr);
        Form.reset();
        FinalizeLookUpFieldUnit();
        FinalizeLookUpUnit();
        FieldServicesFixture::TearDown();
    }

    TDataLookUpField& FieldOf(TValueMode mode) { return mode == vmItemIndex ? *ByIndex : *ById; }

    TFakeBoundControl Control;
    TLookUp* Colours { nullptr };
    TDataLookUpField* ById { nullptr };
    TDataLookUpField* ByIndex { nullptr };
    Integer Changes { 0 };
};

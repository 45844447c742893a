#pragma once

#include "tests/controls/EditFixture.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/records/RecordFixture.h"

#include "records/LookUpCtrls.h"
#include "records/QNDBControls.h"
#include "records/RecordUnits.h"
#include "records/fields/BooleanField.h"
#include "records/fields/StringField.h"
#include "records/lookups/LookUpField.h"

#include <map>

// The data the bound controls show: a text, a multi-line text, a yes/no flag
// and a colour picked from a list whose ids are not its positions.
inline constexpr const char* kBoundDataForm = R"(object Dane: TTestRecordForm
  object Kolory: TLookUp
    Caption = 'Kolory'
    Items.Items = (
      'Czerwony' 'ognisty' 'R' 12 True -1 False
      'Zielony' 'trawiasty' 'G' 3 True -1 False
      'Niebieski' 'morski' 'B' 7 True -1 False)
  end
  object Rec: TQNDBRecord
    object Miasto: TDataStringField
      Caption = 'Miasto'
    end
    object Uwagi: TDataStringField
      Caption = 'Uwagi'
      MultyLine = True
    end
    object Flaga: TDataBooleanField
      Caption = 'Ogrzewanie'
      DisplayValues = 'Tak;Nie'
      Value = False
    end
    object Kolor: TDataLookUpField
      Caption = 'Kolor'
      LookUp = Kolory
      ValueMode = vmItemId
    end
  end
end
)";

// The program's and the record model's units, the data above, and the edit
// fixture's shown form (with a plain edit to leave to). Each field counts its
// change events.
class BoundControlsFixture : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        InitializeRecordUnits();
        RegisterClass(TTestRecordForm::ClassInfo());
        ReadResourceText(*FData, kBoundDataForm);
        FindData();
        ASSERT_TRUE(Colours && City && Notes && Flag && Colour);
        for (TCustomQNField* field : Fields())
            field->OnChange = [this](TCustomQNField* sender) { ++Changes[sender]; };
    }

    void TearDown() override
    {
        if (FForm) delete FForm;
        FForm = nullptr;
        FData.reset();
        UnRegisterClass(TTestRecordForm::ClassInfo());
        FinalizeRecordUnits();
        EditFixture::TearDown();
    }

    // The data's components, by name.
    void FindData()
    {
        Colours = As<TCustomLookUp>(FData->FindComponent(u"Kolory"));
        City = As<TDataStringField>(FData->FindComponent(u"Miasto"));
        Notes = As<TDataStringField>(FData->FindComponent(u"Uwagi"));
        Flag = As<TDataBooleanField>(FData->FindComponent(u"Flaga"));
        Colour = As<TDataLookUpField>(FData->FindComponent(u"Kolor"));
    }

    std::vector<TCustomQNField*> Fields() const { return { City, Notes, Flag, Colour }; }

    // A bound control of class T on the form, bound to Field.
    template <typename T>
    T* Bound(TCustomQNField* field, TRect bounds = { 10, 10, 150, 35 })
    {
        auto* control = Add<T>(bounds);
        control->SetQNField(field);
        return control;
    }

    // Replaces the whole text of the focused control by Text, key by key.
    void Retype(TCustomEdit& control, const String& text)
    {
        ShowAndFocus(control);
        control.SelectAll();
        Press(VK_DELETE);
        Type(text);
    }

    std::unique_ptr<TTestRecordForm> FData { std::make_unique<TTestRecordForm>(nullptr) };
    TCustomLookUp* Colours { nullptr };
    TDataStringField* City { nullptr };
    TDataStringField* Notes { nullptr };
    TDataBooleanField* Flag { nullptr };
    TDataLookUpField* Colour { nullptr };
    std::map<TCustomQNField*, Integer> Changes;
    TScriptedMessageBoxes Boxes;
};

/*
 * Provides test classes for the record model and a fixture that reads a small form from text. The
 * reader can create TTestField and TTestValueField by class name once they are registered, and
 * TTestRecordForm owns what is read. TFakeBoundControl registers with a field and counts each call
 * the field makes on it. SetUp initializes the record unit and registers the field classes before
 * the text is read, then finds the components by name. TearDown frees the form before it
 * unregisters the classes and finalizes the unit.
 */
#pragma once

#include "platform/classes/ClassInfo.h"
#include "platform/ui/Controls.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/QNBoundControl.h"
#include "records/fields/QNDBRecord.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/CaseName.h"

#include <gtest/gtest.h>

#include <memory>

// The field class of the test forms.
class TTestField : public TCustomQNField {
    KELVO_CLASS(TTestField, TCustomQNField)
    explicit TTestField(TComponent* owner) : TCustomQNField(owner) {}
};

// A field that keeps a text, for tests of the base's rules that need a value;
// DataType is the code it reports.
class TTestValueField : public TCustomQNField {
    KELVO_CLASS(TTestValueField, TCustomQNField)
    explicit TTestValueField(TComponent* owner) : TCustomQNField(owner) {}

    Byte GetDataType() const override { return DataType; }
    // Empty text counts as null.
    bool IsNull() const override { return Value.empty(); }
    String GetAsString() const override { return Value; }
    Variant GetAsVariant() const override { return Variant(Value); }
    void SetAsString(const String& value) override
    {
        // Setting the current text, or KeepValueText, changes nothing: there is no change event
        // and no refresh. Any other text is stored, Change runs, and only then are the bound
        // controls refreshed.
        if (value == Value || value == KeepValueText) return;
        Value = value;
        Change();
        RefreshControls(false, false, false);
    }
    // A variant goes through its string form, so the same equality and KeepValueText rules apply.
    void SetAsVariant(const Variant& value) override { SetAsString(VarToStr(value)); }

    String Value;
    Byte DataType { 1 };
};

class TTestRecordForm : public TComponent {
    KELVO_CLASS(TTestRecordForm, TComponent)
    explicit TTestRecordForm(TComponent* owner) : TComponent(owner) {}
    // Enumerates its children through GetComponentsWithoutParent, whatever second argument is
    // passed.
    void GetChildren(const TGetChildProc& proc, TComponent*) override { GetComponentsWithoutParent(proc); }
};

// A bound control that counts what its field asks of it. A stubborn one does not
// unregister when the field releases it.
class TFakeBoundControl : public TControl, public IQNBoundControl {
public:
    explicit TFakeBoundControl(bool stubborn = false) : TControl(nullptr), Stubborn(stubborn) {}
    // Clears Stubborn first, so that even a stubborn control unregisters from its field before it
    // is destroyed.
    ~TFakeBoundControl() override
    {
        Stubborn = false;
        SetQNField(nullptr);
    }

    // Unregisters from the previous field unless the control is stubborn, then registers with the
    // new one. Passing nullptr only unbinds.
    void SetQNField(TCustomQNField* field)
    {
        if (Field && !Stubborn) Field->UnregisterControl(this);
        Field = field;
        if (field) field->RegisterControl(this);
    }

    void ShowFieldValue() override { ++Values; }
    void ApplyFieldProperties() override { ++Props; }
    void StoreToField() override { ++Stores; }
    bool SkipsWriteBack() const override { return SkipWriteBack; }
    // Counts the release and forgets the field. A stubborn control stays registered with the field
    // it forgot.
    void ReleaseField() override
    {
        ++Releases;
        SetQNField(nullptr);
    }

    TCustomQNField* Field { nullptr };
    bool Stubborn;
    bool SkipWriteBack { false };
    Integer Values { 0 };
    Integer Props { 0 };
    Integer Stores { 0 };
    Integer Releases { 0 };
};

// A form read from its text resource: record Rec with the fields Name and City,
// and a field Loose on no record.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitializeQNDBRecordUnit();
        RegisterClass(TTestField::ClassInfo());
        RegisterClass(TTestValueField::ClassInfo());
        ReadResourceText(*Form, R"(object Osoby: TTestRecordForm
  object Rec: TQNDBRecord
    Caption = '^Osoba'
    object FieldName: TTestField
    end
    object FieldCity: TTestField
    end
  end
  object Loose: TTestField
  end
end
)");
        // The static_cast relies on the text above giving each name the expected class. A name the
        // form lacks gives nullptr.
        Rec = static_cast<TQNDBRecord*>(Form->FindComponent(u"Rec"));
        Name = static_cast<TTestField*>(Form->FindComponent(u"FieldName"));
        City = static_cast<TTestField*>(Form->FindComponent(u"FieldCity"));
        Loose = static_cast<TTestField*>(Form->FindComponent(u"Loose"));
    }

    void TearDown() override
    {
        // The form and the fields it owns are freed while the unit and the field classes are still
        // in place.
        Form.reset();
        UnRegisterClass(TTestValueField::ClassInfo());
        UnRegisterClass(TTestField::ClassInfo());
        RegisterClass(TTestValueField::ClassInfo());
        FinalizeQNDBRecordUnit();
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TQNDBRecord* Rec { nullptr };
    TTestField* Name { nullptr };
    TTestField* City { nullptr };
    TTestField* Loose { nullptr };
};

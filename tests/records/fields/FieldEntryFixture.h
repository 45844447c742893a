#pragma once

#include "platform/os/MessageBox.h"
#include "records/RecordUnits.h"
#include "tests/records/RecordFixture.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/messages/CheckResult.h"

#include <functional>
#include <memory>

// A value field with the switches that text entry, checks and validation ask
// about: multi-line, holding its default value, a text other than the value and
// a check of its own.
class TEntryField : public TTestValueField {
public:
    explicit TEntryField(TComponent* owner) : TTestValueField(owner) {}

    bool IsMultiLine() const override { return MultiLine; }
    bool IsDefaultValue() const override { return HoldsDefault; }
    void GetValueText(String& text, bool display) const override
    {
        text = TextOf ? TextOf(Value, display) : Value;
    }
    Byte DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg) override
    {
        return DefaultCheck ? DefaultCheck(text) : TTestValueField::DefaultCheckText(text, validateStrict, showErrMsg);
    }
    using TComponent::SetComponentState;
    using TCustomQNField::ValidatingData;

    bool MultiLine { false };
    bool HoldsDefault { false };
    // The edit text (Display false) or display text of a value; unset: the value.
    std::function<String(const String& value, bool display)> TextOf;
    // The class's own check of a text; unset: the base's.
    std::function<Byte(const String& text)> DefaultCheck;
};

// The program's and the record model's units, a field "FieldLength" captioned
// "Długość" on a form, its OnChange calls counted, and message boxes scripted.
class FieldEntryFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitializeRecordUnits();
        Field = new TEntryField(Form.get());
        Field->SetName(u"FieldLength");
        Field->SetCaption(u"Długość");
        Field->OnChange = [this](TCustomQNField*) { ++Changes; };
    }

    void TearDown() override
    {
        Form.reset();
        FinalizeRecordUnits();
        ProgramFixture::TearDown();
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TEntryField* Field { nullptr };
    Integer Changes { 0 };
    TScriptedMessageBoxes Boxes;
};

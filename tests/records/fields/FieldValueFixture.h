#pragma once

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "resources/ProgramResources.h"
#include "tests/records/RecordFixture.h"
#include "tools/messages/Messages.h"

#include <functional>

// A value field whose empty value reads as a default text, built under the
// default-text guard as the string fields build theirs; counts its reads.
class TDefaultingField : public TTestValueField {
public:
    explicit TDefaultingField(TComponent* owner) : TTestValueField(owner) {}

    Variant GetAsVariant() const override
    {
        ++Reads;
        SetStateBit(fsValueIsDefault, false);
        if (!Value.empty()) return Variant(Value);
        String text;
        if (!HasStateBit(fsDefaultTextGuard)) {
            SetStateBit(fsDefaultTextGuard, true);
            text = OnDefault ? OnDefault() : DefaultText;
            SetStateBit(fsDefaultTextGuard, false);
        }
        if (!text.empty()) SetStateBit(fsValueIsDefault, true);
        return Variant(text);
    }

    using TCustomQNField::SetStateBit;
    using TCustomQNField::SetValidatingData;

    String DefaultText;
    std::function<String()> OnDefault;
    mutable Integer Reads { 0 };
};

// The record form with the string table in place and boxes recorded, not shown.
class FieldValueFixture : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        InstallStringTable(StringTableSource());
        MessagesEnabled = true;
    }

    // A defaulting field of the form, on the record or on none.
    TDefaultingField* NewField(const char16_t* name, bool onRecord)
    {
        auto* field = new TDefaultingField(Form.get());
        field->SetName(name);
        if (onRecord) field->SetRecord(Rec);
        return field;
    }

    TScriptedMessageBoxes Boxes;
};

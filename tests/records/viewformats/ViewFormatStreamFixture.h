#pragma once

#include "objects/ObjectStream.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/RefreshNesting.h"
#include "records/viewformats/ViewFormat.h"
#include "tests/objects/StreamTestFiles.h"

#include <memory>

// A byte after the stored bytes: the read must stop before it.
constexpr Byte Sentinel = 0x5A;

// A field whose stored value is its text, to be found again in the bytes.
class TTextValueField : public TCustomQNField {
    KELVO_CLASS(TTextValueField, TCustomQNField)
    explicit TTextValueField(TComponent* owner) : TCustomQNField(owner) {}

    String GetAsString() const override { return Value; }
    bool IsDefaultValue() const override { return false; }
    void SetAsString(const String& value) override { Value = value; }

    String Value;
};

// A scratch stream file with the view-format classes registered, and a record on a
// form with one text field.
class ViewFormatStreamFixture : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        ResetRefreshNesting();
        RegisterViewFormatClasses();
        Form->SetName(u"F_Main");
        Record->SetName(u"Rec");
        Field->SetName(u"Moc");
        Field->SetRecord(Record);
    }

    std::unique_ptr<TObjectStream> Reading(const TBytes& bytes)
    {
        SetFileBytes(bytes);
        return std::make_unique<TObjectStream>(FileName(), 0);
    }

    static Byte NextByte(TObjectStream& stream)
    {
        Byte value = 0;
        stream.ReadByte(value);
        return value;
    }

    // A value format of Field for Object.
    std::unique_ptr<TQNFieldObjectValueViewFormat> ValueFormat(TCustomQNField* field, TObject* object)
    {
        auto format = std::make_unique<TQNFieldObjectValueViewFormat>(field, -1, -1, 0);
        format->SetValueField(field);
        format->SetValueObject(object);
        return format;
    }

    std::unique_ptr<TComponent> Form { std::make_unique<TComponent>(nullptr) };
    TQNDBRecord* Record { new TQNDBRecord(Form.get()) };
    TTextValueField* Field { new TTextValueField(Form.get()) };
};

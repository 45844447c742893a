#pragma once

#include "tests/controls/EditFixture.h"
#include "tests/records/RecordFixture.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/Utf.h"
#include "resources/ProgramResources.h"
#include "tools/markup/MarkupPlainText.h"

#include <string>

// A value field with what the text rules ask of a typed field: a number for
// GetAsInteger, range texts, a default value shown while the value is empty, and
// the loading state on request.
class TTextTestField : public TTestValueField {
public:
    explicit TTextTestField(TComponent* owner = nullptr) : TTestValueField(owner) {}

    String GetAsString() const override
    {
        if (!Value.empty() || Default.empty()) return Value;
        SetStateBit(fsValueIsDefault, true);
        return Default;
    }
    Integer GetAsInteger() const override
    {
        try {
            return std::stoi(StringToUtf8(Value));
        } catch (const std::exception&) {
            return NoIntegerValue;
        }
    }
    String GetMinValueText() const override { return MinText; }
    String GetMaxValueText() const override { return MaxText; }

    void SetLoading(bool on) { SetComponentState(TComponentStateFlag::csLoading, on); }

    String Default;
    String MinText;
    String MaxText;
};

// The fake lookup list as a component, as a field's LookUp is one.
class TFakeLookUpComponent : public TComponent, public TFakeLookUp {
public:
    explicit TFakeLookUpComponent(std::vector<TItem> items) : TComponent(nullptr), TFakeLookUp(std::move(items)) {}
};

// Texts as test output: UTF-8 with the line breaks shown.
inline std::string Shown(const String& text)
{
    std::string shown;
    for (char c : StringToUtf8(text)) {
        if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else shown += c;
    }
    return shown;
}

// A field on no record with the program's string table, and a control bound to it.
class FieldTextFixture : public ::testing::Test {
protected:
    void SetUp() override { InstallStringTable(StringTableSource()); }
    void TearDown() override { Control.SetQNField(nullptr); }

    // Gives the field the lookup; True when it holds it.
    bool HoldsLookUp(TCustomQNField& field)
    {
        field.SetLookUp(&LookUp);
        return field.LookUp() == &LookUp;
    }

    TFakeLookUpComponent LookUp { { { 10, u"Miedź", u"Przewód miedziany", u"Cu", clRed },
        { 20, u"Aluminium", u"Przewód aluminiowy", u"Al", clBlue }, { 30, u"Stal", u"Rura stalowa", u"St", clGreen } } };
    TTextTestField Field;
    TFakeBoundControl Control;
};

/*
 * Tests formula handling on string fields: what counts as a default value when formulas are on,
 * the property refresh when the flag changes, the empty behaviour of a plain TQNFormulaField, and
 * when SetTextAndFormula passes text on to SetFormula. Most tests share the fixture's Field and
 * Control; the last test builds its own fields, owned by the fixture's form.
 */
#include "records/fields/QNFormulaField.h"

#include "tests/records/fields/StringFieldFixture.h"

#include <vector>

namespace {

// A formula field that keeps the formulas it is given.
class TRecordingFormulaField : public TDataStringField {
public:
    explicit TRecordingFormulaField(TComponent* owner) : TDataStringField(owner) {}
    // Each call appends, so the vector keeps every formula handed over, in order.
    void SetFormula(const String& text) override { Formulas.push_back(text); }
    std::vector<String> Formulas;
};

TEST_F(StringFieldFixture, WithFormulasTheDefaultValueIsAValueWithoutFormula)
{
    Field->SetFormulaEnabled(true);
    String formula = u"unset";
    Field->GetFormula(formula);
    EXPECT_EQ(formula, u"");
    EXPECT_FALSE(Field->IsDefaultValue()) << "an empty field holds no value";

    Field->SetAsString(u"=2+2");
    Field->GetFormula(formula);
    EXPECT_EQ(formula, u"=2+2");
    EXPECT_FALSE(Field->IsDefaultValue()) << "a text that is not blank is no default";

    // With formulas on, only blank text counts as the default value.
    Field->SetAsString(u"  ");
    EXPECT_TRUE(Field->IsDefaultValue()) << "a blank text is a value without formula";
}

TEST_F(StringFieldFixture, AHandlersDefaultIsTheDefaultValueWithFormulasToo)
{
    Field->SetFormulaEnabled(true);
    Field->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Gniezno"; };
    EXPECT_EQ(Field->GetAsString(), u"Gniezno");
    EXPECT_TRUE(Field->IsDefaultValue());
}

TEST_F(StringFieldFixture, ChangingFormulaEnabledRefreshesThePropertiesOnce)
{
    EXPECT_FALSE(Field->GetFormulaEnabled());
    // Setting the current value is a no-op; each real change adds one properties refresh and no
    // value refresh.
    Field->SetFormulaEnabled(false);
    EXPECT_EQ(Control.Props, 0);
    Field->SetFormulaEnabled(true);
    EXPECT_EQ(Control.Props, 1);
    EXPECT_EQ(Control.Values, 0);
    Field->SetFormulaEnabled(true);
    EXPECT_EQ(Control.Props, 1);
    Field->SetFormulaEnabled(false);
    EXPECT_EQ(Control.Props, 2);
}

TEST_F(StringFieldFixture, APlainFormulaFieldHasNoFormula)
{
    TQNFormulaField plain(nullptr);
    String formula = u"unset";
    plain.GetFormula(formula);
    EXPECT_EQ(formula, u"");
    plain.SetFormula(u"=1");
    plain.GetFormula(formula);
    EXPECT_EQ(formula, u"");
    EXPECT_EQ(plain.GetDataType(), 0);
}

TEST_F(StringFieldFixture, SetTextAndFormulaHandsTheTextToTheFormulaOnlyWhenAllowed)
{
    struct TCase {
        const char* Name;
        bool FormulaEnabled;
        bool ReadOnly;
        std::vector<String> Formulas;
    };
    // As the rows show, only the writable row with formulas off passes the text to SetFormula;
    // SetTextAndFormula returns true in every row.
    const TCase cases[] = {
        { "formulas off", false, false, { u"=3*4" } },
        { "formulas on", true, false, {} },
        { "read-only", false, true, {} },
    };
    for (const TCase& row : cases) {
        // Owned by the fixture's form, so every row gets a fresh field that goes away with the
        // form.
        auto* field = new TRecordingFormulaField(Form.get());
        field->SetFormulaEnabled(row.FormulaEnabled);
        field->SetReadOnly(row.ReadOnly);
        EXPECT_TRUE(field->SetTextAndFormula(u"=3*4")) << row.Name;
        EXPECT_EQ(field->Formulas, row.Formulas) << row.Name;
        // The stored text is checked only for writable fields.
        if (!row.ReadOnly) {
            EXPECT_EQ(field->StoredText(), u"=3*4") << row.Name;
        }
    }
    // A field that is not a formula field just takes the text as its value.
    TTestValueField notFormula(nullptr);
    EXPECT_TRUE(notFormula.SetTextAndFormula(u"abc"));
    EXPECT_EQ(notFormula.Value, u"abc");
}

} // namespace

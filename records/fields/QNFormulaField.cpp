/*
 * TQNFormulaField adds the formula-enabled flag, whose change refreshes bound controls, and a
 * default-value rule for expressions; its formula accessors keep nothing. The file also defines
 * TCustomQNField::SetTextAndFormula, which sets the text and, for a formula field with formulas
 * disabled that is not read-only, forwards it to SetFormula.
 */
#include "records/fields/QNFormulaField.h"

#include "tools/text/TextUtils.h"

KELVO_DEFINE_CLASS(TQNFormulaField, TQNField)

bool TQNFormulaField::IsDefaultValue() const
{
    if (!FFormulaEnabled) return inherited::IsDefaultValue();
    // A null field is never default when formulas are on.
    if (IsNull()) return false;
    String formula;
    GetFormula(formula);
    return IsBlank(formula);
}

void TQNFormulaField::GetFormula(String& text) const { text.clear(); }

void TQNFormulaField::SetFormula(const String&) {}

void TQNFormulaField::SetFormulaEnabled(bool value)
{
    if (value == FFormulaEnabled) return;
    FFormulaEnabled = value;
    RefreshControls(true, false, false);
}

bool TCustomQNField::SetTextAndFormula(const String& text)
{
    SetText(text);
    auto* formulaField = dynamic_cast<TQNFormulaField*>(this);
    if (formulaField && !formulaField->GetFormulaEnabled() && !GetReadOnly()) formulaField->SetFormula(text);
    return true;
}

/*
 * Chooses a cell's editor properties and cell options from the row's field. The editor comes from
 * one of the shared repository items. Its properties are set up again from the field on each call,
 * so the object returned is shared by every column and row, and it holds the settings of the last
 * call. Booleans get a check box unless the host shows them as text. A numeric type with the spin
 * button style gets a spin editor. Everything else gets the button editor, whose first button
 * follows the field's button style.
 */
#include "records/treelist/QNcxTreeListColumn.h"

#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/RecordLinkScope.h"
#include "records/treelist/QNDBcxEditRepositoryItems.h"
#include "tools/drawing/EditButtonDrawing.h"

#include <array>
#include <optional>

namespace {

// The spin editor's value type by data type; none for the types that get no spin editor.
constexpr std::array<std::optional<TcxSpinEditValueType>, 13> kSpinValueTypes { {
    {}, {}, vtInt, vtInt, vtInt, vtInt, {}, vtFloat, vtInt, vtInt, vtFloat, {}, {},
} };

// Data types past the end of the table get no spin editor.
std::optional<TcxSpinEditValueType> SpinValueTypeOf(Byte dataType)
{
    return dataType < kSpinValueTypes.size() ? kSpinValueTypes[dataType] : std::nullopt;
}

// What the first button of a field's button editor shows, by the field's button style.
struct TFirstButton {
    TBtnStyleAll Style;
    bool Visible;
    TcxEditButtonKind Kind;
};

// Every arrow style gets the bkDown kind. A style not listed here leaves the button as it was.
constexpr TFirstButton kFirstButtons[] = {
    { btnsNo, false, bkEllipsis },
    { btnsDots, true, bkEllipsis },
    { btnsArrowDown, true, bkDown },
    { btnsArrowUp, true, bkDown },
    { btnsArrowRight, true, bkDown },
    { BtnsArrowLeft, true, bkDown },
};

void ShapeFirstButton(TcxEditButton& button, TBtnStyleAll style)
{
    for (const TFirstButton& entry : kFirstButtons) {
        if (entry.Style != style) continue;
        button.SetVisible(entry.Visible);
        // A hidden button keeps the kind it had.
        if (entry.Visible) button.SetKind(entry.Kind);
        return;
    }
}

TcxCustomEditProperties* CheckBoxEditor(TCustomQNField& field)
{
    TQNcxEditRepositoryCheckBoxItem* item = SharedCheckBoxItem();
    // Before start-up, or after shutdown, there is no item. The caller then falls back to the
    // pack's properties.
    if (!item) return nullptr;
    TQNDBcxCheckBoxProperties* properties = item->GetProperties();
    properties->SetField(&field);
    properties->SetReadOnly(field.GetReadOnly());
    // Two states only: checked and unchecked.
    properties->SetAllowGrayed(false);
    return properties;
}

TcxCustomEditProperties* SpinEditor(TCustomQNField& field, TcxSpinEditValueType valueType)
{
    TcxEditRepositorySpinItem* item = SharedSpinItem();
    if (!item) return nullptr;
    TQNDBcxSpinEditProperties* properties = item->GetProperties();
    properties->SetValueType(valueType);
    properties->SetDisplayFormat(field.GetDisplayFormat());
    properties->SetEditFormat(field.GetEditFormat());
    properties->SetReadOnly(field.GetReadOnly());
    properties->SetMaxLength(field.GetMaxLength());
    properties->SetCharCase(field.GetCharCase());
    properties->SetMaxValue(field.GetMaxValue());
    properties->SetMinValue(field.GetMinValue());
    // A field without a step of its own steps by one.
    const Double step = field.GetIncrement();
    // NoDoubleValue marks a missing step. For example, it gives 1.0, while a field step of 0.5
    // stays 0.5.
    properties->SetIncrement(step == NoDoubleValue ? 1.0 : step);
    return properties;
}

TcxCustomEditProperties* ButtonEditor(TCustomQNField& field, bool isBoolean)
{
    TQNDBcxEditRepositoryButtonItem* item = SharedButtonItem();
    if (!item) return nullptr;
    TQNDBcxEditProperties* properties = item->GetProperties();
    properties->SetField(&field);
    properties->SetReadOnly(field.GetReadOnly());
    properties->SetMaxLength(field.GetMaxLength());
    properties->SetCharCase(field.GetCharCase());
    // The properties may have no buttons, for example after a form's read cleared the defaults, so
    // the first button is made here before it is shaped.
    if (properties->Buttons().Count() == 0) properties->Buttons().Add();
    TcxEditButton& first = *properties->Buttons().Items(0);
    ShapeFirstButton(first, field.GetBtnStyle());
    // A boolean shown as text keeps its editor but loses the pull-down button.
    if (isBoolean) first.SetVisible(false);
    return properties;
}

} // namespace

// The order of checks sets priority. A boolean with BooleansAsText skips the check box and, having
// no spin type in the table, reaches the button editor with its first button hidden.
TcxCustomEditProperties* TQNcxTreeListColumn::ChooseEditor(TCustomQNField& field) const
{
    const Byte dataType = field.GetDataType();
    const bool isBoolean = dataType == BooleanDataType;
    if (isBoolean && !BooleansAsText()) return CheckBoxEditor(field);
    const std::optional<TcxSpinEditValueType> spinType = SpinValueTypeOf(dataType);
    if (spinType && field.GetBtnStyle() == btnsSpin) return SpinEditor(field, *spinType);
    return ButtonEditor(field, isBoolean);
}

TcxTreeListColumnOptions TQNcxTreeListColumn::CellOptionsOf(const TCustomQNField& field, const TQNField0& entry) const
{
    const bool shown = entry.GetColumnVisible();
    const bool enabled = field.GetEnabled();
    // For example: Options.Editing is true, the field is enabled, the column is visible and the
    // field is a boolean shown as text. Editing then becomes false while Focusing stays true.
    const bool booleanAsText = BooleansAsText() && field.GetDataType() == BooleanDataType;
    // The column's own options are the upper bound: a field only takes away.
    return { .Focusing = enabled && shown && Options.Focusing,
        .Editing = shown && enabled && Options.Editing && !booleanAsText };
}

TcxTreeListColumnOptions TQNcxTreeListColumn::GetCellOptions(TcxTreeListNode* node)
{
    // A column with its own editor handler gets no narrowing from the field.
    if (OnGetEditProperties) return Options;
    TCustomQNDBRecord* record = RowRecord(node);
    if (!record) return Options;
    TRecordLinkScope scope(*record);
    const TCustomQNField* field = RowField(node, true);
    // A non-null field means FieldIndex passed RowField's range check, so GetFieldItem is asked
    // only for a valid index.
    return field ? CellOptionsOf(*field, *record->GetFieldItem(FieldIndex)) : Options;
}

TcxCustomEditProperties* TQNcxTreeListColumn::GetEditProperties(TcxTreeListNode* node)
{
    if (OnGetEditProperties) return inherited::GetEditProperties(node);
    TCustomQNField* field = nullptr;
    TcxCustomEditProperties* properties = nullptr;
    if (TCustomQNDBRecord* record = RowRecord(node)) {
        TRecordLinkScope scope(*record);
        field = RowField(node, true);
        if (field) properties = ChooseEditor(*field);
    }
    // No record, no field, or no shared item: the pack's properties are used.
    if (!properties) properties = inherited::GetEditProperties(node);
    // Past the handler check, every cell is centred vertically. Horizontal alignment follows the
    // field only when there is one.
    properties->Alignment().SetVert(taVCenter);
    if (field) properties->Alignment().SetHorz(ColumnAlignment(field->GetAlignment()));
    return properties;
}

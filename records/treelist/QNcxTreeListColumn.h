#pragma once

#include "platform/pack/treelist/cxTLColumn.h"

class TBitmap;
class TCustomQNDBRecord;
class TCustomQNField;
class TLinesItem;
class TQNField0;

// A tree-list column that shows, in each row, one field of the row's record:
// the record is linked to the row's object for every question about a cell, and
// the cell's editor follows the field's data type.
class TQNcxTreeListColumn : public TcxTreeListColumn {
    KELVO_CLASS(TQNcxTreeListColumn, TcxTreeListColumn)

    explicit TQNcxTreeListColumn(TComponent* owner) : TcxTreeListColumn(owner) {}

    // Where, in the row record's field list, the field of this column stands.
    Integer FieldIndex { 0 };

    // The row's record: the row item's data object, else the host tree list's
    // record; nullptr for a column outside a tree list or a row that is no lines item.
    TCustomQNDBRecord* RowRecord(const TcxTreeListNode* node) const;
    // The field of the row at FieldIndex, read with the record linked to the
    // row's object; nullptr for none. Unless KeepLink, the record shows what it
    // showed before afterwards; with it, the caller keeps the record's link.
    TCustomQNField* RowField(const TcxTreeListNode* node, bool keepLink = false);

    TcxCustomEditProperties* GetEditProperties(TcxTreeListNode* node) override;
    // The row's field narrows Options, which stay as the user set them: focusing
    // and editing follow its Enabled and ColumnVisible, and a boolean shown as
    // text is not edited.
    TcxTreeListColumnOptions GetCellOptions(TcxTreeListNode* node) override;
    // A boolean field's value for the focused row; the pack's value otherwise.
    Variant GetEditValue() override;
    // With CellAutoHeight, the height of the cell's marked-up text.
    Integer GetCellHeight(const TcxTreeListCellInfo& cell) override;

    // The data type that gets a check box.
    static constexpr Byte BooleanDataType = 6;

private:
    static TLinesItem* RowItem(const TcxTreeListNode* node);
    void LinkToRow(TCustomQNDBRecord& record, const TcxTreeListNode* node) const;
    bool BooleansAsText() const;
    TcxTreeListColumnOptions CellOptionsOf(const TCustomQNField& field, const TQNField0& entry) const;
    TcxCustomEditProperties* ChooseEditor(TCustomQNField& field) const;
    const TBitmap* RowPicture(const TcxTreeListNode* node);
};

/*
 * Maps each tree-list row to a record and a field. The row's lines item gives the record, or else
 * the host tree list gives it. RowField then links that record to the row's value object before
 * reading the field. The record's linked object is state shared between rows. Callers that read
 * the field after RowField hold their own TRecordLinkScope and pass keepLink true, so the link
 * stays in place while they read. The picture and cell height come from the same lookup.
 */
#include "records/treelist/QNcxTreeListColumn.h"

#include "objects/LinesItem.h"
#include "platform/classes/LiveObjects.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/RecordLinkScope.h"
#include "records/treelist/QNcxTreeList.h"
#include "tools/markup/MarkupEngine.h"

#include <optional>

namespace {

// Publishes FieldIndex with a default of 0 so that it streams with the column.
const TPublishedProperties& ColumnProperties()
{
    static const TPublishedProperties properties { {
        Property(u"FieldIndex", &TQNcxTreeListColumn::FieldIndex).WithDefault(0),
    }, {}, {} };
    return properties;
}

// Room around the text of a cell that grows with it.
constexpr Integer kCellTextMargin = 4;
constexpr Integer kPictureGap = 2;
constexpr Integer kCellHeightPadding = 5;

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNcxTreeListColumn, TcxTreeListColumn, ColumnProperties)

TLinesItem* TQNcxTreeListColumn::RowItem(const TcxTreeListNode* node)
{
    // Only nodes whose Data is a lines item have an item. Its target item is the one that carries
    // the row's objects.
    const auto* lines = node ? As<TLinesItem>(node->Data) : nullptr;
    return lines ? lines->GetTargetItem() : nullptr;
}

TCustomQNDBRecord* TQNcxTreeListColumn::RowRecord(const TcxTreeListNode* node) const
{
    // A column not placed in a tree list, or a row without a lines item, has no record.
    if (GetColIndex() < 0 || !node || !As<TLinesItem>(node->Data)) return nullptr;
    const TLinesItem* item = RowItem(node);
    if (auto* record = As<TCustomQNDBRecord>(item ? item->GetDataObject() : nullptr)) return record;
    const auto* host = As<TQNcxTreeList>(GetTreeList());
    return host ? host->GetRecord() : nullptr;
}

void TQNcxTreeListColumn::LinkToRow(TCustomQNDBRecord& record, const TcxTreeListNode* node) const
{
    const TLinesItem* item = RowItem(node);
    // Through none first, so the record's link event runs for the row even when it shows its object already.
    record.SetLinkedObjectF(nullptr);
    record.SetLinkedObjectF(item ? item->GetValueObject() : nullptr);
}

TCustomQNField* TQNcxTreeListColumn::RowField(const TcxTreeListNode* node, bool keepLink)
{
    TCustomQNDBRecord* record = RowRecord(node);
    // FieldIndex is checked against the record's field count. A negative or too large index gives
    // nullptr before any link is made.
    if (!record || FieldIndex < 0 || FieldIndex >= record->GetFieldCount()) return nullptr;
    std::optional<TRecordLinkScope> scope;
    // Without keepLink, the scope lasts until this function returns and restores the record's
    // earlier link.
    if (!keepLink) scope.emplace(*record);
    TCustomQNField* field = record->GetField(FieldIndex);
    LinkToRow(*record, node);
    if (field) static_cast<void>(field->GetDisplayText());
    return field;
}

bool TQNcxTreeListColumn::BooleansAsText() const
{
    const auto* host = As<TQNcxTreeList>(GetTreeList());
    return host && host->BooleansAsText;
}

Variant TQNcxTreeListColumn::GetEditValue()
{
    const TcxTreeListNode* node = GetTreeList() ? GetTreeList()->GetFocusedNode() : nullptr;
    TCustomQNDBRecord* record = RowRecord(node);
    if (!record) return inherited::GetEditValue();
    // The scope keeps the row's link until GetAsVariant below has read the value.
    TRecordLinkScope scope(*record);
    const TCustomQNField* field = RowField(node, true);
    if (!field || field->GetDataType() != BooleanDataType) return inherited::GetEditValue();
    return field->GetAsVariant();
}

const TBitmap* TQNcxTreeListColumn::RowPicture(const TcxTreeListNode* node)
{
    std::optional<TRecordLinkScope> scope;
    // The scope is taken only when there is a record. Without one, RowField returns nullptr and
    // the picture comes from the item.
    if (TCustomQNDBRecord* record = RowRecord(node)) scope.emplace(*record);
    // With a field, its glyph is the answer, even when that glyph is nullptr.
    if (const TCustomQNField* field = RowField(node, true)) return field->GetGlyph();
    // A row without a field may name its picture by the picture's live id.
    const TLinesItem* item = RowItem(node);
    const Integer picture = item ? item->GetSecondaryInt() : 0;
    // Zero or negative means no picture.
    if (picture <= 0) return nullptr;
    return As<TBitmap>(FindLiveObject(static_cast<TLiveObjectId>(picture)));
}

Integer TQNcxTreeListColumn::GetCellHeight(const TcxTreeListCellInfo& cell)
{
    const auto* host = As<TQNcxTreeList>(GetTreeList());
    TcxTreeList* treeList = GetTreeList();
    if (!treeList || !treeList->OptionsView.CellAutoHeight || !cell.Node || !cell.Node->Data)
        return inherited::GetCellHeight(cell);
    // The width left for the text. For example, ContentWidth 100 with a 16-pixel picture gives 100
    // - 4 - (16 + 2) = 78.
    Integer width = cell.ContentWidth - kCellTextMargin;
    if (const TBitmap* picture = RowPicture(cell.Node)) width -= picture->GetWidth() + kPictureGap;
    // Measured on the tree list's canvas, which measures without a surface too.
    TCanvas& canvas = treeList->Canvas();
    // The canvas font is saved and restored, so measuring leaves the canvas as other painting
    // expects it.
    TFont saved;
    saved.Assign(&canvas.Font());
    canvas.Font().Assign(cell.Font ? cell.Font : &treeList->CellFont());
    // A negative width is clamped to 0. DT_CALCRECT makes the call grow the rect's height to fit
    // the wrapped text.
    TRect rect = Rect(0, 0, std::max(width, 0), 0);
    DrawMarkupText(canvas, cell.DisplayValue, rect, 1.0, DT_CALCRECT | DT_WORDBREAK, MarkupAlignLeft);
    canvas.Font().Assign(&saved);
    // For example, text 30 pixels high with ExtraRowHeight 2 gives 2 + 30 + 5 = 37.
    return (host ? host->ExtraRowHeight : 0) + rect.Height() + kCellHeightPadding;
}

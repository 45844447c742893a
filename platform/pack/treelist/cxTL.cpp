/*
 * Manages a tree list's columns, focus, scrolling and geometry. Columns join and leave through
 * ColumnAdded and ColumnRemoved, and nodes report their removal through NodeRemoving. When the
 * target of the focused or editing node or column goes, that pointer is dropped or the editor
 * hidden. Rows are laid out from FTopVisibleIndex down under an optional header, and with cell
 * auto height a row's height comes from its columns. Cell, content and expand-button rectangles
 * derive from those row tops and from the column widths summed left to right.
 */
#include "platform/pack/treelist/cxTL.h"

#include "platform/pack/editors/cxEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/InputTypes.h"

#include <algorithm>
#include <cstdlib>

KELVO_DEFINE_CLASS(TcxTreeList, TCustomControl)

const TMessageMap& TcxTreeList::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(),
        {
            On<&TcxTreeList::WMGetDlgCode>(WM_GETDLGCODE),
            On<&TcxTreeList::WMFocusChanged>(WM_SETFOCUS),
            On<&TcxTreeList::WMFocusChanged>(WM_KILLFOCUS),
        } };
    return map;
}

TcxTreeList::TcxTreeList(TComponent* owner) : TCustomControl(owner)
{
    SetBounds(0, 0, 250, 150);
    SetDefaultTabStop(true);
    // Parent colour is turned off so the window colour set next stays.
    SetParentColor(false);
    SetColor(clWindow);
}

TcxTreeList::~TcxTreeList()
{
    FEditor = nullptr;
    // Each column loses its back pointer and index before the child controls are destroyed.
    for (TcxTreeListColumn* column : FColumns) {
        column->FTreeList = nullptr;
        column->FItemIndex = -1;
    }
    FColumns.clear();
    DestroyChildren();
}

TcxTreeListColumn* TcxTreeList::Columns(Integer index) const
{
    if (index < 0 || index >= ColumnCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FColumns[static_cast<std::size_t>(index)];
}

TcxTreeListColumn* TcxTreeList::CreateColumn(const TClassInfo& columnClass)
{
    // Only classes that inherit the column class and can make an instance are accepted; anything
    // else throws EInvalidCast.
    if (!columnClass.InheritsFrom(TcxTreeListColumn::ClassInfo()) || !columnClass.CreateComponent)
        throw EInvalidCast(u"Invalid class typecast");
    // The column is owned by the list's owner, not the list, and joins this list through
    // SetTreeList.
    auto* column = static_cast<TcxTreeListColumn*>(columnClass.CreateComponent(GetOwner()));
    column->SetTreeList(this);
    return column;
}

void TcxTreeList::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    inherited::GetChildren(proc, root);
    // The list's own children come first, then the columns owned by root.
    for (TcxTreeListColumn* column : FColumns)
        if (column->Owner() == root) proc(column);
}

void TcxTreeList::ColumnAdded(TcxTreeListColumn* column)
{
    FColumns.push_back(column);
    // Item indexes only grow, so a column added again after removal gets a new one.
    column->FItemIndex = FNextItemIndex++;
    // The first column that allows focusing takes the focus while none has it.
    if (!FFocusedColumn && column->Options.Focusing) FFocusedColumn = column;
    Changed();
}

void TcxTreeList::ColumnRemoved(TcxTreeListColumn* column)
{
    if (column == FEditingColumn) HideEditor(false);
    std::erase(FColumns, column);
    column->FItemIndex = -1;
    // Focus falls to the first remaining column, whether or not it allows focusing.
    if (FFocusedColumn == column) FFocusedColumn = FColumns.empty() ? nullptr : FColumns.front();
    Changed();
}

void TcxTreeList::MoveColumn(TcxTreeListColumn* column, Integer index)
{
    const auto at = std::ranges::find(FColumns, column);
    if (at == FColumns.end()) return;
    FColumns.erase(at);
    // The clamp comes after the removal, so an index out of range puts the column first or last;
    // e.g. 9 among 3 remaining columns puts it at 3, the end.
    index = std::clamp(index, 0, ColumnCount());
    FColumns.insert(FColumns.begin() + index, column);
    Changed();
}

void TcxTreeList::Clear()
{
    HideEditor(false);
    // The editor is closed before the nodes go, since it may be on one of them.
    FRoot.DeleteChildren();
}

void TcxTreeList::NodeRemoving(TcxTreeListNode* node)
{
    // Walks the subtree depth first, so an editor or focus on any descendant is released too.
    for (Integer i = 0; i < node->Count(); ++i) NodeRemoving(node->Items(i));
    if (node == FEditingNode) HideEditor(false);
    if (node == FFocusedNode) FFocusedNode = nullptr;
}

void TcxTreeList::SetFocusedNode(TcxTreeListNode* node)
{
    if (node == FFocusedNode) return;
    if (IsEditing()) HideEditor(true);
    // Every ancestor below the root is expanded, so the new node lies among the visible rows and
    // MakeVisible can find it.
    for (TcxTreeListNode* parent = node ? node->GetParent() : nullptr; parent && parent != &FRoot; parent = parent->GetParent())
        parent->Expand();
    FFocusedNode = node;
    if (node) MakeVisible(node);
    Invalidate();
    if (OnFocusedNodeChanged) OnFocusedNodeChanged(this);
}

void TcxTreeList::SetFocusedColumn(TcxTreeListColumn* column)
{
    if (column == FFocusedColumn || (column && column->GetTreeList() != this)) return;
    if (IsEditing()) HideEditor(true);
    FFocusedColumn = column;
    Invalidate();
}

void TcxTreeList::SetTopVisibleIndex(Integer value)
{
    const Integer count = VisibleCount();
    // Clamped to 0..count-1; with no rows the top index is 0.
    value = std::clamp(value, 0, std::max(0, count - 1));
    if (value == FTopVisibleIndex) return;
    if (IsEditing()) HideEditor(true);
    FTopVisibleIndex = value;
    Invalidate();
}

Integer TcxTreeList::RowsInView()
{
    const Integer bottom = ClientHeight();
    Integer y = HeaderHeight();
    Integer rows = 0;
    // Counts whole rows from the top one until a row's bottom passes the client height. E.g. a
    // client 100 high, a header of 20 and rows 20 high give rows ending at 40, 60, 80 and 100, so
    // 4 rows. At least 1 is reported even when the first row does not fit.
    for (Integer index = FTopVisibleIndex; index < VisibleCount(); ++index) {
        y += RowHeight(VisibleNode(index));
        if (y > bottom) break;
        ++rows;
    }
    return std::max(rows, 1);
}

void TcxTreeList::MakeVisible(TcxTreeListNode* node)
{
    const Integer index = VisibleIndexOf(node);
    if (index < 0) return;
    // A row above the view becomes the top row at once.
    if (index < FTopVisibleIndex) {
        FTopVisibleIndex = index;
        return;
    }
    // Scrolls down until the row's bottom lies inside the client area.
    while (FTopVisibleIndex < index && index >= FTopVisibleIndex + RowsInView()) ++FTopVisibleIndex;
}

// Font height may be negative, hence the absolute value; e.g. -13 gives a 20 px row.
Integer TcxTreeList::DefaultRowHeight() const { return std::abs(GetFont().GetHeight()) + 7; }

Integer TcxTreeList::RowHeight(TcxTreeListNode* node)
{
    // With auto height, each column measures the cell and the tallest wins; if every column
    // answers 0, the default height is used.
    if (!OptionsView.CellAutoHeight || !node) return DefaultRowHeight();
    Integer height = 0;
    for (TcxTreeListColumn* column : FColumns) {
        TcxTreeListCellInfo cell { node, column, column->GetDisplayText(node), CellContentWidth(node, column), &CellFont() };
        height = std::max(height, column->GetCellHeight(cell));
    }
    return height > 0 ? height : DefaultRowHeight();
}

Integer TcxTreeList::HeaderHeight() const { return OptionsView.Headers ? DefaultRowHeight() : 0; }

Integer TcxTreeList::ColumnLeft(const TcxTreeListColumn* column) const
{
    Integer left = 0;
    for (const TcxTreeListColumn* each : FColumns) {
        if (each == column) return left;
        left += each->GetWidth();
    }
    // A column that is not in the list gets the total width of all columns.
    return left;
}

// The first column steps in by a level's width per level and holds the expand button.
constexpr Integer kLevelIndent = 16;
constexpr Integer kCellMargin = 2;

Integer TcxTreeList::Indent(const TcxTreeListNode* node, const TcxTreeListColumn* column) const
{
    if (FColumns.empty() || column != FColumns.front()) return 0;
    // Only the first column is indented, by one level width more than the level; e.g. level 0
    // gives 16 and level 2 gives 48.
    return (node->GetLevel() + 1) * kLevelIndent;
}

TcxTreeListNode* TcxTreeList::RowAt(Integer y, TRect* rowRect)
{
    Integer top = HeaderHeight();
    if (y < top) return nullptr;
    // Stops at the client bottom; a row cut off by it still hits.
    for (Integer index = FTopVisibleIndex; index < VisibleCount() && top < ClientHeight(); ++index) {
        TcxTreeListNode* node = VisibleNode(index);
        const Integer bottom = top + RowHeight(node);
        if (y < bottom) {
            if (rowRect) *rowRect = Rect(0, top, ClientWidth(), bottom);
            return node;
        }
        top = bottom;
    }
    return nullptr;
}

TcxTreeListColumn* TcxTreeList::ColumnAt(Integer x) const
{
    Integer left = 0;
    for (TcxTreeListColumn* column : FColumns) {
        left += column->GetWidth();
        // Each column's right edge is exclusive; x past the last column gives nullptr, while a
        // negative x falls in the first column.
        if (x < left) return column;
    }
    return nullptr;
}

TRect TcxTreeList::CellRect(TcxTreeListNode* node, const TcxTreeListColumn* column)
{
    const Integer index = VisibleIndexOf(node);
    // A node above the top row gets an empty rectangle, and so does a column of another list.
    if (index < FTopVisibleIndex || !column || column->GetTreeList() != this) return {};
    Integer top = HeaderHeight();
    for (Integer i = FTopVisibleIndex; i < index; ++i) {
        top += RowHeight(VisibleNode(i));
        // A row starting at or below the client bottom is empty too.
        if (top >= ClientHeight()) return {};
    }
    const Integer left = ColumnLeft(column);
    return Rect(left, top, left + column->GetWidth(), top + RowHeight(node));
}

TRect TcxTreeList::ContentRect(const TcxTreeListNode* node, const TcxTreeListColumn* column, const TRect& cellRect) const
{
    const Integer left = cellRect.Left + Indent(node, column) + kCellMargin;
    // The right edge never goes left of the left edge, so a narrow column gives zero content
    // width, never a negative one.
    return Rect(left, cellRect.Top + 1, std::max(left, cellRect.Right - kCellMargin), cellRect.Bottom - 1);
}

Integer TcxTreeList::CellContentWidth(const TcxTreeListNode* node, const TcxTreeListColumn* column) const
{
    // Only the width matters, so the cell is taken at the origin. E.g. a 100 px first column at
    // level 0: left 0+16+2=18, right 98, width 80.
    return ContentRect(node, column, Rect(0, 0, column->GetWidth(), 0)).Width();
}

TRect TcxTreeList::ExpandButtonRect(TcxTreeListNode* node)
{
    if (FColumns.empty() || !node->HasChildren()) return {};
    const TRect cell = CellRect(node, FColumns.front());
    // Off-screen rows give no button.
    return cell.IsEmpty() ? TRect {} : ExpandButtonBox(node, cell);
}

TRect TcxTreeList::ExpandButtonBox(const TcxTreeListNode* node, const TRect& rowRect) const
{
    // Centred in the last level's indent.
    const Integer left = Indent(node, FColumns.front()) - kLevelIndent + 3;
    // A 9 px box vertically centred in the row; e.g. a row from 20 to 40 gives 25..34.
    const Integer top = (rowRect.Top + rowRect.Bottom) / 2 - 5;
    return Rect(left, top, left + 9, top + 9);
}

void TcxTreeList::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // Only removals matter; when the editor component goes away, the editing state is cleared
    // without hiding the editor.
    if (operation != TOperation::opRemove) return;
    if (component == FEditor) {
        FEditor = nullptr;
        FEditingNode = nullptr;
        FEditingColumn = nullptr;
    }
}

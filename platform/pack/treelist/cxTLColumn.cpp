/*
 * Carries a column's side of the tree list: its published properties for resources, joining and
 * leaving a tree list, its editor properties and reading and writing its cells. SetTreeList is the
 * one path in and out of a tree list, so ColumnAdded and ColumnRemoved always come in pairs. Cell
 * values live in the nodes, under the column's FItemIndex. Changes that alter what is painted end
 * in the tree list's Changed, which repaints it.
 */
#include "platform/pack/treelist/cxTLColumn.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/pack/editors/cxEditRepositoryItems.h"
#include "platform/pack/treelist/cxTL.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace {

const TPublishedProperties& ColumnProperties()
{
    // Built once on first use; the Width default of 100 matches FWidth's starting value, so an
    // unchanged width needs no entry in a resource.
    static const TPublishedProperties properties { {
        Property(u"Caption", &TcxTreeListColumn::Caption),
        Property(u"Width", &TcxTreeListColumn::GetWidth, &TcxTreeListColumn::SetWidth).WithDefault(100),
        Property(u"PropertiesClassName", &TcxTreeListColumn::GetPropertiesClassName, &TcxTreeListColumn::SetPropertiesClassName),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxTreeListColumn, TComponent, ColumnProperties)

TcxTreeListColumn::TcxTreeListColumn(TComponent* owner)
    : TComponent(owner), FPropertiesClass(&TcxCustomEditProperties::ClassInfo())
{
}

// Leaving the tree list here lets it drop the column from its list before the column is gone.
TcxTreeListColumn::~TcxTreeListColumn() { SetTreeList(nullptr); }

TcxTreeList* TcxTreeListColumn::GetTreeList() const { return FTreeList; }

void TcxTreeListColumn::SetTreeList(TcxTreeList* value)
{
    // Same list again (or nullptr twice) does nothing, so ColumnAdded is never called twice for
    // one column.
    if (value == FTreeList) return;
    // The old tree list is told first, so the column stands in at most one tree list's list at a
    // time.
    if (FTreeList) FTreeList->ColumnRemoved(this);
    FTreeList = value;
    if (value) value->ColumnAdded(this);
}

Integer TcxTreeListColumn::GetColIndex() const
{
    if (!FTreeList) return -1;
    const auto& columns = FTreeList->FColumns;
    // The position is found by a search through the tree list's columns, so the cost grows with
    // the column count.
    return static_cast<Integer>(std::ranges::find(columns, this) - columns.begin());
}

void TcxTreeListColumn::SetColIndex(Integer value)
{
    if (FTreeList) FTreeList->MoveColumn(this, value);
}

void TcxTreeListColumn::SetWidth(Integer value)
{
    // Widths below 1 become 1: SetWidth(0) or SetWidth(-5) gives 1, and a width already at 1 then
    // returns without a repaint.
    value = std::max(value, 1);
    if (value == FWidth) return;
    FWidth = value;
    if (FTreeList) FTreeList->Changed();
}

TcxCustomEditProperties* TcxTreeListColumn::GetProperties()
{
    // Made on first use from FPropertiesClass; SetPropertiesClass resets FProperties so the next
    // call makes them again from the new class.
    if (!FProperties) {
        FProperties = CreateEditProperties(*FPropertiesClass);
        // Any change to the properties repaints the tree list, as long as the column stands in
        // one.
        FProperties->OnPropertiesChanged = [this](TObject*) {
            if (FTreeList) FTreeList->Changed();
        };
    }
    return FProperties.get();
}

void TcxTreeListColumn::SetPropertiesClass(const TClassInfo& value)
{
    if (&value == FPropertiesClass) return;
    // Checked before the old properties go, so a wrong class changes nothing.
    std::unique_ptr<TcxCustomEditProperties> properties = CreateEditProperties(value);
    FPropertiesClass = &value;
    FProperties.reset();
    // The trial object was only there to prove the class works; the real properties are made again
    // lazily by GetProperties.
    properties.reset();
    if (FTreeList) FTreeList->Changed();
}

void TcxTreeListColumn::SetPropertiesClassName(const String& value) { SetPropertiesClass(FindClass(value)); }

TComponent* TcxTreeListColumn::GetParentComponent() const { return FTreeList; }

void TcxTreeListColumn::SetParentComponent(TComponent* parent)
{
    // nullptr is let through and takes the column out of its tree list; any other parent that is
    // no tree list raises.
    if (parent && !parent->Is<TcxTreeList>())
        throw EInvalidOperation(u"Column '" + GetName() + u"' lies in no tree list");
    SetTreeList(static_cast<TcxTreeList*>(parent));
}

TcxCustomEditProperties* TcxTreeListColumn::GetEditProperties(TcxTreeListNode* node)
{
    TcxCustomEditProperties* properties = GetProperties();
    if (OnGetEditProperties) OnGetEditProperties(this, node, properties);
    // If the handler sets Properties to nullptr, the column's own properties are used, so callers
    // such as PaintCell always get an object.
    return properties ? properties : GetProperties();
}

Variant TcxTreeListColumn::GetEditValue()
{
    // The value comes from the focused row, not from a row passed in; with no tree list or no
    // focused row it is an empty Variant.
    return FTreeList && FTreeList->GetFocusedNode() ? GetValue(FTreeList->GetFocusedNode()) : Variant();
}

void TcxTreeListColumn::SetEditValue(TcxTreeListNode* node, const Variant& value) { SetValue(node, value); }

Integer TcxTreeListColumn::GetCellHeight(const TcxTreeListCellInfo&)
{
    // Outside a tree list the height is 0.
    return FTreeList ? FTreeList->DefaultRowHeight() : 0;
}

String TcxTreeListColumn::GetDisplayText(TcxTreeListNode* node) { return GetEditProperties(node)->GetDisplayText(GetValue(node)); }

Variant TcxTreeListColumn::GetValue(const TcxTreeListNode* node) const { return node ? node->GetValue(FItemIndex) : Variant(); }

void TcxTreeListColumn::SetValue(TcxTreeListNode* node, const Variant& value)
{
    // A null node is ignored; the node itself ignores a negative item index.
    if (node) node->SetValue(FItemIndex, value);
}


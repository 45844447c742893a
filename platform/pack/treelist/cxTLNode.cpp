/*
 * Keeps a row's children, its expanded state and its values per column, and tells the tree list
 * about each change that alters which rows are shown. The calls follow one order:
 * ShownRowsChanging before the children or the expanded state change, so the listed shown rows
 * after this row are dropped, then ShownCountChanged with how many shown rows came or went.
 */
#include "platform/pack/treelist/cxTLNode.h"

#include "platform/pack/treelist/cxTL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

Integer TcxTreeListNode::GetLevel() const
{
    Integer level = -1;
    // Counts the ancestors, starting at -1: the root has none and stays -1, and a top row has the
    // root only and gets 0.
    for (const TcxTreeListNode* node = FParent; node; node = node->FParent) ++level;
    return level;
}

Integer TcxTreeListNode::GetIndex() const
{
    return FIndex;
}

TcxTreeListNode* TcxTreeListNode::Items(Integer index) const
{
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FChildren[static_cast<std::size_t>(index)].get();
}

TcxTreeListNode* TcxTreeListNode::AddChild()
{
    // Asked before the child is added, since only shown children change the list of shown rows.
    const bool shown = FTreeList.ChildrenShown(this);
    if (shown) FTreeList.ShownRowsChanging(this);
    FChildren.push_back(std::make_unique<TcxTreeListNode>(FTreeList, this));
    // Children are only appended, so the new child's index is the last position.
    FChildren.back()->FIndex = Count() - 1;
    // A collapsed row's new child is not shown, but the row's button is.
    if (shown) FTreeList.ShownCountChanged(1);
    else FTreeList.Changed();
    return FChildren.back().get();
}

void TcxTreeListNode::DeleteChildren()
{
    if (FChildren.empty()) return;
    // The tree list hears of each direct child while it still exists, before any of them is freed.
    for (const auto& child : FChildren) FTreeList.NodeRemoving(child.get());
    const bool shown = FTreeList.ChildrenShown(this);
    // Counted before the children are cleared, since ShownBelow walks them; for a collapsed or
    // hidden row it is 0.
    const Integer gone = shown ? TcxTreeList::ShownBelow(this) : 0;
    if (shown) FTreeList.ShownRowsChanging(this);
    FChildren.clear();
    FTreeList.ShownCountChanged(-gone);
}

void TcxTreeListNode::SetExpanded(bool value)
{
    if (value == FExpanded) return;
    // The row's children change what is shown only when it has children and the row itself is
    // shown, which ChildrenShown of the parent answers.
    const bool shown = HasChildren() && FTreeList.ChildrenShown(FParent);
    if (shown) FTreeList.ShownRowsChanging(this);
    // The flag is stored even for a row without children, so children added later show at once if
    // it was expanded.
    FExpanded = value;
    if (!HasChildren()) return;
    if (!shown) return FTreeList.Changed();
    // Worked out after the flag is set: expanding a row with 2 children, one of them expanded over
    // 3 more, gives 5 and adds 5.
    const Integer below = TcxTreeList::ShownBelow(this);
    FTreeList.ShownCountChanged(value ? below : -below);
}

const Variant& TcxTreeListNode::GetValue(Integer itemIndex) const
{
    static const Variant empty;
    // A shared empty Variant is returned by reference for any index the row has no value at,
    // including -1.
    if (itemIndex < 0 || itemIndex >= static_cast<Integer>(FValues.size())) return empty;
    return FValues[static_cast<std::size_t>(itemIndex)];
}

void TcxTreeListNode::SetValue(Integer itemIndex, const Variant& value)
{
    if (itemIndex < 0) return;
    // The values grow on demand: index 4 on a row with no values makes 5 slots, the first 4 empty.
    if (itemIndex >= static_cast<Integer>(FValues.size())) FValues.resize(static_cast<std::size_t>(itemIndex) + 1);
    FValues[static_cast<std::size_t>(itemIndex)] = value;
    FTreeList.Changed();
}

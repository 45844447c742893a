#include "platform/pack/treelist/cxTLNode.h"

#include "platform/pack/treelist/cxTL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

Integer TcxTreeListNode::GetLevel() const
{
    Integer level = -1;
    for (const TcxTreeListNode* node = FParent; node; node = node->FParent) ++level;
    return level;
}

Integer TcxTreeListNode::GetIndex() const
{
    if (!FParent) return -1;
    const auto& siblings = FParent->FChildren;
    const auto at = std::ranges::find_if(siblings, [this](const auto& child) { return child.get() == this; });
    return static_cast<Integer>(at - siblings.begin());
}

TcxTreeListNode* TcxTreeListNode::Items(Integer index) const
{
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FChildren[static_cast<std::size_t>(index)].get();
}

TcxTreeListNode* TcxTreeListNode::AddChild()
{
    FChildren.push_back(std::make_unique<TcxTreeListNode>(FTreeList, this));
    // A collapsed row's new child is not shown, but the row's button is.
    if (FExpanded || !FParent) FTreeList.StructureChanged();
    else FTreeList.Changed();
    return FChildren.back().get();
}

void TcxTreeListNode::DeleteChildren()
{
    if (FChildren.empty()) return;
    for (const auto& child : FChildren) FTreeList.NodeRemoving(child.get());
    FChildren.clear();
    FTreeList.StructureChanged();
}

void TcxTreeListNode::SetExpanded(bool value)
{
    if (value == FExpanded) return;
    FExpanded = value;
    if (HasChildren()) FTreeList.StructureChanged();
}

const Variant& TcxTreeListNode::GetValue(Integer itemIndex) const
{
    static const Variant empty;
    if (itemIndex < 0 || itemIndex >= static_cast<Integer>(FValues.size())) return empty;
    return FValues[static_cast<std::size_t>(itemIndex)];
}

void TcxTreeListNode::SetValue(Integer itemIndex, const Variant& value)
{
    if (itemIndex < 0) return;
    if (itemIndex >= static_cast<Integer>(FValues.size())) FValues.resize(static_cast<std::size_t>(itemIndex) + 1);
    FValues[static_cast<std::size_t>(itemIndex)] = value;
    FTreeList.Changed();
}

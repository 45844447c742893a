#include "platform/pack/treelist/cxTL.h"

#include <algorithm>

bool TcxTreeList::ChildrenShown(const TcxTreeListNode* node) const
{
    for (; node && node != &FRoot; node = node->GetParent())
        if (!node->GetExpanded()) return false;
    return node == &FRoot;
}

Integer TcxTreeList::ShownBelow(const TcxTreeListNode* node)
{
    Integer count = 0;
    std::vector<const TcxTreeListNode*> pending { node };
    while (!pending.empty()) {
        const TcxTreeListNode* parent = pending.back();
        pending.pop_back();
        count += parent->Count();
        for (const auto& child : parent->FChildren)
            if (child->GetExpanded() && child->HasChildren()) pending.push_back(child.get());
    }
    return count;
}

void TcxTreeList::ShownRowsChanging(const TcxTreeListNode* node)
{
    // Rows before Node and Node itself stay where they are.
    std::size_t keep = 0;
    if (node != &FRoot) {
        const Integer index = node->FVisibleIndex;
        const bool listed = index >= 0 && index < static_cast<Integer>(FShown.size()) && FShown[static_cast<std::size_t>(index)] == node;
        if (!listed) return;
        keep = static_cast<std::size_t>(index) + 1;
    }
    if (keep >= FShown.size() && !FShownListed) return;
    FShown.resize(std::min(keep, FShown.size()));
    FShownListed = false;
}

void TcxTreeList::ShownCountChanged(Integer delta)
{
    FShownCount += delta;
    FTopVisibleIndex = std::clamp(FTopVisibleIndex, 0, std::max(0, FShownCount - 1));
    Invalidate();
}

TcxTreeListNode* TcxTreeList::NextShown(TcxTreeListNode* node)
{
    if (node->GetExpanded() && node->HasChildren()) return node->Items(0);
    for (; node != &FRoot; node = node->GetParent()) {
        TcxTreeListNode* parent = node->GetParent();
        if (node->FIndex + 1 < parent->Count()) return parent->Items(node->FIndex + 1);
    }
    return nullptr;
}

void TcxTreeList::ListShownRows(Integer index)
{
    while (!FShownListed && static_cast<Integer>(FShown.size()) <= index) {
        TcxTreeListNode* next = FShown.empty() ? (FRoot.HasChildren() ? FRoot.Items(0) : nullptr) : NextShown(FShown.back());
        if (!next) {
            FShownListed = true;
            break;
        }
        next->FVisibleIndex = static_cast<Integer>(FShown.size());
        FShown.push_back(next);
    }
}

Integer TcxTreeList::VisibleCount() { return FShownCount; }

TcxTreeListNode* TcxTreeList::VisibleNode(Integer index)
{
    if (index < 0 || index >= FShownCount) return nullptr;
    ListShownRows(index);
    return FShown[static_cast<std::size_t>(index)];
}

Integer TcxTreeList::VisibleIndexOf(const TcxTreeListNode* node)
{
    if (!node || node == &FRoot || !ChildrenShown(node->GetParent())) return -1;
    // A row keeps the index it had when it was last listed; one not listed yet is
    // listed, with the rows before it.
    for (;;) {
        const Integer index = node->FVisibleIndex;
        if (index >= 0 && index < static_cast<Integer>(FShown.size()) && FShown[static_cast<std::size_t>(index)] == node)
            return index;
        if (FShownListed) return -1;
        ListShownRows(static_cast<Integer>(FShown.size()));
    }
}

#pragma once

#include "platform/rtl/Variant.h"

#include <memory>
#include <vector>

class TObject;
class TcxTreeList;

// One row of a tree list: a value per column (by the column's ItemIndex), the
// program's Data, and child rows shown while it is expanded.
class TcxTreeListNode {
public:
    TcxTreeListNode(TcxTreeList& treeList, TcxTreeListNode* parent) : FTreeList(treeList), FParent(parent) {}
    TcxTreeListNode(const TcxTreeListNode&) = delete;
    TcxTreeListNode& operator=(const TcxTreeListNode&) = delete;

    TcxTreeList& TreeList() const { return FTreeList; }
    TcxTreeListNode* GetParent() const { return FParent; }
    // 0 for the rows at the top; the tree list's root row is -1.
    Integer GetLevel() const;
    // The position among the parent's children.
    Integer GetIndex() const;

    Integer Count() const { return static_cast<Integer>(FChildren.size()); }
    bool HasChildren() const { return !FChildren.empty(); }
    // Index 0..Count-1; EListError otherwise.
    TcxTreeListNode* Items(Integer index) const;
    TcxTreeListNode* AddChild();
    // Frees the child and its rows.
    void DeleteChildren();

    bool GetExpanded() const { return FExpanded; }
    void SetExpanded(bool value);
    void Expand() { SetExpanded(true); }
    void Collapse() { SetExpanded(false); }

    // Empty for a column index it holds no value for.
    const Variant& GetValue(Integer itemIndex) const;
    void SetValue(Integer itemIndex, const Variant& value);

    // The program's object for the row (not owned).
    TObject* Data { nullptr };

private:
    friend class TcxTreeList;

    TcxTreeList& FTreeList;
    TcxTreeListNode* FParent;
    std::vector<std::unique_ptr<TcxTreeListNode>> FChildren;
    std::vector<Variant> FValues;
    // Where the tree list's list of shown rows had the row when it was last listed.
    Integer FVisibleIndex { -1 };
    // The position among the parent's children (they are only ever appended).
    Integer FIndex { -1 };
    bool FExpanded { false };
};

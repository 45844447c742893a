#pragma once

#include "platform/pack/treelist/cxTLColumn.h"
#include "platform/pack/treelist/cxTLNode.h"
#include "platform/ui/CustomControl.h"

#include <vector>

class TcxCustomEdit;
class TcxCustomEditProperties;

// What the tree list shows besides the cells.
struct TcxTreeListOptionsView {
    // Each row is as high as its highest cell asks (the columns' GetCellHeight).
    bool CellAutoHeight { false };
    bool Headers { true };
};

// The pack's tree list: rows in a tree under columns, one row focused with a
// focused column. The mouse and keys move the focus, expand and collapse rows
// and scroll; a click on a cell, F2 or typing opens the cell's editor in place,
// Enter writes its value back and Esc drops it. Painting touches only the rows
// in view.
class TcxTreeList : public TCustomControl {
    KELVO_CLASS(TcxTreeList, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TcxTreeList(TComponent* owner);
    ~TcxTreeList() override;

    // --- Columns, in the order they stand.
    Integer ColumnCount() const { return static_cast<Integer>(FColumns.size()); }
    // Index 0..ColumnCount-1; EListError otherwise.
    TcxTreeListColumn* Columns(Integer index) const;
    // A column of ColumnClass (a TcxTreeListColumn class), owned by the tree list's owner.
    TcxTreeListColumn* CreateColumn(const TClassInfo& columnClass);
    TcxTreeListColumn* CreateColumn() { return CreateColumn(TcxTreeListColumn::ClassInfo()); }

    // --- Rows. The root is not shown; its children are the top rows.
    TcxTreeListNode& Root() { return FRoot; }
    TcxTreeListNode* Add() { return FRoot.AddChild(); }
    void Clear();
    // Rows that are shown (every parent expanded), top to bottom.
    Integer VisibleCount();
    TcxTreeListNode* VisibleNode(Integer index);
    // -1 for a row that is not shown.
    Integer VisibleIndexOf(const TcxTreeListNode* node);

    TcxTreeListNode* GetFocusedNode() const { return FFocusedNode; }
    // Expands the row's parents and scrolls it into view.
    void SetFocusedNode(TcxTreeListNode* node);
    TcxTreeListColumn* GetFocusedColumn() const { return FFocusedColumn; }
    void SetFocusedColumn(TcxTreeListColumn* column);

    // The first row shown, as an index among the rows shown.
    Integer GetTopVisibleIndex() const { return FTopVisibleIndex; }
    void SetTopVisibleIndex(Integer value);
    // How many rows fit wholly below the header, counted from the top row.
    Integer RowsInView();

    TcxTreeListOptionsView OptionsView;
    // The height of a row without CellAutoHeight, from the font.
    Integer DefaultRowHeight() const;
    // The height of one row as it is painted.
    Integer RowHeight(TcxTreeListNode* node);

    // --- Cells.
    // Client coordinates of Node's cell under Column; empty when it is not in view.
    TRect CellRect(TcxTreeListNode* node, const TcxTreeListColumn* column);
    // The width a cell's value has: the cell less the indent and the margins.
    Integer CellContentWidth(const TcxTreeListNode* node, const TcxTreeListColumn* column) const;
    TRect ExpandButtonRect(TcxTreeListNode* node);
    // The row shown at a client y, nullptr for none.
    TcxTreeListNode* RowAt(Integer y, TRect* rowRect = nullptr);
    // Where the value goes inside a cell's rectangle.
    TRect ContentRect(const TcxTreeListNode* node, const TcxTreeListColumn* column, const TRect& cellRect) const;
    const TFont& CellFont() const { return GetFont(); }

    // --- Editing.
    // Opens the focused cell's editor: not for a column that does not edit or a
    // read-only cell; a check-box cell toggles instead. True when an editor opened.
    bool ShowEditor();
    // Writes the editor's value back (Accept) or drops it, and closes it.
    void HideEditor(bool accept);
    bool IsEditing() const { return FEditor != nullptr; }
    TcxCustomEdit* InplaceEditor() const { return FEditor; }

    // --- The vertical scroll bar at the right, shown while not every row fits.
    bool ScrollBarVisible();
    // Client coordinates; empty while it is hidden.
    TRect ScrollBarRect();
    TRect ScrollThumbRect();
    static constexpr Integer ScrollBarWidth = 16;

    TNotifyEvent OnFocusedNodeChanged;

    // A resource keeps the columns inside the tree list, after its child controls.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
    void Paint() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
    bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TcxTreeListColumn;
    friend class TcxTreeListNode;

    void WMGetDlgCode(TMessage& message);
    void WMFocusChanged(TMessage& message);

    void ColumnAdded(TcxTreeListColumn* column);
    void ColumnRemoved(TcxTreeListColumn* column);
    void MoveColumn(TcxTreeListColumn* column, Integer index);
    void NodeRemoving(TcxTreeListNode* node);
    void Changed() { Invalidate(); }

    // The rows shown are listed only as far as they were asked for: a change under a
    // row drops the listed rows after it, and they are listed again when needed.
    // Node's children are about to come, go, show or hide.
    void ShownRowsChanging(const TcxTreeListNode* node);
    // Rows shown were added (Delta above 0) or taken away.
    void ShownCountChanged(Integer delta);
    // Node's children are shown: Node is the root or an expanded row shown itself.
    bool ChildrenShown(const TcxTreeListNode* node) const;
    // The rows under Node that are shown while Node is expanded.
    static Integer ShownBelow(const TcxTreeListNode* node);
    // Lists the rows shown up to Index (or all there are).
    void ListShownRows(Integer index);
    // The row shown after Node, nullptr after the last.
    TcxTreeListNode* NextShown(TcxTreeListNode* node);

    Integer HeaderHeight() const;
    Integer ColumnLeft(const TcxTreeListColumn* column) const;
    Integer Indent(const TcxTreeListNode* node, const TcxTreeListColumn* column) const;
    TRect ExpandButtonBox(const TcxTreeListNode* node, const TRect& rowRect) const;
    TcxTreeListColumn* ColumnAt(Integer x) const;
    void MakeVisible(TcxTreeListNode* node);
    void MoveFocus(Integer visibleIndex);
    void ToggleCheckBox();
    TcxCustomEditProperties* FocusedCellProperties();

    // A press on the scroll bar at a client point; True when it took it.
    bool ScrollBarMouseDown(TPoint point);
    void DragThumbTo(Integer y);
    void PaintScrollBar();
    void PaintHeader();
    void PaintRow(TcxTreeListNode* node, const TRect& rowRect);
    void PaintCell(TcxTreeListNode* node, TcxTreeListColumn* column, const TRect& cellRect);
    void PaintExpandButton(TcxTreeListNode* node, const TRect& rect);

    std::vector<TcxTreeListColumn*> FColumns;
    Integer FNextItemIndex { 0 };
    TcxTreeListNode FRoot { *this, nullptr };
    // The first rows shown, top to bottom; FShownListed when that is all of them.
    std::vector<TcxTreeListNode*> FShown;
    bool FShownListed { true };
    Integer FShownCount { 0 };
    TcxTreeListNode* FFocusedNode { nullptr };
    TcxTreeListColumn* FFocusedColumn { nullptr };
    Integer FTopVisibleIndex { 0 };
    TcxCustomEdit* FEditor { nullptr };
    TcxTreeListNode* FEditingNode { nullptr };
    TcxTreeListColumn* FEditingColumn { nullptr };
    // While the thumb is dragged: where in it the press was, else -1.
    Integer FThumbGrip { -1 };
    // What the editor showed when it opened; a different text is written back.
    String FEditStartText;
};

#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/stdctrls/ItemColumns.h"
#include "platform/stdctrls/ItemHeights.h"
#include "platform/stdctrls/ListItems.h"
#include "platform/stdctrls/WindowScrollBars.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OwnerDraw.h"

#include <functional>
#include <memory>
#include <vector>

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// A list of strings to choose from. The control draws its items itself in the
// standard style; the owner-drawn styles hand each item to CN_DRAWITEM, whose
// handler runs DrawItem (OnDrawItem) on Canvas, and the variable style asks
// CN_MEASUREITEM (MeasureItem, OnMeasureItem) for each item's height.
//
// A change of the selection by the user (mouse or keys) comes back to the
// control as the notification CN_COMMAND with LBN_SELCHANGE, which fires
// OnClick; setting ItemIndex or Selected in code fires nothing.
//
// A vertical scroll bar shows while the items do not all fit (a horizontal one
// across columns); the wheel scrolls three items (or columns) a notch.
class TCustomListBox : public TWinControl, private TScrollBarsHost {
    KELVO_CLASS(TCustomListBox, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TStrings& Items() { return *FItems; }
    const TStrings& Items() const { return *FItems; }
    void SetItems(const TStrings* value) { FItems->Assign(value); }
    Integer Count() const { return FItems->Count(); }
    void Clear() { FItems->Clear(); }

    // The selected item (-1 for none); with MultiSelect the item with the caret.
    // Setting it scrolls the item into view; an index out of range selects none.
    Integer GetItemIndex() const;
    void SetItemIndex(Integer value);

    // MultiSelect: a click toggles an item. With ExtendedSelect as well, a click
    // selects one item, Shift a range from the last click and Ctrl toggles.
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool GetExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value) { FExtendedSelect = value; }
    // Out of range raises EListError, as the platform's list does.
    bool GetSelected(Integer index) const;
    void SetSelected(Integer index, bool value);
    // The number of selected items; -1 without MultiSelect, as the platform answers.
    Integer GetSelCount() const;

    bool GetSorted() const { return FItems->GetSorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }

    // The first item shown, 0..Count-1.
    Integer GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(Integer value);

    // The height of an item of the owner-drawn styles (and the starting value of
    // a measured one); the standard style's items are as high as the font's text.
    Integer GetItemHeight() const;
    void SetItemHeight(Integer value);

    TListBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TListBoxStyle value);

    // Above 0 the items stand in columns side by side, each column filled top to
    // bottom with as many items of ItemHeight as the client height holds, and the
    // list scrolls sideways a column at a time (TopIndex is always a column's
    // first item); Left and Right move a column. 0 is one column as wide as the
    // control. Items are all ItemHeight high across columns, whatever the style.
    // Negative values become 0.
    Integer GetColumns() const { return FColumns; }
    void SetColumns(Integer value);
    // The width of a column, the platform's (Width + Columns - 3) div Columns; 0
    // without columns.
    Integer ColumnWidth() const;

    // The item at a client point; -1 outside the client area, and for a point
    // on no item (below the last one, or past the last column's rows) -1 when
    // Existing, else Count.
    Integer ItemAtPos(TPoint pos, bool existing);
    // The item's rectangle in client coordinates; empty for an index out of range.
    TRect ItemRect(Integer index);

    // bsSingle (the default) gives the list a sunken client edge, bsNone none;
    // the form's other kinds count as bsSingle.
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Set, the height is cut to whole items (of ItemHeight; a list of measured
    // items keeps its height), at least one, whenever it is set.
    bool GetIntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
    // The distance of the tab stops in items, in dialog units; 0 the window
    // system's own. Kept and streamed: the items draw no tab characters.
    Integer TabWidth { 0 };

    // Outside CN_DRAWITEM the canvas has no surface and draws nothing.
    TCanvas& Canvas() { return FCanvas; }

    void Invalidate() override;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    // An owner-drawn item: OnDrawItem, or else Rect filled and the text written.
    virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
    // The height of an item of lbOwnerDrawVariable: OnMeasureItem may change it.
    virtual void MeasureItem(Integer index, Integer& height);

    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);
    void CNCommand(TMessage& message);

    void CreateParams(TCreateParams& params) override;
    void PaintWindow(TCanvas& dc) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

private:
    // --- The scroll bars (ListBoxScrollBars.cpp).
    bool ScrollBarWanted(bool vertical, TSize room) override;
    TScrollRange ScrollBarRange(bool vertical) override;
    void Scroll(bool vertical, Word code, WPARAM wParam);

    void WMGetDlgCode(TMessage& message);
    void WMFocusChanged(TMessage& message);
    void LBGetCount(TMessage& message);
    void LBGetCurSel(TMessage& message);
    void LBSetCurSel(TMessage& message);
    void LBGetTopIndex(TMessage& message);
    void LBSetTopIndex(TMessage& message);

    TListItems& List() { return *FItems; }
    const TListItems& List() const { return *FItems; }
    // Measuring asks the control (CN_MEASUREITEM), so laying out is not const.
    TItemRows Rows();
    bool MultiColumn() const { return FColumns > 0; }
    TItemColumns ColumnLayout() const;
    // Value within the items, and in columns a column's first.
    Integer ValidTopIndex(Integer value) const;
    // The item at a client point, Count past the last one; the point may lie outside.
    Integer ItemUnder(TPoint point);
    // Rect of each visible item, in order, for painting.
    void ForEachVisibleItem(const std::function<void(Integer index, const TRect& rect)>& paint);
    bool OwnerDrawn() const { return FStyle != lbStandard; }
    TOwnerDrawState ItemState(Integer index) const;
    void ItemsChanged();
    void ScrollIntoView(Integer index);
    // Height cut to whole items, frame included.
    Integer IntegralHeightOf(Integer height) const;

    // What the user did to Index; each notifies LBN_SELCHANGE when the selection changed.
    void UserSelect(Integer index, TShiftState shift, bool fromMouse);
    void SelectOnly(Integer index);
    void SelectRange(Integer from, Integer to);
    void MoveCaret(Integer index);
    void NotifySelChange();
    // Ctrl-less navigation keys: the item they move the caret to.
    Integer KeyTarget(Word key);

    std::unique_ptr<TListItems> FItems;
    TCanvas FCanvas;
    TListBoxStyle FStyle { lbStandard };
    Integer FColumns { 0 };
    Integer FTopIndex { 0 };
    Integer FAnchor { -1 };
    bool FMultiSelect { false };
    bool FExtendedSelect { true };
    bool FMouseSelecting { false };
    TItemHeights FHeights { *this, ODT_LISTBOX };
    TBorderStyle FBorderStyle { bsSingle };
    bool FIntegralHeight { false };
    TWindowScrollBars FBars { *this, *this };
};

class TListBox : public TCustomListBox {
    KELVO_CLASS(TListBox, TCustomListBox)

    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

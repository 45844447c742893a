#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/stdctrls/ItemHeights.h"
#include "platform/stdctrls/ListItems.h"
#include "platform/ui/Controls.h"
#include "platform/ui/OwnerDraw.h"

#include <memory>
#include <vector>

class TComboDropDown;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// An edit part with a list of strings. csDropDown and csSimple let the user
// type the text (csSimple shows its list below the edit part at all times);
// csDropDownList and the owner-drawn styles show the selected item, whose text
// is Text. The drop-down list is a top-most popup below the control that shows
// DropDownCount items; Alt+Down or F4 opens it, a click on an item or Enter
// takes the item, Esc, a click outside it and the loss of the focus close it.
//
// A selection by the user comes back to the control as CN_COMMAND with
// CBN_SELCHANGE (OnClick, then OnSelect, or OnChange without one); typing as
// CBN_EDITCHANGE (OnChange); opening as CBN_DROPDOWN (OnDropDown) and closing as
// CBN_CLOSEUP (OnCloseUp). Setting ItemIndex or Text in code fires nothing.
class TCustomComboBox : public TWinControl {
    KELVO_CLASS(TCustomComboBox, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TStrings& Items() { return *FItems; }
    const TStrings& Items() const { return *FItems; }
    void SetItems(const TStrings* value) { FItems->Assign(value); }
    // The items and the text go.
    void Clear();

    // Setting it makes Text the item's text (empty for -1 or an index out of range).
    Integer GetItemIndex() const { return FItems->FirstSelected(); }
    void SetItemIndex(Integer value);

    TComboBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // csDropDown and csSimple have an edit part the user types in.
    bool IsEditable() const { return FStyle == csDropDown || FStyle == csSimple; }
    // csDropDownList's text is always the selected item's. The owner-drawn styles
    // keep any text they are given, since their edit part shows what DrawItem draws.
    bool HasListText() const { return FStyle == csDropDownList; }

    bool GetSorted() const { return FItems->GetSorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }

    // The drop-down list's width (CB_SETDROPPEDWIDTH): never narrower than the
    // control; 0 for the control's width.
    Integer DropDownWidth { 0 };
    Integer GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(Integer value) { FDropDownCount = value; }
    bool GetDroppedDown() const { return FDroppedDown; }
    void SetDroppedDown(bool value);

    // As the list box's: owner-drawn items are ItemHeight high (the starting
    // value of a measured one), the standard styles' as high as the font's text.
    Integer GetItemHeight() const;
    void SetItemHeight(Integer value);

    // The most characters the user may type; 0 for no limit.
    Integer GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer value) { FMaxLength = value < 0 ? 0 : value; }

    TCanvas& Canvas() { return FCanvas; }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    virtual void Change();
    // OnSelect, or Change when there is no OnSelect.
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    // An owner-drawn item: OnDrawItem, or else Rect filled and the text written.
    virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(Integer index, Integer& height);

    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);
    void CNCommand(TMessage& message);

    void CreateParams(TCreateParams& params) override;
    void PaintWindow(TCanvas& dc) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

private:
    friend class TComboDropDown;

    void WMGetDlgCode(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMCancelMode(TMessage& message);
    void CMTextChanged(TMessage& message);
    void CBGetCount(TMessage& message);
    void CBGetCurSel(TMessage& message);
    void CBSetCurSel(TMessage& message);
    void CBShowDropDown(TMessage& message);
    void CBGetDroppedState(TMessage& message);

    TListItems& List() { return *FItems; }
    const TListItems& List() const { return *FItems; }
    bool OwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    bool HasDropDown() const { return FStyle != csSimple; }
    // Rows of the drop-down list (or of csSimple's list) from its first item shown.
    TItemRows Rows(Integer top);
    void ItemsChanged();

    // The parts of the control, in client coordinates.
    TRect ButtonRect() const;
    TRect EditRect() const;
    TRect SimpleListRect() const;
    void PaintEditPart(TCanvas& dc);
    void PaintSimpleList(TCanvas& dc);
    // Paints one item of a list (the drop-down's or csSimple's) on Dc.
    void PaintListItem(TCanvas& dc, Integer index, const TRect& rect, bool highlighted);

    // The user took Index: it becomes the selection and CBN_SELCHANGE goes out.
    void UserSelect(Integer index);
    void OpenDropDown();
    // Closes the drop-down list, taking its highlighted item when Accept.
    void CloseDropDown(bool accept);
    void Notify(Word code);
    // Ctrl-less navigation keys: the item they move From to; -1 for other keys.
    Integer KeyTarget(Word key, Integer from, Integer page) const;
    void TypeCharacter(WideChar key);

    std::unique_ptr<TListItems> FItems;
    TCanvas FCanvas;
    TComboDropDown* FDropDown { nullptr };
    TComboBoxStyle FStyle { csDropDown };
    Integer FDropDownCount { 8 };
    Integer FMaxLength { 0 };
    Integer FSimpleTop { 0 };
    bool FDroppedDown { false };
    bool FSyncingText { false };
    TItemHeights FHeights { *this, ODT_COMBOBOX };
};

class TComboBox : public TCustomComboBox {
    KELVO_CLASS(TComboBox, TCustomComboBox)

    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

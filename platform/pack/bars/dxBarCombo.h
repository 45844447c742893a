#pragma once

#include "platform/classes/Strings.h"
#include "platform/pack/bars/dxBarItem.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowHandles.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCanvas;
class TCustomComboBox;
class TdxBarCustomCombo;
class TFont;
struct TPropertyInfo;

// Where an item's content lies across its control.
enum TdxBarItemAlign { iaLeft, iaCenter, iaRight, iaClient };

using TdxBarComboDrawItemEvent =
    std::function<void(TdxBarCustomCombo* sender, Integer index, TRect rect, TOwnerDrawState state)>;

// A combo box on a bar: a text with a list of entries (strings with objects)
// that its controls drop down and draw through DrawItem. It publishes what
// every bar combo has; a combo class publishes its list with ListProperties.
class TdxBarCustomCombo : public TdxBarItem {
    KELVO_CLASS(TdxBarCustomCombo, TdxBarItem)

    explicit TdxBarCustomCombo(TComponent* owner);
    ~TdxBarCustomCombo() override;

    TStrings& Items() { return *FItems; }
    const TStrings& Items() const { return *FItems; }
    TStrings* GetItems() const { return FItems.get(); }
    // -1 for none; setting it makes Text the entry's text and fires OnChange.
    // While the combo is read from a form it waits for the entries it points into.
    Integer GetItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer value);
    const String& GetText() const { return FText; }
    void SetText(const String& value);
    Integer GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer value);
    // The list's width when it drops down; 0 for the control's width.
    Integer DropDownWidth { 0 };
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    Integer GetWidth() const { return FWidth; }
    void SetWidth(Integer value);
    TdxBarItemAlign Align { iaLeft };

    // The canvas of the control's window while DrawItem or DropDown runs; nullptr otherwise.
    TCanvas* Canvas() const { return FCanvas; }
    // Draws entry Index: OnDrawItem, or else Rect filled and the text written.
    virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
    // Before a control's list drops down; DropDownWidth is read after it.
    virtual void DropDown() {}

    TdxBarComboDrawItemEvent OnDrawItem;
    TNotifyEvent OnChange;
    String OnDrawItemMethod;
    String OnChangeMethod;

    // The published ItemHeight, ItemIndex and Items of a combo class.
    static std::vector<TPropertyInfo> ListProperties();

protected:
    void Loaded() override;

private:
    friend class TdxBarComboControl;
    void ItemsChanged();
    // Selects entry Value (-1 for none) and takes its text; false when it was selected already.
    bool SelectItem(Integer value);

    std::unique_ptr<TStringList> FItems;
    Integer FItemIndex { -1 };
    String FText;
    Integer FItemHeight { 16 };
    bool FReadOnly { false };
    Integer FWidth { 120 };
    TCanvas* FCanvas { nullptr };
    std::optional<Integer> FLoadedItemIndex;
};

// The combo box as forms use it.
class TdxBarCombo : public TdxBarCustomCombo {
    KELVO_CLASS(TdxBarCombo, TdxBarCustomCombo)

    explicit TdxBarCombo(TComponent* owner) : TdxBarCustomCombo(owner) {}
};

// A bar combo's control: a combo box window over the control's place on the
// bar, whose messages pass WndProc; its list is the item's entries, drawn by
// the item.
class TdxBarComboControl : public TdxBarItemControl {
    KELVO_CLASS(TdxBarComboControl, TdxBarItemControl)

    explicit TdxBarComboControl(TdxBarItemLink& link);
    ~TdxBarComboControl() override;

    TdxBarCustomCombo* Item() const;
    TCustomComboBox& ComboBox() const;
    // The text in the control's edit part.
    String GetEditText() const;

    Integer CalcWidth(const TCanvas& canvas) const override;
    void Paint(TCanvas& canvas, const TRect& rect) override;
    void Placed(const TRect& rect) override;
    // Follows the item: its entries, index and text.
    void Refresh();

protected:
    // Every message of the combo box window; the default hands it to the window.
    virtual void WndProc(TMessage& message);
    void DefaultWndProc(TMessage& message);

private:
    class TComboWindow;
    TComboWindow* FComboBox;
    TWndMethod FWindowProc;
};

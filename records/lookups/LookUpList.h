#pragma once

#include "platform/classes/GuardedRef.h"
#include "platform/rtl/Geometry.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/CustomControl.h"
#include "records/lookups/LookUpEvents.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/LookUpClient.h"
#include "tools/pick/PickEvents.h"

#include <memory>

class TBitmap;
class TCustomLookUp;
class TImageList;
class TTimer;

// Colour schemes of a lookup list; the misspelt name is the stored one.
enum TLookUpListStyle { lsDefault, lsStandsrd, lsEnhanced, lsFlat };
// No frame, one around the list, or one around every cell. Scoped: the form's
// border styles take the first two names.
enum class TLookUpListBorderStyle { bsNone, bsSingle, bsEveryItem };

// Cells of equal size, numbered column by column, each with an image column and a
// text; the pick goes to OnSetText. Made in code it is a pop-up: a top-most tool
// window that takes the keyboard and the mouse through thread hooks while it is
// open and closes on a pick, an outside click, a key that does not navigate, or
// when another window becomes active. Read from a resource it is a child control.
// The base lists no items; TLookUpList shows a lookup list.
class TCustomLookUpList : public TCustomControl {
    KELVO_CLASS(TCustomLookUpList, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomLookUpList(TComponent* owner);
    ~TCustomLookUpList() override;

    // --- the virtual operations, in slot order
    virtual void SetAddEditItem(bool) {}
    virtual bool GetAddEditItem() const { return false; }
    virtual Integer GetItemCount() const { return 0; }
    virtual TObject* GetItemObject(Integer) const { return nullptr; }
    virtual void GetItemCaption(Integer index, bool strip, String& text) const;
    virtual void GetItemHint(Integer index, String& text) const;
    virtual void GetItemIdStr(Integer, String& text) const { text.clear(); }
    virtual Integer GetItemId(Integer) const;
    virtual TBitmap* GetItemGlyph(Integer index) const;
    virtual TObject* GetItemPicture(Integer index) const;
    virtual bool IsItemEnabled(Integer index) const;
    virtual void ItemSelected(Integer index);
    virtual void ShowItemHelp() {}
    virtual void GetReturnCaption(Integer index, bool strip, String& text) const { GetItemCaption(index, strip, text); }
    virtual void GetReturnHint(Integer index, String& text) const { GetItemHint(index, text); }
    virtual void GetReturnIdStr(Integer index, String& text) const { GetItemIdStr(index, text); }
    virtual void EditItems(bool) {}

    // --- cells
    // The cells: the items and, with AddEditItem, the edit entry after them.
    Integer ItemCount() const { return GetItemCount() + (GetAddEditItem() ? 1 : 0); }
    // Cell Index in client coordinates; painting takes 3 off the right and bottom
    // with bsEveryItem.
    TRect CellRect(Integer index) const;
    // The cell under a client point, which also becomes the hot cell; -1 on a pop-up
    // that is not the open one.
    Integer HitTest(Integer x, Integer y);
    Integer GetHotIndex() const { return FHotIndex; }
    // Repaints the old and the new hot cell.
    void SetHotIndex(Integer index);
    // Sizes and columns from the items, the font and the screen; the window's
    // creation runs it.
    void CalculateLayout();

    // --- layout results
    Integer RowHeight() const { return FRowHeight; }
    Integer ColumnWidth() const { return FColumnWidth; }
    Integer ImageWidth() const { return FImageWidth; }
    Integer TextLeft() const { return FTextLeft; }
    Integer Rows() const { return FRows; }
    Integer ColumnsInUse() const { return FColumnsInUse; }
    Integer TextGap() const { return FTextGap; }
    Integer RightGap() const { return FRightGap; }
    Integer ImageMargin() const { return FImageMargin; }
    // Window colours (lsFlat, or lsDefault while ListWindowColors) or button colours.
    bool WindowColors() const;

    // --- properties
    bool GetAutoSizeList() const { return FAutoSizeList; }
    void SetAutoSizeList(bool value);
    bool SlimRows { false };
    Word GetColumns() const { return FColumns; }
    void SetColumns(Word value);
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value);
    TLookUpListStyle GetStyle() const { return FStyle; }
    void SetStyle(TLookUpListStyle value);
    TLookUpListBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TLookUpListBorderStyle value);
    Integer PictureWidth { 0 };
    Integer GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool Active { true };
    TReturnStr LookUpReturnStr { rsCaption };
    // Read from a resource or designed: a child control, not a pop-up.
    bool FormPlaced() const { return FFormPlaced; }
    // Screen rectangle a pop-up without owner control opens at.
    TRect AnchorRect {};
    String TextPrefix;
    bool KeyboardUsed() const { return FKeyboardUsed; }
    TSetTextEvent OnSetText;
    TLookUpDrawItemEvent OnDrawItem;
    TLookUpMeasureItemEvent OnMeasureItem;
    String OnSetTextMethod;
    String OnDrawItemMethod;
    String OnMeasureItemMethod;

    // The open pop-up, nullptr when none is.
    static TCustomLookUpList* OpenPopup();

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Paint() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

    // The lookup measures or draws the cells (TLookUpList); the base never does.
    virtual bool LookUpMeasures() const { return false; }
    virtual bool LookUpDraws() const { return false; }
    virtual void LookUpMeasureItem(TCanvas&, Integer, Integer&, Integer&, Integer&) {}
    virtual void LookUpDrawItem(TCanvas&, Integer, Integer, const TRect&, TOwnerDrawState, Integer) {}

    // Closes the list after a pick: a pop-up leaves the screen, the queued mouse
    // messages of the pick with it, and is freed once the handler has returned; a
    // form-placed list stays.
    void CloseList();
    // The control the pop-up drops down under, nullptr for one at AnchorRect.
    TControl* OwnerControl() const;

private:
    friend class TLookUpPopupState;

    void CMMouseLeave(TMessage& message);
    void CMFontChanged(TMessage& message);
    void WMNCCalcSize(TMessage& message);
    void WMNCPaint(TMessage& message);
    void WMGetDlgCode(TMessage& message);
    // The text a pick hands to OnSetText.
    String ReturnText(Integer index) const;
    // Layout steps.
    void MeasureCells(bool lookUpMeasuring);
    void AddGaps();
    Integer ColumnsFor(Integer count);
    TSize ListSize(Integer columns, Integer rows) const;
    TRect ReferenceRect() const;
    // The monitor the popup is laid out for and kept on: its owner control's,
    // or the one at (or nearest) its anchor rectangle's corner.
    TRect PlacementMonitor() const;
    void ApplySize();
    // Placement of a pop-up on the screen.
    void PlaceUnderControl(TControl* control);
    void PlaceAtAnchor();
    // Painting.
    void PaintCell(Integer index, bool windowColors);
    void PaintFrame();
    void Repaint(const TRect& cell);
    // The keys that navigate; False for one that closes.
    bool NavigationKey(Word key, Integer& index);

    bool FAutoSizeList { true };
    Word FColumns { 0 };
    TDisplayStyle FDisplayStyle { dsCaptionGlyph };
    TLookUpListStyle FStyle { lsDefault };
    TLookUpListBorderStyle FBorderStyle { TLookUpListBorderStyle::bsSingle };
    Integer FItemHeight { 0 };
    TAlignment FAlignment { taLeftJustify };
    Integer FRowHeight { 0 };
    Integer FColumnWidth { 0 };
    Integer FImageWidth { 0 };
    Integer FTextLeft { 0 };
    Integer FHotIndex { -1 };
    Integer FRows { 0 };
    Integer FColumnsInUse { 0 };
    bool FFormPlaced { false };
    bool FKeyboardUsed { false };
    Integer FTextGap { 0 };
    Integer FRightGap { 0 };
    Integer FImageMargin { 0 };
    bool FLayingOut { false };
};

// A lookup list's items in a list control. Over an action lookup a form-placed
// list keeps the cells' enabled state up to date every 100 ms.
class TLookUpList : public TCustomLookUpList, public ILookUpClient {
    KELVO_CLASS(TLookUpList, TCustomLookUpList)

    explicit TLookUpList(TComponent* owner);
    ~TLookUpList() override;

    TCustomLookUp* GetLookUp() const;
    // Leaves the old list's clients and joins the new one's.
    void SetLookUp(TCustomLookUp* value);

    bool GetAddEditItem() const override;
    Integer GetItemCount() const override;
    TObject* GetItemObject(Integer index) const override;
    void GetItemCaption(Integer index, bool strip, String& text) const override;
    void GetItemHint(Integer index, String& text) const override;
    void GetItemIdStr(Integer index, String& text) const override;
    Integer GetItemId(Integer index) const override;
    TBitmap* GetItemGlyph(Integer index) const override;
    TObject* GetItemPicture(Integer index) const override;
    bool IsItemEnabled(Integer index) const override;
    // ItemClicked: the edit entry, an action, or the base pick.
    void ItemSelected(Integer index) override;
    void GetReturnCaption(Integer index, bool strip, String& text) const override;
    void GetReturnHint(Integer index, String& text) const override;
    void GetReturnIdStr(Integer index, String& text) const override;
    // Hands the lookup's editing the kept OnSetText once the list is gone.
    void EditItems(bool freeTempLookUp) override;

    TTimer* ActionTimer() const { return FActionTimer.get(); }

    void LookUpChanged(TCustomLookUp*) override { Invalidate(); }
    void LookUpDestroying(TCustomLookUp* lookUp) override;

protected:
    void CreateWnd() override;
    bool LookUpMeasures() const override;
    bool LookUpDraws() const override;
    void LookUpMeasureItem(TCanvas& canvas, Integer index, Integer& textWidth, Integer& itemHeight,
                           Integer& pictureWidth) override;
    void LookUpDrawItem(TCanvas& canvas, Integer index, Integer margin, const TRect& rect, TOwnerDrawState state,
                        Integer pictureWidth) override;

private:
    bool InRange(Integer index) const;
    // The caption, hint and id string the lookup's OnBeforeLookUpSetText leaves.
    void BeforeSetText(Integer index, String& caption, String& hint, String& idStr) const;
    void ActionTimerTick();

    TGuardedRef<TCustomLookUp> FLookUp;
    std::unique_ptr<TTimer> FActionTimer;
    bool FCreatingWnd { false };
};

// A pop-up offering two texts under Control: the second first, then the first.
void PopupTextPair(TControl* control, const String& first, const String& second, const TSetTextEvent& onSetText);

// What the program sets for the lists: the prefix a stripped caption loses (with
// its last two characters); empty by default. The edit entry's glyph comes from
// SharedGlyphImages.
extern String LookUpListItemPrefix;

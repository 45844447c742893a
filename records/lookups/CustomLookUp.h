#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/GuardedRef.h"
#include "records/lookups/LookUpEvents.h"
#include "tools/pick/LookUpClient.h"
#include "tools/pick/LookUpSource.h"

#include <concepts>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TCustomLookUpGroup;
class TImageList;
class TLookUpItem;
class TStrings;

// A non-visual list of choices. It finds items by caption, hint, id string or id,
// measures and draws an item in any display style, opens a pop-up list over
// itself, and tells its clients (the controls and lists that show it) when its
// items change. The base holds no items: descendants answer GetCount and GetItem.
class TCustomLookUp : public TComponent, public TLookUpSource {
    KELVO_CLASS(TCustomLookUp, TComponent)

    explicit TCustomLookUp(TComponent* owner);
    // Leaves its group and detaches every client.
    ~TCustomLookUp() override;

    // --- the virtual operations, in slot order (the unnamed ones do nothing)
    virtual TObject* GetObjectA() const { return nullptr; }
    virtual void HookA() {}
    virtual Integer GetNumberA() const { return 0; }
    // The picture or glyph column's width: PictureWidth, or computed for the style.
    virtual Integer GetPictureWidth() const;
    // The item height: ItemHeight, or computed for the style.
    virtual Integer GetItemHeight() const;
    virtual TImageList* GetImages() const { return nullptr; }
    Integer GetCount() const override { return 0; }
    virtual TCustomLookUpItem* GetItem(Integer) const { return nullptr; }
    virtual void HookB() {}
    virtual void SetImages(TImageList*) {}
    virtual void ClearItems() {}
    virtual void HookC() {}
    virtual void HookD() {}
    virtual void MeasureItem(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle, Integer index,
                             Integer& textWidth, Integer& itemHeight, Integer& pictureWidth);
    virtual void DrawItem(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle, Integer index,
                          Integer margin, const TRect& rect, TAlignment alignment, TOwnerDrawState state,
                          Integer pictureWidth);
    // UpdateItems, then the clients hear of it.
    virtual void Changed();
    // Lets OnUpdateItems bring the items up to date; nothing while it runs already.
    virtual void UpdateItems();
    // A pop-up list at the screen rectangle (X, Y, Width, Height).
    virtual void PopupAt(Integer x, Integer y, Integer width, Integer height, TReturnStr returnStr,
                         const TSetTextEvent& onSetText);
    // A pop-up list under Control.
    virtual void DropDown(TWinControl* control, TReturnStr returnStr, const TSetTextEvent& onSetText);
    virtual bool GetFlagA() const { return false; }
    virtual void AddItemsFrom(TCustomLookUp* source);
    virtual void AddStrings(const TStrings& strings, bool asIdStr);
    // Takes Item out without freeing it; its list becomes nil and the caller owns it.
    virtual void RemoveItem(TCustomLookUpItem* item);
    virtual void RemoveItemById(Integer id);
    Integer IndexOfCaption(const String& text) const override;
    // Not found gives the no-value NoIntValue.
    Integer IndexOfHint(const String& text) const override;
    Integer IndexOfIdStr(const String& text) const override;
    virtual Integer IndexOfIdStrNoCase(const String& text) const;
    Integer IndexOfId(Integer id) const override;
    // Text read as a number without message boxes; -1 when it is none.
    virtual Integer IndexOfIdText(const String& text) const;
    virtual bool HasId(Integer id) const;
    virtual void EditItems(TObject* sender, const TSetTextEvent& onSetText);

    // --- searches and items
    TCustomLookUpItem* FindItemById(Integer id) const;
    // The first item whose id-string field N (the whole id string when it is blank) is Text.
    Integer IndexOfIdStrPart(const String& text, Integer n) const;
    TCustomLookUpItem* FindItemByIdStrPart(const String& text, Integer n) const;
    void CutIdStrsAtBar();

    // --- clients: controls and lists that show this one
    // Only a client joins: it hears of every change and of the list's end.
    template <typename TClientControl>
        requires std::derived_from<TClientControl, TComponent> && std::derived_from<TClientControl, ILookUpClient>
    void AddClient(TClientControl* control)
    {
        AddClient(control, control);
    }
    void RemoveClient(TComponent* control);
    // Held back while a batch runs: the clients hear of the whole batch once, at its end.
    void NotifyClients();
    // Item, complete, was added: a client may take it in alone.
    void NotifyClientsItemAdded(TCustomLookUpItem* item);
    // A batch of changes: the clients hear of them once, when the outermost batch ends.
    void BeginUpdate() { ++FBatchCount; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    // In a batch or in OnUpdateItems the clients are not told yet of what changes.
    bool HoldsNoticesBack() const { return FBatchCount > 0 || FUpdateCount > 0; }
    // Items taken out while the notice is held back are freed only once it has
    // gone out: till then a client (a sub-lookup) may still hold them.
    void FreeWhenNoticed(std::vector<TCustomLookUpItem*> items);
    bool HasClient(const TComponent* control) const;
    Integer ClientCount() const { return static_cast<Integer>(FClientSerials.size()); }

    // --- key generation: moves on with every change of an item's texts or id and of
    // the items' order, so that what was worked out from the keys can tell it is stale.
    void KeysChanged() { ++FKeyGeneration; }
    UInt64 KeyGeneration() const { return FKeyGeneration; }

    // --- properties
    bool HasHiddenItems() const { return FHasHiddenItems; }
    // The values as set; the getters above compute the working ones.
    Integer StoredPictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(Integer value) { FPictureWidth = value; }
    Integer StoredItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer value) { FItemHeight = value; }
    bool GetSlimRows() const { return FSlimRows; }
    void SetSlimRows(bool value);
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value);
    TLookUpDrawStyle GetDrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TLookUpDrawStyle value);
    bool GetAddEditItem() const { return FAddEditItem; }
    void SetAddEditItem(bool value);
    Integer Columns { 0 };
    String Caption;
    String Hint;
    Integer ImageIndex { -1 };
    TComponent* GetPicturesCat() const { return FPicturesCat; }
    void SetPicturesCat(TComponent* value);
    TCustomLookUp* GetNextLookUp() const { return FNextLookUp; }
    void SetNextLookUp(TCustomLookUp* value);
    // The record set, or the program's default columns record (there is none here).
    TComponent* GetQNDBColumnsRecord() const;
    // Only a record: anything else is refused with an error box.
    void SetQNDBColumnsRecord(TComponent* value);
    TCustomLookUpGroup* GetLookUpGroup() const;
    // Leaves the old group and joins the new one.
    void SetLookUpGroup(TCustomLookUpGroup* value);
    bool PopupOwned { false };

    TUpdateEvent OnUpdateItems;
    TLookUpMeasureItemEvent OnMeasureItem;
    TLookUpDrawItemEvent OnDrawItem;
    TLookUpGetPictureEvent OnGetPicture;
    TLookUpGetGlyphEvent OnGetGlyph;
    TEditItemsEvent OnEditItems;
    TBeforeLookUpSetTextEvent OnBeforeLookUpSetText;
    String OnUpdateItemsMethod;
    String OnMeasureItemMethod;
    String OnDrawItemMethod;
    String OnGetPictureMethod;
    String OnGetGlyphMethod;
    String OnEditItemsMethod;
    String OnBeforeLookUpSetTextMethod;

    // --- what entry controls ask (TLookUpSource)
    Integer IdOfCaption(const String& text) const override;
    Integer IdOfHint(const String& text) const override;
    Integer IdOfIdStr(const String& text) const override;
    Integer IdOfIdText(const String& text) const override;
    TBitmap* GlyphOf(Integer id) const override;
    TBitmap* PictureOf(Integer id) const override;
    // DropDown under Control; the text and the options are for the pop-up list.
    void PopupFor(TWinControl* control, TReturnStr returnStr, const TSetTextEvent& onSetText, const String& text,
                  Integer options) override;
    void DrawItemOf(TWinControl* control, TCanvas& canvas, TDisplayStyle style, Integer id, Integer level,
                    const TRect& rect, TAlignment alignment, TOwnerDrawState state, Integer pictureWidth) override;
    TLookUpDrawStyle DrawStyle() const override { return FDrawStyle; }
    String ItemCaption(Integer index) const override;
    String ItemIdStr(Integer index) const override;
    Int64 ItemId(Integer index) const override;
    TBitmap* ItemGlyph(Integer index) const override;
    TBitmap* ItemPicture(Integer index) const override;
    Int64 ItemGlyphId(Integer index) const override;
    Int64 ItemPictureId(Integer index) const override;
    void JoinClients(TComponent* component, ILookUpClient* client) override { AddClient(component, client); }
    void LeaveClients(TComponent* component) override { RemoveClient(component); }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    // The list whose sizes a sub-lookup falls back on when measuring.
    virtual const TCustomLookUp* MeasureSource() const { return nullptr; }
    // The item at Index; EListError where there is none.
    TCustomLookUpItem* ItemAt(Integer index) const;

private:
    friend class TCustomLookUpGroup;

    // A client's entry in joining order. Leaving only drops its serial, so that
    // clients leave in any order in constant time; an entry whose serial is no
    // longer its component's is gone, and such entries are swept now and then.
    struct TClient {
        TComponent* Component;
        ILookUpClient* Client;
        UInt64 Serial;
    };

    void AddClient(TComponent* component, ILookUpClient* client);
    bool IsCurrent(const TClient& client) const;
    // The clients of the moment, in joining order.
    std::vector<TClient> CurrentClients() const;
    void TellClients(const std::function<void(ILookUpClient&)>& tell);

    // The index of the item whose id is Id for the TLookUpSource answers, -1 for none.
    Integer IdOfIndex(Integer index) const;

    // OnUpdateItems has ended, normally or by a throw.
    void UpdatingItemsEnded(UInt64 generation);
    void FreeNoticedItems();

    Integer FUpdateCount { 0 };
    Integer FBatchCount { 0 };
    std::vector<std::unique_ptr<TCustomLookUpItem>> FItemsToFree;
    bool FBatchChanged { false };
    UInt64 FKeyGeneration { 0 };
    bool FHasHiddenItems { false };
    Integer FPictureWidth { 0 };
    Integer FItemHeight { 0 };
    bool FSlimRows { false };
    TDisplayStyle FDisplayStyle { dsCaptionGlyph };
    TLookUpDrawStyle FDrawStyle { ldsStandard };
    std::vector<TClient> FClients;
    // Each client's component and the serial of its current entry.
    std::unordered_map<const TComponent*, UInt64> FClientSerials;
    UInt64 FNextClientSerial { 0 };
    TGuardedRef<TComponent> FPicturesCat;
    TGuardedRef<TCustomLookUp> FNextLookUp;
    TGuardedRef<TComponent> FQNDBColumnsRecord;
    bool FAddEditItem { false };
    TGuardedRef<TCustomLookUpGroup> FLookUpGroup;
};

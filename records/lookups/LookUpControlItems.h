#pragma once

#include "platform/classes/ClassInfo.h"
#include "platform/classes/GuardedRef.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/OwnerDraw.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/SharedGlyphImages.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/LookUpClient.h"
#include "tools/text/TextUtils.h"

class TBitmap;
class TCanvas;
class TFont;
class TComponent;
class TCustomLookUp;
class TCustomLookUpItem;
class TImageList;
class TWinControl;

// What the lookup combo and list boxes share in laying out and drawing an item.

// The glyph column: Stored when at least 1 or while designing, else by style
// (30 for pictures, 16 for glyphs, 0 for text alone).
Integer LookUpControlPictureWidth(Integer stored, TDisplayStyle style, bool designing);

// Rect grown by D on every side (shrunk for a negative D).
inline TRect Inflated(TRect rect, Integer d) { return { rect.Left - d, rect.Top - d, rect.Right + d, rect.Bottom + d }; }

// The gap between glyph and text: the font's size / 5 + 1.
Integer LookUpItemSpacing(const TFont& font);

// Draws Text and Glyph in Rect as Style lays them out: the glyph styles show
// Glyph, and every style with a glyph or picture keeps a column of PictureWidth.
void DrawLookUpControlItem(TCanvas& canvas, Integer spacing, const TRect& rect, const TBitmap* glyph,
                           const String& text, TDisplayStyle style, TAlignment alignment, TOwnerDrawState state,
                           Integer pictureWidth);

// The lookup measures item Index of Control (and fires its OnMeasureItem) on a
// canvas of the control's window with the control's font; Height then is
// ItemHeight, whatever the measuring gave. The control's own canvas may be
// drawing an item meanwhile, so the measuring takes a canvas of its own.
void MeasureLookUpControlItem(TWinControl& control, TCustomLookUp& lookUp, TDisplayStyle style, Integer index,
                              Integer pictureWidth, Integer itemHeight, Integer& height);

// The item of LookUp at Index; nullptr without a lookup or for an index of none.
TCustomLookUpItem* LookUpItemAt(const TCustomLookUp* lookUp, Integer index);

// Client leaves Held's clients and joins Value's, which it then holds.
template <typename TClientControl>
void SwitchLookUp(TClientControl& client, TGuardedRef<TCustomLookUp>& held, TCustomLookUp* value)
{
    // The guarded reference goes when the lookup does, whatever it tells its clients.
    if (held) held->RemoveClient(&client);
    held = value;
    if (value) value->AddClient(&client);
}

// A lookup combo or list box (TControlBase) over a lookup list: the item
// accessors answer from the list's items, and the control is one of the list's
// clients, rebuilt at every change. An index of no item, or no lookup, gets the
// base's answers. The lookup is set in code (JoinLookUp).
template <typename Final, typename TControlBase>
class TLookUpControlItems : public TControlBase, public ILookUpClient {
    KELVO_TEMPLATE_CLASS(Final, TControlBase)

    explicit TLookUpControlItems(TComponent* owner) : TControlBase(owner) {}
    // Leaves the lookup's clients.
    ~TLookUpControlItems() override
    {
        if (FLookUp) FLookUp->RemoveClient(this);
    }

    TCustomLookUp* GetLookUp() const { return FLookUp; }

    Integer GetPictureWidth() const override
    {
        if (this->StoredPictureWidth() < 1 && FLookUp) return FLookUp->StoredPictureWidth();
        return inherited::GetPictureWidth();
    }
    Integer GetItemCount() const override { return FLookUp ? FLookUp->GetCount() : 0; }
    String GetItemCaption(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? RemoveAmpersands(item->GetCaption()) : inherited::GetItemCaption(index);
    }
    String GetItemHint(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? item->GetHint() : inherited::GetItemHint(index);
    }
    TBitmap* GetItemGlyph(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? item->GetGlyph() : inherited::GetItemGlyph(index);
    }
    TBitmap* GetItemPicture(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? dynamic_cast<TBitmap*>(item->GetPicture()) : inherited::GetItemPicture(index);
    }
    String GetItemIdStr(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? item->GetIdStr() : inherited::GetItemIdStr(index);
    }
    Integer GetItemId(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        return item ? item->GetId() : inherited::GetItemId(index);
    }
    // False also for every item of a disabled control.
    bool IsItemEnabled(Integer index) const override
    {
        const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
        if (!item) return inherited::IsItemEnabled(index);
        return this->GetEnabled() && item->GetEnabled();
    }

    const TCustomLookUpItem* ShownItem(Integer index) const override { return LookUpItemAt(FLookUp, index); }

    void LookUpChanged(TCustomLookUp*) override { this->UpdateItems(); }
    // An item added at the end is added alone; anything else rebuilds.
    void LookUpItemAdded(TCustomLookUp* lookUp, TCustomLookUpItem* item) override
    {
        const bool last = FLookUp && FLookUp->GetCount() > 0 && FLookUp->GetItem(FLookUp->GetCount() - 1) == item;
        if (lookUp != FLookUp || !last || !this->UpdateAppendedItem()) LookUpChanged(lookUp);
    }
    // The captions of a list that is gone would select nothing.
    void LookUpDestroying(TCustomLookUp* lookUp) override
    {
        if (lookUp != FLookUp) return;
        FLookUp = nullptr;
        this->UpdateItems();
    }

    // The root methods a resource bound the events to.
    String OnClickMethod, OnDblClickMethod, OnDrawItemMethod, OnMeasureItemMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;

protected:
    // Leaves the old lookup's clients and joins Value's; nothing for the lookup held.
    void JoinLookUp(TCustomLookUp* value)
    {
        if (value != FLookUp) SwitchLookUp(*this, FLookUp, value);
    }

    // A lookup that draws its items draws item Index in Rect shrunk by 2, with
    // Margin between glyph and text; False, with nothing drawn, otherwise.
    bool DrawnByLookUp(Integer index, Integer margin, const TRect& rect, TOwnerDrawState state)
    {
        if (!FLookUp || FLookUp->GetDrawStyle() != ldsLookUpDraw) return false;
        TCanvas& canvas = this->Canvas();
        this->UpdateTextFlags(canvas);
        FLookUp->DrawItem(this, canvas, this->GetDisplayStyle(), index, margin, Inflated(rect, -2),
            this->GetAlignment(), state, this->GetPictureWidth());
        return true;
    }

    // Heights are ItemHeight, though the lookup measures (and hears of) each item.
    void MeasureItem(Integer index, Integer& height) override
    {
        if (this->OnMeasureItem) {
            this->OnMeasureItem(this, index, height);
            return;
        }
        if (FLookUp && !this->IsDesigning())
            MeasureLookUpControlItem(*this, *FLookUp, this->GetDisplayStyle(), index, this->GetPictureWidth(),
                this->GetItemHeight(), height);
    }

private:
    TGuardedRef<TCustomLookUp> FLookUp;
};

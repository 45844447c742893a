#pragma once

#include "platform/classes/LiveObjects.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/numbers/NoValues.h"

#include <memory>

class TBitmap;

// The item that lookup lists hold: it keeps its caption, hint, id, id string and
// image (a bitmap of its own or an index into the list's image list).
class TLookUpItem : public TCustomLookUpItem {
    KELVO_STREAMABLE(TLookUpItem, TCustomLookUpItem)

    TLookUpItem();
    ~TLookUpItem() override;

    // A copy of Bitmap becomes the item's own (the image index goes); nullptr drops it.
    void SetBitmap(const TBitmap* bitmap) override;
    void StoreCaption(const String& text) override;
    // A hint equal to the caption is kept empty.
    void StoreHint(const String& text) override;
    void StoreId(Integer id) override;
    void StoreIdStr(const String& text) override;
    // The own bitmap goes.
    void SetImageIndex(Integer index) override;
    Integer GetImageIndex() const override { return FImageIndex; }
    Integer GetId() const override { return FKeys.Id; }
    String GetIdStr() const override { return FKeys.IdStr; }
    // The own bitmap, else the image of the list's image list; not the item's to free.
    TBitmap* GetGlyph() const override;
    Int64 GetGlyphId() const override;
    // The stored caption without one leading "^".
    String GetCaption() const override;
    // The stored hint, or the caption when there is none.
    String GetHint() const override;
    StringView ShownText(TShownText text, String& buffer) const override;

    // The texts as stored, which resources keep.
    const String& StoredCaption() const { return FKeys.Caption; }
    const String& StoredHint() const { return FKeys.Hint; }
    TBitmap* Bitmap() const { return FBitmap.get(); }

    // Caption, hint, id string and id as a new item has them.
    void ClearKeys()
    {
        ChangeKeys([](TKeys& keys) { keys = TKeys(); });
    }

    // The resource reader's way in: the fields as a record of the resource holds them.
    void LoadStored(const String& caption, const String& hint, const String& idStr, Integer id, bool enabled,
                    Integer imageIndex, std::unique_ptr<TBitmap> bitmap);

private:
    // What a sorted list orders the item by.
    struct TKeys {
        String Caption;
        String Hint;
        String IdStr;
        Integer Id { NoIntValue };
    };

    // Every change of a key goes through here, so the owning list hears of each one.
    template <typename TChange>
    void ChangeKeys(TChange change)
    {
        change(FKeys);
        KeysChanged();
    }

    TKeys FKeys;
    std::unique_ptr<TBitmap> FBitmap;
    // The number that stands for the own bitmap in glyph ids.
    std::unique_ptr<TLiveObjectEntry> FBitmapEntry;
    Integer FImageIndex { -1 };
};

// An item whose glyph and picture come from elsewhere: their ids are set by its
// user, and a glyph it shows may be a bitmap it does not own.
class TLookUpItemId64 : public TLookUpItem {
    KELVO_STREAMABLE(TLookUpItemId64, TLookUpItem)

    TLookUpItemId64() = default;

    Int64 GlyphId { -1 };
    Int64 PictureId { -1 };
    // A bitmap of someone else's shown as the glyph; nullptr: the item's own.
    TBitmap* SharedGlyph { nullptr };

    TBitmap* GetGlyph() const override;
    Int64 GetGlyphId() const override { return GlyphId; }
    Int64 GetPictureId() const override { return PictureId; }
};

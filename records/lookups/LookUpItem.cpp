/*
 * Implements the item that lookup lists hold and its id64 variant. Every key change goes through
 * ChangeKeys, so the owning list hears of it. The glyph comes first from the base class, then from
 * a bitmap the item owns, then from the list's image list at FImageIndex. An owned bitmap gets a
 * TLiveObjectEntry whose id serves as its glyph id, and setting a bitmap drops the image index
 * while setting an index drops the bitmap. LoadStored fills an item read from a resource in one
 * step.
 */
#include "records/lookups/LookUpItem.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "records/lookups/CustomLookUp.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/numbers/NoValues.h"
#include "tools/text/TextUtils.h"

KELVO_DEFINE_STREAMABLE(TLookUpItem, TCustomLookUpItem)
KELVO_DEFINE_STREAMABLE(TLookUpItemId64, TLookUpItem)

namespace {

// The list image that ImageIndex names, or nullptr.
const TImageList* ImagesHolding(const TCustomLookUpItem& item, Integer imageIndex)
{
    if (imageIndex < 0 || !item.LookUp()) return nullptr;
    const TImageList* images = item.LookUp()->GetImages();
    // The index must fall inside the list: index 3 with three images gives nullptr.
    return images && imageIndex < images->Count() ? images : nullptr;
}

} // namespace

TLookUpItem::TLookUpItem() = default;

TLookUpItem::~TLookUpItem() = default;

void TLookUpItem::SetBitmap(const TBitmap* bitmap)
{
    // The entry goes before the bitmap whose pointer it was built from.
    FBitmapEntry.reset();
    FBitmap.reset();
    if (!bitmap) return;
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->Assign(bitmap);
    FBitmapEntry = std::make_unique<TLiveObjectEntry>(FBitmap.get());
    // The item never keeps an own bitmap and an image index together.
    FImageIndex = -1;
}

void TLookUpItem::StoreCaption(const String& text)
{
    ChangeKeys([&](TKeys& keys) { keys.Caption = text; });
}

void TLookUpItem::StoreHint(const String& text)
{
    // The hint is compared with the caret-stripped caption: caption "^Red" and hint "Red" store an
    // empty hint, and GetHint still returns "Red".
    const bool isCaption = text == GetCaption();
    ChangeKeys([&](TKeys& keys) { keys.Hint = isCaption ? String() : text; });
}

void TLookUpItem::StoreId(Integer id)
{
    ChangeKeys([&](TKeys& keys) { keys.Id = id; });
}

void TLookUpItem::StoreIdStr(const String& text)
{
    // The base class gets the text before the key changes and the list hears of it.
    TCustomLookUpItem::StoreIdStr(text);
    ChangeKeys([&](TKeys& keys) { keys.IdStr = text; });
}

void TLookUpItem::SetImageIndex(Integer index)
{
    FImageIndex = index;
    // Called after the assignment, since SetBitmap with nullptr returns before it would reset
    // FImageIndex.
    SetBitmap(nullptr);
}

TBitmap* TLookUpItem::GetGlyph() const
{
    if (TBitmap* glyph = TCustomLookUpItem::GetGlyph()) return glyph;
    if (FBitmap) return FBitmap.get();
    const TImageList* images = ImagesHolding(*this, FImageIndex);
    return images ? GetImageListBitmap(images, FImageIndex) : nullptr;
}

Int64 TLookUpItem::GetGlyphId() const
{
    const Int64 inherited = TCustomLookUpItem::GetGlyphId();
    // -1 from the base class means it supplies no glyph id.
    if (inherited != -1) return inherited;
    if (FBitmapEntry) return static_cast<Int64>(FBitmapEntry->Id());
    const TImageList* images = ImagesHolding(*this, FImageIndex);
    // The image list's live id and the index together form one key.
    return images ? MakeImageKey(static_cast<Cardinal>(images->LiveId()), FImageIndex) : -1;
}

String TLookUpItem::GetCaption() const { return StripCaretPrefix(FKeys.Caption); }

String TLookUpItem::GetHint() const { return FKeys.Hint.empty() ? GetCaption() : FKeys.Hint; }

StringView TLookUpItem::ShownText(TShownText text, String&) const
{
    StringView caption = FKeys.Caption;
    // The same caret stripping as GetCaption, but as a view into the stored text, so nothing is
    // copied and the buffer stays unused.
    if (!caption.empty() && caption.front() == u'^') caption.remove_prefix(1);
    switch (text) {
    case TShownText::Caption: return caption;
    case TShownText::Hint: return FKeys.Hint.empty() ? caption : StringView(FKeys.Hint);
    case TShownText::IdStr: return FKeys.IdStr;
    }
    return {};
}

void TLookUpItem::LoadStored(const String& caption, const String& hint, const String& idStr, Integer id,
                             bool enabled, Integer imageIndex, std::unique_ptr<TBitmap> bitmap)
{
    ChangeKeys([&](TKeys& keys) {
        keys.Caption = caption;
        keys.Hint = hint;
        keys.Id = id;
    });
    // Goes through StoreIdStr so the base class also receives the id string.
    StoreIdStr(idStr);
    SetOption(OptionEnabled, enabled);
    FImageIndex = imageIndex;
    FBitmapEntry.reset();
    FBitmap = std::move(bitmap);
    // A bitmap read in gets a fresh live entry as SetBitmap gives one, but unlike SetBitmap the
    // image index stays as read.
    if (FBitmap) FBitmapEntry = std::make_unique<TLiveObjectEntry>(FBitmap.get());
}

// SharedGlyph, which the item does not own, comes before every source TLookUpItem uses.
TBitmap* TLookUpItemId64::GetGlyph() const { return SharedGlyph ? SharedGlyph : TLookUpItem::GetGlyph(); }

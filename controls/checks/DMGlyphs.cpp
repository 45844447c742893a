/*
 * Hands out pictures of boolean states from the host's glyph data module through one process-wide
 * bitmap. The host sets DM_Glyphs, and the module's destructor clears that pointer if it still
 * names that module, so lookups get nullptr instead of a freed module. GetBooleanGlyph returns
 * nothing until InitializeDMGlyphsUnit has made the bitmap, and FinalizeDMGlyphsUnit frees it.
 * Callers must not keep the returned pointer past finalisation or across the next call.
 */
#include "controls/checks/DMGlyphs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

#include <memory>

KELVO_DEFINE_CLASS(TDM_Glyphs, TDataModule)

TDM_Glyphs* DM_Glyphs = nullptr;

namespace {

std::unique_ptr<TBitmap> SharedBooleanGlyph;

// The image of each state that has one; -1 for none.
Integer BooleanGlyphIndex(Byte state)
{
    switch (state) {
    case 0: return 4;
    case 2: return 25;
    case 3: return 43;
    case 4: return 26;
    default: return -1;
    }
}

} // namespace

TDM_Glyphs::~TDM_Glyphs()
{
    if (DM_Glyphs == this) DM_Glyphs = nullptr;
}

TImageList* TDM_Glyphs::ImageList() const
{
    return As<TImageList>(FindComponent(u"ImageList"));
}

TBitmap* BooleanGlyphBitmap() { return SharedBooleanGlyph.get(); }

TBitmap* GetBooleanGlyph(Byte state)
{
    TBitmap* bitmap = SharedBooleanGlyph.get();
    if (!bitmap) return nullptr;
    TCanvas& canvas = bitmap->Canvas();
    // The bitmap is blanked before the state and list are checked, so even a call that returns
    // nullptr wipes the picture an earlier call left.
    canvas.FillRect(Rect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()));
    const Integer index = BooleanGlyphIndex(state);
    const TImageList* list = DM_Glyphs ? DM_Glyphs->ImageList() : nullptr;
    if (index < 0 || !list) return nullptr;
    list->GetBitmap(index, *bitmap);
    return bitmap;
}

void InitializeDMGlyphsUnit() { SharedBooleanGlyph = std::make_unique<TBitmap>(); }

void FinalizeDMGlyphsUnit() { SharedBooleanGlyph.reset(); }

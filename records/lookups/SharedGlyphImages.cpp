/*
 * Returns the edit entry glyph from the shared images, or nullptr when they are unset.
 */
#include "records/lookups/SharedGlyphImages.h"

#include "tools/drawing/ImageListBitmap.h"

TImageList* SharedGlyphImages = nullptr;

TBitmap* EditEntryGlyph()
{
    return SharedGlyphImages ? GetImageListBitmap(SharedGlyphImages, kEditEntryGlyphIndex) : nullptr;
}

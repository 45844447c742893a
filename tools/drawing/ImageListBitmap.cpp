/*
 * Renders one image-list image into a single bitmap shared by all callers, and builds numeric keys
 * for list images. The bitmap is created and freed by the unit's initialise and finalise calls.
 */
#include "tools/drawing/ImageListBitmap.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

#include <memory>

namespace {

std::unique_ptr<TBitmap> SharedImageBitmap;

constexpr Int64 ImageKeyStep = 4294967295LL;

} // namespace

void InitializeDrawingHelpersUnit() { SharedImageBitmap = std::make_unique<TBitmap>(); }

void FinalizeDrawingHelpersUnit() { SharedImageBitmap.reset(); }

TBitmap* GetImageListBitmap(const TImageList* imageList, Integer index)
{
    if (!imageList || index < 0 || index >= imageList->Count()) return nullptr;
    // A caller running before the unit's initialisation still gets a bitmap.
    if (!SharedImageBitmap) InitializeDrawingHelpersUnit();
    // Each call resizes and fully repaints the same bitmap, so a pointer returned earlier shows
    // the newest image.
    TBitmap& bitmap = *SharedImageBitmap;
    bitmap.SetSize(imageList->GetWidth(), imageList->GetHeight());
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clFuchsia);
    canvas.FillRect(Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
    imageList->Draw(canvas, 0, 0, index, true);
    return &bitmap;
}

Int64 MakeImageKey(Cardinal imageListReference, Integer index)
{
    if (index < 0) return 0;
    // Reference 10 and index 2 give 10 + 2 * 4294967295 = 8589934600.
    return Int64(imageListReference) + Int64(index) * ImageKeyStep;
}

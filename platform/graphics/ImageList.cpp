#include "platform/graphics/ImageList.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/CanvasToolsKeeper.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TImageList, TComponent)

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::TImageList(TComponent* owner, Integer width, Integer height)
    : TComponent(owner), FWidth(std::max<Integer>(0, width)), FHeight(std::max<Integer>(0, height))
{
}

TImageList::~TImageList() = default;

void TImageList::SetWidth(Integer value)
{
    FWidth = std::max<Integer>(0, value);
    Clear();
}

void TImageList::SetHeight(Integer value)
{
    FHeight = std::max<Integer>(0, value);
    Clear();
}

Integer TImageList::Add(const TBitmap& image)
{
    auto copy = std::make_unique<TBitmap>(FWidth, FHeight);
    BitBlt(copy->Canvas(), 0, 0, FWidth, FHeight, image, 0, 0, SRCCOPY);
    if (image.GetTransparent()) {
        copy->SetTransparentColor(image.GetTransparentColor());
        copy->SetTransparent(true);
    }
    FImages.push_back(std::move(copy));
    return Count() - 1;
}

void TImageList::Clear() { FImages.clear(); }

void TImageList::Draw(TCanvas& canvas, Integer x, Integer y, Integer index, bool enabled) const
{
    if (index < 0 || index >= Count()) return;
    const TBitmap& image = *FImages[static_cast<size_t>(index)];
    if (enabled) {
        canvas.Draw(x, y, image);
        return;
    }
    // Without a transparent colour every pixel belongs to the shape.
    const TColor background = image.GetTransparent() ? image.GetTransparentColor() : clNone;
    const auto mask = MonochromeCopy(image, background);
    TCanvasToolsKeeper keeper(canvas);
    canvas.Brush().SetColor(clBtnShadow);
    BitBlt(canvas, x, y, FWidth, FHeight, *mask, 0, 0, ROP_DSPDxax);
}

#include "platform/graphics/ImageList.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/CanvasToolsKeeper.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Surface.h"

#include <algorithm>

namespace {

const TPublishedProperties& ImageListProperties()
{
    static const TPublishedProperties properties {
        { Property(u"Height", &TImageList::GetHeight, &TImageList::SetHeight).WithDefault(16),
          Property(u"Masked", &TImageList::GetMasked, &TImageList::SetMasked).WithDefault(1),
          Property(u"Width", &TImageList::GetWidth, &TImageList::SetWidth).WithDefault(16) },
        {},
        [](TPersistent& instance, TFiler& filer) {
            auto& list = static_cast<TImageList&>(instance);
            filer.DefineBinaryProperty(u"Bitmap", [&list](TStream& stream) { list.ReadStrip(stream); },
                [&list](TStream& stream) { list.WriteStrip(stream); }, list.Count() > 0);
        } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TImageList, TComponent, ImageListProperties)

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

void TImageList::GetBitmap(Integer index, TBitmap& image) const
{
    image.SetSize(FWidth, FHeight);
    Draw(image.Canvas(), 0, 0, index, true);
}

void TImageList::ReadStrip(TStream& stream)
{
    TBitmap strip;
    strip.LoadFromStream(stream);
    Clear();
    if (FWidth <= 0) return;
    if (FMasked) {
        strip.SetTransparentColor(strip.Surface().Pixel(0, strip.GetHeight() - 1));
        strip.SetTransparent(true);
    }
    TBitmap image(FWidth, FHeight);
    for (Integer left = 0; left + FWidth <= strip.GetWidth(); left += FWidth) {
        BitBlt(image.Canvas(), 0, 0, FWidth, FHeight, strip, left, 0, SRCCOPY);
        image.SetTransparentColor(strip.GetTransparentColor());
        image.SetTransparent(strip.GetTransparent());
        Add(image);
    }
}

void TImageList::WriteStrip(TStream& stream) const
{
    TBitmap strip(FWidth * Count(), FHeight);
    for (Integer i = 0; i < Count(); ++i)
        BitBlt(strip.Canvas(), i * FWidth, 0, FWidth, FHeight, *FImages[static_cast<size_t>(i)], 0, 0, SRCCOPY);
    strip.SetPixelFormat(pf24bit);
    strip.SaveToStream(stream);
}

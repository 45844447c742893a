#include "platform/graphics/Bitmap.h"

#include "platform/classes/Streams.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/FileUtils.h"

#include <algorithm>
#include <limits>

// The class info with its form streaming is in BitmapStreaming.cpp.

namespace {

// The platform's pixel format for a BMP colour depth.
TPixelFormat FormatOfDepth(Integer bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 32: return pf32bit;
    default: return pf24bit;
    }
}

void CopyPixels(const TSurface& from, TSurface& to)
{
    const Integer width = std::min(from.Width(), to.Width());
    const Integer height = std::min(from.Height(), to.Height());
    for (Integer y = 0; y < height; ++y)
        for (Integer x = 0; x < width; ++x) to.SetPixel(x, y, from.Pixel(x, y));
}

} // namespace

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(Integer width, Integer height)
    : FSurface(std::make_unique<TSurface>(width, height)), FCanvas(std::make_unique<TCanvas>(FSurface.get()))
{
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent* source)
{
    const TBitmap* bitmap = As<TBitmap>(source);
    if (!bitmap) {
        TPersistent::Assign(source);
        return;
    }
    if (bitmap == this) return;
    auto surface = std::make_unique<TSurface>(bitmap->GetWidth(), bitmap->GetHeight());
    CopyPixels(*bitmap->FSurface, *surface);
    ReplaceSurface(std::move(surface));
    FPixelFormat = bitmap->FPixelFormat;
    FTransparent = bitmap->FTransparent;
    FTransparentColor = bitmap->FTransparentColor;
    FTransparentMode = bitmap->FTransparentMode;
}

Integer TBitmap::GetWidth() const
{
    return FSurface->Width();
}

Integer TBitmap::GetHeight() const
{
    return FSurface->Height();
}

void TBitmap::SetSize(Integer width, Integer height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == GetWidth() && height == GetHeight()) return;
    auto surface = std::make_unique<TSurface>(width, height);
    CopyPixels(*FSurface, *surface);
    ReplaceSurface(std::move(surface));
}

void TBitmap::ReplaceSurface(std::unique_ptr<TSurface> surface)
{
    FCanvas->SetSurface(surface.get());
    FSurface = std::move(surface);
}

TColor TBitmap::GetTransparentColor() const
{
    if (FTransparentMode == tmFixed) return FTransparentColor;
    if (Empty()) return clDefault;
    return FSurface->Pixel(0, GetHeight() - 1);
}

void TBitmap::SetTransparentColor(TColor value)
{
    FTransparentColor = value;
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
}

// --- Files ----------------------------------------------------------------------

void TBitmap::LoadFromStream(TStream& stream)
{
    const Int64 available = stream.GetSize() - stream.GetPosition();
    if (available <= 0 || available > std::numeric_limits<Integer>::max())
        throw EInvalidGraphic(u"Invalid bitmap image: the file is empty or too large");
    std::vector<Byte> data(static_cast<std::size_t>(available));
    const Integer read = stream.Read(data.data(), static_cast<Integer>(data.size()));
    data.resize(static_cast<std::size_t>(std::max(read, 0)));

    // Decode fully before anything of the bitmap changes.
    const TBmpImage image = ReadBmp(data);
    auto surface = std::make_unique<TSurface>(image.Width, image.Height);
    for (Integer y = 0; y < image.Height; ++y)
        for (Integer x = 0; x < image.Width; ++x)
            surface->SetPixel(x, y, image.Pixels[static_cast<std::size_t>(y) * image.Width + x]);
    ReplaceSurface(std::move(surface));
    FPixelFormat = FormatOfDepth(image.BitsPerPixel);
}

void TBitmap::SaveToStream(TStream& stream) const
{
    const std::vector<Byte> data = WriteBmp(*FSurface, FPixelFormat == pf32bit ? 32 : 24);
    stream.WriteBuffer(data.data(), static_cast<Integer>(data.size()));
}

void TBitmap::LoadFromFile(const String& fileName)
{
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TBitmap::SaveToFile(const String& fileName) const
{
    TFileStream stream(fileName, fmCreate);
    SaveToStream(stream);
}

void TBitmap::SaveToPngFile(const String& fileName) const
{
    if (Empty()) throw EInvalidGraphic(u"Cannot write an empty bitmap as PNG");
    const std::string path = NativeFileName(fileName);
    cairo_surface_flush(FSurface->Handle());
    if (cairo_surface_write_to_png(FSurface->Handle(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw EInvalidGraphic(u"Cannot write the PNG file " + fileName);
}

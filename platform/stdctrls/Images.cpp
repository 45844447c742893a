/*
 * Shows a TPicture that the image owns. The picture's OnChange calls PictureChanged, which passes
 * Transparent on to the bitmap, resizes the control under AutoSize and repaints. Center,
 * Proportional and Stretch only repaint; AutoSize and Transparent rerun PictureChanged. Paint
 * takes DestRect and draws the bitmap directly when the sizes match, else scales it with
 * StretchDrawBitmap by nearest pixels.
 */
#include "platform/stdctrls/Images.h"
#include "platform/stdctrls/KindProperties.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/StyleFlags.h"

#include <cmath>

namespace {

const TPublishedProperties& ImageProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"AutoSize", &TImage::GetAutoSize, &TImage::SetAutoSize).WithDefault(0),
            Property(u"Center", &TImage::GetCenter, &TImage::SetCenter).WithDefault(0),
            Property(u"Proportional", &TImage::GetProportional, &TImage::SetProportional).WithDefault(0),
            Property(u"Stretch", &TImage::GetStretch, &TImage::SetStretch).WithDefault(0),
            Property(u"Transparent", &TImage::GetTransparent, &TImage::SetTransparent).WithDefault(0),
        }, {}, {} };
        PublishGraphicControlKind(all.Properties);
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TImage, TGraphicControl, ImageProperties)

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>())
{
    IncludeControlStyle(*this, { csReplicatable });
    SetBounds(0, 0, 105, 105);
    // The lambda captures this; FPicture is owned by the image, so the handler cannot outlive it.
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::Changed(bool& field, bool value)
{
    // Setting the current value does nothing, so it causes no repaint.
    if (value == field) return;
    field = value;
    Invalidate();
}

void TImage::SetCenter(bool value) { Changed(FCenter, value); }
void TImage::SetProportional(bool value) { Changed(FProportional, value); }
void TImage::SetStretch(bool value) { Changed(FStretch, value); }

void TImage::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    // Turning AutoSize off keeps the current bounds; only turning it on resizes.
    if (FAutoSize) PictureChanged();
}

void TImage::SetTransparent(bool value)
{
    if (value == FTransparent) return;
    FTransparent = value;
    PictureChanged();
}

void TImage::PictureChanged()
{
    // Set again on every change, so a newly loaded bitmap picks up the image's Transparent
    // setting.
    FPicture->Bitmap().SetTransparent(FTransparent);
    // An empty picture leaves the bounds alone rather than shrinking the control to zero.
    if (FAutoSize && !FPicture->Empty()) SetBounds(GetLeft(), GetTop(), FPicture->GetWidth(), FPicture->GetHeight());
    Invalidate();
}

TRect TImage::DestRect() const
{
    Integer w = FPicture->GetWidth();
    Integer h = FPicture->GetHeight();
    const Integer cw = ClientWidth();
    const Integer ch = ClientHeight();
    // Proportional without Stretch scales only a picture wider or taller than the client; a
    // smaller one keeps its own size.
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional && w > 0 && h > 0) {
            const double aspect = static_cast<double>(w) / h;
            // The longer side fills the control first; the other follows the aspect.
            if (w > h) {
                w = cw;
                h = static_cast<Integer>(std::trunc(cw / aspect));
                if (h > ch) {
                    h = ch;
                    w = static_cast<Integer>(std::trunc(ch * aspect));
                }
            } else {
                h = ch;
                w = static_cast<Integer>(std::trunc(ch * aspect));
                if (w > cw) {
                    w = cw;
                    h = static_cast<Integer>(std::trunc(cw / aspect));
                }
            }
        } else {
            // Stretch without Proportional, or a picture with a zero side, fills the whole client.
            w = cw;
            h = ch;
        }
    }
    const TRect rect = Rect(0, 0, w, h);
    // The offset uses integer division and turns negative when the picture is larger than the
    // client, so an unscaled oversize picture is cut equally on both sides.
    return FCenter ? OffsetRect(rect, (cw - w) / 2, (ch - h) / 2) : rect;
}

void TImage::Paint()
{
    TCanvas& canvas = Canvas();
    // The dashed outline is drawn at design time even when the picture is empty, so the control
    // stays visible.
    if (IsDesigning()) {
        canvas.Pen().SetStyle(psDash);
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(0, 0, GetWidth(), GetHeight());
    }
    if (FPicture->Empty()) return;
    const TRect dest = DestRect();
    const TBitmap& bitmap = FPicture->Bitmap();
    // Equal sizes draw the bitmap directly and skip the per-pixel loop.
    if (dest.Width() == bitmap.GetWidth() && dest.Height() == bitmap.GetHeight())
        canvas.Draw(dest.Left, dest.Top, bitmap);
    else
        StretchDrawBitmap(canvas, dest, bitmap);
}

void StretchDrawBitmap(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap)
{
    // An empty destination or empty bitmap draws nothing, which also keeps the divisions below
    // from dividing by zero.
    if (dest.IsEmpty() || bitmap.Empty()) return;
    const TSurface& pixels = bitmap.Surface();
    const bool transparent = bitmap.GetTransparent();
    // Converted to RGB so it compares with the surface's pixel values.
    const TColor leftOut = ColorToRGB(bitmap.GetTransparentColor());
    // Int64 keeps y * h and x * w from overflowing for large sizes.
    const Int64 w = bitmap.GetWidth();
    const Int64 h = bitmap.GetHeight();
    for (Integer y = 0; y < dest.Height(); ++y) {
        const auto sy = static_cast<Integer>(y * h / dest.Height());
        for (Integer x = 0; x < dest.Width(); ++x) {
            // Nearest pixel: the source column is x * w / destination width, rounded down.
            // Example: a 2-wide bitmap drawn 3 wide reads columns 0, 0, 1.
            const TColor pixel = pixels.Pixel(static_cast<Integer>(x * w / dest.Width()), sy);
            if (transparent && pixel == leftOut) continue;
            canvas.SetPixel(dest.Left + x, dest.Top + y, pixel);
        }
    }
}

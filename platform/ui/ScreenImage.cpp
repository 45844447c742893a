#include "platform/ui/ScreenImage.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/PngEncoder.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragImageList.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/WindowStacking.h"
#include "platform/ui/WindowSurface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Places Source with the top-left of its window at Origin (desktop pixels), within Clip.
void Place(const TSurface& source, TPoint origin, const TRect& clip, TSurface& desktop)
{
    TRect visible;
    if (!IntersectRect(visible, OffsetRect(source.Area(), origin.X, origin.Y), clip)) return;
    CopySurfaceRect(source, OffsetRect(visible, -origin.X, -origin.Y), desktop, visible.TopLeft());
}

// Draws a window and its visible child windows; Offset turns screen into desktop pixels.
void ComposeWindow(TWinControl& window, TPoint offset, const TRect& clip, TSurface& desktop)
{
    const HWND handle = window.GetHandle();
    const TPoint client = window.ClientOrigin();
    const TFrameInsets frame = WindowFrame(window);
    if (const TSurface* surface = FrameSurface(handle))
        Place(*surface, { client.X - frame.Left + offset.X, client.Y - frame.Top + offset.Y }, clip, desktop);
    const TPoint clientOnDesktop { client.X + offset.X, client.Y + offset.Y };
    const TSurface* surface = ClientSurface(handle);
    if (surface) Place(*surface, clientOnDesktop, clip, desktop);
    TRect childClip;
    const TRect clientRect = Bounds(clientOnDesktop.X, clientOnDesktop.Y, window.ClientWidth(), window.ClientHeight());
    if (!IntersectRect(childClip, clientRect, clip)) return;
    for (Integer i = 0; i < window.ControlCount(); ++i)
        if (auto* child = As<TWinControl>(window.Controls(i)); child && child->GetVisible() && child->HandleAllocated())
            ComposeWindow(*child, offset, childClip, desktop);
}

// The image a drag carries, above every window; Offset turns screen into surface pixels.
void DrawDragImage(const TDragImageList& images, TPoint offset, TSurface& surface)
{
    const TRect rect = OffsetRect(images.DragImageRect(), offset.X, offset.Y);
    TCanvas canvas(&surface);
    images.Draw(canvas, rect.Left, rect.Top, images.DragIndex());
}

// Where a top-level window lies on the desktop, frame and client area together.
TRect WindowArea(const TWinControl& window, TPoint offset)
{
    const TPoint client = window.ClientOrigin();
    const TFrameInsets frame = WindowFrame(window);
    TRect area = Bounds(client.X + offset.X, client.Y + offset.Y, window.ClientWidth(), window.ClientHeight());
    if (!frame.IsEmpty())
        UnionRect(area, area, Bounds(client.X - frame.Left + offset.X, client.Y - frame.Top + offset.Y, window.GetWidth(), window.GetHeight()));
    return area;
}

// The screen without a surface of the whole desktop: the windows composed on a
// surface of the rectangle that holds them, the rest in the desktop colour.
struct TScreenPicture {
    Integer Width { 0 };
    Integer Height { 0 };
    TColor Background { clBackground };
    // Windows' top-left on the desktop, in its pixels.
    TPoint Origin;
    std::unique_ptr<TSurface> Windows;
};

TScreenPicture ComposeScreenPicture()
{
    UpdateAllWindows();
    const TRect desktopRect = Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    TScreenPicture picture;
    picture.Width = std::max(desktopRect.Width(), 0);
    picture.Height = std::max(desktopRect.Height(), 0);
    const TPoint desktopOffset { -desktopRect.Left, -desktopRect.Top };
    const std::vector<TWinControl*> windows = TopLevelWindowsBottomUp();
    TRect covered;
    for (const TWinControl* window : windows) UnionRect(covered, covered, WindowArea(*window, desktopOffset));
    const TDragImageList* dragImage = ShownDragImage();
    if (dragImage) UnionRect(covered, covered, OffsetRect(dragImage->DragImageRect(), desktopOffset.X, desktopOffset.Y));
    IntersectRect(covered, covered, Rect(0, 0, picture.Width, picture.Height));
    picture.Origin = covered.TopLeft();
    picture.Windows = std::make_unique<TSurface>(covered.Width(), covered.Height(), picture.Background);
    const TPoint offset { desktopOffset.X - covered.Left, desktopOffset.Y - covered.Top };
    const TRect clip = Rect(0, 0, covered.Width(), covered.Height());
    for (TWinControl* window : windows) ComposeWindow(*window, offset, clip, *picture.Windows);
    if (dragImage) DrawDragImage(*dragImage, offset, *picture.Windows);
    return picture;
}

// The picture's rows for the PNG: the desktop colour with the windows' row laid over it.
TRgbRowSource ScreenRows(const TScreenPicture& picture)
{
    const TColor rgb = ColorToRGB(picture.Background);
    std::vector<Byte> background(static_cast<std::size_t>(picture.Width) * 3);
    for (std::size_t i = 0; i < background.size(); i += 3) {
        background[i] = GetRValue(rgb);
        background[i + 1] = GetGValue(rgb);
        background[i + 2] = GetBValue(rgb);
    }
    return [&picture, background = std::move(background)](Integer y, Byte* row) {
        std::copy(background.begin(), background.end(), row);
        const Integer windowsRow = y - picture.Origin.Y;
        if (windowsRow >= 0 && windowsRow < picture.Windows->Height())
            SurfaceRowToRgb(*picture.Windows, windowsRow, row + static_cast<std::ptrdiff_t>(picture.Origin.X) * 3);
    };
}

} // namespace

std::unique_ptr<TSurface> ComposeScreen()
{
    const TScreenPicture picture = ComposeScreenPicture();
    auto desktop = std::make_unique<TSurface>(picture.Width, picture.Height, picture.Background);
    const TSurface& windows = *picture.Windows;
    CopySurfaceRect(windows, Rect(0, 0, windows.Width(), windows.Height()), *desktop, picture.Origin);
    return desktop;
}

void WriteScreenPng(const String& fileName)
{
    const TScreenPicture picture = ComposeScreenPicture();
    const std::string png = EncodePng(picture.Width, picture.Height, ScreenRows(picture));
    // Beside the file and renamed over it, so a failed write leaves the picture before.
    if (!ReplaceFileContents(NativeFileName(fileName), png)) throw EWriteError(u"Cannot write the PNG file " + fileName);
}

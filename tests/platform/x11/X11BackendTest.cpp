/*
 * Tests the X11 backend against a real X server, using the fixture's form, edit and check box and
 * a second connection that acts as the person. Keys, clicks, a close request and a window move go
 * in through that connection. Each test then runs the message loop with RunUntil until the form
 * shows the effect or the deadline passes. Server-side checks read the stacking order with
 * XQueryTree and single pixels with XGetImage.
 */
#include "platform/x11/X11Backend.h"

#include "tests/platform/ui/SquareImages.h"
#include "tests/platform/x11/X11BackendFixture.h"

#include "platform/os/SystemMetrics.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/DragImageList.h"
#include "platform/ui/DragObject.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Input.h"

#include <X11/keysym.h>

namespace {

class X11BackendTest : public X11BackendFixture {
protected:
    // True when the X server stacks a viewable override-redirect window (a
    // pop-up) above Window.
    bool APopupLiesAbove(Window window) const
    {
        Display* person = FPerson->Connection();
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        // XQueryTree lists the root's children bottom first. Once Window has been passed, any
        // later viewable override-redirect window counts as lying above it.
        XQueryTree(person, DefaultRootWindow(person), &root, &parent, &children, &count);
        bool seen = false, popupAbove = false;
        // Bottom first.
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == window) seen = true;
            XWindowAttributes attributes;
            XGetWindowAttributes(person, children[i], &attributes);
            if (seen && attributes.override_redirect && attributes.map_state == IsViewable) popupAbove = true;
        }
        // The children list belongs to Xlib and is freed here.
        if (children) XFree(children);
        return popupAbove;
    }

    // The X server's pixel of Window at Point, as 0xRRGGBB.
    unsigned long PixelOf(Window window, TPoint point) const
    {
        // Reads a 1x1 image. When the read fails the answer is 0, which callers comparing with
        // 0xFF0000 take as not red.
        XImage* image = XGetImage(FPerson->Connection(), window, point.X, point.Y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }
};

// Drags the form's check box, carrying a red square whose middle is at the mouse.
class TRedSquareDrag {
public:
    // A 12x12 list with the hotspot at (6,6), the square's middle.
    explicit TRedSquareDrag(TControl& source) : FImages(nullptr, 12, 12)
    {
        FImages.SetDragImage(AddSquareImage(FImages, clRed), 6, 6);
        // Hands the drag this object's own drag object, so the drag must end before this object
        // goes out of scope.
        source.OnStartDrag = [this](TObject*, TDragObject*& object) { object = &FObject; };
    }

private:
    class TObjectWithImage : public TDragObject {
    public:
        explicit TObjectWithImage(TDragImageList& images) : FImages(images) {}
        TDragImageList* GetDragImages() override { return &FImages; }

    private:
        TDragImageList& FImages;
    };

    TDragImageList FImages;
    // Declared after FImages, so the list exists when FObject takes its reference.
    TObjectWithImage FObject { FImages };
};

TEST_F(X11BackendTest, TheMonitorIsTheXScreen)
{
    Display* person = FPerson->Connection();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), DisplayWidth(person, DefaultScreen(person)));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), DisplayHeight(person, DefaultScreen(person)));
}

TEST_F(X11BackendTest, KeysTypeIntoTheFocusedEdit)
{
    // The three key presses should type "bB," into the edit, which the fixture focused.
    PressKey(XK_b, 0);
    PressKey(XK_b, ShiftMask);
    PressKey(XK_comma, 0);
    EXPECT_TRUE(RunUntil([this] { return FEdit->GetText() == u"bB,"; })) << StringToUtf8(FEdit->GetText());
}

TEST_F(X11BackendTest, AClickTogglesTheCheckBox)
{
    ASSERT_FALSE(FCheck->GetChecked());
    // (8,10) in the check box's client area, turned into coordinates of the form's X window.
    Click(InWindow(*FCheck, { 8, 10 }));
    EXPECT_TRUE(RunUntil([this] { return FCheck->GetChecked(); }));
}

TEST_F(X11BackendTest, TheCloseRequestClosesTheForm)
{
    FPerson->RequestClose(FindWindow());
    EXPECT_TRUE(RunUntil([this] { return !FForm->GetVisible(); }));
    // The form hides first; then its X window disappears from the server.
    EXPECT_TRUE(RunUntil([this] { return FindWindow() == 0; }));
}

TEST_F(X11BackendTest, APopupStaysAboveAFormShownAfterIt)
{
    auto* hint = new THintWindow(Application);
    hint->ActivateHint(Bounds(60, 60, 80, 20), u"Podpowiedź");
    auto* second = new TForm(Application);
    second->SetCaption(u"Druga");
    second->SetBounds(40, 40, 200, 120);
    second->Show();
    ASSERT_TRUE(RunUntil([this] { return FPerson->FindWindow("Druga") != 0; }));
    // The hint's X window must stay above the form shown after it.
    EXPECT_TRUE(RunUntil([this] { return APopupLiesAbove(FPerson->FindWindow("Druga")); }));
}

TEST_F(X11BackendTest, TheDragImageShowsInTheWindowUnderIt)
{
    TRedSquareDrag drag(*FCheck);
    TControlStyle style = FForm->GetControlStyle();
    // With csDisplayDragImage the form shows the drag image when the mouse is over it.
    style.Include(csDisplayDragImage);
    FForm->SetControlStyle(style);
    FCheck->BeginDrag(true);
    const TPoint client { 200, 100 };
    InjectMouseMove(FForm->ClientToScreen(client));
    const TPoint inWindow = InWindow(*FForm, client);
    // The image's middle sits at the mouse, so the pixel there turns red.
    EXPECT_TRUE(RunUntil([&] { return PixelOf(FindWindow(), inWindow) == 0xFF0000; }));
    CancelDrag();
    EXPECT_TRUE(RunUntil([&] { return PixelOf(FindWindow(), inWindow) != 0xFF0000; })) << "gone with the drag";
}

TEST_F(X11BackendTest, MovingTheXWindowMovesTheForm)
{
    // The move is made on the server through the person's connection and sent by XFlush; the
    // form's bounds must follow.
    XMoveResizeWindow(FPerson->Connection(), FindWindow(), 200, 150, 320, 180);
    XFlush(FPerson->Connection());
    EXPECT_TRUE(RunUntil([this] { return FForm->GetBoundsRect() == Bounds(200, 150, 320, 180); }))
        << FForm->GetLeft() << "," << FForm->GetTop() << " " << FForm->GetWidth() << "x" << FForm->GetHeight();
}

} // namespace

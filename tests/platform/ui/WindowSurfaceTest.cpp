/*
 * Tests the pixel surfaces that windows keep. A part surface covers a rectangle of a larger
 * drawing and is addressed in that drawing's coordinates when drawing, reading pixels and copying
 * with CopySurfaceRect. The window tests set one 800x600 monitor and check that a form's or a
 * child's client surface holds only what lies on the screen and within its parent's client area,
 * and that moving the form into sight paints the rest.
 */
#include "platform/ui/WindowSurface.h"

#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Painting.h"
#include "platform/ui/SurfaceCopy.h"

#include <gtest/gtest.h>

namespace {

// A surface that holds a part of a drawing takes the drawing's coordinates
// for drawing, pixels and copies.
TEST(PartSurface, DrawsAndCopiesInTheDrawingsCoordinates)
{
    TSurface part(Rect(100, 50, 140, 70), clWhite);
    EXPECT_EQ(part.Area(), Rect(100, 50, 140, 70));
    EXPECT_EQ(part.Pixel(100, 50), ColorToRGB(clWhite));
    // A pixel outside the part reads as -1.
    EXPECT_EQ(part.Pixel(99, 50), -1) << "outside the part";
    TCanvas canvas(&part);
    EXPECT_EQ(canvas.GetClipRect(), part.Area());
    canvas.Brush().SetColor(clRed);
    // The fill 90..110 x 40..60 is clipped to the part, so red covers 100..109 x 50..59 and 110
    // stays white.
    canvas.FillRect(Rect(90, 40, 110, 60));
    EXPECT_EQ(part.Pixel(109, 59), ColorToRGB(clRed));
    EXPECT_EQ(part.Pixel(110, 59), ColorToRGB(clWhite));

    TSurface whole(20, 20, clBlue);
    // Source (95,45) lands at (0,0) of whole. So whole(5,5) is part(100,50), red, and whole(15,15)
    // is part(110,60), white, while whole(4,4) falls before the part and stays blue.
    CopySurfaceRect(part, Rect(95, 45, 115, 65), whole, { 0, 0 });
    EXPECT_EQ(whole.Pixel(4, 4), ColorToRGB(clBlue)) << "before the part: left as it was";
    EXPECT_EQ(whole.Pixel(5, 5), ColorToRGB(clRed));
    EXPECT_EQ(whole.Pixel(15, 15), ColorToRGB(clWhite));

    TSurface other(Rect(105, 55, 125, 75), clBlack);
    // The part's own origin as the destination keeps the coordinates unchanged, so other(105,55)
    // takes part(105,55).
    CopySurfaceRect(part, part.Area(), other, part.Origin());
    EXPECT_EQ(other.Pixel(105, 55), ColorToRGB(clRed));
    EXPECT_EQ(other.Pixel(115, 65), ColorToRGB(clWhite));
}

class WindowSurfaceTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        // One monitor of 800x600 whose work area ends at 572.
        SetDisplayMonitors({ TMonitorInfo { Rect(0, 0, 800, 600), Rect(0, 0, 800, 572), true } });
    }
    void TearDown() override
    {
        ShownFormFixture::TearDown();
        // Resets the monitors after the fixture's own tear-down has run.
        ResetDisplayMonitors();
    }
};

// A form reaching past the screen keeps pixels for the part on the screen;
// moved into sight, the rest is painted, its child too.
TEST_F(WindowSurfaceTest, AWindowHoldsTheSeenPartAndPaintsWhatComesInSight)
{
    // The form runs from 600 to 1000, past the 800-pixel screen.
    FForm->SetBounds(600, 100, 400, 200);
    FForm->SetColor(clYellow);
    auto* panel = Add<TCustomControl>({ 300, 20, 380, 80 });
    panel->SetColor(clAqua);
    FForm->Show();
    Application->ProcessMessages();
    UpdateAllWindows();
    const TSurface* client = ClientSurface(FForm->GetHandle());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Area().Left, 0);
    // The surface ends at the screen edge: 800 minus the client's screen left.
    EXPECT_EQ(client->Area().Right, 800 - FForm->ClientOrigin().X);
    // The panel's client begins at least 900 across the screen, so none of it is kept.
    EXPECT_EQ(ClientSurface(panel->GetHandle())->Width(), 0) << "the panel lies beyond the screen";

    // At left 300 the form ends at 700, wholly on the screen.
    FForm->SetLeft(300);
    Application->ProcessMessages();
    UpdateAllWindows();
    client = ClientSurface(FForm->GetHandle());
    EXPECT_EQ(client->Area(), FForm->GetClientRect());
    EXPECT_EQ(client->Pixel(FForm->ClientWidth() - 2, 5), ColorToRGB(clYellow)) << "the part that came in sight";
    EXPECT_EQ(ClientSurface(panel->GetHandle())->Pixel(40, 30), ColorToRGB(clAqua));
}

// A child keeps pixels only for what its parent's client area shows of it.
TEST_F(WindowSurfaceTest, AChildHoldsWhatItsParentShows)
{
    // The panel reaches past the right edge of the form's client area.
    auto* panel = Add<TCustomControl>({ 250, 20, 450, 80 });
    FForm->Show();
    Application->ProcessMessages();
    UpdateAllWindows();
    const TSurface* surface = ClientSurface(panel->GetHandle());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Area().Left, 0);
    // The kept width ends at the parent's client right on the screen minus the panel's client left
    // on the screen.
    EXPECT_EQ(surface->Area().Right, FForm->ClientOrigin().X + FForm->ClientWidth() - panel->ClientOrigin().X);
    EXPECT_LT(surface->Width(), panel->ClientWidth());
}

} // namespace

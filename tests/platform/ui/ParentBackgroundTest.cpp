/*
 * Tests DrawThemeParentBackground, which draws a parent's painted pixels onto a child's canvas,
 * over a given rectangle of the child's client area or all of it when the rectangle is null.
 * TSeeThroughChild paints itself red and then asks for the parent's background, so red marks where
 * nothing was drawn. TTwoToneParent paints yellow left of x = 50 and aqua from there on, so the
 * colour read back shows which part of the parent landed where. The result is read through
 * TPaintedView after the pending paints have run.
 */
#include "platform/ui/ParentBackground.h"

#include "PaintedPixels.h"
#include "ShownFormFixture.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/CustomControl.h"

#include <gtest/gtest.h>

namespace {

// A parent painted in two colours, split at x = 50 of its client area.
class TTwoToneParent : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override
    {
        Canvas().Brush().SetColor(clYellow);
        Canvas().FillRect(Rect(0, 0, 50, ClientHeight()));
        Canvas().Brush().SetColor(clAqua);
        Canvas().FillRect(Rect(50, 0, ClientWidth(), ClientHeight()));
    }
};

// A child that shows its parent behind a red square of its own.
class TSeeThroughChild : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    const TRect* Area { nullptr };
    bool Drawn { false };

protected:
    void Paint() override
    {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(GetClientRect());
        // Drawn keeps what the call gave, so the test can check it succeeded.
        Drawn = DrawThemeParentBackground(GetHandle(), Canvas(), Area);
    }
};

class ParentBackgroundTest : public ShownFormFixture {};

TEST_F(ParentBackgroundTest, TheChildShowsWhatItsParentPaintedUnderIt)
{
    // The child lies at x = 40 in the parent, so its x 5 is the parent's 45 (yellow) and its x 15
    // is 55 (aqua). Lower covers only rows 10 to 20, so row 5 stays red.
    auto* parent = Add<TTwoToneParent>(Bounds(10, 10, 100, 60));
    auto* child = Add<TSeeThroughChild>(Bounds(40, 10, 20, 20), parent);
    const TRect lower = Rect(0, 10, 20, 20);
    child->Area = &lower;
    FForm->Show();
    const TPaintedView view(*child);
    EXPECT_TRUE(child->Drawn);
    EXPECT_EQ(view.At(5, 5), ColorToRGB(clRed)) << "outside the rectangle the child's own paint";
    EXPECT_EQ(view.At(5, 15), ColorToRGB(clYellow)) << "the parent's left half under x = 45";
    EXPECT_EQ(view.At(15, 15), ColorToRGB(clAqua)) << "its right half under x = 55";

    // A null area asks for the whole client area, so even pixel 5,5 now shows the parent's yellow.
    child->Area = nullptr;
    child->Invalidate();
    const TPaintedView whole(*child);
    EXPECT_EQ(whole.At(5, 5), ColorToRGB(clYellow));
}

TEST_F(ParentBackgroundTest, AWindowWithoutAParentHasNoBackgroundToShow)
{
    TCanvas canvas;
    FForm->Show();
    // The form has no parent and handle 0 names no window, so in both cases nothing is drawn and
    // the call gives false.
    EXPECT_FALSE(DrawThemeParentBackground(FForm->GetHandle(), canvas, nullptr));
    EXPECT_FALSE(DrawThemeParentBackground(0, canvas, nullptr));
}

} // namespace

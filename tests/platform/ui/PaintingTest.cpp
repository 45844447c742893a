/*
 * Tests how invalidation, the message loop and the paint calls fit together. Invalidations gather
 * into one update region per window, and the loop hands out WM_PAINT only once it is idle, while
 * Update and Repaint paint at once; erase and frame messages come in a fixed order around the
 * paint. TPaintRecorder and TGraphicRecorder count their paints and flood far past their bounds,
 * so the colour a pixel shows tells whether the clip held. SetUp shows a borderless 200x120 form
 * holding a 100x80 recorder at 10,10, lets its first paint run and then clears the record, so each
 * test starts from zero paints.
 */
#include "platform/ui/Painting.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/WindowSurface.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills what it may paint with its colour and records every paint.
class TPaintRecorder : public TCustomControl {
public:
    explicit TPaintRecorder(TComponent* owner) : TCustomControl(owner) {}

    // Paint calls since the last Reset; tests compare it to exact counts, so any extra paint fails
    // them.
    Integer Paints { 0 };
    // The canvas clip at the latest Paint, read before drawing; the tests expect it to equal the
    // bounding box of the update region.
    TRect LastClip;
    // WM_ERASEBKGND and WM_NCPAINT as they came, and WM_PAINT for each Paint call.
    std::vector<Cardinal> Messages;
    // Red is what the tests read as the control's own paint, against the children's blue and
    // yellow.
    TColor Fill { clRed };
    // With Draws false, Paint only records, so the pixels show what erasing alone left behind.
    bool Draws { true };

protected:
    // Erase and frame messages are recorded before they are passed on, and WM_PAINT is recorded
    // inside Paint, so Messages keeps their true order.
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_ERASEBKGND || message.Msg == WM_NCPAINT) Messages.push_back(message.Msg);
        TCustomControl::WndProc(message);
    }
    void Paint() override
    {
        ++Paints;
        Messages.push_back(WM_PAINT);
        LastClip = Canvas().GetClipRect();
        if (!Draws) return;
        Canvas().Brush().SetColor(Fill);
        // A rectangle far larger than any control, so only the clip decides which pixels change.
        Canvas().FillRect(Rect(-1000, -1000, 1000, 1000));
    }
};

// A windowless control that floods far past its bounds, so only the clip keeps
// its paint inside them.
class TGraphicRecorder : public TGraphicControl {
public:
    explicit TGraphicRecorder(TComponent* owner) : TGraphicControl(owner) {}

    Integer Paints { 0 };
    TColor Fill { clBlue };

protected:
    // Counts paints like TPaintRecorder but records no messages or clip; blue unless AddGraphic
    // sets another colour.
    void Paint() override
    {
        ++Paints;
        Canvas().Brush().SetColor(Fill);
        // This fill reaches over the whole parent, so a pixel of the child's colour outside its
        // bounds would mean the clip did not hold.
        Canvas().FillRect(Rect(-1000, -1000, 1000, 1000));
    }
};

class PaintingTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        // Messages left over from earlier tests are drained first, so they are not counted here.
        DrainMessageQueue();
        FForm = new TForm(Application);
        FForm->SetBorderStyle(bsNone);
        FForm->SetBounds(0, 0, 200, 120);
        FControl = new TPaintRecorder(FForm);
        FControl->SetBounds(10, 10, 100, 80);
        FControl->SetParent(FForm);
        FForm->Show();
        // Lets the first paint after Show run; Reset then clears it, so each test sees only its
        // own paints.
        Application->ProcessMessages();
        Reset();
    }

    void Reset()
    {
        FControl->Paints = 0;
        FControl->Messages.clear();
    }

    // The child is owned by the form but parented to FControl, so its bounds are in FControl's
    // client coordinates and it paints on FControl's surface.
    TGraphicRecorder* AddGraphic(const TRect& bounds, TColor fill)
    {
        auto* graphic = new TGraphicRecorder(FForm);
        graphic->SetBoundsRect(bounds);
        graphic->Fill = fill;
        graphic->SetParent(FControl);
        return graphic;
    }

    TColor ControlPixel(Integer x, Integer y) const { return ClientSurface(FControl->GetHandle())->Pixel(x, y); }

    TForm* FForm { nullptr };
    TPaintRecorder* FControl { nullptr };
};

TEST_F(PaintingTest, AShownControlIsPaintedOnceWhenTheLoopIsIdle)
{
    // The two invalidations merge into one region, so the loop paints once, over the whole 100x80
    // client area.
    FControl->Invalidate();
    FControl->Invalidate();
    EXPECT_EQ(FControl->Paints, 0) << "nothing is painted before the loop runs";
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 1);
    EXPECT_EQ(FControl->LastClip, Rect(0, 0, 100, 80));
    EXPECT_EQ(ControlPixel(50, 40), ColorToRGB(clRed));

    Application->ProcessMessages();
    // The paint validated the region, so a second pass of the loop finds nothing left to paint.
    EXPECT_EQ(FControl->Paints, 1) << "the paint validated the window";
    TRect update;
    EXPECT_FALSE(GetUpdateRect(FControl->GetHandle(), update));
}

TEST_F(PaintingTest, RedrawWindowWithoutErasingPaintsFrameAndClientAtTheNextIdleWithNoErase)
{
    // The flat bevel gives the control a frame, so WM_NCPAINT has something to draw; the loop and
    // Reset then clear the paints this change caused.
    FControl->SetBevelKind(bkFlat);
    Application->ProcessMessages();
    Reset();
    // Leaves an erase pending, which RDW_NOERASE is expected to drop from the paint that follows.
    InvalidateRect(FControl->GetHandle(), nullptr, true);

    ASSERT_TRUE(RedrawWindow(FControl->GetHandle(), nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_FRAME));
    EXPECT_TRUE(FControl->Messages.empty()) << "nothing before the loop is idle";
    Application->ProcessMessages();

    EXPECT_EQ(FControl->Messages, (std::vector<Cardinal> { WM_NCPAINT, WM_PAINT }))
        << "the frame, then the client, and the erase that was pending is dropped";
}

TEST_F(PaintingTest, TheClientDcDrawsInClientCoordinatesAndMeasuresWithoutASurface)
{
    // GetDC gives a canvas that draws straight onto the surface outside any paint, so the pixel
    // changes at once.
    TCanvas* dc = GetDC(FControl->GetHandle());
    ASSERT_NE(dc, nullptr);
    dc->Brush().SetColor(clBlue);
    dc->FillRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(ControlPixel(2, 2), ColorToRGB(clBlue));
    EXPECT_TRUE(ReleaseDC(FControl->GetHandle(), dc));
    EXPECT_FALSE(ReleaseDC(FControl->GetHandle(), dc)) << "given back once";

    // A window that was never painted: measuring still works, as a list measuring its items needs.
    auto* hidden = new TPaintRecorder(FForm);
    // The window was never shown or painted, yet its DC can still measure text.
    hidden->SetVisible(false);
    hidden->SetParent(FForm);
    TCanvas* measure = GetDC(hidden->GetHandle());
    ASSERT_NE(measure, nullptr);
    measure->Font().Assign(&hidden->GetFont());
    EXPECT_GT(measure->TextHeight(u"Wy"), 0);
    ReleaseDC(hidden->GetHandle(), measure);
    // A handle that names no window gives no DC.
    EXPECT_EQ(GetDC(987654321), nullptr);
}

TEST_F(PaintingTest, UpdatePaintsAtOnceAndOnlyWhatIsInvalid)
{
    // With nothing invalid, Update paints nothing; after Invalidate it paints at once, and Repaint
    // paints again without waiting for the loop.
    FControl->Update();
    EXPECT_EQ(FControl->Paints, 0) << "a valid window is not painted";
    FControl->Invalidate();
    FControl->Update();
    EXPECT_EQ(FControl->Paints, 1);
    FControl->Repaint();
    EXPECT_EQ(FControl->Paints, 2);
    TMsg msg;
    EXPECT_FALSE(PeekMessage(msg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE)) << "no paint is left for the loop";
}

TEST_F(PaintingTest, WithRedrawOffNothingIsPaintedButNothingIsLost)
{
    Application->ProcessMessages();
    const Integer before = FControl->Paints;
    // With redraw off, neither the loop, Update nor UpdateAllWindows paints, but the region is
    // kept and painted once redraw is turned back on.
    FControl->Perform(WM_SETREDRAW, 0);
    FControl->Invalidate();
    Application->ProcessMessages();
    FControl->Update();
    UpdateAllWindows();
    EXPECT_EQ(FControl->Paints, before);
    FControl->Perform(WM_SETREDRAW, 1);
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, before + 1) << "what was invalidated meanwhile";
}

TEST_F(PaintingTest, AHiddenControlOrOneOnAHiddenFormWaitsUntilShown)
{
    // A hidden control keeps its invalid region and is painted once, after Show.
    FControl->Hide();
    FControl->Invalidate();
    Application->ProcessMessages();
    FControl->Update();
    EXPECT_EQ(FControl->Paints, 0);
    FControl->Show();
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 1);

    // Hiding the form also holds back its child's paint until the form is shown again.
    FForm->Hide();
    FControl->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 1) << "a hidden parent hides the child";
    FForm->Show();
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 2);
}

TEST_F(PaintingTest, PaintSeesTheBoundingRectangleOfWhatWasInvalidated)
{
    const HWND handle = FControl->GetHandle();
    // The region's bounding box takes the least left and top and the greatest right and bottom:
    // first 5,5,20,15 and second 30,20,40,30 give 5,5,40,30. Pixel 20,20 lies in neither rectangle
    // but inside that box, so the yellow there shows Paint was clipped to the box and not to the
    // two rectangles.
    const TRect first = Rect(5, 5, 20, 15);
    const TRect second = Rect(30, 20, 40, 30);
    // Clipped to the 100x80 client area, 90,70,300,300 becomes 90,70,100,80.
    const TRect beyond = Rect(90, 70, 300, 300);
    FControl->Fill = clYellow;
    ASSERT_TRUE(InvalidateRect(handle, &first, false));
    ASSERT_TRUE(InvalidateRect(handle, &second, false));
    TRect update;
    ASSERT_TRUE(GetUpdateRect(handle, update));
    EXPECT_EQ(update, Rect(5, 5, 40, 30));
    Application->ProcessMessages();
    EXPECT_EQ(FControl->LastClip, Rect(5, 5, 40, 30));
    EXPECT_EQ(ControlPixel(20, 20), ColorToRGB(clYellow));
    EXPECT_NE(ControlPixel(50, 50), ColorToRGB(clYellow)) << "outside the update rectangle nothing was drawn";

    InvalidateRect(handle, &beyond, false);
    Application->ProcessMessages();
    EXPECT_EQ(FControl->LastClip, Rect(90, 70, 100, 80)) << "the region stays within the client area";
}

TEST_F(PaintingTest, ValidatingWhatCoversTheRegionCancelsThePaint)
{
    const HWND handle = FControl->GetHandle();
    const TRect small = Rect(10, 10, 20, 20);
    // Part lies within small, so validating it leaves an update rectangle; cover holds all of
    // small, so validating it empties the region and no paint follows.
    const TRect part = Rect(10, 10, 15, 15);
    const TRect cover = Rect(0, 0, 50, 50);
    InvalidateRect(handle, &small, true);
    ValidateRect(handle, &part);
    TRect update;
    EXPECT_TRUE(GetUpdateRect(handle, update)) << "a part from the region leaves it whole";
    ValidateRect(handle, &cover);
    EXPECT_FALSE(GetUpdateRect(handle, update));
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 0);
    // Handle 0 names no window, so nothing is invalidated and the call gives false.
    EXPECT_FALSE(InvalidateRect(0, nullptr, true));
}

// One erase case: Name becomes the test's name, Erase is passed to InvalidateRect, and Expected is
// the messages the recorder must see.
struct TEraseCase {
    const char* Name;
    bool Erase;
    std::vector<Cardinal> Expected;
};

class PaintErasing : public PaintingTest, public ::testing::WithParamInterface<TEraseCase> {};

TEST_P(PaintErasing, TheBackgroundIsErasedBeforeThePaintOnlyWhenAsked)
{
    // Paint draws nothing here, so a lime pixel can only come from erasing in the control's
    // colour.
    FControl->Draws = false;
    FControl->SetColor(clLime);
    const TRect area = Rect(0, 0, 30, 30);
    // The 30x30 area holds pixel 5,5 but not 50,50, which must keep the earlier red.
    InvalidateRect(FControl->GetHandle(), &area, GetParam().Erase);
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Messages, GetParam().Expected);
    EXPECT_EQ(ControlPixel(5, 5) == ColorToRGB(clLime), GetParam().Erase) << "erasing fills with the control's colour";
    EXPECT_NE(ControlPixel(50, 50), ColorToRGB(clLime)) << "only the update rectangle is erased";
}

// The generator turns each case's Name into its test name, giving Cases/PaintErasing with the
// suffixes Erase and NoErase.
INSTANTIATE_TEST_SUITE_P(Cases, PaintErasing,
    ::testing::Values(TEraseCase { "Erase", true, { WM_ERASEBKGND, WM_PAINT } },
                      TEraseCase { "NoErase", false, { WM_PAINT } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PaintingTest, WindowlessChildrenPaintInZOrderClippedToTheirBounds)
{
    // Bottom covers 10,10 to 50,40 and the second child 30,20 to 70,60. Pixel 40,30 lies in both,
    // 15,15 only in bottom, 65,55 only in the second, and 80,70 and 9,9 in neither, so those two
    // keep FControl's red.
    TGraphicRecorder* bottom = AddGraphic(Rect(10, 10, 50, 40), clBlue);
    AddGraphic(Rect(30, 20, 70, 60), clYellow);
    FControl->Repaint();

    EXPECT_EQ(ControlPixel(15, 15), ColorToRGB(clBlue));
    EXPECT_EQ(ControlPixel(40, 30), ColorToRGB(clYellow)) << "the later child lies above";
    EXPECT_EQ(ControlPixel(65, 55), ColorToRGB(clYellow));
    EXPECT_EQ(ControlPixel(80, 70), ColorToRGB(clRed)) << "a child's paint stays inside its bounds";
    EXPECT_EQ(ControlPixel(9, 9), ColorToRGB(clRed));

    // Bringing bottom to the front makes the shared pixel blue after the next paint.
    bottom->BringToFront();
    Application->ProcessMessages();
    EXPECT_EQ(ControlPixel(40, 30), ColorToRGB(clBlue));
}

TEST_F(PaintingTest, AWindowlessChildRepaintsOnlyItsRectangleOfTheParent)
{
    // The two children do not overlap, so a paint clipped to inside's rectangle never reaches
    // elsewhere.
    TGraphicRecorder* inside = AddGraphic(Rect(10, 10, 30, 30), clBlue);
    TGraphicRecorder* elsewhere = AddGraphic(Rect(60, 40, 90, 70), clYellow);
    Application->ProcessMessages();
    Reset();
    inside->Paints = elsewhere->Paints = 0;

    // Invalidating a windowless child invalidates its rectangle of the parent, so the parent
    // paints clipped to 10,10,30,30 and only the child inside that clip paints too.
    inside->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(FControl->LastClip, Rect(10, 10, 30, 30));
    EXPECT_EQ(inside->Paints, 1);
    EXPECT_EQ(elsewhere->Paints, 0) << "a child outside the update rectangle is left alone";

    // Hiding the child repaints the parent's red where it was, and the hidden child is not
    // painted.
    inside->Hide();
    Application->ProcessMessages();
    EXPECT_EQ(ControlPixel(20, 20), ColorToRGB(clRed)) << "hiding it repaints the parent where it was";
    EXPECT_EQ(inside->Paints, 1);
}

TEST_F(PaintingTest, APaintHandlerThatDoesNotValidateStartsNoLoop)
{
    TPopupLog popup(nullptr);
    popup.SetBounds(0, 0, 20, 20);
    // The handler swallows WM_PAINT without validating, so the region stays invalid; the loop must
    // still hand out the paint only once until the next Invalidate.
    popup.OnMessage = [](TMessage&) {}; // takes WM_PAINT and does nothing
    popup.HandleNeeded();
    Application->ProcessMessages();
    EXPECT_TRUE(popup.Got(WM_PAINT));

    TMsg msg;
    // With no filter this would take any message at all, so false shows WM_PAINT was not posted
    // again.
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE)) << "the paint is handed out once per invalidation";
    popup.Invalidate();
    EXPECT_TRUE(PeekMessage(msg, popup.GetHandle(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
}

TEST_F(PaintingTest, ParentsArePaintedBeforeTheirChildren)
{
    std::vector<HWND> order;
    // OnPaint adds the form's handle once more each time the form paints, so the form shows up
    // twice in the expected order.
    FForm->OnPaint = [&](TObject*) { order.push_back(FForm->GetHandle()); };
    auto* child = new TPaintRecorder(FForm);
    child->SetParent(FControl);
    child->SetBounds(0, 0, 10, 10);
    Application->ProcessMessages();
    // The windows are invalidated as form, child, control, yet the paints must come out parent
    // before child: form, control, child.
    FForm->Invalidate();
    child->Invalidate();
    FControl->Invalidate();
    // Drops entries OnPaint may have added while the child was being shown.
    order.clear();

    TMsg msg;
    // Each dispatched paint validates its window, so the loop ends once every region is painted.
    while (PeekMessage(msg, 0, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        order.push_back(msg.hwnd);
        DispatchMessage(msg);
    }
    EXPECT_EQ(order, (std::vector<HWND> { FForm->GetHandle(), FForm->GetHandle(), FControl->GetHandle(),
                         child->GetHandle() })) << "each form paint is seen by the loop and by OnPaint";
}

TEST_F(PaintingTest, AFormPaintsThroughOnPaintOnItsClientArea)
{
    // OnPaint fills only 5x5; the rest of the form must show the erase in its own colour.
    FForm->OnPaint = [this](TObject*) {
        FForm->Canvas().Brush().SetColor(clFuchsia);
        FForm->Canvas().FillRect(Rect(0, 0, 5, 5));
    };
    FForm->Repaint();
    const TSurface* surface = ClientSurface(FForm->GetHandle());
    EXPECT_EQ(surface->Pixel(2, 2), ColorToRGB(clFuchsia));
    EXPECT_EQ(surface->Pixel(150, 100), ColorToRGB(clBtnFace)) << "the rest was erased in the form's colour";
    EXPECT_EQ(FForm->Canvas().GetSurface(), nullptr) << "outside a paint the canvas draws nowhere";
}

TEST_F(PaintingTest, AResizedWindowGetsAFreshSurfaceAndIsPaintedAgain)
{
    // Shrinking from 100x80 to 40x30 paints the whole new client area once, onto a surface of the
    // new size.
    FControl->SetBounds(10, 10, 40, 30);
    Application->ProcessMessages();
    EXPECT_EQ(FControl->Paints, 1);
    EXPECT_EQ(FControl->LastClip, Rect(0, 0, 40, 30));
    const TSurface* surface = ClientSurface(FControl->GetHandle());
    EXPECT_EQ(surface->Width(), 40);
    EXPECT_EQ(surface->Height(), 30);
}

TEST_F(PaintingTest, AWindowFreedWhileItPaintsEndsThePaintSafely)
{
    auto* doomed = new TPaintRecorder(FForm);
    doomed->SetParent(FForm);
    doomed->SetBounds(0, 0, 10, 10);
    Application->ProcessMessages();
    const HWND handle = doomed->GetHandle();
    PAINTSTRUCT paint;
    doomed->Invalidate();
    // BeginPaint opens the one paint the window may have; a second BeginPaint on it gets no
    // canvas.
    TCanvas* dc = BeginPaint(handle, paint);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(BeginPaint(handle, paint), nullptr) << "one paint at a time";
    // The window is freed while its paint is open; the canvas still exists and EndPaint still
    // succeeds.
    delete doomed;
    dc->FillRect(Rect(0, 0, 10, 10)); // draws nowhere, touches nothing freed
    EXPECT_TRUE(EndPaint(handle, paint));
}

} // namespace

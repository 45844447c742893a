/*
 * Drives drag and drop through injected mouse and key input on a shown form. The fixture places a
 * source and a target graphic control, and helpers press, move and release at client points. Each
 * test then reads back a log of OnDragOver, OnDragDrop and OnEndDrag calls, along with the capture
 * control and the shown cursor. Parameterised suites cover when a drag begins relative to its
 * threshold, how the target's answer picks the cursor, and how a release ends the drag. Single
 * tests cover cancelling with Esc or from code, automatic drags, an own drag object, freeing the
 * source or target mid-drag, and the drag image on the composed screen.
 */
#include "ShownFormFixture.h"

#include "CaseName.h"
#include "SquareImages.h"
#include "TestOutput.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/DragImageList.h"
#include "platform/ui/DragObject.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Log = std::vector<std::string>;

std::string At(Integer x, Integer y) { return std::to_string(x) + "," + std::to_string(y); }

const char* StateName(TDragState state)
{
    constexpr const char* kNames[] = { "enter", "leave", "move" };
    // Indexes by the state's value, so the table follows the order enter, leave, move.
    return kNames[state];
}

// A source at (10, 10) and a target at (150, 10) on the shown form, both 50 x 30.
class DragDropTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        // Default drag settings are restored so that a threshold changed by one test does not
        // carry into the next.
        Mouse() = TMouseDragSettings {};
        Source = Add<TGraphicControl>(Rect(10, 10, 60, 40));
        Target = Add<TGraphicControl>(Rect(150, 10, 200, 40));
        FForm->Show();
    }

    void TearDown() override
    {
        // Cancelled before the base teardown so that no drag or mouse capture outlives the test.
        CancelDrag();
        ShownFormFixture::TearDown();
    }

    // The target answers every question with Accept, logging what it was asked.
    void TargetAnswers(bool accept)
    {
        // The target logs each OnDragOver with its state and client point, marking calls whose
        // source is the source control.
        Target->OnDragOver = [this, accept](TObject*, TObject* source, Integer x, Integer y, TDragState state, bool& ok) {
            FLog.push_back(std::string("over ") + StateName(state) + " " + At(x, y) + (source == Source ? " from source" : ""));
            ok = accept;
        };
        Target->OnDragDrop = [this](TObject*, TObject* source, Integer x, Integer y) {
            FLog.push_back("drop " + At(x, y) + (source == Source ? " from source" : ""));
        };
    }

    void LogEndDrag()
    {
        Source->OnEndDrag = [this](TObject*, TObject* target, Integer x, Integer y) {
            // A null target prints as on nothing, so a refused or cancelled drop reads end on
            // nothing 0,0.
            FLog.push_back(std::string("end ") + (!target ? "on nothing " : target == Target ? "on target " : "on other ") + At(x, y));
        };
    }

    // A press on the source that begins its drag from OnMouseDown.
    void PressToDrag(bool immediate, Integer threshold = -1)
    {
        Source->OnMouseDown = [this, immediate, threshold](TObject*, TMouseButton, TShiftState, Integer, Integer) {
            // A threshold of -1 leaves the choice to the program default held in Mouse().
            Source->BeginDrag(immediate, threshold);
        };
        // The press lands at 5,5 in the source's client space, and the threshold cases measure
        // moves from there.
        Press(*Source, { 5, 5 });
    }

    void MoveTo(const TControl& control, TPoint point)
    {
        // The point is turned into screen space first, because injected moves are given in screen
        // coordinates.
        InjectMouseMove(control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    HCURSOR ShownCursor(TCursor cursor) const { return Screen->Cursors(cursor); }

    TGraphicControl* Source { nullptr };
    TGraphicControl* Target { nullptr };
};

// --- Threshold

struct TThresholdCase {
    std::string Name;
    bool Immediate;
    Integer Threshold;
    TPoint MoveBy;
    bool Started;
};

class DragThreshold : public DragDropTest, public ::testing::WithParamInterface<TThresholdCase> {};

TEST_P(DragThreshold, TheDragBeginsAtOnceOrOnceTheMouseHasMovedFarEnough)
{
    const TThresholdCase& c = GetParam();
    Source->OnDragOver = [this](TObject*, TObject*, Integer, Integer, TDragState state, bool&) {
        FLog.push_back(StateName(state));
    };
    PressToDrag(c.Immediate, c.Threshold);
    // Worked: a 4,4 move does not reach the default threshold, but 5,0 or 0,-5 does. An own
    // threshold of 12 is reached by 0,12 but not by 11,-11. So a move counts once either axis
    // reaches the threshold.
    MoveTo(*Source, { 5 + c.MoveBy.X, 5 + c.MoveBy.Y });
    // Any OnDragOver call on the source means the drag has begun.
    EXPECT_EQ(!FLog.empty(), c.Started);
    EXPECT_TRUE(Source->Dragging()) << "begun or waiting, the drag is there";
    EXPECT_EQ(GetCaptureControl(), Source);
}

const TThresholdCase kThresholdCases[] = {
    { "ImmediateWithoutAMove", true, -1, { 0, 0 }, true },
    { "DefaultThresholdNotReached", false, -1, { 4, 4 }, false },
    { "DefaultThresholdReachedAcross", false, -1, { 5, 0 }, true },
    { "DefaultThresholdReachedDown", false, -1, { 0, -5 }, true },
    { "OwnThresholdNotReached", false, 12, { 11, -11 }, false },
    { "OwnThresholdReached", false, 12, { 0, 12 }, true },
    { "ZeroThresholdBeginsWithAnyMove", false, 0, { 0, 0 }, true },
};

INSTANTIATE_TEST_SUITE_P(Cases, DragThreshold, ::testing::ValuesIn(kThresholdCases), CaseName());

TEST_F(DragDropTest, ThePressThatBecomesADragEndsWithoutAClick)
{
    LogMouseEvents(*Source, "Source", FLog); // its OnMouseDown begins the drag below
    PressToDrag(false);
    EXPECT_EQ(FLog, (Log { "Source up 5,5" })) << "the press is let go at once, and clicks nothing";
    // The button-down state is cleared as the drag takes over the press.
    EXPECT_FALSE(Source->GetControlState().Contains(csLButtonDown));
    EXPECT_EQ(GetCaptureControl(), Source) << "the drag holds the mouse now";
}

TEST_F(DragDropTest, TheProgramsThresholdIsTheDefault)
{
    Mouse().DragThreshold = 20;
    Source->OnDragOver = [this](TObject*, TObject*, Integer, Integer, TDragState state, bool&) { FLog.push_back(StateName(state)); };
    PressToDrag(false);
    // With the threshold set to 20, x = 24 is 19 from the press at 5 and does not begin the drag;
    // 25 is 20 away and does.
    MoveTo(*Source, { 24, 5 });
    EXPECT_TRUE(FLog.empty());
    MoveTo(*Source, { 25, 5 });
    // A drag that begins over its own source reports enter, then move at the same point.
    EXPECT_EQ(FLog, (Log { "enter", "move" }));
}

// --- Accept and the cursor

struct TAcceptCase {
    std::string Name;
    std::optional<bool> Answer; // no handler
    TCursor DragCursor;
    TCursor Shown;
};

class DragAccept : public DragDropTest, public ::testing::WithParamInterface<TAcceptCase> {};

TEST_P(DragAccept, TheCursorFollowsTheTargetsAnswer)
{
    const TAcceptCase& c = GetParam();
    if (c.Answer) TargetAnswers(*c.Answer);
    Source->DragCursor = c.DragCursor;
    PressToDrag(true);
    MoveTo(*Target, { 10, 10 });
    EXPECT_EQ(GetCursor(), ShownCursor(c.Shown));
}

// A target with no OnDragOver refuses the drop, and an accepted drag shows the source's own
// DragCursor.
const TAcceptCase kAcceptCases[] = {
    { "NoHandlerRefuses", std::nullopt, crDrag, crNoDrop },
    { "AcceptShowsTheDragCursor", true, crDrag, crDrag },
    { "RefusalShowsNoDrop", false, crDrag, crNoDrop },
    { "AcceptShowsTheSourcesOwnCursor", true, crHandPoint, crHandPoint },
};

INSTANTIATE_TEST_SUITE_P(Cases, DragAccept, ::testing::ValuesIn(kAcceptCases), CaseName());

TEST_F(DragDropTest, TheTargetHearsTheMouseComeMoveAndGo)
{
    TargetAnswers(true);
    PressToDrag(true);
    MoveTo(*Target, { 10, 10 });
    MoveTo(*Target, { 12, 11 });
    MoveTo(*Source, { 5, 5 });
    // Entering gives enter and then move at the entry point. Leaving reports the last point over
    // the target, 12,11.
    EXPECT_EQ(FLog, (Log { "over enter 10,10 from source", "over move 10,10 from source", "over move 12,11 from source",
                         "over leave 12,11 from source" }));
    EXPECT_EQ(GetCursor(), ShownCursor(crNoDrop)) << "back over the source, which takes no drop";
}

// --- The end of the drag

struct TEndCase {
    std::string Name;
    bool Accept;
    Log Expected;
};

class DragEnd : public DragDropTest, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(DragEnd, TheSourceHearsWhereTheDragEnded)
{
    TargetAnswers(GetParam().Accept);
    LogEndDrag();
    PressToDrag(true);
    MoveTo(*Target, { 20, 7 });
    FLog.clear();
    Release(*Target, { 20, 7 });
    // An accepted drop reaches the target before the source hears the end; a refused one ends on
    // nothing at 0,0.
    EXPECT_EQ(FLog, GetParam().Expected);
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(DragObject(), nullptr);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // After the end, the drag object, the capture and the cursor are all reset.
    EXPECT_EQ(GetCursor(), ShownCursor(crDefault));
}

const TEndCase kEndCases[] = {
    { "AcceptedDropReachesTheTargetFirst", true,
      { "over leave 20,7 from source", "drop 20,7 from source", "end on target 20,7" } },
    { "RefusedDropEndsOnNothing", false, { "over leave 20,7 from source", "end on nothing 0,0" } },
};

INSTANTIATE_TEST_SUITE_P(Cases, DragEnd, ::testing::ValuesIn(kEndCases), CaseName());

TEST_F(DragDropTest, AReleaseBeforeTheThresholdEndsOnNothing)
{
    TargetAnswers(true);
    LogEndDrag();
    PressToDrag(false);
    Release(*Source, { 6, 6 });
    // The drag never began, so the target hears nothing and only the end is reported.
    EXPECT_EQ(FLog, (Log { "end on nothing 0,0" }));
}

TEST_F(DragDropTest, EscCancelsTheDragAndTheKeyGoesNoFurther)
{
    TargetAnswers(true);
    LogEndDrag();
    Word keySeen = 0;
    FForm->OnKeyDown = [&keySeen](TObject*, Word& key, TShiftState) { keySeen = key; };
    PressToDrag(true);
    MoveTo(*Target, { 10, 10 });
    FLog.clear();
    // Esc during a drag cancels it the same way as a refused drop.
    PressKey(VK_ESCAPE);
    EXPECT_EQ(FLog, (Log { "over leave 10,10 from source", "end on nothing 0,0" }));
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // The form never sees the Esc, because the drag consumed it.
    EXPECT_EQ(keySeen, 0);
    FLog.clear();
    Release(*Target, { 10, 10 });
    EXPECT_TRUE(FLog.empty()) << "the release after the cancel drops nothing";
}

TEST_F(DragDropTest, EndDragAndCancelDragEndItFromCode)
{
    TargetAnswers(true);
    LogEndDrag();
    PressToDrag(true);
    MoveTo(*Target, { 3, 4 });
    FLog.clear();
    // EndDrag(true) drops on the target under the mouse, just as a release would; CancelDrag below
    // ends the drag on nothing.
    Source->EndDrag(true);
    EXPECT_EQ(FLog, (Log { "over leave 3,4 from source", "drop 3,4 from source", "end on target 3,4" }));

    PressToDrag(true);
    MoveTo(*Target, { 3, 4 });
    FLog.clear();
    CancelDrag();
    EXPECT_EQ(FLog, (Log { "over leave 3,4 from source", "end on nothing 0,0" }));
}

TEST_F(DragDropTest, AnAutomaticDragTakesThePress)
{
    Source->DragMode = dmAutomatic;
    LogMouseEvents(*Source, "Source", FLog);
    Source->OnDragOver = [this](TObject*, TObject*, Integer x, Integer y, TDragState state, bool&) {
        FLog.push_back(std::string("over ") + StateName(state) + " " + At(x, y));
    };
    Press(*Source, { 5, 6 });
    EXPECT_EQ(FLog, (Log { "over enter 5,6", "over move 5,6" })) << "the press begins the drag at once and goes no further";
    EXPECT_TRUE(Source->Dragging());
}

TEST_F(DragDropTest, AnOwnDragObjectIsTheSourceTheTargetsSee)
{
    TDragObject own;
    // OnStartDrag may hand back its own object, and targets then see that object as the source
    // instead of the control.
    Source->OnStartDrag = [&own](TObject*, TDragObject*& object) { object = &own; };
    TObject* seen = nullptr;
    Target->OnDragOver = [&seen](TObject*, TObject* source, Integer, Integer, TDragState, bool&) { seen = source; };
    LogEndDrag();
    PressToDrag(true);
    EXPECT_EQ(DragObject(), &own);
    MoveTo(*Target, { 1, 1 });
    EXPECT_EQ(seen, &own);
    // The object records the target and the point last reported to it.
    EXPECT_EQ(own.DragTarget, Target);
    EXPECT_EQ(own.DragTargetPos, (TPoint { 1, 1 }));
    Release(*Target, { 1, 1 });
    EXPECT_EQ(FLog, (Log { "end on target 1,1" })) << "the source hears the end of its own object's drag too";
    EXPECT_TRUE(own.Dropped);
}

TEST_F(DragDropTest, EndDragInOnStartDragCallsTheDragOff)
{
    // Ending the drag inside OnStartDrag stops it before it starts, leaving no drag object.
    Source->OnStartDrag = [this](TObject*, TDragObject*&) { Source->EndDrag(false); };
    PressToDrag(true);
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(DragObject(), nullptr);
}

TEST_F(DragDropTest, ATargetFreedDuringTheDragIsForgotten)
{
    TargetAnswers(true);
    LogEndDrag();
    PressToDrag(true);
    MoveTo(*Target, { 10, 10 });
    delete Target;
    Target = nullptr;
    FLog.clear();
    // The release at 160,20 lands where the freed target used to be, yet the drag ends on nothing.
    Release(*FForm, { 160, 20 });
    EXPECT_EQ(FLog, (Log { "end on nothing 0,0" }));
}

TEST_F(DragDropTest, FreeingTheSourceCancelsItsDrag)
{
    TargetAnswers(true);
    PressToDrag(true);
    MoveTo(*Target, { 10, 10 });
    delete Source;
    Source = nullptr;
    // Deleting the source clears the drag object and the capture without any release.
    EXPECT_EQ(DragObject(), nullptr);
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(DragDropTest, AFormCannotBeDragged)
{
    // Forms refuse BeginDrag with EInvalidOperation.
    EXPECT_THROW(FForm->BeginDrag(true), EInvalidOperation);
}

// --- The drag image

// A source that carries a red square whose middle sits at the mouse.
class TImageSource : public TGraphicControl {
public:
    // A 16 x 16 image list whose drag image has its hot spot at 8,8, its middle.
    explicit TImageSource(TComponent* owner) : TGraphicControl(owner), Images(nullptr, 16, 16)
    {
        Images.SetDragImage(AddSquareImage(Images, clRed), 8, 8);
    }
    TDragImageList* GetDragImages() override { return &Images; }
    TDragImageList Images;
};

TEST_F(DragDropTest, TheDragImageShowsOnTheScreenWhereTheTargetAsksForIt)
{
    auto* source = Add<TImageSource>(Rect(10, 60, 60, 90));
    TControlStyle style = FForm->GetControlStyle();
    // The form allows the drag image to show; the target lacks this style, so the image hides over
    // it.
    style.Include(csDisplayDragImage);
    FForm->SetControlStyle(style);
    source->OnMouseDown = [source](TObject*, TMouseButton, TShiftState, Integer, Integer) { source->BeginDrag(true); };
    Press(*source, { 5, 5 });
    const TPoint onForm = FForm->ClientToScreen({ 120, 150 });
    InjectMouseMove(onForm);
    Application->ProcessMessages();

    const auto screen = ComposeScreen();
    EXPECT_EQ(ColorToRGB(screen->Pixel(onForm.X, onForm.Y)), ColorToRGB(clRed));
    // The 16-pixel image spans from 8 left and up of the mouse to 7 right and down, so +8 lies
    // just outside it.
    EXPECT_EQ(ColorToRGB(screen->Pixel(onForm.X - 8, onForm.Y - 8)), ColorToRGB(clRed)) << "the hot spot is at the mouse";
    EXPECT_NE(ColorToRGB(screen->Pixel(onForm.X + 8, onForm.Y + 8)), ColorToRGB(clRed));
    EXPECT_TRUE(WriteScreenForViewing("drag-image.png"));

    MoveTo(*Target, { 10, 10 }); // no csDisplayDragImage: hidden
    const TPoint overTarget = Target->ClientToScreen({ 10, 10 });
    EXPECT_NE(ColorToRGB(ComposeScreen()->Pixel(overTarget.X, overTarget.Y)), ColorToRGB(clRed));
    EXPECT_EQ(ShownDragImage(), nullptr);

    MoveTo(*FForm, { 120, 150 });
    // Back over the form, the image shows again.
    EXPECT_EQ(ShownDragImage(), &source->Images);
    Release(*FForm, { 120, 150 });
    // Releasing ends the drag and removes the image from the screen.
    EXPECT_EQ(ShownDragImage(), nullptr);
    EXPECT_NE(ColorToRGB(ComposeScreen()->Pixel(onForm.X, onForm.Y)), ColorToRGB(clRed));
}

} // namespace

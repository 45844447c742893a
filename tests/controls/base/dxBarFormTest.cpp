/*
 * Tests TdxBar_Form through a subclass that makes Loaded and RequestAlign public and that logs
 * PropagateToOwner, PropagateHookToOwner and LockChanged into a shared Log, each entry prefixed
 * with the form's name. The fixture starts the forms unit and resets the global switches
 * ShowControlHints, LockMDIChildClose and CurrentControl. After each test it drains the message
 * queue before finalising the unit. The cases cover Loaded's scaling of the constraints by pixel
 * density and the frame-width metric, OnResize against the maximum constraints, locking,
 * propagation up the owners, clearing CurrentControl when a component goes, locked MDI closing,
 * closing on Esc and the -1 help context.
 */
#include "controls/base/dxBarForm.h"

#include "platform/os/SystemMetrics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A base form that opens its protected operations and logs its extension points.
class TTestForm : public TdxBar_Form {
public:
    // The log may be null, in which case Write records nothing.
    explicit TTestForm(TComponent* owner, Log* log = nullptr, std::string name = {})
        : TdxBar_Form(owner), FLog(log), FName(std::move(name))
    {
    }

    using TdxBar_Form::Loaded;
    using TdxBar_Form::RequestAlign;

    void PropagateToOwner(bool value) override
    {
        // The entry is logged before the base is called, so a child's entry comes before its
        // owner's.
        Write("propagate " + std::to_string(value));
        TdxBar_Form::PropagateToOwner(value);
    }
    void PropagateHookToOwner() override
    {
        Write("hook");
        TdxBar_Form::PropagateHookToOwner();
    }

protected:
    // This override does not call the base; it only logs which way the lock changed.
    void LockChanged(bool unlocked) override { Write(unlocked ? "unlocked" : "locked"); }

private:
    void Write(const std::string& entry)
    {
        if (FLog) FLog->push_back(FName + " " + entry);
    }

    Log* FLog;
    std::string FName;
};

// Application and Screen exist; switches, metrics and the current control are as at start-up.
class dxBarFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitializeFormsUnit();
        ResetSwitches();
    }

    void TearDown() override
    {
        TMsg msg;
        // Empties the queue before the unit is finalised, so messages posted in one test are not
        // handled in the next.
        while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
        }
        FinalizeFormsUnit();
        ResetSwitches();
        // Scaling cases change the global frame-width metric; this puts it back.
        ResetFrameWidthMetric();
    }

    static void ResetSwitches()
    {
        // These are the switches' values at start-up, which SwitchesStartAsTheUnitSetsThem expects
        // before any test changes them.
        ShowControlHints = true;
        LockMDIChildClose = false;
        CurrentControl = nullptr;
    }
};

TEST_F(dxBarFormTest, SwitchesStartAsTheUnitSetsThem)
{
    TTestForm form(nullptr);
    EXPECT_TRUE(ShowControlHints);
    EXPECT_FALSE(LockMDIChildClose);
    EXPECT_FALSE(form.CloseOnEscape);
    EXPECT_FALSE(form.GetLocked());
    EXPECT_EQ(form.PixelsPerInch, 96) << "the screen's";
}

// The first four limits are the constraints as loaded, and the Scaled ones are what Loaded must
// leave. FrameWidth is the system metric in force during the case.
struct TScalingCase {
    const char* Name;
    Integer PixelsPerInch;
    Integer FrameWidth;
    Integer MinWidth, MinHeight, MaxWidth, MaxHeight; // as loaded
    Integer ScaledMinWidth, ScaledMinHeight, ScaledMaxWidth, ScaledMaxHeight;
};

// At 120 DPI, 300 becomes 375, which is 300 * 120 / 96. At 144 DPI with frame 8, 400 becomes 608,
// not 600, and at 120 DPI with frame 0, 4 becomes 1, so the frame metric enters the result. "each
// limit scaled once" expects 100 to become 150 and 110 to become 165, each scaled a single time.
const TScalingCase kScalingCases[] = {
    { "96 DPI stays", 96, 8, 300, 200, 400, 300, 300, 200, 400, 300 },
    { "below 96 DPI stays", 72, 4, 300, 200, 400, 300, 300, 200, 400, 300 },
    { "120 DPI", 120, 4, 300, 0, 0, 0, 375, 0, 0, 0 },
    { "144 DPI with a wider frame", 144, 8, 0, 0, 400, 0, 0, 0, 608, 0 },
    { "zero limits stay unlimited", 144, 8, 0, 0, 0, 0, 0, 0, 0, 0 },
    // 2 x 1.25 = 2.5 and 6 x 1.25 = 7.5: halves go to the even neighbour.
    { "halves to even", 120, 4, 2, 6, 0, 0, 2, 8, 0, 0 },
    // Scaling the minimum first must not scale the maximum it raised a second time.
    { "each limit scaled once", 144, 4, 0, 100, 0, 110, 0, 150, 0, 165 },
    { "a narrow frame keeps a limit", 120, 0, 4, 0, 0, 0, 1, 0, 0, 0 },
};

TEST_F(dxBarFormTest, LoadedScalesTheConstraintsToTheDensity)
{
    for (const TScalingCase& c : kScalingCases) {
        SCOPED_TRACE(c.Name);
        // The metric is global and TearDown resets it.
        SetFrameWidthMetric(c.FrameWidth);
        TTestForm form(nullptr);
        // The density is set directly instead of being read from a resource; Loaded is the step
        // that applies it.
        form.PixelsPerInch = c.PixelsPerInch;
        form.Constraints().SetMaxWidth(c.MaxWidth);
        form.Constraints().SetMaxHeight(c.MaxHeight);
        form.Constraints().SetMinWidth(c.MinWidth);
        form.Constraints().SetMinHeight(c.MinHeight);

        // Only Loaded is expected to scale; the setters above store the values as given.
        form.Loaded();

        EXPECT_EQ(form.Constraints().GetMinWidth(), c.ScaledMinWidth);
        EXPECT_EQ(form.Constraints().GetMinHeight(), c.ScaledMinHeight);
        EXPECT_EQ(form.Constraints().GetMaxWidth(), c.ScaledMaxWidth);
        EXPECT_EQ(form.Constraints().GetMaxHeight(), c.ScaledMaxHeight);
    }
}

TEST_F(dxBarFormTest, OnResizeSeesTheSizeBeforeTheMaximumCut)
{
    TTestForm form(nullptr);
    form.SetBounds(0, 0, 100, 100);
    form.Constraints().SetMaxWidth(300);
    form.Constraints().SetMaxHeight(200);
    std::vector<std::pair<Integer, Integer>> seen;
    // Records the form's size each time the handler runs.
    form.OnResize = [&](TObject*) {
        seen.emplace_back(form.GetWidth(), form.GetHeight());
        // Enlarged by code in its own handler: cut back after it.
        if (form.GetWidth() == 250) form.SetWidth(900);
    };

    // The new size 500x400 exceeds both maximums, yet the handler first sees 500x400, and only
    // afterwards is the form cut to 300x200.
    form.SetBounds(0, 0, 500, 400);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(500, 400));
    EXPECT_EQ(form.GetWidth(), 300);
    EXPECT_EQ(form.GetHeight(), 200);

    seen.clear();
    // Width 250 is within the limit; the handler widens it to 900, and the cut after the handler
    // brings it back to 300.
    form.SetWidth(250);
    EXPECT_EQ(seen.front(), std::make_pair(250, 200));
    EXPECT_EQ(form.GetWidth(), 300);
    EXPECT_EQ(form.GetHeight(), 200);
}

// A parent that records which controls asked it to align them.
class TAligningHost : public TWinControl {
public:
    TAligningHost() : TWinControl(nullptr) {}
    std::vector<TControl*> Asked;

protected:
    // Records the requesting control before the base does the aligning.
    void AlignControls(TControl* control, TRect& rect) override
    {
        Asked.push_back(control);
        TWinControl::AlignControls(control, rect);
    }
};

TEST_F(dxBarFormTest, RequestAlignReachesThePlatformOnlyWithAParent)
{
    TTestForm form(nullptr);
    form.SetAlign(alClient);
    // Without a parent the call must simply return; SUCCEED marks that not failing is the whole
    // check.
    form.RequestAlign();
    SUCCEED() << "a form without a parent ignores it";

    TAligningHost host;
    form.SetParent(&host);
    // SetParent may itself trigger aligning, so the list is cleared to leave only what
    // RequestAlign causes.
    host.Asked.clear();
    form.RequestAlign();
    EXPECT_EQ(host.Asked, (std::vector<TControl*> { &form })) << "with a parent the platform aligns it";
    form.SetParent(nullptr);
}

TEST_F(dxBarFormTest, LoadedTakesShowHintFromTheSwitch)
{
    for (const bool hints : { false, true }) {
        ShowControlHints = hints;
        TTestForm form(nullptr);
        // ShowHint is set opposite to the switch each time, so only Loaded can make the two match.
        form.SetShowHint(!hints);
        form.Loaded();
        EXPECT_EQ(form.GetShowHint(), hints);
    }
}

TEST_F(dxBarFormTest, TheFormsOwnHintNeverShows)
{
    TTestForm form(nullptr);
    form.Hint = u"Okno";
    form.SetShowHint(true);
    // Returning -1 from CM_HINTSHOW means the form refuses to show its own hint, even though Hint
    // and ShowHint are set.
    EXPECT_EQ(form.Perform(CM_HINTSHOW), -1);
}

TEST_F(dxBarFormTest, LockAndUnlockNotifyOncePerRealChange)
{
    Log log;
    TTestForm form(nullptr, &log, "F");
    // Unlocking a form that is already unlocked is not a change and logs nothing, and the same
    // holds for the second Lock and the second Unlock.
    form.Unlock();
    form.Lock();
    form.Lock();
    EXPECT_TRUE(form.GetLocked());
    form.Unlock();
    form.Unlock();
    EXPECT_FALSE(form.GetLocked());
    EXPECT_EQ(log, (Log { "F locked", "F unlocked" }));
}

TEST_F(dxBarFormTest, PropagationClimbsTheOwningBaseFormsAndStopsAtAnotherOwner)
{
    Log log;
    // A plain TForm owner is not a base form, so propagation stops below it. It also frees outer
    // and inner when it goes out of scope.
    TForm plainOwner(nullptr);
    auto* outer = new TTestForm(&plainOwner, &log, "outer");
    auto* inner = new TTestForm(outer, &log, "inner");

    inner->PropagateToOwner(true);
    inner->PropagateHookToOwner();

    // Each call logs at inner and then at outer, and neither call goes further.
    EXPECT_EQ(log, (Log { "inner propagate 1", "outer propagate 1", "inner hook", "outer hook" }));
}

TEST_F(dxBarFormTest, CurrentControlIsForgottenWhenItGoes)
{
    struct TCase {
        const char* Name;
        bool PointAtForm;
        bool FreeComponentFirst;
    };
    const TCase cases[] = {
        { "the form itself", true, false },
        { "a component removed from the form", false, true },
        { "a component freed with the form", false, false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TTestForm(nullptr);
        auto* component = new TComponent(form);
        // The static_cast gives both branches of the conditional one type.
        CurrentControl = c.PointAtForm ? static_cast<TComponent*>(form) : component;
        if (c.FreeComponentFirst) {
            // Deleting the component on its own must already clear CurrentControl.
            delete component;
            EXPECT_EQ(CurrentControl, nullptr);
        }
        delete form;
        EXPECT_EQ(CurrentControl, nullptr);
    }
}

TEST_F(dxBarFormTest, AnUnrelatedCurrentControlStays)
{
    TComponent other(nullptr);
    CurrentControl = &other;
    auto* form = new TTestForm(nullptr);
    // A component of the form is freed while CurrentControl points at something else, and that
    // pointer must survive.
    delete new TComponent(form);
    delete form;
    EXPECT_EQ(CurrentControl, &other);
}

TEST_F(dxBarFormTest, AnMdiChildRefusesToCloseWhileLocked)
{
    struct TCase {
        const char* Name;
        TFormStyle Style;
        bool Locked;
        bool HandlerAllows;
        bool Expected;
    };
    // Only an MDI child is held back by LockMDIChildClose, while an OnCloseQuery refusal stops any
    // form from closing.
    const TCase cases[] = {
        { "MDI child, locked", fsMDIChild, true, true, false },
        { "MDI child, unlocked", fsMDIChild, false, true, true },
        { "normal form, locked", fsNormal, true, true, true },
        { "handler refuses", fsNormal, false, false, false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form(nullptr);
        form.SetFormStyle(c.Style);
        LockMDIChildClose = c.Locked;
        form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = c.HandlerAllows; };
        EXPECT_EQ(form.CloseQuery(), c.Expected);
    }
}

TEST_F(dxBarFormTest, EscClosesTheFormOnlyWhenAskedAndAllowed)
{
    struct TCase {
        const char* Name;
        bool CloseOnEscape;
        bool CloseAllowed;
        bool StaysVisible;
    };
    const TCase cases[] = {
        { "closes", true, true, false },
        { "not asked to", false, true, true },
        { "close refused", true, false, true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Owned by Application so that it can be shown and take focus; each case deletes it
        // itself.
        auto* form = new TTestForm(Application);
        form->CloseOnEscape = c.CloseOnEscape;
        form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = c.CloseAllowed; };
        auto* edit = new TWinControl(form);
        edit->SetBoundsRect(Rect(10, 10, 110, 30));
        edit->SetParent(form);
        edit->SetTabStop(true);
        Log keys;
        // Records the keys that reach the edit; an Esc that closes the form must never arrive
        // here.
        edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) { keys.push_back(std::to_string(key)); };
        form->Show();
        edit->SetFocus();

        InjectKeyDown(VK_ESCAPE);
        Application->ProcessMessages();

        EXPECT_EQ(form->GetVisible(), c.StaysVisible);
        EXPECT_EQ(keys.empty(), !c.StaysVisible) << "a closing Esc is used up";
        delete form;
    }
}

// A shown base form with a panel holding an edit; help requests are recorded.
class dxBarFormHelpTest : public dxBarFormTest {
protected:
    void SetUp() override
    {
        dxBarFormTest::SetUp();
        // Builds form, then panel, then edit inside the panel, so a help request climbs from the
        // edit through the panel to the form.
        FForm = new TTestForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        FPanel = new TWinControl(FForm);
        FPanel->SetBoundsRect(Rect(0, 0, 200, 100));
        FPanel->SetParent(FForm);
        FEdit = new TWinControl(FForm);
        FEdit->SetBoundsRect(Rect(10, 10, 110, 30));
        FEdit->SetParent(FPanel);
        FEdit->SetTabStop(true);
        // Records the help context and sets callHelp to false so that no help system runs;
        // returning true reports the request as handled.
        Application->OnHelp = [this](Word, Int64 data, bool& callHelp) {
            FContexts.push_back(data);
            callHelp = false;
            return true;
        };
        FForm->Show();
        FEdit->SetFocus();
    }

    TTestForm* FForm { nullptr };
    TWinControl* FPanel { nullptr };
    TWinControl* FEdit { nullptr };
    std::vector<Int64> FContexts;
};

TEST_F(dxBarFormHelpTest, HelpContextMinusOneSwitchesHelpOffForTheControlsInside)
{
    struct TCase {
        const char* Name;
        Integer Edit;
        Integer Panel;
        Integer Form;
        std::vector<Int64> Expected;
    };
    // A context of 0 passes the search on to the parent. A -1 on the panel or on the form ends the
    // search with no help. The edit's own nonzero context is used before any parent is asked.
    const TCase cases[] = {
        { "inside a panel with -1", 0, -1, 500, {} },
        { "inside a panel with 0 on a form with 500", 0, 0, 500, { 500 } },
        { "a context of its own inside a panel with -1", 30, -1, 500, { 30 } },
        { "the form with -1", 0, 0, -1, {} },
        { "no context anywhere", 0, 0, 0, {} },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FContexts.clear();
        FEdit->HelpContext = c.Edit;
        FPanel->HelpContext = c.Panel;
        FForm->HelpContext = c.Form;

        // F1 goes down and up, with the messages processed after each, as with a real key press.
        InjectKeyDown(VK_F1);
        Application->ProcessMessages();
        InjectKeyUp(VK_F1);
        Application->ProcessMessages();

        EXPECT_EQ(FContexts, c.Expected);
    }
}

} // namespace

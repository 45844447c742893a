/*
 * Checks what the display layer reports to a backend. TRecordingBackend turns each notification
 * into a text line, or into its Stackings, Activations and Waits fields. The fixture installs it
 * and then creates one form at 100,80 sized 300 x 200. Sync lets queued messages run, then clears
 * the log and runs SyncDisplay, so each call returns only what that one sync told the backend.
 * Tests cover showing, moving, resizing, retitling, hiding, painting, stacking with pop-ups on
 * top, and activation; a subclass makes the backend interactive so the idle step waits in real
 * time.
 */
#include "platform/ui/DisplayBackend.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Text(const TRect& r)
{
    // Formats a rectangle as left,top widthxheight, for example 100,80 300x200, to match the
    // expected log lines.
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width()) + "x" +
        std::to_string(r.Height());
}

// Writes down what the window system tells it.
class TRecordingBackend : public TDisplayBackend {
public:
    TRecordingBackend(std::vector<std::string>& log, bool interactive)
        : FLog(log), FInteractive(interactive)
    {
    }

    bool Interactive() const override { return FInteractive; }
    void WindowShown(const TDisplayWindow& window) override
    {
        FLog.push_back("shown " + StringToUtf8(window.Caption) + " " + Text(window.Bounds) + (window.Popup ? " popup" : ""));
    }
    void WindowHidden(HWND) override { FLog.push_back("hidden"); }
    void WindowMoved(HWND, const TRect& bounds) override { FLog.push_back("moved " + Text(bounds)); }
    void WindowRetitled(HWND, const String& caption) override { FLog.push_back("retitled " + StringToUtf8(caption)); }
    void Present(HWND, const TSurface& screen, const TRect& window) override
    {
        FLog.push_back("present " + Text(window));
        // Samples the composed screen at the window's centre; for 100,80 300x200 that is 250,180.
        LastPixel = screen.Pixel(window.Left + window.Width() / 2, window.Top + window.Height() / 2);
    }
    void WindowsRestacked(const std::vector<HWND>& bottomUp) override { Stackings.push_back(bottomUp); }
    void WindowActivated(HWND handle) override { Activations.push_back(handle); }
    void WaitForEvents(Cardinal timeoutMs) override
    {
        ++Waits;
        // Sleeps for the full timeout so real time passes while idle, which the timer test relies
        // on.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    }

    TColor LastPixel { clNone };
    Integer Waits { 0 };
    std::vector<std::vector<HWND>> Stackings;
    std::vector<HWND> Activations;

private:
    std::vector<std::string>& FLog;
    bool FInteractive;
};

class DisplayBackendTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        // Messages left over from earlier setup are drained before the recorder goes in, so they
        // never reach its log.
        DrainMessageQueue();
        auto backend = std::make_unique<TRecordingBackend>(FLog, Interactive());
        FBackend = backend.get();
        // The fixture keeps a raw pointer while the display layer takes ownership. The pointer
        // stays valid until TearDown replaces the backend.
        SetDisplayBackend(std::move(backend));
        FForm = new TForm(Application);
        FForm->SetCaption(u"Okno");
        FForm->SetBounds(100, 80, 300, 200);
    }

    void TearDown() override
    {
        // The recorder is removed before the base teardown, because it holds a reference to FLog,
        // which goes away with the fixture.
        SetDisplayBackend(nullptr);
        DrainMessageQueue();
        FormsUnitFixture::TearDown();
    }

    // InteractiveDisplayTest overrides this, and SetUp passes the value to the recorder.
    virtual bool Interactive() const { return false; }

    // What the backend was told at the next idle moment.
    std::vector<std::string> Sync()
    {
        Application->ProcessMessages();
        // Cleared after ProcessMessages, so only the lines produced by SyncDisplay itself are
        // returned.
        FLog.clear();
        SyncDisplay();
        return FLog;
    }

    std::vector<std::string> FLog;
    TRecordingBackend* FBackend { nullptr };
    TForm* FForm { nullptr };
};

using Log = std::vector<std::string>;

TEST_F(DisplayBackendTest, AShownFormIsShownAndPresentedOnce)
{
    FForm->Show();
    EXPECT_EQ(Sync(), (Log { "shown Okno 100,80 300x200", "present 100,80 300x200" }));
    // The pixels handed over are the composed screen's: the form's face colour in its middle.
    EXPECT_EQ(FBackend->LastPixel, ColorToRGB(FForm->GetColor()));
    // Nothing changed since the last sync, so the backend hears nothing.
    EXPECT_EQ(Sync(), Log {});
}

TEST_F(DisplayBackendTest, ChangesOfAShownFormReachTheBackend)
{
    FForm->Show();
    Sync();
    FForm->SetBounds(120, 90, 300, 200);
    // A move that keeps the same size is reported without a present.
    EXPECT_EQ(Sync(), Log { "moved 120,90 300x200" });
    FForm->SetBounds(120, 90, 320, 210);
    // A size change is reported both as a move and as a present.
    EXPECT_EQ(Sync(), (Log { "moved 120,90 320x210", "present 120,90 320x210" }));
    FForm->SetCaption(u"Zażółć");
    EXPECT_EQ(Sync(), (Log { "retitled Zażółć", "present 120,90 320x210" }));
    FForm->Hide();
    EXPECT_EQ(Sync(), Log { "hidden" });
    FForm->Show();
    EXPECT_EQ(Sync(), (Log { "shown Zażółć 120,90 320x210", "present 120,90 320x210" }));
}

TEST_F(DisplayBackendTest, PaintingAChildPresentsItsForm)
{
    auto* child = new TMessageLog(FForm);
    child->SetBounds(10, 10, 100, 22);
    child->SetParent(FForm);
    FForm->Show();
    Sync();
    child->Invalidate();
    // Invalidating a child presents its whole form's rectangle, not the child's.
    EXPECT_EQ(Sync(), Log { "present 100,80 300x200" });
}

TEST_F(DisplayBackendTest, AHintWindowIsAPopup)
{
    auto* hint = new THintWindow(Application);
    hint->ActivateHint(Bounds(40, 50, 80, 20), u"Podpowiedź");
    const Log told = Sync();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "shown Podpowiedź 40,50 80x20 popup");
}

TEST_F(DisplayBackendTest, TheBackendFollowsTheZOrderWithPopupsOnTop)
{
    FForm->Show();
    auto* hint = new THintWindow(Application);
    hint->ActivateHint(Bounds(40, 50, 80, 20), u"Podpowiedź");
    auto* other = new TForm(Application);
    other->Show();
    Sync();
    const HWND form = FForm->GetHandle(), shownHint = hint->GetHandle(), later = other->GetHandle();
    ASSERT_FALSE(FBackend->Stackings.empty());
    // Lists run bottom-up. The hint was shown before the other form, yet it stays last, above it.
    EXPECT_EQ(FBackend->Stackings.back(), (std::vector<HWND> { form, later, shownHint }))
        << "the pop-up stays above the form shown after it";

    FBackend->Stackings.clear();
    FForm->Show();
    Sync();
    // Showing the form again raises it above the later form but below the pop-up.
    EXPECT_EQ(FBackend->Stackings, (std::vector<std::vector<HWND>> { { later, form, shownHint } }));
    Sync();
    EXPECT_EQ(FBackend->Stackings.size(), 1u) << "told only of a change";
}

TEST_F(DisplayBackendTest, TheBackendIsToldWhichFormIsActive)
{
    using Handles = std::vector<HWND>;
    auto* hint = new THintWindow(Application);
    hint->ActivateHint(Bounds(40, 50, 80, 20), u"Podpowiedź");
    FForm->Show();
    Sync();
    const HWND form = FForm->GetHandle();
    EXPECT_EQ(FBackend->Activations, Handles { form }) << "a pop-up is never activated";
    auto* other = new TForm(Application);
    other->Show();
    Sync();
    other->Hide();
    Sync();
    // Hiding the active form hands activation back to the form below it.
    EXPECT_EQ(FBackend->Activations, (Handles { form, other->GetHandle(), form })) << "back to the form below";
    Sync();
    FForm->Hide();
    Sync();
    FForm->Show();
    Sync();
    // There were three entries before; hiding and re-showing the form add one in all, making four.
    EXPECT_EQ(FBackend->Activations.size(), 4u) << "told once per change, and anew when shown again";
}

TEST_F(DisplayBackendTest, HeadlessTheIdleStepEndsTheLoop)
{
    SetDisplayBackend(nullptr);
    FForm->Show();
    // With no backend installed, the idle step returns false, which ends a message loop.
    EXPECT_FALSE(DisplayIdle());
    EXPECT_FALSE(DisplayBackend().Interactive());
}

TEST_F(DisplayBackendTest, AFreedFormIsHidden)
{
    FForm->Show();
    Sync();
    delete FForm;
    EXPECT_EQ(Sync(), Log { "hidden" });
}

class InteractiveDisplayTest : public DisplayBackendTest {
protected:
    bool Interactive() const override { return true; }
};

TEST_F(InteractiveDisplayTest, TheIdleStepWaitsAndTheClockFollowsRealTime)
{
    TTimer timer(nullptr);
    timer.SetInterval(20);
    bool fired = false;
    timer.SetOnTimer([&fired](TObject*) { fired = true; });
    timer.SetEnabled(true);
    const Cardinal start = GetTickCount();
    // Ample on a busy machine; the loop ends as the timer fires.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fired && std::chrono::steady_clock::now() < deadline) ASSERT_TRUE(DisplayIdle());
    EXPECT_TRUE(fired);
    // GetTickCount follows real time, so at least the 20 ms interval has passed by the time the
    // timer fires.
    EXPECT_GE(GetTickCount() - start, 20u);
    EXPECT_GT(FBackend->Waits, 0);
}

TEST_F(InteractiveDisplayTest, RunWaitsUntilTheMainFormCloses)
{
    TForm* main = nullptr;
    // CreateForm makes main the application's form, and closing it is what ends Run below.
    Application->CreateForm(main);
    TTimer timer(nullptr);
    timer.SetInterval(30);
    // The timer is the only thing that closes the form here. Waits above 0 shows the loop idled
    // through the backend in the meantime.
    timer.SetOnTimer([main](TObject*) { main->Close(); });
    timer.SetEnabled(true);
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_GT(FBackend->Waits, 0);
}

} // namespace

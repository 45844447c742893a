#pragma once

#include "platform/os/SystemMetrics.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/Forms.h"
#include "platform/x11/X11Backend.h"

#include <gtest/gtest.h>
// After gtest: X.h's None would break its templates.
#include "tests/platform/x11/XPerson.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Runs on the X server that KELVO_X11_TEST_DISPLAY names (tests/platform/x11/under-xvfb.sh
// starts one), never on the user's display; skipped without it. A second
// connection plays the person: it finds the form's X window and sends it events.
class X11BackendFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("KELVO_X11_TEST_DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "KELVO_X11_TEST_DISPLAY names no X server";
        auto person = std::make_unique<TXPerson>(display);
        // The server is outside what is tested: without it there is nothing to test.
        if (!person->Connection()) GTEST_SKIP() << "the X server " << display << " does not answer";
        FPerson = std::move(person);
        InitializeFormsUnit();
        std::unique_ptr<TDisplayBackend> backend = OpenX11Backend(display);
        ASSERT_TRUE(backend);
        SetDisplayBackend(std::move(backend));
        FForm = new TForm(Application);
        FForm->SetCaption(u"Próba X11");
        FForm->SetBounds(50, 40, 300, 160);
        FEdit = new TEdit(FForm);
        FEdit->SetBounds(10, 10, 200, 22);
        FEdit->SetParent(FForm);
        FCheck = new TCheckBox(FForm);
        FCheck->SetBounds(10, 50, 150, 20);
        FCheck->SetCaption(u"Pole");
        FCheck->SetParent(FForm);
        FForm->Show();
        FEdit->SetFocus();
        ASSERT_TRUE(RunUntil([this] { return FindWindow() != 0; })) << "no X window with the form's caption";
        // The server maps the window before the backend has read its MapNotify; the
        // focus follows only that, so each test starts from a window the backend
        // knows to be on the screen, with no event of its showing still to come.
        ASSERT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); })) << "the map not taken";
    }

    void TearDown() override
    {
        if (!FPerson) return;
        SetDisplayBackend(nullptr);
        FinalizeFormsUnit();
        ResetDisplayMonitors();
        FPerson.reset();
    }

    // Runs the message loop's idle steps until Done or the deadline passed: ample
    // for an X server on a busy machine, and no longer than Done takes.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            Application->ProcessMessages();
            if (done()) return true;
            DisplayIdle();
        }
        return done();
    }

    // Waits for Done on the server's side alone: the program reads none of its
    // events meanwhile.
    static bool UntilTheServerShows(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (!done())
            if (std::chrono::steady_clock::now() >= deadline) return false;
        return true;
    }

    static constexpr std::chrono::seconds kDeadline { 10 };

    // The top-level X window titled as the form; 0 while there is none.
    Window FindWindow() const { return FPerson->FindWindow("Próba X11"); }

    void PressKey(KeySym keySym, unsigned int state) { FPerson->PressKey(FindWindow(), keySym, state); }

    void Click(TPoint point) { FPerson->Click(FindWindow(), point); }

    TPoint InWindow(const TControl& control, TPoint client)
    {
        const TPoint screen = control.ClientToScreen(client);
        return { screen.X - FForm->GetLeft(), screen.Y - FForm->GetTop() };
    }

    TRect RectInWindow(const TControl& control, const TRect& client)
    {
        const TPoint topLeft = InWindow(control, client.TopLeft());
        return Bounds(topLeft.X, topLeft.Y, client.Width(), client.Height());
    }

    // The pixels in Rect of Window (the form's by default) that Match takes.
    Integer PixelsIn(const TRect& rect, const std::function<bool(unsigned long rgb)>& match, Window window = 0) const
    {
        const std::vector<unsigned long> pixels = FPerson->Pixels(window ? window : FindWindow(), rect);
        return static_cast<Integer>(std::ranges::count_if(pixels, match));
    }

    // Dark pixels (text, ticks, dotted frames) the X server holds in Rect.
    Integer DarkPixelsIn(const TRect& rect, Window window = 0) const
    {
        return PixelsIn(rect, [](unsigned long rgb) { return IsDark(rgb); }, window);
    }

    static bool IsDark(unsigned long rgb) { return rgb < 0x505050 && (rgb & 0xFF00) < 0x5000 && (rgb & 0xFF) < 0x50; }

    // A colour as the server's 0xRRGGBB pixel.
    static unsigned long PixelOf(TColor color)
    {
        const auto rgb = static_cast<unsigned long>(ColorToRGB(color));
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }

    std::unique_ptr<TXPerson> FPerson;
    TForm* FForm { nullptr };
    TEdit* FEdit { nullptr };
    TCheckBox* FCheck { nullptr };
};

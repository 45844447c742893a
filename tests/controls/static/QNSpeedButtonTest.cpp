/*
 * Tests the events TQNSpeedButton reports through OnControlEvent. A click is reported after
 * OnClick, hiding and showing only on a real change and after it, and freeing once after
 * CurrentControl is cleared. A further test checks that setting the paint mode invalidates the
 * button's area. AddButton wires both handlers to append to the fixture's FLog.
 */
#include "controls/static/QNSpeedButton.h"

#include "platform/ui/Painting.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QNSpeedButtonTest : public ShownFormFixture {
protected:
    TQNSpeedButton* AddButton()
    {
        auto* button = Add<TQNSpeedButton>(Rect(10, 10, 33, 32));
        button->OnControlEvent = [this](TControl* sender, TControlEventType event) {
            // Event values index this array, so the free event, value 2 in the freeing test, logs
            // as "free". A sender that is not a TQNSpeedButton gets a "? " prefix.
            static const char* const names[] = { "show", "hide", "free", "click" };
            FLog.push_back(std::string(sender->Is<TQNSpeedButton>() ? "" : "? ") + names[event]);
        };
        button->OnClick = [this](TObject*) { FLog.push_back("OnClick"); };
        return button;
    }
};

TEST_F(QNSpeedButtonTest, AClickIsReportedAfterOnClick)
{
    TQNSpeedButton* button = AddButton();
    FForm->Show();
    ClickAt(*button, { 5, 5 });
    EXPECT_EQ(FLog, (std::vector<std::string> { "OnClick", "click" }));
}

TEST_F(QNSpeedButtonTest, HidingAndShowingAreReportedAfterTheChange)
{
    TQNSpeedButton* button = AddButton();
    button->OnControlEvent = [this](TControl* sender, TControlEventType event) {
        FLog.push_back(std::string(event == cet_Hide ? "hide" : "show") + (sender->GetVisible() ? " visible" : " hidden"));
    };
    button->Hide();
    button->Show();
    button->Show();
    EXPECT_EQ(FLog, (std::vector<std::string> { "hide hidden", "show visible" })) << "no change, no report";
}

TEST_F(QNSpeedButtonTest, FreeingIsReportedOnceAfterTheCurrentControlIsForgotten)
{
    TQNSpeedButton* button = AddButton();
    CurrentControl = button;
    button->OnControlEvent = [this](TControl*, TControlEventType event) {
        FLog.push_back(std::to_string(event) + (CurrentControl ? " current" : " forgotten"));
    };
    // The button must clear CurrentControl before it reports its free event, so the handler sees
    // it already null.
    delete button;
    EXPECT_EQ(FLog, (std::vector<std::string> { "2 forgotten" }));
}

TEST_F(QNSpeedButtonTest, PaintModeIsStoredAndRepaints)
{
    TQNSpeedButton* button = AddButton();
    EXPECT_EQ(button->GetPaintMode(), sbpm_Standard);
    FForm->Show();
    // Pending messages and paints are flushed first, so the update rectangle read afterwards comes
    // from SetPaintMode alone.
    Application->ProcessMessages();
    UpdateAllWindows();
    button->SetPaintMode(sbpm_FlatWithBorder);
    EXPECT_EQ(button->GetPaintMode(), sbpm_FlatWithBorder);
    TRect pending;
    EXPECT_TRUE(GetUpdateRect(FForm->GetHandle(), pending)) << "the button's area waits for a repaint";
    EXPECT_TRUE(pending.Contains({ 15, 15 }));
}

} // namespace

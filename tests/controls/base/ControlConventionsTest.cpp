/*
 * Checks conventions shared across the control library: hints gated by ShowControlHints, the
 * clearing of CurrentControl when a control is freed, and F1 help on list and combo boxes. kKinds
 * lists the classes and says which of them forget CurrentControl. Help requests are routed to a
 * recording viewer, and the globals are reset in TearDown.
 */
#include "controls/base/ControlConventions.h"

#include "controls/QNControls.h"
#include "controls/base/dxBarForm.h"
#include "controls/static/QNShape.h"
#include "controls/tabs/QNTabs.h"
#include "platform/os/HtmlHelp.h"
#include "platform/os/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every class of the library's static, list and combo controls, the shape and the tab strip,
// with which of the conventions it keeps.
struct TControlKind {
    const char* Name;
    std::function<TControl*(TComponent*)> Make;
    // False only for TQNShape, whose freeing is expected to leave CurrentControl as it was.
    bool ForgetsCurrentControl;
};

// Turns each class into a factory that fits the Make field of TControlKind.
template <typename T>
TControl* Make(TComponent* owner)
{
    return new T(owner);
}

const TControlKind kKinds[] = {
    { "TQNPanel0", Make<TQNPanel0>, true },
    { "TQNPanel", Make<TQNPanel>, true },
    { "TCustomQNGroupBox", Make<TCustomQNGroupBox>, true },
    { "TCustomQNLabel", Make<TCustomQNLabel>, true },
    { "TQNLabel", Make<TQNLabel>, true },
    { "TQNSpeedButton", Make<TQNSpeedButton>, true },
    { "TQNCustomListBox", Make<TQNCustomListBox>, true },
    { "TQNCustomComboBox", Make<TQNCustomComboBox>, true },
    { "TQNShape", Make<TQNShape>, false },
    { "TQNTabSetExt", Make<TQNTabSetExt>, true },
};

class ControlConventionsTest : public ProgramFixture {
protected:
    // Help requests go to the help viewer as the shell routes them.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Routes help to a viewer that records each request, so HelpRequests can count them.
        RouteHelpToViewer(u"Kelvo_Test.chm");
    }

    void TearDown() override
    {
        // Resets the globals the tests change, so a failed test leaves nothing behind.
        ShowControlHints = true;
        CurrentControl = nullptr;
        ClearHelpRequests();
        ProgramFixture::TearDown();
    }
};

TEST_F(ControlConventionsTest, AHintShowsOnlyWhileControlHintsAreSwitchedOn)
{
    for (const TControlKind& kind : kKinds) {
        // The control has no owner, so the unique_ptr frees it.
        std::unique_ptr<TControl> control(kind.Make(nullptr));
        control->Hint = u"Podpowiedź";
        control->SetShowHint(true);
        ShowControlHints = false;
        EXPECT_EQ(control->Perform(CM_HINTSHOW), 1) << kind.Name << ": cancelled";
        ShowControlHints = true;
        EXPECT_EQ(control->Perform(CM_HINTSHOW), 0) << kind.Name << ": the platform shows it";
    }
}

TEST_F(ControlConventionsTest, TheControlsThatSaySoForgetTheCurrentControlWhenFreed)
{
    for (const TControlKind& kind : kKinds) {
        TControl* control = kind.Make(nullptr);
        CurrentControl = control;
        delete control;
        EXPECT_EQ(CurrentControl == nullptr, kind.ForgetsCurrentControl) << kind.Name;
        // Cleared so the next kind starts from null, including TQNShape, whose entry is left set.
        CurrentControl = nullptr;
    }
}

// F1 on a focused list or combo box shows the help part of its hint once: the
// platform's help request for the same press is swallowed.
TEST_F(ControlConventionsTest, F1OnAListOrComboShowsItsHelpOnce)
{
    // Boxes is the expected number of message boxes and HelpViewerRequests the expected number of
    // help-viewer requests.
    struct TCase {
        const char* Name;
        std::function<TWinControl*(TComponent*)> Make;
        const char16_t* Hint;
        std::size_t Boxes, HelpViewerRequests;
    };
    const TCase cases[] = {
        { "list box", [](TComponent* o) { return new TQNCustomListBox(o); }, u"Lista|Wybierz rurę", 1, 0 },
        { "combo box", [](TComponent* o) { return new TQNCustomComboBox(o); }, u"Lista|Wybierz kocioł", 1, 0 },
        { "no help text: the platform's help", [](TComponent* o) { return new TQNCustomListBox(o); }, u"Lista|", 0, 1 },
    };
    for (const TCase& c : cases) {
        auto* form = new TForm(Application);
        form->SetBounds(100, 100, 300, 200);
        // Gives the platform a context to request when the control has no help text of its own.
        form->HelpContext = 300;
        TWinControl* control = c.Make(form);
        control->SetBoundsRect(Rect(10, 10, 150, 60));
        control->SetParent(form);
        control->Hint = c.Hint;
        form->Show();
        control->SetFocus();
        // Cleared after focusing, so only the F1 press is counted.
        ClearHelpRequests();
        TScriptedMessageBoxes boxes;

        InjectKeyDown(VK_F1);
        Application->ProcessMessages();
        InjectKeyUp(VK_F1);
        Application->ProcessMessages();

        EXPECT_EQ(boxes.Boxes.size(), c.Boxes) << c.Name;
        if (c.Boxes == 1) {
            // substr(6) drops the six characters of "Lista|", leaving only the help part that the
            // box must contain.
            EXPECT_NE(boxes.Boxes[0].Text.find(String(c.Hint).substr(6)), String::npos) << c.Name;
        }
        EXPECT_EQ(HelpRequests().size(), c.HelpViewerRequests) << c.Name;
        // Freeing the form also frees the control it owns.
        delete form;
    }
}

} // namespace

#include "platform/ui/HelpRequest.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/ui/CursorPos.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A windowed control that keeps a copy of each help request it receives and
// then handles it as any control does.
class THelpWatcher : public TWinControl {
public:
    explicit THelpWatcher(TComponent* owner) : TWinControl(owner) {}

    std::vector<HELPINFO> Requests;

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_HELP) Requests.push_back(*reinterpret_cast<const HELPINFO*>(message.LParam));
        TWinControl::WndProc(message);
    }
};

// A shown form with a panel holding an edit; the application's help requests are recorded.
class HelpRequestTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        DrainMessageQueue();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        FPanel = Add<THelpWatcher>(FForm, Rect(0, 0, 200, 100));
        FEdit = Add<THelpWatcher>(FPanel, Rect(10, 10, 110, 30));
        FEdit->SetTabStop(true);
        Application->OnHelp = [this](Word command, Int64 data, bool& callHelp) {
            EXPECT_EQ(command, HELP_CONTEXT);
            EXPECT_TRUE(callHelp);
            FContexts.push_back(data);
            callHelp = false;
            return true;
        };
        FForm->Show();
        FEdit->SetFocus();
    }

    void TearDown() override
    {
        SetModifierKeys({});
        DrainMessageQueue();
        FormsUnitFixture::TearDown();
    }

    template <typename T>
    T* Add(TWinControl* parent, TRect bounds)
    {
        auto* control = new T(FForm);
        control->SetBoundsRect(bounds);
        control->SetParent(parent);
        return control;
    }

    void Press(Word key)
    {
        InjectKeyDown(key);
        Application->ProcessMessages();
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    TForm* FForm { nullptr };
    THelpWatcher* FPanel { nullptr };
    THelpWatcher* FEdit { nullptr };
    std::vector<Int64> FContexts;
};

TEST_F(HelpRequestTest, F1SendsOneWindowRequestForTheFocusedControlWhetherOrNotItsKeyDownTookIt)
{
    SetCursorPos(150, 130);
    for (const bool consumed : { false, true }) {
        SCOPED_TRACE(consumed ? "KeyDown took the key" : "KeyDown left the key");
        FEdit->Requests.clear();
        FEdit->OnKeyDown = [consumed](TObject*, Word& key, TShiftState) {
            if (consumed) key = 0;
        };

        Press(VK_F1);

        ASSERT_EQ(FEdit->Requests.size(), 1u);
        const HELPINFO& info = FEdit->Requests.front();
        EXPECT_EQ(info.cbSize, sizeof(HELPINFO));
        EXPECT_EQ(info.iContextType, HELPINFO_WINDOW);
        EXPECT_EQ(info.hItemHandle, FEdit->GetHandle());
        EXPECT_EQ(info.iCtrlId, 0);
        EXPECT_EQ(info.dwContextId, 0u);
        EXPECT_EQ(info.MousePos, Point(150, 130));
    }
}

TEST_F(HelpRequestTest, OtherKeysSendNoRequest)
{
    for (const Word key : { Word { 'A' }, VK_RETURN, VK_ESCAPE, VK_F2 }) Press(key);
    EXPECT_TRUE(FEdit->Requests.empty());
    EXPECT_TRUE(FContexts.empty());
}

TEST_F(HelpRequestTest, TheRequestClimbsToTheFormWhichAsksForTheNearestContext)
{
    struct TCase {
        const char* Name;
        Integer Edit;
        Integer Panel;
        Integer Form;
        std::vector<Int64> Expected;
    };
    const TCase cases[] = {
        { "the edit's own", 30, 120, 500, { 30 } },
        { "the panel's", 0, 120, 500, { 120 } },
        { "the form's", 0, 0, 500, { 500 } },
        { "-1 is a context to the platform form", 0, -1, 500, { -1 } },
        { "none anywhere", 0, 0, 0, {} },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FContexts.clear();
        FPanel->Requests.clear();
        FEdit->HelpContext = c.Edit;
        FPanel->HelpContext = c.Panel;
        FForm->HelpContext = c.Form;

        Press(VK_F1);

        EXPECT_EQ(FPanel->Requests.size(), 1u) << "passed on by the edit's default handling";
        EXPECT_EQ(FContexts, c.Expected);
    }
}

TEST_F(HelpRequestTest, ASwallowedRequestReachesNoWindow)
{
    FEdit->HelpContext = 30;
    THookGuard hook(WH_CALLWNDPROC, [](Integer, WPARAM, LPARAM lParam) -> LRESULT {
        auto* call = reinterpret_cast<CWPSTRUCT*>(lParam);
        if (call->message == WM_HELP) call->message = WM_NULL;
        return 0;
    });

    Press(VK_F1);

    EXPECT_TRUE(FEdit->Requests.empty());
    EXPECT_TRUE(FContexts.empty());
}

TEST_F(HelpRequestTest, AWindowWithoutParentPassesTheRequestNowhere)
{
    auto* popup = new TPopupLog(FForm);
    HELPINFO info;
    info.hItemHandle = popup->GetHandle();
    EXPECT_EQ(DefWindowProcW(popup->GetHandle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_TRUE(FContexts.empty());
}

} // namespace

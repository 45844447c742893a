#include "platform/ui/Forms.h"

#include "platform/ui/MessageQueue.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FormsTest : public FormsUnitFixture {};

TEST_F(FormsTest, NewFormIsHiddenAndNormal)
{
    TForm form(nullptr);
    EXPECT_FALSE(form.GetVisible());
    EXPECT_EQ(form.GetWindowState(), wsNormal);
    EXPECT_EQ(form.GetPosition(), poDesigned);
    EXPECT_EQ(form.GetBorderStyle(), bsSizeable);
    EXPECT_EQ(form.GetFormStyle(), fsNormal);
    EXPECT_EQ(form.ClassName(), u"TForm");
}

TEST_F(FormsTest, OnShowFiresWhenTheFormBecomesVisibleOnly)
{
    TForm form(nullptr);
    int shows = 0;
    form.OnShow = [&](TObject*) { ++shows; };
    form.Show();
    form.Show();
    EXPECT_EQ(shows, 1);
    form.Hide();
    form.SetVisible(true);
    EXPECT_EQ(shows, 2);
}

TEST_F(FormsTest, BoundsSurviveEveryWindowState)
{
    TForm form(nullptr);
    form.SetBounds(100, 80, 640, 480);
    for (TWindowState state : { wsMaximized, wsMinimized, wsNormal }) {
        form.SetWindowState(state);
        EXPECT_EQ(form.GetWindowState(), state);
        EXPECT_EQ(form.GetBoundsRect(), Bounds(100, 80, 640, 480)) << "state " << state;
    }
}

TEST_F(FormsTest, AfterConstructionFiresOnCreateOnce)
{
    TForm form(nullptr);
    int creates = 0;
    form.OnCreate = [&](TObject*) { ++creates; };
    form.AfterConstruction();
    form.AfterConstruction();
    EXPECT_EQ(creates, 1);
}

TEST_F(FormsTest, DestroyingAFormFiresOnDestroyAndLeavesTheScreen)
{
    TDestroyLog log;
    auto* form = new TForm(nullptr);
    log.Watch(*form, u"form");
    form->Show();
    delete form;
    EXPECT_EQ(log.Names, (std::vector<String> { u"form" }));
    EXPECT_EQ(Screen->FormCount(), 0);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

// Where each position puts a 400 x 300 form at (7, 9) when it is shown, on a primary
// monitor of 1600 x 900 at (0, 0) next to a second one of 1000 x 700 at (1600, 100),
// with a main form at (100, 100, 800 x 600).
struct TPositionCase {
    const char* Name;
    TPosition Position;
    bool OwnedByOtherForm;
    TRect Expected;
};

const TPositionCase kPositionCases[] = {
    { "designed keeps its place", poDesigned, false, Bounds(7, 9, 400, 300) },
    { "default keeps its place headless", poDefault, false, Bounds(7, 9, 400, 300) },
    { "default position only keeps its place", poDefaultPosOnly, false, Bounds(7, 9, 400, 300) },
    { "screen centre is the primary monitor", poScreenCenter, false, Bounds(600, 300, 400, 300) },
    { "desktop centre spans all monitors", poDesktopCenter, false, Bounds(1100, 300, 400, 300) },
    { "main form centre", poMainFormCenter, false, Bounds(300, 250, 400, 300) },
    { "owner form centre", poOwnerFormCenter, true, Bounds(1600, 300, 400, 300) },
    { "owner form centre without an owner form uses the main form", poOwnerFormCenter, false,
        Bounds(300, 250, 400, 300) },
};

class FormPosition : public FormsUnitFixture, public ::testing::WithParamInterface<TPositionCase> {};

TEST_P(FormPosition, IsAppliedWhenTheFormIsShown)
{
    const TPositionCase& c = GetParam();
    SetDisplayMonitors({ { Bounds(0, 0, 1600, 900), Bounds(0, 0, 1600, 860), true, 96 },
        { Bounds(1600, 100, 1000, 700), Bounds(1600, 100, 1000, 700), false, 96 } });
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBounds(100, 100, 800, 600);
    auto* ownerForm = new TForm(nullptr);
    ownerForm->SetBounds(1200, 100, 1200, 700);

    TForm form(c.OwnedByOtherForm ? ownerForm : nullptr);
    form.SetBounds(7, 9, 400, 300);
    form.SetPosition(c.Position);
    EXPECT_EQ(form.GetBoundsRect(), Bounds(7, 9, 400, 300)) << "moved before it was shown";
    form.Show();
    EXPECT_EQ(form.GetBoundsRect(), c.Expected);

    if (c.OwnedByOtherForm) ownerForm->RemoveComponent(&form);
    delete ownerForm;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormPosition, ::testing::ValuesIn(kPositionCases), CaseName());

TEST_F(FormsTest, TheMainFormCentredOnTheMainFormFallsBackToTheScreen)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBounds(0, 0, 920, 80);
    main->SetPosition(poMainFormCenter);
    main->Show();
    EXPECT_EQ(main->GetBoundsRect(), Bounds(500, 500, 920, 80));
}

TEST_F(FormsTest, CentringWaitsForOnShowAndAMaximisedFormFillsTheWorkArea)
{
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    form.OnShow = [&](TObject*) { form.SetWidth(1000); };
    form.Show();
    EXPECT_EQ(form.GetLeft(), 460);

    form.Hide();
    form.SetWindowState(wsMaximized);
    form.SetLeft(3);
    form.Show();
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromRect(form.GetBoundsRect(), MONITOR_DEFAULTTONEAREST), info));
    EXPECT_EQ(form.GetBoundsRect(), info.rcWork) << "maximised while hidden, shown it fills the work area";
    form.SetWindowState(wsNormal);
    EXPECT_EQ(form.GetLeft(), 3) << "and a restore brings back the bounds it was given";
}

// Close as the host's handlers decide it.
struct TCloseCase {
    const char* Name;
    bool CanClose;
    TFormStyle Style;
    TCloseAction Action;   // what OnClose answers; caHide leaves the default
    bool KeepDefault;
    bool ExpectVisible;
    TWindowState ExpectState;
    TCloseAction ExpectDefault;
};

const TCloseCase kCloseCases[] = {
    { "refused by CloseQuery", false, fsNormal, caHide, true, true, wsNormal, caNone },
    { "default hides a normal form", true, fsNormal, caHide, true, false, wsNormal, caHide },
    { "default minimises an MDI child", true, fsMDIChild, caHide, true, true, wsMinimized, caMinimize },
    { "caNone keeps the form", true, fsNormal, caNone, false, true, wsNormal, caHide },
    { "caMinimize minimises", true, fsNormal, caMinimize, false, true, wsMinimized, caHide },
};

class FormClose : public FormsUnitFixture, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(FormClose, FollowsCloseQueryAndTheCloseAction)
{
    const TCloseCase& c = GetParam();
    TForm* main = nullptr;
    Application->CreateForm(main);
    TForm form(nullptr);
    form.SetFormStyle(c.Style);
    form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = c.CanClose; };
    TCloseAction seenDefault = caNone;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        seenDefault = action;
        if (!c.KeepDefault) action = c.Action;
    };
    form.Show();

    form.Close();

    EXPECT_EQ(seenDefault, c.ExpectDefault);
    EXPECT_EQ(form.GetVisible(), c.ExpectVisible);
    EXPECT_EQ(form.GetWindowState(), c.ExpectState);
    EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Cases, FormClose, ::testing::ValuesIn(kCloseCases), CaseName());

TEST_F(FormsTest, ClosingTheMainFormEndsTheApplication)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    Application->Run();
    ASSERT_TRUE(main->GetVisible());

    main->Close();

    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(main->GetVisible());
    EXPECT_EQ(Application->MainForm(), main) << "the application frees it at exit, not Close";
}

TEST_F(FormsTest, CaFreeFreesTheFormAtTheNextProcessMessages)
{
    TDestroyLog log;
    TForm* main = nullptr;
    Application->CreateForm(main);
    TForm* dialog = nullptr;
    Application->CreateForm(dialog);
    log.Watch(*dialog, u"dialog");
    dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    dialog->Show();

    dialog->Close();
    EXPECT_TRUE(log.Names.empty()) << "freed while its own handler might still run";
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_EQ(Screen->ActiveForm(), nullptr);

    Application->ProcessMessages();
    EXPECT_EQ(log.Names, (std::vector<String> { u"dialog" }));
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Application->ComponentCount(), 1);
}

TEST_F(FormsTest, AReleasedFormFreedByItsOwnerFirstIsNotFreedAgain)
{
    auto* owner = new TForm(nullptr);
    auto* released = new TForm(owner);
    released->Release();
    released->Release();
    delete owner;
    Application->ProcessMessages(); // must not touch the freed form
    EXPECT_EQ(Screen->FormCount(), 0);
}

TEST_F(FormsTest, FormsOwnedByAFormGoWithIt)
{
    TDestroyLog log;
    auto* owner = new TForm(nullptr);
    log.Watch(*owner, u"owner");
    auto* child = new TForm(owner);
    log.Watch(*child, u"owned");
    delete owner;
    EXPECT_EQ(log.Names, (std::vector<String> { u"owner", u"owned" }));
    EXPECT_EQ(Screen->FormCount(), 0);
}

// A form that reacts to a click of its own: the handler releases the form and
// goes on using it, as a "Close" button's handler does.
class TSelfReleasingForm : public TForm {
    KELVO_CLASS(TSelfReleasingForm, TForm)
    KELVO_MESSAGE_MAP()

    explicit TSelfReleasingForm(TComponent* owner) : TForm(owner) {}
    std::vector<String>* Log { nullptr };

private:
    void WMLButtonUp(TMessage&)
    {
        Release();
        // Still whole after Release: the form goes when the loop comes back.
        Log->push_back(u"handler done with " + GetCaption());
    }
};

KELVO_DEFINE_CLASS(TSelfReleasingForm, TForm)

const TMessageMap& TSelfReleasingForm::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), { On<&TSelfReleasingForm::WMLButtonUp>(WM_LBUTTONUP) } };
    return map;
}

TEST_F(FormsTest, AFormReleasedFromItsOwnHandlerGoesAfterTheHandlerReturns)
{
    std::vector<String> log;
    auto* form = new TSelfReleasingForm(Application);
    form->SetCaption(u"Okno");
    form->Log = &log;
    form->OnDestroy = [&](TObject*) { log.push_back(u"destroyed"); };
    form->Show();
    const HWND handle = form->GetHandle();
    PostMessage(handle, WM_LBUTTONUP);
    PostMessage(handle, WM_USER); // queued behind the release: dropped with the window

    Application->ProcessMessages();

    EXPECT_EQ(log, (std::vector<String> { u"handler done with Okno", u"destroyed" }));
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(Screen->FormCount(), 0);
    EXPECT_EQ(SendMessage(handle, WM_LBUTTONUP), 0);
}

TEST_F(FormsTest, AFormReleasedWhileASentMessageRunsGoesAtTheNextLoop)
{
    std::vector<String> log;
    auto* form = new TSelfReleasingForm(Application);
    form->Log = &log;
    form->OnDestroy = [&](TObject*) { log.push_back(u"destroyed"); };
    SendMessage(form->GetHandle(), WM_LBUTTONUP);
    EXPECT_EQ(log, (std::vector<String> { u"handler done with " }));
    Application->HandleMessage();
    EXPECT_EQ(log.back(), u"destroyed");
}

TEST_F(FormsTest, AShownFormHasItsWindowBeforeOnShow)
{
    TForm form(nullptr);
    bool hadWindow = false;
    form.OnShow = [&](TObject*) { hadWindow = form.HandleAllocated(); };
    EXPECT_FALSE(form.HandleAllocated());
    form.Show();
    EXPECT_TRUE(hadWindow);
    form.Hide();
    EXPECT_TRUE(form.HandleAllocated()) << "hiding keeps the window";
    EXPECT_FALSE(IsWindowVisible(form.GetHandle()));
}

struct TFormStyleCase {
    const char* Name;
    TFormBorderStyle Border;
    TFormStyle FormStyle;
    Cardinal Style;   // expected exactly, apart from WS_VISIBLE
    Cardinal ExStyle;
};

const TFormStyleCase kFormStyleCases[] = {
    { "none", bsNone, fsNormal, WS_CLIPSIBLINGS | WS_POPUP, 0 },
    { "single", bsSingle, fsNormal, WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0 },
    { "sizeable", bsSizeable, fsNormal,
        WS_CLIPSIBLINGS | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0 },
    { "dialog", bsDialog, fsNormal, WS_CLIPSIBLINGS | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE },
    { "tool window", bsToolWindow, fsNormal, WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW },
    { "sizeable tool window", bsSizeToolWin, fsNormal, WS_CLIPSIBLINGS | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU,
        WS_EX_TOOLWINDOW },
    { "stay on top", bsNone, fsStayOnTop, WS_CLIPSIBLINGS | WS_POPUP, WS_EX_TOPMOST },
};

class FormWindowStyles : public FormsUnitFixture, public ::testing::WithParamInterface<TFormStyleCase> {};

TEST_P(FormWindowStyles, TheBorderStyleDecidesTheTopLevelWindowsStyle)
{
    const TFormStyleCase& c = GetParam();
    TForm form(nullptr);
    form.SetBorderStyle(c.Border);
    form.SetFormStyle(c.FormStyle);
    const HWND handle = form.GetHandle();
    EXPECT_EQ(static_cast<Cardinal>(GetWindowLongW(handle, GWL_STYLE)), c.Style) << "hidden: no WS_VISIBLE";
    EXPECT_EQ(static_cast<Cardinal>(GetWindowLongW(handle, GWL_EXSTYLE)), c.ExStyle);
    EXPECT_EQ(form.WindowParams().WndParent, 0);
    EXPECT_EQ(form.WindowParams().WindowClass.lpszClassName, u"TForm");
}

INSTANTIATE_TEST_SUITE_P(Cases, FormWindowStyles, ::testing::ValuesIn(kFormStyleCases), CaseName());

TEST_F(FormsTest, AFormWithAParentIsAChildWindow)
{
    TForm host(nullptr);
    auto* docked = new TForm(nullptr);
    docked->SetParent(&host);
    EXPECT_NE(GetWindowLongW(docked->GetHandle(), GWL_STYLE) & static_cast<Integer>(WS_CHILD), 0);
    EXPECT_EQ(docked->WindowParams().WndParent, host.GetHandle());
}

} // namespace

namespace {

// A form with one focused control, and the order in which its leaving and the
// form's close handlers run.
struct TFocusedCloseForm {
    TFocusedCloseForm()
    {
        Form.SetBounds(0, 0, 200, 100);
        Control = new TWinControl(&Form);
        Control->SetParent(&Form);
        Control->SetBounds(10, 10, 50, 20);
        Control->OnExit = [this](TObject*) { Log.push_back("exit"); };
        Form.OnCloseQuery = [this](TObject*, bool& canClose) {
            Log.push_back("query");
            canClose = CanClose;
        };
        Form.OnClose = [this](TObject*, TCloseAction&) { Log.push_back("close"); };
        Form.Show();
        Control->SetFocus();
    }
    TForm Form { nullptr };
    TWinControl* Control;
    std::vector<std::string> Log;
    bool CanClose { true };
};

} // namespace

// The focused control hands on what the user typed when it is left; a close
// leaves it before any close handler reads what it holds.
TEST_F(FormsTest, ClosingLeavesTheFocusedControlBeforeTheCloseHandlersRun)
{
    TFocusedCloseForm f;
    ASSERT_TRUE(f.Control->Focused());
    f.Form.Close();
    EXPECT_EQ(f.Log, (std::vector<std::string> { "exit", "query", "close" }));
    EXPECT_FALSE(f.Form.GetVisible());
}

TEST_F(FormsTest, AFormThatStaysOpenGivesTheFocusBack)
{
    TFocusedCloseForm f;
    f.CanClose = false;
    f.Form.Close();
    EXPECT_EQ(f.Log, (std::vector<std::string> { "exit", "query" }));
    EXPECT_TRUE(f.Form.GetVisible());
    EXPECT_TRUE(f.Control->Focused());
}

// A control that refuses what it holds takes the focus back: the form stays open.
TEST_F(FormsTest, AControlThatKeepsTheFocusKeepsTheFormOpen)
{
    TFocusedCloseForm f;
    f.Control->OnExit = [&f](TObject*) {
        f.Log.push_back("exit");
        f.Control->SetFocus();
    };
    f.Form.Close();
    EXPECT_EQ(f.Log, (std::vector<std::string> { "exit" }));
    EXPECT_TRUE(f.Form.GetVisible());
}

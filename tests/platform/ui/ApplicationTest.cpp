/*
 * Tests the application object: creating forms and choosing the main form, freeing forms on
 * finalise, the message loop, help requests, identity texts and the hint window class, each on a
 * fresh forms unit from FormsUnitFixture. Small probe classes record what they see:
 * TReferenceProbeForm notes when the reference CreateForm fills is set, TLoopWindow logs user
 * messages, TFreeWatcher learns of a freeing through FreeNotification, and THandlerWindow runs a
 * test callback from inside its own WM_USER handling. The loop tests post messages first and then
 * drive ProcessMessages, HandleMessage or Run, checking order, reentry, and when a released form
 * is really freed.
 */
#include "platform/ui/Application.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"

#include "platform/os/CommandLine.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

class ApplicationTest : public FormsUnitFixture {};

// Notes whether the reference that CreateForm fills points at the form yet.
class TReferenceProbeForm : public TForm {
    KELVO_CLASS(TReferenceProbeForm, TForm)

    static inline TReferenceProbeForm** Reference = nullptr;
    bool SetInConstructor { false };
    bool SetInOnCreate { false };

    explicit TReferenceProbeForm(TComponent* owner) : TForm(owner)
    {
        // Expected false: CreateForm has not filled the reference while the constructor runs.
        SetInConstructor = *Reference == this;
        // Expected true: the reference is filled after construction and before OnCreate runs.
        OnCreate = [this](TObject*) { SetInOnCreate = *Reference == this; };
    }
};
KELVO_DEFINE_CLASS(TReferenceProbeForm, TForm)

class TFailingForm : public TForm {
public:
    // Throws from the constructor so that a test can check what CreateForm cleans up.
    explicit TFailingForm(TComponent* owner) : TForm(owner) { throw EResNotFound(u"Resource TFailingForm not found"); }
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeOnCreateRuns)
{
    TReferenceProbeForm* form = nullptr;
    TReferenceProbeForm::Reference = &form;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->SetInConstructor);
    EXPECT_TRUE(form->SetInOnCreate);
    EXPECT_EQ(form->Owner(), Application);
}

TEST_F(ApplicationTest, TheFirstFormCreatedIsTheMainForm)
{
    TComponent* dataModule = nullptr;
    TForm* first = nullptr;
    TForm* second = nullptr;
    // A plain component is counted as owned by the application but cannot become the main form.
    Application->CreateForm(dataModule);
    EXPECT_EQ(Application->MainForm(), nullptr) << "only a form can be the main form";
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), first);
    // All three components, the data module included, are owned by the application.
    EXPECT_EQ(Application->ComponentCount(), 3);
}

TEST_F(ApplicationTest, AFormWhoseConstructorFailsLeavesNothingBehind)
{
    // A stale value that CreateForm must not leave behind; it is never dereferenced.
    TFailingForm* form = reinterpret_cast<TFailingForm*>(this);
    // When the constructor throws, CreateForm sets the reference to null and nothing stays
    // registered with Application or Screen.
    EXPECT_THROW(Application->CreateForm(form), EResNotFound);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Screen->FormCount(), 0);
}

TEST_F(ApplicationTest, MainFormFreedEarlyIsForgotten)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);
    // Run with no main form has nothing to show and returns.
    Application->Run(); // nothing to show
}

TEST_F(ApplicationTest, FinalizeFreesTheFormsLastCreatedFirstWhileApplicationStillAnswers)
{
    TDestroyLog log;
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    log.Watch(*dialog, u"dialog");
    // Gives main's OnDestroy a handler to unhook, as a form routing help would.
    Application->OnHelp = [](Word, Int64, bool&) { return true; };
    int unownedReleased = 0;
    auto* orphan = new TForm(nullptr);
    orphan->OnDestroy = [&](TObject*) { ++unownedReleased; };
    // Released with no owner, so only finalising the unit can free it.
    orphan->Release();
    bool applicationThere = false;
    // A main form unhooks its help route when it goes.
    main->OnDestroy = [&](TObject*) {
        // Application and Screen must still be set while forms are freed; they become null only
        // after all forms have gone.
        applicationThere = Application != nullptr && Screen != nullptr;
        if (Application) Application->OnHelp = nullptr;
        log.Names.push_back(u"main");
    };

    FinalizeFormsUnit();

    // The dialog was created after main, so it is freed first.
    EXPECT_EQ(log.Names, (std::vector<String> { u"dialog", u"main" }));
    EXPECT_TRUE(applicationThere);
    EXPECT_EQ(unownedReleased, 1) << "a released form that nobody owns is freed too";
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(Screen, nullptr);
}

TEST_F(ApplicationTest, InitializingTwiceKeepsTheObjects)
{
    TApplication* application = Application;
    TScreen* screen = Screen;
    InitializeFormsUnit();
    EXPECT_EQ(Application, application);
    EXPECT_EQ(Screen, screen);
}

TEST_F(ApplicationTest, RunShowsTheMainFormDoesWhatIsPendingAndReturns)
{
    TDestroyLog log;
    TForm* main = nullptr;
    TForm* released = nullptr;
    Application->Initialize();
    Application->CreateForm(main);
    Application->CreateForm(released);
    log.Watch(*released, u"released");
    // The release waits for the loop, so it happens inside Run.
    released->Release();

    Application->Run();

    EXPECT_TRUE(main->GetVisible());
    EXPECT_EQ(Screen->ActiveForm(), main);
    // Run carries out the pending release before it returns.
    EXPECT_EQ(log.Names, (std::vector<String> { u"released" }));
    // Run returns here without the application being terminated.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(ApplicationTest, TerminateIsRemembered)
{
    EXPECT_FALSE(Application->Terminated());
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());
}

struct THelpCase {
    const char* Name;
    bool HasHandler;
    bool HandlerAnswer;
    bool ExpectedResult;
};

const THelpCase kHelpCases[] = {
    { "no handler is not handled", false, false, false },
    { "handler that shows help", true, true, true },
    { "handler that declines", true, false, false },
};

class ApplicationHelp : public FormsUnitFixture, public ::testing::WithParamInterface<THelpCase> {};

TEST_P(ApplicationHelp, HelpContextAsksOnHelpWithTheContext)
{
    const THelpCase& c = GetParam();
    std::vector<std::tuple<Word, Int64, bool>> requests;
    // Without a handler, HelpContext returns false and records no request.
    if (c.HasHandler)
        Application->OnHelp = [&](Word command, Int64 data, bool& callHelp) {
            // callHelp arrives as true, as the expected tuple below shows.
            requests.emplace_back(command, data, callHelp);
            callHelp = false;
            // The handler's answer becomes HelpContext's result.
            return c.HandlerAnswer;
        };

    EXPECT_EQ(Application->HelpContext(4711), c.ExpectedResult);

    // One request, HELP_CONTEXT with the context number as its data.
    const std::vector<std::tuple<Word, Int64, bool>> expected { { HELP_CONTEXT, 4711, true } };
    EXPECT_EQ(requests, c.HasHandler ? expected : decltype(expected) {});
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationHelp, ::testing::ValuesIn(kHelpCases), CaseName());

TEST_F(ApplicationTest, IdentityTexts)
{
    EXPECT_EQ(Application->ExeName(), ParamStr(0));
    // Until a title is set, the title is the executable's name.
    EXPECT_EQ(Application->GetTitle(), u"test_platform_ui") << "the executable's name until a title is set";
    Application->SetTitle(u"TorVek Kelvo 7.2 Vantoria 7.2 ");
    EXPECT_EQ(Application->GetTitle(), u"TorVek Kelvo 7.2 Vantoria 7.2 ");
    Application->SetTitle(u"");
    EXPECT_EQ(Application->GetTitle(), u"") << "an empty title is a title too";

    EXPECT_EQ(Application->GetHelpFile(), u"");
    Application->SetHelpFile(u"Kelvo_Vantoria.chm");
    EXPECT_EQ(Application->GetHelpFile(), u"Kelvo_Vantoria.chm");
}

TEST_F(ApplicationTest, TimingsHaveThePlatformDefaultsAndRefuseNegativeValues)
{
    EXPECT_EQ(Application->GetActionUpdateDelay(), 0);
    EXPECT_EQ(Application->GetHintPause(), 500);
    Application->SetActionUpdateDelay(50);
    EXPECT_EQ(Application->GetActionUpdateDelay(), 50);
    EXPECT_THROW(Application->SetActionUpdateDelay(-1), ERangeError);
    EXPECT_THROW(Application->SetHintPause(-1), ERangeError);
    EXPECT_EQ(Application->GetActionUpdateDelay(), 50);
    EXPECT_EQ(Application->GetHintPause(), 500);
}

// A hint window class of the kind a host installs.
class TMarkupHintWindow : public THintWindow {
    KELVO_CLASS(TMarkupHintWindow, THintWindow)

    explicit TMarkupHintWindow(TComponent* owner) : THintWindow(owner) {}
};
KELVO_DEFINE_CLASS(TMarkupHintWindow, THintWindow)

class TAbstractHintWindow : public THintWindow {
    KELVO_CLASS(TAbstractHintWindow, THintWindow)

    explicit TAbstractHintWindow(TComponent* owner) : THintWindow(owner) {}
    void Paint() override = 0;
};
KELVO_DEFINE_CLASS(TAbstractHintWindow, THintWindow)

TEST_F(ApplicationTest, DefaultHintWindowIsCreatedOnceAndOwnedByTheApplication)
{
    EXPECT_EQ(Application->GetHintWindowClass(), &THintWindow::ClassInfo());
    THintWindow* window = Application->HintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ClassName(), u"THintWindow");
    EXPECT_EQ(window->Owner(), Application);
    // A second call returns the same window instead of making another.
    EXPECT_EQ(Application->HintWindow(), window);
}

TEST_F(ApplicationTest, HintWindowClassIsCreatedThroughItsFactory)
{
    THintWindow* old = Application->HintWindow();
    ASSERT_NE(old, nullptr);
    Application->SetHintWindowClass(&TMarkupHintWindow::ClassInfo());
    // Changing the class frees the old window; the next HintWindow() call makes one of the new
    // class.
    EXPECT_EQ(Application->ComponentCount(), 0) << "the old window goes with its class";

    THintWindow* window = Application->HintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Is<TMarkupHintWindow>());
    EXPECT_EQ(Application->ComponentCount(), 1);
}

TEST_F(ApplicationTest, HintWindowClassThatCannotMakeHintWindowsIsRefused)
{
    // Class info that names THintWindow as its parent but whose factory makes a plain TComponent.
    static const TClassInfo lying { u"TLyingHintWindow", &THintWindow::ClassInfo(), nullptr,
        [](TComponent* owner) { return new TComponent(owner); } };
    Application->SetHintWindowClass(&TMarkupHintWindow::ClassInfo());

    // Null, a class that is no hint window, and an abstract one are each refused with
    // EInvalidOperation, and the class already set stays.
    for (const TClassInfo* refused : { static_cast<const TClassInfo*>(nullptr), &TForm::ClassInfo(),
             &TAbstractHintWindow::ClassInfo() }) {
        EXPECT_THROW(Application->SetHintWindowClass(refused), EInvalidOperation)
            << (refused ? std::string(refused->Name, refused->Name + 4) : "nullptr");
        EXPECT_EQ(Application->GetHintWindowClass(), &TMarkupHintWindow::ClassInfo());
    }

    // The class is accepted when set; it fails only once HintWindow() asks the factory for a
    // window.
    Application->SetHintWindowClass(&lying);
    EXPECT_THROW(Application->HintWindow(), EInvalidOperation);
    EXPECT_EQ(Application->ComponentCount(), 0) << "what the factory made is not kept";
}

TEST_F(ApplicationTest, NoHintWindowWhileShowHintIsOff)
{
    ASSERT_NE(Application->HintWindow(), nullptr);
    Application->SetShowHint(false);
    // Switching hints off frees the window, so the application owns no components.
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->HintWindow(), nullptr);
    Application->SetShowHint(true);
    EXPECT_NE(Application->HintWindow(), nullptr);
}

TEST_F(ApplicationTest, AHintWindowFreedByOthersIsMadeAgain)
{
    // Freed from outside, the window is forgotten and HintWindow() makes a new one.
    delete Application->HintWindow();
    THintWindow* again = Application->HintWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 1);
}

// A window that logs what reaches it, for the message loop tests.
class TLoopWindow : public TForm {
public:
    explicit TLoopWindow(TComponent* owner) : TForm(owner) {}
    std::vector<Cardinal> Received;
    std::function<void(Cardinal)> OnMessage;

protected:
    void WndProc(TMessage& message) override
    {
        // Logs only messages from WM_USER up to CM_BASE, leaving out the platform's own CM_
        // messages.
        if (message.Msg >= WM_USER && message.Msg < CM_BASE) {
            Received.push_back(message.Msg);
            if (OnMessage) OnMessage(message.Msg);
        }
        TForm::WndProc(message);
    }
};

TEST_F(ApplicationTest, ProcessMessagesMayBeCalledFromAHandler)
{
    TLoopWindow window(nullptr);
    const HWND handle = window.GetHandle();
    window.OnMessage = [&](Cardinal msg) {
        if (msg != WM_USER) return;
        // Trace: the outer loop takes WM_USER, the handler posts + 10, and the nested loop handles
        // + 1 and + 10 before 0 is pushed.
        PostMessage(handle, WM_USER + 10);
        Application->ProcessMessages(); // handles WM_USER + 1 and + 10 here
        window.Received.push_back(0);
    };
    PostMessage(handle, WM_USER);
    PostMessage(handle, WM_USER + 1);

    Application->ProcessMessages();

    // The outer loop then finds nothing left, so no message is handled twice.
    EXPECT_EQ(window.Received, (std::vector<Cardinal> { WM_USER, WM_USER + 1, WM_USER + 10, 0 }))
        << "each message exactly once, in order";
}

// Notes when a component it watches is freed.
class TFreeWatcher : public TComponent {
public:
    // Owned by nobody, so it is not freed together with what it watches.
    explicit TFreeWatcher(TComponent* watched) : TComponent(nullptr) { watched->FreeNotification(this); }
    bool Freed { false };

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // Only one component is watched, so any opRemove means that component was freed.
        if (operation == TOperation::opRemove) Freed = true;
    }
};

// A child window whose handler of WM_USER is the test's.
class THandlerWindow : public TWinControl {
public:
    explicit THandlerWindow(TComponent* owner) : TWinControl(owner) {}
    std::function<void()> OnUser;
    Integer Handled { 0 };

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_USER && OnUser) {
            OnUser();
            ++Handled; // the handler's control is still there when it returns
        }
        TWinControl::WndProc(message);
    }
};

TEST_F(ApplicationTest, AFormReleasedInsideANestedLoopIsFreedOnceItsHandlersHaveReturned)
{
    auto* form = new TForm(Application);
    auto* window = new THandlerWindow(form);
    window->SetParent(form);
    form->Show();
    TFreeWatcher watcher(form);
    bool freedInside = true;
    window->OnUser = [&] {
        // The release is asked for from inside the window's own WM_USER handler.
        form->Release();
        Application->ProcessMessages(); // brings the release
        freedInside = watcher.Freed;
        // Touches the window after the nested loop, which needs the form and its child to still
        // exist at this point.
        window->SetName(u"StillHere");
    };
    PostMessage(window->GetHandle(), WM_USER);

    Application->ProcessMessages();

    EXPECT_FALSE(freedInside) << "not while its window's handler runs";
    EXPECT_TRUE(watcher.Freed) << "but as soon as the handler has returned";
}

TEST_F(ApplicationTest, AReleaseOutsideAnyHandlerStillFreesAtOnce)
{
    auto* form = new TForm(Application);
    form->Show();
    TFreeWatcher watcher(form);
    form->Release();
    // Release only queues the freeing; the form stays until the loop runs.
    EXPECT_FALSE(watcher.Freed) << "the release waits for the loop";
    Application->ProcessMessages();
    EXPECT_TRUE(watcher.Freed);
}

TEST_F(ApplicationTest, HandleMessageTakesOneMessageAndQuitTerminates)
{
    TLoopWindow window(nullptr);
    PostMessage(window.GetHandle(), WM_USER);
    PostMessage(window.GetHandle(), WM_USER + 1);
    // HandleMessage takes a single message per call.
    Application->HandleMessage();
    EXPECT_EQ(window.Received, std::vector<Cardinal> { WM_USER });
    Application->HandleMessage(); // and one more
    Application->HandleMessage(); // none left: returns at once
    EXPECT_EQ(window.Received.size(), 2u);

    PostQuitMessage(0);
    // Posting a quit changes nothing until a loop takes the message.
    EXPECT_FALSE(Application->Terminated());
    Application->ProcessMessages();
    // The loop that takes WM_QUIT sets Terminated.
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, RunStopsAtTheQuitRequest)
{
    TLoopWindow* main = nullptr;
    Application->CreateForm(main);
    PostMessage(main->GetHandle(), WM_USER);
    PostQuitMessage(0);
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    // The WM_USER posted before the quit is handled before Run stops.
    EXPECT_EQ(main->Received, std::vector<Cardinal> { WM_USER });
}

TEST_F(ApplicationTest, TheClockDrivesTimersThroughTheApplicationsLoop)
{
    TLoopWindow window(nullptr);
    SetTimer(window.GetHandle(), 1, 100);
    PostQuitMessage(0);
    // Moving the clock runs the application's loop, which also takes the quit posted before it.
    AdvanceClock(100);
    EXPECT_TRUE(Application->Terminated()) << "the application's loop took the quit request";
    // Kills the timer before the window on the stack goes away.
    KillTimer(window.GetHandle(), 1);
}

} // namespace

/*
 * Implements the application object's life cycle, its message loop and its plain settings, plus
 * the global creation and freeing of Screen and Application. The constructor installs
 * ProcessMessages as the message pump and keeps the previous pump. The destructor drains the
 * queue, puts the old pump back, then frees the owned components. Run, ProcessMessages and
 * HandleMessage all go through ProcessMessage, which takes one queued message. It ends the loop on
 * WM_QUIT, and otherwise lets the hint machinery see the message before handling it.
 */
#include "platform/ui/Application.h"

#include "platform/os/CommandLine.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"


KELVO_DEFINE_CLASS(TApplication, TComponent)

TApplication* Application = nullptr;

namespace {

void CheckNotNegative(Integer value, const char16_t* what)
{
    // For example, SetHintPause(-5) raises "Hint pause -5 is out of range" and keeps the old
    // value.
    if (value < 0)
        throw ERangeError(String(what) + u" " + IntToStr(value) + u" is out of range");
}

// "/opt/kelvo/Kelvo.bin" gives "Kelvo".
String FileNameWithoutExtension(const String& path)
{
    const std::size_t slash = path.find_last_of(u'/');
    String name = slash == String::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(u'.');
    // The dot > 0 test keeps a name that starts with a dot: ".profile" stays ".profile". Only the
    // last extension goes, so "a.b.c" gives "a.b".
    if (dot != String::npos && dot > 0) name.erase(dot);
    return name;
}

} // namespace

TApplication::TApplication(TComponent* owner)
    : TComponent(owner), FHintWindowClass(&THintWindow::ClassInfo())
{
    // The pump lambda captures this, so the destructor must hand the previous pump back.
    FPreviousPump = SetMessagePump([this] { ProcessMessages(); });
}

TApplication::~TApplication()
{
    // The forms go while the application is whole: their destructors call back.
    // Released forms go first, also those that nobody owns.
    ProcessMessages();
    // The pump goes back before the components are freed, so no pumping reaches this
    // half-destroyed object.
    SetMessagePump(std::move(FPreviousPump));
    // Destroying is marked first; HintControlFreed checks it to skip the hint window and timer.
    Destroying();
    DestroyComponents();
}

void TApplication::Run()
{
    if (FMainForm) FMainForm->Show();
    // Headless the loop ends when the queue is empty; a display keeps it waiting for input.
    while (!FTerminated) {
        // Idle runs only once the queue is empty. When DisplayIdle answers false, as it does
        // headless, the loop ends.
        if (ProcessMessage()) continue;
        Idle();
        if (!DisplayIdle()) break;
    }
}

bool TApplication::ProcessMessage()
{
    TMsg msg;
    if (!PeekMessage(msg, 0, 0, 0, PM_REMOVE)) return false;
    // WM_QUIT is not dispatched. ProcessMessage still returns true, so ProcessMessages keeps
    // draining the queue after it; only Run stops.
    if (msg.message == WM_QUIT)
        FTerminated = true;
    else {
        // The hint machinery sees each message before it is dispatched, so a key or click cancels
        // a hint before its target reacts.
        HintMessage(msg);
        HandleQueuedMessage(msg);
    }
    return true;
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage()
{
    if (!ProcessMessage()) Idle();
}

String TApplication::GetTitle() const
{
    // SetTitle marks the title as set, so an empty title set through it stays empty instead of
    // falling back to the file name.
    return FTitleSet ? FTitle : FileNameWithoutExtension(ExeName());
}

String TApplication::ExeName() const { return ParamStr(0); }

bool TApplication::HelpContext(Integer context)
{
    if (!OnHelp) return false;
    bool callHelp = true;
    // The callHelp value is passed in, but its value after the call is not used.
    return OnHelp(HELP_CONTEXT, context, callHelp);
}

Integer TApplication::MessageBox(StringView text, StringView caption, Cardinal flags)
{
    // No owner window: the headless box service shows no window to sit on.
    return MessageBoxW(0, text, caption, flags);
}

void TApplication::SetActionUpdateDelay(Integer value)
{
    CheckNotNegative(value, u"Action update delay");
    FActionUpdateDelay = value;
}

void TApplication::SetHintPause(Integer value)
{
    CheckNotNegative(value, u"Hint pause");
    FHintPause = value;
}

void TApplication::SetHintShortPause(Integer value)
{
    CheckNotNegative(value, u"Hint short pause");
    FHintShortPause = value;
}

void TApplication::SetHintHidePause(Integer value)
{
    CheckNotNegative(value, u"Hint hide pause");
    FHintHidePause = value;
}

void TApplication::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // Forgetting a hint window freed elsewhere keeps FreeHintWindow from deleting it a second
    // time.
    if (operation == TOperation::opRemove && component == FHintWindow) FHintWindow = nullptr;
}

void TApplication::FormDestroyed(TCustomForm* form)
{
    // Only the main form's pointer is cleared; MainForm then returns nullptr.
    if (FMainForm == form) FMainForm = nullptr;
}

void InitializeFormsUnit()
{
    // Each global is created only while it is null.
    if (!Screen) Screen = new TScreen(nullptr);
    if (!Application) Application = new TApplication(nullptr);
}

void FinalizeFormsUnit()
{
    // The globals stay valid while the objects go: form destructors may use them.
    delete Application;
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
}

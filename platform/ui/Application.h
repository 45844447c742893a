#pragma once

#include "platform/classes/GuardedRef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/MessageQueue.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The help command that asks for the topic of a context number.
constexpr Word HELP_CONTEXT = 1;

// Answers a help request. CallHelp comes in True; a handler that shows the help
// itself sets it to False. The result tells whether the request was handled.
using THelpEvent = std::function<bool(Word command, Int64 data, bool& callHelp)>;

// Lets the program change or refuse a hint just before it shows; CanShow comes in True.
using TShowHintEvent = std::function<void(String& hintStr, bool& canShow, THintInfo& hintInfo)>;

// Takes an exception that a handler of the program let through.
using TExceptionEvent = std::function<void(TObject* sender, const Exception& error)>;

// A hint "short|long" splits at its first "|"; without one both parts are the whole hint.
String GetShortHint(const String& hint);
String GetLongHint(const String& hint);

// The program's application object: owns the forms created through CreateForm,
// knows the main form, the title, the help route and the hint window, and runs
// the message loop. While it exists, code that pumps the queue from outside (the
// test clock) goes through its ProcessMessages.
class TApplication : public TComponent {
    KELVO_CLASS(TApplication, TComponent)

    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    // Nothing to prepare headless; the main block calls it before it creates forms.
    void Initialize() {}

    // Creates a T owned by the application and stores it in Reference before the
    // form's OnCreate runs. The first TForm created becomes MainForm. When the
    // constructor raises, Reference is nullptr and the exception goes on; an
    // exception from OnCreate goes on too, and the form stays with the application.
    template <typename T>
    void CreateForm(T*& reference)
    {
        static_assert(std::is_base_of_v<TComponent, T>, "CreateForm creates components");
        reference = nullptr;
        T* instance = new T(this);
        reference = instance;
        if constexpr (std::is_base_of_v<TCustomForm, T>) {
            instance->AfterConstruction();
            if constexpr (std::is_base_of_v<TForm, T>)
                if (!FMainForm) FMainForm = instance;
        }
    }

    TForm* MainForm() const { return static_cast<TForm*>(FMainForm); }

    // Shows the main form and handles messages until the application is
    // terminated or the queue is empty: headless, nothing else can arrive.
    void Run();
    // Handles every queued message, also those posted meanwhile. A handler may
    // call it again. WM_QUIT terminates the application.
    void ProcessMessages();
    // Handles one message when there is one, else runs the idle step (Idle);
    // headless there is nothing to wait for.
    void HandleMessage();
    // What the application does when the queue is empty: the control under the
    // cursor is looked up again, so one that the mouse left while its messages
    // went elsewhere (a pop-up's mouse hook took them) hears CM_MOUSELEAVE.
    void Idle();
    // Marks the application terminated; Run returns at its next message.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }

    // The executable's file name without folder and extension until one is set.
    String GetTitle() const;
    void SetTitle(const String& value) { FTitle = value; FTitleSet = true; }
    const String& GetHelpFile() const { return FHelpFile; }
    void SetHelpFile(const String& value) { FHelpFile = value; }
    // The executable's full path.
    String ExeName() const;

    // Asks OnHelp for the topic of Context and returns its answer; False without a
    // handler. A request the handler leaves to the platform (CallHelp still True)
    // is not shown: there is no built-in help viewer.
    bool HelpContext(Integer context);
    THelpEvent OnHelp;

    // Shows a message box through the platform's message-box service and returns
    // the button pressed (IDOK, IDCANCEL, IDYES ...).
    Integer MessageBox(StringView text, StringView caption, Cardinal flags);

    // Milliseconds between becoming idle and updating the actions; 0 updates them at
    // every idle moment. Negative values raise ERangeError.
    Integer GetActionUpdateDelay() const { return FActionUpdateDelay; }
    void SetActionUpdateDelay(Integer value);

    // Hints: while ShowHint is off there is no hint window. HintPause (ms) is the
    // wait before a hint appears; negative values raise ERangeError.
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    Integer GetHintPause() const { return FHintPause; }
    void SetHintPause(Integer value);
    // The wait while a hint was just showing, and how long a hint stays up; negative
    // values raise ERangeError.
    Integer GetHintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(Integer value);
    Integer GetHintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(Integer value);
    // The background of the hints shown from now on.
    TColor GetHintColor() const { return FHintColor; }
    void SetHintColor(TColor value) { FHintColor = value; }

    // The long part of the hint of the control under the mouse (or of the first
    // parent that has one); a change fires OnHint.
    const String& GetHint() const { return FHint; }
    void SetHint(const String& value);
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;

    // Shows at once the hint of the control at CursorPos (screen coordinates), after
    // CM_HINTSHOW and OnShowHint had their say.
    void ActivateHint(TPoint cursorPos);
    // Hides the hint and forgets its control, so the next one waits HintPause again.
    void CancelHint();
    // Takes the hint window off the screen; the control stays the hint's.
    void HideHint();

    // The class of the hint window: THintWindow or a descendant with a component
    // factory; anything else raises EInvalidOperation. A new class replaces the
    // current hint window at its next use.
    const TClassInfo* GetHintWindowClass() const { return FHintWindowClass; }
    void SetHintWindowClass(const TClassInfo* value);
    // The hint window, created through HintWindowClass's factory on first use;
    // nullptr while ShowHint is off.
    THintWindow* HintWindow();

    // The exception handler: OnException when assigned, else a stop box with
    // the exception's message and the title as caption.
    void HandleException(TObject* sender, const Exception& error);
    TExceptionEvent OnException;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomForm;
    void FormDestroyed(TCustomForm* form);
    void FreeHintWindow();
    // The hint machinery's look at every message before it is dispatched.
    void HintMessage(const TMsg& msg);
    void HintMouseMove(TPoint screenPoint);
    void SetMouseControl(TControl* control);
    // The hint window of the class HintInfo asks for, made anew when the class changed.
    THintWindow* HintWindowOfClass(const TClassInfo* windowClass);
    enum class THintTimerMode { Show, Hide };
    void StartHintTimer(Integer pause, THintTimerMode mode);
    void StopHintTimer();
    void HintTimerExpired();
    // Follows the control so that a freed one is forgotten.
    // The control under the hint was freed: the hint goes.
    void HintControlFreed();
    // Takes one message off the queue and handles it; False when there was none.
    bool ProcessMessage();

    // Kept as the base class: FormDestroyed compares it while the form is half gone.
    TCustomForm* FMainForm { nullptr };
    THintWindow* FHintWindow { nullptr };
    const TClassInfo* FHintWindowClass;
    TMessagePump FPreviousPump;
    String FTitle;
    String FHelpFile;
    Integer FActionUpdateDelay { 0 };
    Integer FHintPause { 500 };
    Integer FHintShortPause { 50 };
    Integer FHintHidePause { 2500 };
    TColor FHintColor { clInfoBk };
    String FHint;
    // The innermost control under the mouse and the control whose hint is due or shown.
    TGuardedRef<TControl> FMouseControl;
    TGuardedRef<TControl> FHintControl { [this] { HintControlFreed(); } };
    // Screen rectangle the hint belongs to; the mouse leaving it hides the hint.
    TRect FHintCursorRect;
    // A hint was shown and not cancelled: the next one comes after HintShortPause.
    bool FHintActive { false };
    THintTimerMode FHintTimerMode { THintTimerMode::Show };
    std::unique_ptr<TTimer> FHintTimer;
    bool FTitleSet { false };
    bool FShowHint { true };
    bool FTerminated { false };
};

// The program's application object; see InitializeFormsUnit.
extern TApplication* Application;

// Creates Screen and Application (once; a second call does nothing) and frees them
// again, the application first so that its forms leave the screen's list. The
// program's unit initialisation list calls them.
void InitializeFormsUnit();
void FinalizeFormsUnit();

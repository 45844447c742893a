#pragma once

#include "platform/ui/Controls.h"

#include <functional>
#include <memory>

class TCanvas;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// Where a form goes when it is shown. The centred kinds take effect at every show
// while the form is in the normal state; poDesigned and the default kinds keep the
// bounds the form was given (headless there is no window manager to choose them).
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

// The buttons of the caption bar: the system menu gives the close button, and
// without it there are none; the border style decides which of them it has room for.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon, 4>;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// What a modal form answers (ShowModal); mrNone while it is still showing.
using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = mrNo + 1;
constexpr TModalResult mrNoToAll = mrAll + 1;
constexpr TModalResult mrYesToAll = mrNoToAll + 1;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

// A top-level window. A new form is hidden; it registers with Screen for its life.
class TCustomForm : public TWinControl {
    KELVO_CLASS(TCustomForm, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomForm(TComponent* owner);
    // Fires OnDestroy first. It runs after the destructors of descendants, so a
    // handler must not reach into a descendant's members.
    ~TCustomForm() override;

    // Fires OnCreate, once. The application's CreateForm calls it after it has set
    // its reference; code that creates a form with new calls it itself when the
    // form has an OnCreate handler.
    virtual void AfterConstruction();

    // A hidden form keeps its bounds in every state, so a placement saved in the
    // normal state survives minimising and maximising. A visible one that is
    // maximised fills its monitor's work area, and
    // gets its bounds back when it returns to the normal state. A minimised one
    // is off the screen until it is restored or shown again.
    TWindowState GetWindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);

    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }

    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value) { FBorderStyle = value; }

    TBorderIcons GetBorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);

    TFormStyle GetFormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value) { FFormStyle = value; }

    bool KeyPreview { false };

    // The pixel density the form was designed at; the screen's when it is created.
    Integer PixelsPerInch { ScreenPixelsPerInch() };

    // The control that has (or gets, when the form is shown) the focus; nullptr
    // for none. While the form is visible a control that cannot take the focus
    // raises EInvalidOperation, as does one that is not on the form.
    TWinControl* GetActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // A window of the form got the focus: CM_EXIT goes to the controls it left,
    // innermost first, and CM_ENTER to those it entered, outermost first. A focus
    // move from one of their handlers takes over, and this one stops.
    void SetFocusedControl(TWinControl* control);

    // Ends what the active control is in the middle of, such as an open drop-down
    // list: while the form is active its active control gets CM_CANCELMODE
    // (lParam: Sender).
    void SendCancelMode(TControl* sender);

    // Makes the form visible and the screen's active form; a minimised form
    // returns to the state it had before.
    void Show();
    // Asks CloseQuery, then OnClose with the default action (caHide, caMinimize for
    // an MDI child). The main form's close ends the application's Run; otherwise
    // the action hides, minimises or releases the form.
    void Close();
    // OnCloseQuery's answer; True without a handler.
    // Leaves the focused control first (LeaveFocusedControl), so that it hands on
    // what the user typed; then OnCloseQuery.
    virtual bool CloseQuery();
    // Modal showing (FormModal.cpp). ShowModal disables the other forms, shows
    // this one and handles messages until ModalResult is set (then the form closes
    // as Close would; an OnClose that answers caNone keeps it open), hides it,
    // enables the others again and answers ModalResult. A form that is visible,
    // disabled or already modal raises EInvalidOperation. Headless, a loop that
    // finds the queue empty moves the clock on to the next timer; one that would
    // wait longer than a minute of clock raises EInvalidOperation.
    virtual TModalResult ShowModal();
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool IsModal() const { return FModal; }
    // The controls on the form that Root owns, then, when the form is the root, its
    // owned components that do not lie inside another one.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // The form's client area while it paints (Paint, OnPaint); without a surface
    // otherwise.
    TCanvas& Canvas() { return *FCanvas; }
    TNotifyEvent OnPaint;

protected:
    // A form without a parent is a top-level window styled by its border style.
    void CreateParams(TCreateParams& params) override;
    void VisibleChanged() override;
    virtual void DoShow();
    virtual void DoClose(TCloseAction& action);
    // Fires OnPaint.
    virtual void Paint();
    void PaintWindow(TCanvas& dc) override;

private:
    // The focused control loses the focus, so that it hands on its input; False
    // when it takes the focus back or the form went meanwhile.
    bool LeaveFocusedControl();
    friend class TWinControl;
    friend void ShowWindowWithoutActivation(TWinControl& window);
    friend bool IsIconic(HWND handle);
    void ApplyPosition();
    // A visible maximised form takes its monitor's work area, keeping the bounds it leaves.
    void FillWorkArea();
    void CMDialogKey(TMessage& message);
    // WM_CLOSE closes the form; WM_SYSCOMMAND closes, maximises, minimises and
    // restores it (FormSystemCommands.cpp).
    void WMClose(TMessage& message);
    void WMSysCommand(TMessage& message);
    void WMSetFocus(TMessage& message);
    // A help request: the context of the item's control or its nearest parent with
    // one goes to the application's help route; menu items have none yet.
    void WMHelp(TMessage& message);
    static Integer ScreenPixelsPerInch();
    // Focuses the active control (or the first tab stop, or the form).
    void SetWindowFocus();
    // Control leaves the form: the focus bookkeeping forgets it, and a focus that
    // lay in it moves on.
    // Following: the windowed sibling that took its place in the tab order.
    void ControlRemoved(const TControl* control, const TWinControl* following);
    // Control was hidden or disabled: a focus that lay in it moves on.
    void DefocusControl(const TControl* control);
    // The focus leaves Departing for the next tab stop outside it, or the form;
    // the search starts at Start (nullptr or not in the tab order: after the
    // controls of Departing's parent).
    void MoveFocusOff(const TControl* departing, const TControl* start);
    TWinControl* NextFocusOutside(const TControl* departing, const TControl* start) const;
    // A hidden form gives the focus to the form that is active now, or to no one.
    void PassFocusOnWhenHidden();

    std::unique_ptr<TCanvas> FCanvas;
    TWinControl* FActiveControl { nullptr };
    // The innermost control that has been entered; nullptr for none below the form.
    TWinControl* FEnteredControl { nullptr };
    // Counts focus moves, so one that was overtaken by a newer one stops.
    Cardinal FFocusMoves { 0 };

    TWindowState FWindowState { wsNormal };
    // The bounds a visible form had before it was maximised.
    TRect FNormalBounds;
    // What restoring a minimised form returns to.
    TWindowState FStateBeforeMinimized { wsNormal };
    TBorderIcons FBorderIcons { biSystemMenu, biMinimize, biMaximize };
    TPosition FPosition { poDesigned };
    TFormBorderStyle FBorderStyle { bsSizeable };
    TFormStyle FFormStyle { fsNormal };
    bool FCreated { false };
    // Being shown without becoming the active form.
    bool FShowingInactive { false };
    // The modal loop's state: the answer, and whether ShowModal runs.
    TModalResult FModalResult { mrNone };
    bool FModal { false };
    // Closes the form at the end of a modal loop: CloseQuery and OnClose decide.
    void CloseModal();
};

// The form a control lies on: its outermost parent when that is a form.
TCustomForm* GetParentForm(const TControl* control);

class TForm : public TCustomForm {
    KELVO_CLASS(TForm, TCustomForm)

    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

// A visible top-level form in the minimised state: the screen shows nothing of it.
bool IsIconic(HWND handle);

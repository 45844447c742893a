#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

// Button window styles, in the low bits of the window style.
constexpr Cardinal BS_PUSHBUTTON = 0x0000;
constexpr Cardinal BS_DEFPUSHBUTTON = 0x0001;
constexpr Cardinal BS_CHECKBOX = 0x0002;
constexpr Cardinal BS_AUTOCHECKBOX = 0x0003;
constexpr Cardinal BS_RADIOBUTTON = 0x0004;
constexpr Cardinal BS_3STATE = 0x0005;
constexpr Cardinal BS_AUTO3STATE = 0x0006;
constexpr Cardinal BS_AUTORADIOBUTTON = 0x0009;
constexpr Cardinal BS_TYPEMASK = 0x000F;
constexpr Cardinal BS_LEFTTEXT = 0x0020;
constexpr Cardinal BS_MULTILINE = 0x2000;

// Button notifications, in WM_COMMAND's (and CN_COMMAND's) high word.
constexpr Word BN_CLICKED = 0;
constexpr Word BN_DOUBLECLICKED = 5;

// BM_GETCHECK's answers and BM_SETCHECK's wParam.
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_INDETERMINATE = 2;

using TLeftRight = TAlignment;

// BS_LEFTTEXT when a radio button or check box of Alignment has its caption
// left of the mark (taLeftJustify); right-to-left alignment mirrors it. Else 0.
Cardinal RadioTextSideStyle(TLeftRight alignment, bool rightToLeft);

// The common base of push buttons, check boxes and radio buttons: a window of
// the "BUTTON" class, whose BS_ type in the window style decides how it behaves.
// It is pressed with the left button or the space bar and clicks when released
// over it, or at BM_CLICK: the auto kinds change their own check first, then the
// click comes back to the control reflected as CN_COMMAND with BN_CLICKED, which
// runs ButtonClicked. The check kinds keep a check state of the window
// (BM_GETCHECK, BM_SETCHECK, unchecked in a new window). The radio kinds also
// click when the keyboard focuses them, report a double click as
// BN_DOUBLECLICKED and paint as a circle. Its accelerator ("&x" in the caption)
// focuses a check or radio kind (a check box is clicked too) and clicks a push
// button.
class TButtonControl : public TWinControl {
    KELVO_CLASS(TButtonControl, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TButtonControl(TComponent* owner);

    // Captions break at blanks to the width of the control.
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

protected:
    // The checked state of the kinds that have one; a push button has none.
    virtual bool GetChecked() const { return false; }
    virtual void SetChecked(bool) {}

    // While set, changes of the state do not fire Click (the focus that a mouse
    // press gives does not check a radio button either).
    bool GetClicksDisabled() const { return FClicksDisabled; }
    void SetClicksDisabled(bool value) { FClicksDisabled = value; }

    // The window's BN_CLICKED, reflected: fires Click.
    virtual void ButtonClicked() { Click(); }

    // The action's check mark too, taken without a click.
    void ActionChange(const TCustomAction& action, bool checkDefaults) override;

    // The window's kind, the BS_ type of its style.
    Cardinal ButtonType() const { return WindowParams().Style & BS_TYPEMASK; }
    bool IsRadioType() const;
    // Where the caption stands beside the mark, by the window's BS_LEFTTEXT.
    TLeftRight CaptionSide() const;

    // Shown pressed: the left button is down over it, or the space bar is down.
    bool IsPressed() const { return FSpaceDown || (FMouseDown && FMouseInside); }

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    // A radio kind: the circle and the caption, at the side BS_LEFTTEXT says.
    void PaintWindow(TCanvas& dc) override;

    // The caption in the control's font and colour, greyed when disabled, with
    // the focus rectangle around it while focused.
    void PaintCaption(TCanvas& dc, TRect area, Cardinal flags);

private:
    void CMDialogKey(TMessage& message);
    void CMDialogChar(TMessage& message);
    void CMCtl3DChanged(TMessage& message);
    void CMBiDiModeChanged(TMessage& message);
    // The caption, Enabled and the font all show: a new one repaints the window.
    void CMLookChanged(TMessage& message);
    void BMClick(TMessage& message);
    void CNClicked(TMessage& message);
    void MouseInput(TMessage& message);
    void ChangeLook(bool& flag, bool value);
    // The window's own click: an auto kind changes its check, then BN_CLICKED.
    void WindowClicked();
    void Notify(Word code);
    // BS_AUTORADIOBUTTON: the auto radio buttons of its group (the siblings
    // between two WS_GROUP marks) are unchecked.
    void UncheckAutoRadioGroup();
    // The window's check state changed: repainted.
    void SetWindowCheck(WPARAM state);

    bool FWordWrap { false };
    bool FClicksDisabled { false };
    bool FMouseDown { false };
    bool FMouseInside { false };
    bool FSpaceDown { false };
    WPARAM FWindowCheck { BST_UNCHECKED };
};

// A push button. Enter clicks the focused button, or the default one when no
// button has the focus; Esc clicks the cancel button. A click hands ModalResult
// to the button's form, which ends its ShowModal.
class TButton : public TButtonControl {
    KELVO_CLASS(TButton, TButtonControl)
    KELVO_MESSAGE_MAP()

    explicit TButton(TComponent* owner);

    bool GetDefault() const { return FDefault; }
    void SetDefault(bool value);
    bool GetCancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult { mrNone };

    // Enter reaches this button: it has the focus, or it is the default and no
    // button has the focus. It then looks like the default (BS_DEFPUSHBUTTON).
    bool IsActive() const;
    Cardinal ButtonStyle() const { return IsActive() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

    void Click() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void PaintWindow(TCanvas& dc) override;
    // What the face shows inside Area (already moved while pressed): the caption.
    virtual void PaintFace(TCanvas& dc, const TRect& area);

private:
    void CMDialogKey(TMessage& message);
    void FocusChanged(TMessage& message);
    // Every button of the form may have changed its default look.
    void InvalidateFormButtons();

    bool FDefault { false };
    bool FCancel { false };
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A box with a check mark and a caption. Every change of the state fires
// OnClick, also one made in code, unless clicks are disabled.
class TCheckBox : public TButtonControl {
    KELVO_CLASS(TCheckBox, TButtonControl)
    KELVO_MESSAGE_MAP()

    explicit TCheckBox(TComponent* owner);

    bool GetChecked() const override { return FState == cbChecked; }
    void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return FState; }
    void SetState(TCheckBoxState value);
    // A click then goes unchecked, grayed, checked.
    bool AllowGrayed { false };
    // taRightJustify: box at the left, caption to its right; taLeftJustify: the
    // reverse. Right-to-left alignment mirrors it; a change makes the window anew.
    TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);

protected:
    // The next state of a click.
    virtual void Toggle();
    void ButtonClicked() override { Toggle(); }
    void CreateParams(TCreateParams& params) override;
    void PaintWindow(TCanvas& dc) override;

private:
    void BMGetCheck(TMessage& message);
    void BMSetCheck(TMessage& message);

    TCheckBoxState FState { cbUnchecked };
    TLeftRight FAlignment { taRightJustify };
};

// One choice of a group: checking it unchecks the radio buttons beside it (same
// parent). Only the checked one is a tab stop, so Tab enters the group there;
// the arrow keys move through the group and check the button they reach. Its
// window is a BS_RADIOBUTTON, which does not check itself: the window's clicks
// come back reflected, as CN_COMMAND with BN_CLICKED (a double click also with
// BN_DOUBLECLICKED), and a descendant that takes CN_COMMAND decides whether a
// click checks the button. Checked lives in the control and is sent to the
// window, also to a new one.
class TRadioButton : public TButtonControl {
    KELVO_CLASS(TRadioButton, TButtonControl)
    KELVO_MESSAGE_MAP()

    explicit TRadioButton(TComponent* owner);

    bool GetChecked() const override { return FChecked; }
    void SetChecked(bool value) override;
    // taLeftJustify puts the caption left of the circle; right-to-left alignment
    // mirrors it. A change makes the window anew.
    TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    // BN_CLICKED checks the button, BN_DOUBLECLICKED fires OnDblClick.
    void CNCommand(TMessage& message);

private:
    void TurnSiblingsOff();

    bool FChecked { false };
    TLeftRight FAlignment { taRightJustify };
};

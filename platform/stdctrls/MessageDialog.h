#pragma once

#include "platform/os/MessageBox.h"
#include "platform/ui/Forms.h"

#include <vector>

class TButton;
class TLabel;
class TMessageDialogIcon;

// A message box as a modal form of the window system: the icon of its kind, the
// text with its line breaks, and a row of the buttons of its button set. The
// button MB_DEFBUTTONn names is the default and has the focus, so Enter answers
// it; Esc and the window's close answer Cancel, or OK in a box of OK alone. A box
// with neither (Yes/No, Abort/Retry/Ignore) is answered by its buttons only.
class TMessageDialog : public TForm {
    KELVO_CLASS(TMessageDialog, TForm)

    explicit TMessageDialog(const TMessageBoxRequest& request);

    // Shows the box modally and answers the button pressed. A loop that ends
    // without one (the application terminates) answers as Esc would, or 0 in a
    // box that Esc does not answer.
    Integer Execute();

    // The button that answers Id; nullptr when the box has none.
    TButton* ButtonOf(Integer id) const;
    const std::vector<TButton*>& Buttons() const { return FButtons; }
    TLabel& TextLabel() const { return *FText; }
    // nullptr for flags without a known icon.
    TMessageDialogIcon* Icon() const { return FIcon; }

    // A close request (ModalResult mrCancel without a Cancel button) becomes the
    // answer of Esc, or is refused where Esc answers nothing.
    bool CloseQuery() override;

private:
    void AddButtons(Cardinal flags);
    void Arrange();
    void PlaceOnScreen();

    TLabel* FText { nullptr };
    TMessageDialogIcon* FIcon { nullptr };
    // Left to right.
    std::vector<TButton*> FButtons;
    Integer FEscapeAnswer { 0 };
};

// The message-box service of a display: shows the request as a TMessageDialog and
// answers the button pressed; an unknown button set shows nothing and answers 0.
// Without the window system's screen the box is printed (PrintMessageBox).
Integer ShowMessageDialog(const TMessageBoxRequest& request);

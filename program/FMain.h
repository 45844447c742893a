#pragma once

#include "platform/ui/Forms.h"

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;

// The shell's main form. Of it the framework asks the routing of help requests
// to the help viewer (the program's start installs the hint window class). It
// shows a few of the framework's controls, so a person (or a screenshot) sees a
// working window.
class TF_Main : public TForm {
    KELVO_CLASS(TF_Main, TForm)

    explicit TF_Main(TComponent* owner);
    ~TF_Main() override;

private:
    bool ApplicationHelp(Word command, Int64 data, bool& callHelp);
    void CreateControls();

    TGroupBox* FProjectBox { nullptr };
    TLabel* FNameLabel { nullptr };
    TEdit* FNameEdit { nullptr };
    TCheckBox* FReadOnlyCheck { nullptr };
    TButton* FCloseButton { nullptr };
};

extern TF_Main* F_Main;

#pragma once

#include "platform/ui/Forms.h"

// The shell's main form. Of it the framework asks two things: the application's
// hint window class, and the routing of help requests to the help viewer.
class TF_Main : public TForm {
    KELVO_CLASS(TF_Main, TForm)

    explicit TF_Main(TComponent* owner);
    ~TF_Main() override;

private:
    bool ApplicationHelp(Word command, Int64 data, bool& callHelp);
};

extern TF_Main* F_Main;

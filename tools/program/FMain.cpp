#include "tools/program/FMain.h"

#include "platform/os/HtmlHelp.h"
#include "platform/ui/Application.h"
#include "platform/ui/HintWindow.h"

TF_Main* F_Main = nullptr;

KELVO_DEFINE_CLASS(TF_Main, TForm)

TF_Main::TF_Main(TComponent* owner)
    : TForm(owner)
{
    SetName(u"F_Main");
    SetCaption(Application->GetTitle());
    // The framework's marked-up hint window takes this place once it exists.
    Application->SetHintWindowClass(&THintWindow::ClassInfo());
    Application->OnHelp = [this](Word command, Int64 data, bool& callHelp) {
        return ApplicationHelp(command, data, callHelp);
    };
}

TF_Main::~TF_Main()
{
    Application->OnHelp = nullptr;
}

bool TF_Main::ApplicationHelp(Word, Int64 data, bool& callHelp)
{
    HtmlHelpW(0, Application->GetHelpFile(), HH_HELP_CONTEXT, static_cast<std::uintptr_t>(data));
    callHelp = false;
    return true;
}

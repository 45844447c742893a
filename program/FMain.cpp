#include "program/FMain.h"

#include "platform/os/HtmlHelp.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/stdctrls/GroupBoxes.h"
#include "platform/stdctrls/Labels.h"
#include "platform/ui/Application.h"

TF_Main* F_Main = nullptr;

KELVO_DEFINE_CLASS(TF_Main, TForm)

namespace {

// Makes a control owned by the form, placed on Parent.
template <typename T>
T* AddControl(TComponent* owner, TWinControl* parent, const String& name, TRect bounds)
{
    auto* control = new T(owner);
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(parent);
    return control;
}

} // namespace

TF_Main::TF_Main(TComponent* owner)
    : TForm(owner)
{
    SetName(u"F_Main");
    SetCaption(Application->GetTitle());
    SetBounds(80, 60, 420, 230);
    Application->OnHelp = [this](Word command, Int64 data, bool& callHelp) {
        return ApplicationHelp(command, data, callHelp);
    };
    CreateControls();
}

TF_Main::~TF_Main()
{
    Application->OnHelp = nullptr;
}

void TF_Main::CreateControls()
{
    FProjectBox = AddControl<TGroupBox>(this, this, u"ProjectBox", Bounds(12, 10, 380, 120));
    FProjectBox->SetCaption(u"Projekt");
    FNameLabel = AddControl<TLabel>(this, FProjectBox, u"NameLabel", Bounds(16, 30, 60, 16));
    FNameLabel->SetCaption(u"Nazwa:");
    FNameEdit = AddControl<TEdit>(this, FProjectBox, u"NameEdit", Bounds(80, 26, 280, 22));
    FNameEdit->SetText(u"Nowy projekt");
    FNameLabel->SetFocusControl(FNameEdit);
    FReadOnlyCheck = AddControl<TCheckBox>(this, FProjectBox, u"ReadOnlyCheck", Bounds(80, 62, 200, 20));
    FReadOnlyCheck->SetCaption(u"Tylko do odczytu");
    FReadOnlyCheck->SetChecked(true);
    FCloseButton = AddControl<TButton>(this, this, u"CloseButton", Bounds(312, 144, 80, 26));
    FCloseButton->SetCaption(u"Zamknij");
    FCloseButton->SetCancel(true);
    FCloseButton->OnClick = [this](TObject*) { Close(); };
    SetActiveControl(FNameEdit);
}

bool TF_Main::ApplicationHelp(Word, Int64 data, bool& callHelp)
{
    HtmlHelpW(0, Application->GetHelpFile(), HH_HELP_CONTEXT, static_cast<std::uintptr_t>(data));
    callHelp = false;
    return true;
}

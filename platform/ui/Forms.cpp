#include "platform/ui/Forms.h"

#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"

#include <optional>

KELVO_DEFINE_CLASS(TCustomForm, TWinControl)
KELVO_DEFINE_CLASS(TForm, TCustomForm)

namespace {

constexpr Integer kDefaultFormWidth = 320;
constexpr Integer kDefaultFormHeight = 240;

const TCustomForm* MainFormOtherThan(const TCustomForm* form)
{
    const TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main == form ? nullptr : main;
}

} // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetBounds(0, 0, kDefaultFormWidth, kDefaultFormHeight);
    if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // A destructor cannot pass an exception on, and there is no one to report it to.
    try {
        if (OnDestroy) OnDestroy(this);
    } catch (...) {
    }
    if (Application) Application->FormDestroyed(this);
    if (Screen) Screen->RemoveForm(this);
    DestroyChildren();
}

void TCustomForm::AfterConstruction()
{
    if (FCreated) return;
    FCreated = true;
    if (OnCreate) OnCreate(this);
}

void TCustomForm::Show()
{
    if (!GetVisible()) {
        SetVisible(true);
        return;
    }
    if (Screen) Screen->FormActivated(this);
}

void TCustomForm::Close()
{
    if (!CloseQuery()) return;
    TCloseAction action = FFormStyle == fsMDIChild ? caMinimize : caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
    }
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Release()
{
    // Hidden at once so that it no longer counts as shown; freed later.
    Hide();
    if (Application) Application->QueueRelease(this);
}

void TCustomForm::VisibleChanged()
{
    if (!GetVisible()) {
        if (Screen) Screen->FormHidden(this);
        return;
    }
    // OnShow may still resize the form, so it is placed afterwards.
    DoShow();
    if (!GetVisible()) return;
    ApplyPosition();
    if (Screen) Screen->FormActivated(this);
}

void TCustomForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

void TCustomForm::ApplyPosition()
{
    if (FWindowState != wsNormal || GetParent() || !Screen) return;
    std::optional<TRect> area;
    switch (FPosition) {
    case poScreenCenter: area = Screen->PrimaryMonitor().BoundsRect(); break;
    case poDesktopCenter: area = Screen->DesktopRect(); break;
    case poOwnerFormCenter:
        if (const TCustomForm* owner = As<TCustomForm>(Owner()); owner && owner != this) {
            area = owner->GetBoundsRect();
            break;
        }
        [[fallthrough]];
    case poMainFormCenter:
        if (const TCustomForm* main = MainFormOtherThan(this))
            area = main->GetBoundsRect();
        else
            area = Screen->PrimaryMonitor().BoundsRect();
        break;
    default: break;
    }
    if (!area) return;
    SetBounds(area->Left + (area->Width() - GetWidth()) / 2, area->Top + (area->Height() - GetHeight()) / 2,
        GetWidth(), GetHeight());
}

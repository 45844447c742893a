#include "platform/ui/Forms.h"

#include "platform/classes/GlobalComponents.h"
#include "platform/classes/ComponentRef.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/ui/Application.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowPos.h"

#include <iterator>
#include <optional>
#include <utility>

namespace {

constexpr Integer kDefaultFormWidth = 320;
constexpr Integer kDefaultFormHeight = 240;

struct TBorderStyles {
    Cardinal Style;
    Cardinal ExStyle;
};

// Indexed by TFormBorderStyle.
constexpr TBorderStyles kBorderStyles[] = {
    { WS_POPUP, 0 },                                                                        // bsNone
    { WS_CAPTION | WS_SYSMENU | WS_BORDER | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0 },             // bsSingle
    { WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0 },         // bsSizeable
    { WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE },          // bsDialog
    { WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW },                                          // bsToolWindow
    { WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_EX_TOOLWINDOW },                           // bsSizeToolWin
};

static_assert(std::size(kBorderStyles) == bsSizeToolWin + 1, "one entry per border style");

const TCustomForm* MainFormOtherThan(const TCustomForm* form)
{
    const TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main == form ? nullptr : main;
}

// Resources may give the client size instead of the size; the frame around it
// comes from the border style. Forms write their size, so these are read only.
// The frame a form's border style gives it, also before its window is made.
TFrameInsets BorderStyleFrame(const TCustomForm& form)
{
    const TBorderStyles& styles = kBorderStyles[form.GetBorderStyle()];
    return FrameInsets(styles.Style, styles.ExStyle);
}

void SetClientWidthOf(TPersistent& p, Integer value)
{
    auto& form = static_cast<TCustomForm&>(p);
    const TFrameInsets frame = BorderStyleFrame(form);
    form.SetWidth(value + frame.Left + frame.Right);
}

void SetClientHeightOf(TPersistent& p, Integer value)
{
    auto& form = static_cast<TCustomForm&>(p);
    const TFrameInsets frame = BorderStyleFrame(form);
    form.SetHeight(value + frame.Top + frame.Bottom);
}

TPropertyInfo ClientSizeProperty(String name, Integer (TControl::*get)() const, void (*set)(TPersistent&, Integer))
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkInteger;
    info.GetOrdinal = [get](const TPersistent& p) { return static_cast<Int64>((static_cast<const TControl&>(p).*get)()); };
    info.SetOrdinal = [set](TPersistent& p, Int64 v) { set(p, static_cast<Integer>(v)); };
    info.Stored = [](const TPersistent&) { return false; };
    return info;
}

const TPublishedProperties& FormProperties()
{
    static const TPublishedProperties properties { {
        Property(u"BorderIcons", &TCustomForm::GetBorderIcons, &TCustomForm::SetBorderIcons)
            .WithNames({ u"biSystemMenu", u"biMinimize", u"biMaximize", u"biHelp" })
            .WithDefault(static_cast<Int64>(TBorderIcons { biSystemMenu, biMinimize, biMaximize }.Bits())),
        Property(u"BorderStyle", &TCustomForm::GetBorderStyle, &TCustomForm::SetBorderStyle)
            .WithNames({ u"bsNone", u"bsSingle", u"bsSizeable", u"bsDialog", u"bsToolWindow", u"bsSizeToolWin" })
            .WithDefault(bsSizeable),
        ClientSizeProperty(u"ClientHeight", &TControl::ClientHeight, &SetClientHeightOf),
        ClientSizeProperty(u"ClientWidth", &TControl::ClientWidth, &SetClientWidthOf),
        Property(u"KeyPreview", &TCustomForm::KeyPreview).WithDefault(0),
        Property(u"PixelsPerInch", &TCustomForm::PixelsPerInch).StoredWhen([](const TPersistent&) { return false; }),
        Property(u"Position", &TCustomForm::GetPosition, &TCustomForm::SetPosition)
            .WithNames({ u"poDesigned", u"poDefault", u"poDefaultPosOnly", u"poDefaultSizeOnly", u"poScreenCenter",
                u"poDesktopCenter", u"poMainFormCenter", u"poOwnerFormCenter" })
            .WithDefault(poDesigned),
    }, {}, {} };
    return properties;
}


} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomForm, TWinControl, FormProperties)
KELVO_DEFINE_CLASS(TForm, TCustomForm)

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TCanvas>())
{
    SetVisible(false);
    SetBounds(0, 0, kDefaultFormWidth, kDefaultFormHeight);
    // A form has its own font (the graphics layer's default) and the dialog colour.
    SetParentFont(false);
    SetColor(clBtnFace);
    if (Screen) Screen->AddForm(this);
    AddGlobalComponent(this);
}

TCustomForm::~TCustomForm()
{
    RemoveGlobalComponent(this);
    // A destructor cannot pass an exception on, and there is no one to report it to.
    try {
        if (OnDestroy) OnDestroy(this);
    } catch (...) {
    }
    if (Application) Application->FormDestroyed(this);
    if (Screen) Screen->RemoveForm(this);
    DestroyChildren();
}

const TMessageMap& TCustomForm::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomForm::CMDialogKey>(CM_DIALOGKEY),
        On<&TCustomForm::WMSetFocus>(WM_SETFOCUS),
        On<&TCustomForm::WMHelp>(WM_HELP),
        On<&TCustomForm::WMClose>(WM_CLOSE),
        On<&TCustomForm::WMSysCommand>(WM_SYSCOMMAND),
    } };
    return map;
}

void TCustomForm::AfterConstruction()
{
    if (FCreated) return;
    FCreated = true;
    if (OnCreate) OnCreate(this);
}

void TCustomForm::Show()
{
    // Without a task bar, showing the form is the way back from minimised.
    if (FWindowState == wsMinimized) SetWindowState(FStateBeforeMinimized);
    if (!GetVisible()) {
        SetVisible(true);
        return;
    }
    if (Screen) Screen->FormActivated(this);
}

void TCustomForm::SendCancelMode(TControl* sender)
{
    if (Screen && Screen->ActiveForm() == this && FActiveControl)
        FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
}

// Closing leaves the focused control as moving elsewhere would: it hands on what
// the user typed before a close handler reads it. A control that takes the focus
// back (it refused the text) keeps the form open.
bool TCustomForm::LeaveFocusedControl()
{
    TWinControl* control = FActiveControl;
    if (!control || !HandleAllocated() || !control->Focused()) return true;
    const TComponentRef<TCustomForm> self(this);
    const TComponentRef<TWinControl> leaving(control);
    // The form takes the focus itself, which exits the control; it would hand the
    // focus straight back to an active control.
    FActiveControl = nullptr;
    ::SetFocus(GetHandle());
    if (!self) return false;
    if (!leaving) return true;
    if (control->Focused()) return false;
    // The control the focus goes back to should the form stay open.
    if (!FActiveControl) FActiveControl = control;
    return true;
}

void TCustomForm::Close()
{
    // A modal form closes when its loop sees the result (CloseModal).
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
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
    if (!LeaveFocusedControl()) return false;
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    // A form that stays open gives its active control the focus back.
    if (!canClose && FActiveControl && FActiveControl->CanFocus()) FActiveControl->SetFocus();
    return canClose;
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    if (GetParent()) return;
    const TBorderStyles& border = kBorderStyles[FBorderStyle];
    params.Style = (params.Style & ~(WS_CHILD | WS_GROUP | WS_TABSTOP)) | border.Style;
    params.ExStyle |= border.ExStyle;
    if (!FBorderIcons.Contains(biSystemMenu)) params.Style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (!FBorderIcons.Contains(biMinimize)) params.Style &= ~WS_MINIMIZEBOX;
    if (!FBorderIcons.Contains(biMaximize)) params.Style &= ~WS_MAXIMIZEBOX;
    if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::VisibleChanged()
{
    if (!GetVisible()) {
        if (Screen) Screen->FormHidden(this);
        PassFocusOnWhenHidden();
        return;
    }
    // A shown form has its window before OnShow runs.
    HandleNeeded();
    // OnShow may still resize the form, so it is placed afterwards.
    DoShow();
    if (!GetVisible()) return;
    ApplyPosition();
    if (FShowingInactive) {
        if (Screen) Screen->FormShownInactive(this);
        return;
    }
    if (Screen) Screen->FormActivated(this);
    SetWindowFocus();
}

void ShowWindowWithoutActivation(TWinControl& window)
{
    auto* form = As<TCustomForm>(&window);
    if (!form) {
        window.SetVisible(true);
        return;
    }
    const bool before = std::exchange(form->FShowingInactive, true);
    form->SetVisible(true);
    form->FShowingInactive = before;
}

void TCustomForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

void TCustomForm::Paint()
{
    if (OnPaint) OnPaint(this);
}

void TCustomForm::PaintWindow(TCanvas& dc)
{
    TCanvasBinding binding(*FCanvas, dc);
    Paint();
}

void TCustomForm::ApplyPosition()
{
    // Maximised while hidden: shown, it fills the work area, keeping its bounds for a restore.
    if (FWindowState == wsMaximized && !GetParent()) return FillWorkArea();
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

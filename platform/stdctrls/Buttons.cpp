/*
 * Implements the button family, which paints itself and emulates the platform's BUTTON window
 * through messages. TButtonControl tracks the mouse press, the space key and a window check state
 * (FWindowCheck). A completed press and release, a space release, BM_CLICK or an accelerator each
 * become WindowClicked. WindowClicked advances the auto check and radio states and sends
 * BN_CLICKED through CN_COMMAND back to ButtonClicked, DblClick or a subclass handler. TButton
 * adds Enter and Escape for its Default and Cancel flags. TCheckBox and TRadioButton keep their
 * own state and answer or mirror BM_GETCHECK and BM_SETCHECK. FClicksDisabled suppresses clicks
 * during changes that are not made by the user.
 */
#include "platform/stdctrls/Buttons.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/FrameControl.h"
#include "platform/graphics/TickMark.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

const TPublishedProperties& ButtonProperties()
{
    // Built once. PublishControlProperties adds the listed inherited control properties by name.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"Cancel", &TButton::GetCancel, &TButton::SetCancel).WithDefault(0),
            Property(u"Default", &TButton::GetDefault, &TButton::SetDefault).WithDefault(0),
            Property(u"ModalResult", &TButton::ModalResult).WithDefault(mrNone),
        }, {}, {} };
        PublishControlProperties(all.Properties,
            { u"Action", u"DragCursor", u"DragKind", u"DragMode", u"OnClick", u"OnContextPopup", u"OnDragDrop",
              u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag", u"OnEnter", u"OnExit",
              u"OnKeyDown", u"OnKeyPress", u"OnKeyUp", u"OnMouseDown", u"OnMouseMove", u"OnMouseUp" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TButtonControl, TWinControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TButton, TButtonControl, ButtonProperties)
KELVO_DEFINE_CLASS(TCheckBox, TButtonControl)
KELVO_DEFINE_CLASS(TRadioButton, TButtonControl)

namespace {

// The check box and the radio circle share this 13-pixel square.
constexpr Integer kBoxSize = 13;
// Between the box (or circle) and its caption.
constexpr Integer kCaptionGap = 4;

// The arrow keys and the direction each moves the focus in a group.
struct TArrowKey {
    Word Key;
    bool Forward;
};
// Left and Up move the focus backwards; Right and Down move it forwards.
constexpr TArrowKey kArrowKeys[] = { { VK_LEFT, false }, { VK_UP, false }, { VK_RIGHT, true }, { VK_DOWN, true } };

const TArrowKey* FindArrowKey(WPARAM key)
{
    auto found = std::ranges::find(kArrowKeys, static_cast<Word>(key), &TArrowKey::Key);
    return found == std::end(kArrowKeys) ? nullptr : &*found;
}

// GetKeyState is negative while a key is held, so this is true only when Shift, Ctrl and Alt are
// all up.
bool NoModifierKeys() { return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

// A dotted frame every other pixel, as the platform's focus rectangle looks.
void DrawFocusRectangle(TCanvas& dc, const TRect& rect)
{
    // An empty or inverted rectangle draws nothing. The dots start at Left and Top, so the
    // top-left corner is always set.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const TColor color = ColorToRGB(clWindowText);
    for (Integer x = rect.Left; x < rect.Right; x += 2) {
        dc.SetPixel(x, rect.Top, color);
        dc.SetPixel(x, rect.Bottom - 1, color);
    }
    for (Integer y = rect.Top; y < rect.Bottom; y += 2) {
        dc.SetPixel(rect.Left, y, color);
        dc.SetPixel(rect.Right - 1, y, color);
    }
}

void FillBackground(TCanvas& dc, const TRect& rect, TColor color)
{
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(color);
    dc.FillRect(rect);
}

// The square the box or circle fills: vertically centred at the left edge, or at
// the right edge when the caption stands left of it.
TRect MarkRect(const TRect& client, TLeftRight alignment)
{
    // For a client 17 high, top = (17 - 13) / 2 = 2. Positions are measured from the client's
    // origin.
    const Integer top = (client.Height() - kBoxSize) / 2;
    const Integer left = alignment == taLeftJustify ? client.Right - kBoxSize : 0;
    return Bounds(left, top, kBoxSize, kBoxSize);
}

TRect CaptionRect(const TRect& client, TLeftRight alignment)
{
    // For a 97-pixel-wide box with the caption on the right, the caption spans columns 17 to 97.
    if (alignment == taLeftJustify) return Rect(0, 0, client.Right - kBoxSize - kCaptionGap, client.Bottom);
    return Rect(kBoxSize + kCaptionGap, 0, client.Right, client.Bottom);
}

// The tick: two strokes three pixels thick from the left, down to the bottom
// and up to the right.
void DrawCheckMark(TCanvas& dc, const TRect& box, TColor color)
{
    dc.Pen().SetColor(color);
    dc.Pen().SetWidth(1);
    DrawTickMark(dc, { box.Left + 3, box.Top + 5 }, 5, 3);
}

// The sunken white box of the platform's check box; grayed is a checked box on
// the button face with a grey mark.
void DrawCheckBox(TCanvas& dc, const TRect& box, TCheckBoxState state, bool enabled)
{
    dc.Pen().SetColor(clBtnShadow);
    dc.Brush().SetStyle(bsSolid);
    // A grayed or disabled box is filled with the button face colour instead of the window colour.
    dc.Brush().SetColor(state == cbGrayed || !enabled ? clBtnFace : clWindow);
    dc.Rectangle(box);
    if (state == cbUnchecked) return;
    DrawCheckMark(dc, box, state == cbGrayed || !enabled ? clBtnShadow : clWindowText);
}

void DrawRadioCircle(TCanvas& dc, const TRect& box, bool checked, bool enabled)
{
    dc.Pen().SetColor(clBtnShadow);
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(enabled ? clWindow : clBtnFace);
    dc.Ellipse(box);
    if (!checked) return;
    const TColor dot = enabled ? clWindowText : clBtnShadow;
    dc.Pen().SetColor(dot);
    dc.Brush().SetColor(dot);
    // The dot is inset 4 pixels on each side, which leaves about 5 x 5 pixels of a 13-pixel
    // circle.
    dc.Ellipse(box.Left + 4, box.Top + 4, box.Right - 4, box.Bottom - 4);
}

} // namespace

// --- TButtonControl

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner)
{
    // Clicks come from the window's own press-and-release, as BN_CLICKED does.
    SetControlStyle({ csCaptureMouse, csSetCaption, csDoubleClicks });
    // New button controls take the button face colour.
    SetColor(clBtnFace);
}

const TMessageMap& TButtonControl::MessageMap()
{
    // Chained to the inherited map. Text, enabled and font changes all go to CMLookChanged.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TButtonControl::CMDialogKey>(CM_DIALOGKEY),
        On<&TButtonControl::CMDialogChar>(CM_DIALOGCHAR),
        On<&TButtonControl::CMCtl3DChanged>(CM_CTL3DCHANGED),
        On<&TButtonControl::CMBiDiModeChanged>(CM_BIDIMODECHANGED),
        On<&TButtonControl::BMClick>(BM_CLICK),
        On<&TButtonControl::CNClicked>(CN_COMMAND),
        On<&TButtonControl::CMLookChanged>(CM_TEXTCHANGED),
        On<&TButtonControl::CMLookChanged>(CM_ENABLEDCHANGED),
        On<&TButtonControl::CMLookChanged>(CM_FONTCHANGED),
    } };
    return map;
}

void TButtonControl::CMLookChanged(TMessage& message)
{
    // The inherited handling runs first; then the control repaints with the new look.
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TButtonControl::SetWordWrap(bool value)
{
    if (value == FWordWrap) return;
    FWordWrap = value;
    // BS_MULTILINE is added only in CreateParams, so a change needs a new window.
    RecreateWnd();
    Invalidate();
}

void TButtonControl::ActionChange(const TCustomAction& action, bool checkDefaults)
{
    inherited::ActionChange(action, checkDefaults);
    // With checkDefaults, a control that is already checked keeps its state.
    if (checkDefaults && GetChecked()) return;
    const bool disabled = GetClicksDisabled();
    // Clicks are disabled while the action's Checked is copied, so linking an action fires no
    // OnClick. The previous setting is restored, not false, so an outer suppression survives.
    SetClicksDisabled(true);
    SetChecked(action.Checked);
    SetClicksDisabled(disabled);
}

void TButtonControl::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.WindowClass.lpszClassName = u"BUTTON";
    if (FWordWrap) params.Style |= BS_MULTILINE;
}

void TButtonControl::CreateWnd()
{
    // Each new window starts unchecked. TRadioButton::CreateWnd then pushes its own state with
    // BM_SETCHECK.
    FWindowCheck = BST_UNCHECKED;
    inherited::CreateWnd();
}

bool TButtonControl::IsRadioType() const
{
    const Cardinal type = ButtonType();
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void TButtonControl::WndProc(TMessage& message)
{
    // MouseInput never consumes a message, so every message continues to the inherited WndProc.
    MouseInput(message);
    inherited::WndProc(message);
}

void TButtonControl::MouseInput(TMessage& message)
{
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FMouseDown = true;
        // The press focuses the button; that focus is no click of its own.
        if (!Focused() && CanFocus()) {
            FClicksDisabled = true;
            SetFocus();
            FClicksDisabled = false;
        }
        // Sets the pressed look.
        ChangeLook(FMouseInside, true);
        // Only radio kinds report a double click. For other kinds, a double-click press behaves
        // like a press.
        if (message.Msg == WM_LBUTTONDBLCLK && IsRadioType()) Notify(BN_DOUBLECLICKED);
        return;
    case WM_MOUSEMOVE:
        // While the button is held, the pressed look follows the pointer in and out of the client
        // area.
        if (FMouseDown) ChangeLook(FMouseInside, GetClientRect().Contains(PointFromLParam(message.LParam)));
        return;
    case WM_LBUTTONUP: {
        // A release without our own press is ignored. A release outside the client clears the look
        // without clicking.
        if (!FMouseDown) return;
        FMouseDown = false;
        const bool inside = GetClientRect().Contains(PointFromLParam(message.LParam));
        ChangeLook(FMouseInside, false);
        if (inside) WindowClicked();
        return;
    }
    // The focus rectangle comes and goes with the focus.
    case WM_SETFOCUS: Invalidate(); return;
    case WM_KILLFOCUS:
        // Losing the focus cancels a held space key, so the later key-up does not click.
        ChangeLook(FSpaceDown, false);
        Invalidate();
        return;
    default: return;
    }
}

void TButtonControl::DefaultHandler(TMessage& message)
{
    switch (message.Msg) {
    // The window's own keys: what OnKeyDown and OnKeyUp left reaches it here.
    case WM_KEYDOWN:
        if (message.WParam != VK_SPACE) break;
        ChangeLook(FSpaceDown, true);
        return;
    case WM_KEYUP:
        // A key-up without the matching key-down (for example, space held while the focus arrived)
        // passes on unhandled.
        if (message.WParam != VK_SPACE || !FSpaceDown) break;
        ChangeLook(FSpaceDown, false);
        WindowClicked();
        return;
    case WM_SETFOCUS:
        // Reaching a radio button by the keyboard chooses it; a mouse press clicks later.
        inherited::DefaultHandler(message);
        // FMouseDown is already set during a press, and FClicksDisabled is set during the focus a
        // press gives. Both stop a second click here.
        if (IsRadioType() && !FMouseDown && !FClicksDisabled) WindowClicked();
        return;
    case BM_GETCHECK:
        // Push buttons always report unchecked.
        message.Result = ButtonType() == BS_PUSHBUTTON || ButtonType() == BS_DEFPUSHBUTTON ? 0 : static_cast<LRESULT>(FWindowCheck);
        return;
    // The state is stored as given, with no check of its range.
    case BM_SETCHECK: SetWindowCheck(message.WParam); return;
    default: break;
    }
    inherited::DefaultHandler(message);
}

void TButtonControl::SetWindowCheck(WPARAM state)
{
    // Only a change repaints.
    if (state == FWindowCheck) return;
    FWindowCheck = state;
    Invalidate();
}

void TButtonControl::WindowClicked()
{
    switch (ButtonType()) {
    case BS_AUTOCHECKBOX: SetWindowCheck(FWindowCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles unchecked, checked, indeterminate (the BST values 0, 1, 2), then back to unchecked.
    // Non-auto types keep their state, but the notification is always sent.
    case BS_AUTO3STATE: SetWindowCheck((FWindowCheck + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
        SetWindowCheck(BST_CHECKED);
        UncheckAutoRadioGroup();
        break;
    default: break;
    }
    Notify(BN_CLICKED);
}

// The code goes in the high word of WParam, as in a WM_COMMAND notification, and CNClicked reads
// it back with HIWORD.
void TButtonControl::Notify(Word code) { Perform(CN_COMMAND, static_cast<WPARAM>(code) << 16); }

void TButtonControl::UncheckAutoRadioGroup()
{
    TWinControl* parent = GetParent();
    if (!parent) return;
    // The group: the siblings from the last WS_GROUP mark before this one up to the next.
    std::vector<TButtonControl*> group;
    bool inGroup = false;
    for (Integer i = 0; i < parent->ControlCount(); ++i) {
        auto* sibling = As<TWinControl>(parent->Controls(i));
        if (!sibling) continue;
        if ((sibling->WindowParams().Style & WS_GROUP) != 0) {
            if (inGroup) break;
            group.clear();
        }
        if (sibling == this) inGroup = true;
        auto* button = As<TButtonControl>(sibling);
        if (button && button != this && button->ButtonType() == BS_AUTORADIOBUTTON) group.push_back(button);
    }
    for (TButtonControl* button : group) button->SetWindowCheck(BST_UNCHECKED);
}

void TButtonControl::CNClicked(TMessage& message)
{
    const Word code = HIWORD(message.WParam);
    // ButtonClicked and DblClick are only reached for the two codes WindowClicked and MouseInput
    // send.
    if (code == BN_CLICKED) ButtonClicked();
    if (code == BN_DOUBLECLICKED) DblClick();
}

void TButtonControl::ChangeLook(bool& flag, bool value)
{
    // Shared by the pressed-look flags. It repaints only when a flag actually changes.
    if (flag == value) return;
    flag = value;
    Invalidate();
}

void TButtonControl::CMDialogKey(TMessage& message)
{
    // The focused button passes the arrow keys on among the controls beside it.
    const TArrowKey* arrow = FindArrowKey(message.WParam);
    // A Result of 1 marks the key as handled. Any other key, or an unfocused button, goes to the
    // inherited handling.
    if (arrow && Focused() && GetParent() && NoModifierKeys()) {
        GetParent()->SelectNext(this, arrow->Forward, false);
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

void TButtonControl::CMDialogChar(TMessage& message)
{
    // Only an accelerator matching the caption, on a control that can take the focus, is handled
    // here.
    if (!IsAccel(static_cast<Word>(message.WParam), GetCaption()) || !CanFocus()) {
        DispatchInherited(inherited::MessageMap(), message);
        return;
    }
    message.Result = 1;
    const Cardinal type = ButtonType();
    // Push buttons click without taking the focus.
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        WindowClicked();
        return;
    }
    // A radio kind clicks itself as the keyboard focuses it.
    SetFocus();
    // A check box clicks only if the focus actually arrived.
    if (!IsRadioType() && Focused()) WindowClicked();
}

void TButtonControl::CMCtl3DChanged(TMessage&) { RecreateWnd(); }

void TButtonControl::CMBiDiModeChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The side of a check or radio mark is a window style.
    const Cardinal type = ButtonType();
    if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) RecreateWnd();
}

// Read from the creation style: BS_LEFTTEXT puts the caption to the left of the mark.
TLeftRight TButtonControl::CaptionSide() const
{
    return (WindowParams().Style & BS_LEFTTEXT) != 0 ? taLeftJustify : taRightJustify;
}

void TButtonControl::BMClick(TMessage&) { WindowClicked(); }

void TButtonControl::PaintWindow(TCanvas& dc)
{
    // Only radio kinds paint here. Other controls of this class draw nothing unless a subclass
    // overrides this method.
    if (!IsRadioType()) return;
    const TRect client = GetClientRect();
    const TLeftRight side = CaptionSide();
    FillBackground(dc, client, GetColor());
    DrawRadioCircle(dc, MarkRect(client, side), FWindowCheck == BST_CHECKED, GetEnabled());
    PaintCaption(dc, CaptionRect(client, side), DrawTextBiDiModeFlags(DT_LEFT | DT_VCENTER));
}

void TButtonControl::PaintCaption(TCanvas& dc, TRect area, Cardinal flags)
{
    const String& caption = GetCaption();
    dc.Font().Assign(&GetFont());
    dc.Font().SetColor(GetEnabled() ? GetFont().GetColor() : clGrayText);
    dc.Brush().SetStyle(bsClear);
    // The caller's flags choose the alignment. Word wrap chooses between DT_WORDBREAK and
    // DT_SINGLELINE.
    flags |= FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextW(dc, caption.data(), static_cast<Integer>(caption.size()), area, flags);
    if (!Focused() || caption.empty()) return;
    // The focus goes round the text itself.
    TRect extent = area;
    DrawTextW(dc, caption.data(), static_cast<Integer>(caption.size()), extent, flags | DT_CALCRECT);
    // Measuring keeps the left edge; right-aligned text ends at the area's right.
    if ((flags & DT_RIGHT) != 0) extent = Rect(area.Right - extent.Width(), extent.Top, area.Right, extent.Bottom);
    // For an area 17 high with text 13 high, the top is area.Top + 2. The focus rectangle then
    // lies 1 pixel outside the text on every side.
    const Integer top = (flags & DT_VCENTER) ? area.Top + (area.Height() - extent.Height()) / 2 : area.Top;
    DrawFocusRectangle(dc, Rect(extent.Left - 1, top - 1, extent.Right + 1, top + extent.Height() + 1));
}

// --- TButton

TButton::TButton(TComponent* owner) : TButtonControl(owner)
{
    // A new push button is 75 x 25 and is a tab stop by default.
    SetBounds(0, 0, 75, 25);
    SetDefaultTabStop(true);
}

const TMessageMap& TButton::MessageMap()
{
    // The button that answers Enter moves with the focus, so every focus change repaints the
    // form's buttons.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TButton::CMDialogKey>(CM_DIALOGKEY),
        On<&TButton::FocusChanged>(WM_SETFOCUS),
        On<&TButton::FocusChanged>(WM_KILLFOCUS),
    } };
    return map;
}

void TButton::SetDefault(bool value)
{
    if (value == FDefault) return;
    FDefault = value;
    // Any button's active frame may change, so all buttons on the form repaint.
    InvalidateFormButtons();
}

bool TButton::IsActive() const
{
    TControl* focused = FindControl(GetFocus());
    // When a button has the focus, only that button is active. Otherwise the Default button is.
    // For example, with the focus in an edit the Default button shows the frame; with the focus on
    // another button it does not.
    if (As<TButton>(focused)) return focused == this;
    return FDefault;
}

void TButton::Click()
{
    // The form's ModalResult is set before the inherited click runs.
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(ModalResult);
    inherited::Click();
}

void TButton::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CMDialogKey(TMessage& message)
{
    // Enter goes only to the active button. Escape goes to any Cancel button, whether it has the
    // focus or not.
    const bool enter = message.WParam == VK_RETURN && IsActive();
    const bool escape = message.WParam == VK_ESCAPE && FCancel;
    if ((enter || escape) && NoModifierKeys() && CanFocus()) {
        Click();
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

void TButton::FocusChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    InvalidateFormButtons();
}

void TButton::InvalidateFormButtons()
{
    TCustomForm* form = GetParentForm(this);
    // Without a parent form, only this button repaints.
    if (!form) {
        Invalidate();
        return;
    }
    std::vector<TWinControl*> controls;
    form->GetTabOrderList(controls);
    // Every button in the form's tab order list repaints, not only this one.
    for (TWinControl* control : controls)
        if (As<TButton>(control)) control->Invalidate();
}

void TButton::PaintWindow(TCanvas& dc)
{
    TRect face = GetClientRect();
    FillBackground(dc, face, GetColor());
    if (IsActive()) {
        // The default button's extra black frame.
        dc.Brush().SetColor(clWindowFrame);
        dc.FrameRect(face);
        // The face shrinks by 1 pixel inside the frame.
        face = Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1);
    }
    Cardinal state = DFCS_BUTTONPUSH;
    if (IsPressed()) state |= DFCS_PUSHED;
    if (!GetEnabled()) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, face, DFC_BUTTON, state);
    // The face's text sinks with it.
    const Integer shift = IsPressed() ? 1 : 0;
    // The face is inset 2 pixels and moves 1 pixel down and right while pressed. The focus
    // rectangle below does not move.
    PaintFace(dc, Rect(face.Left + 2 + shift, face.Top + 2 + shift, face.Right - 2 + shift, face.Bottom - 2 + shift));
    if (Focused()) DrawFocusRectangle(dc, Rect(face.Left + 3, face.Top + 3, face.Right - 3, face.Bottom - 3));
}

void TButton::PaintFace(TCanvas& dc, const TRect& area)
{
    const String& caption = GetCaption();
    dc.Font().Assign(&GetFont());
    dc.Font().SetColor(GetEnabled() ? GetFont().GetColor() : clGrayText);
    dc.Brush().SetStyle(bsClear);
    // A word-wrapped caption drops DT_VCENTER, which works only with a single line, so wrapped
    // text starts at the top.
    TRect text = area;
    DrawTextW(dc, caption.data(), static_cast<Integer>(caption.size()), text,
        DT_CENTER | (GetWordWrap() ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER));
}

// --- TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner)
{
    // A new check box is 97 x 17 and is a tab stop by default.
    SetBounds(0, 0, 97, 17);
    SetDefaultTabStop(true);
}

const TMessageMap& TCheckBox::MessageMap()
{
    // These entries answer BM_GETCHECK and BM_SETCHECK from FState, ahead of
    // TButtonControl::DefaultHandler and its FWindowCheck.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCheckBox::BMGetCheck>(BM_GETCHECK),
        On<&TCheckBox::BMSetCheck>(BM_SETCHECK),
    } };
    return map;
}

void TCheckBox::SetState(TCheckBoxState value)
{
    if (value == FState) return;
    FState = value;
    Invalidate();
    // Each change clicks unless clicks are disabled.
    if (!GetClicksDisabled()) Click();
}

void TCheckBox::Toggle()
{
    // Unchecked -> (grayed ->) checked -> unchecked.
    static constexpr std::array<TCheckBoxState, 3> kNext { cbChecked, cbUnchecked, cbChecked };
    // The grayed step is taken only with AllowGrayed. kNext is indexed by FState, so its entries
    // follow TCheckBoxState's order.
    if (FState == cbUnchecked && AllowGrayed)
        SetState(cbGrayed);
    else
        SetState(kNext[FState]);
}

void TCheckBox::SetAlignment(TLeftRight value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
    Invalidate();
}

void TCheckBox::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // The styles are the non-auto kinds, so WindowClicked never changes FWindowCheck for a check
    // box.
    params.Style |= (AllowGrayed ? BS_3STATE : BS_CHECKBOX) | RadioTextSideStyle(FAlignment, UseRightToLeftAlignment());
}

void TCheckBox::BMGetCheck(TMessage& message) { message.Result = static_cast<LRESULT>(FState); }

void TCheckBox::BMSetCheck(TMessage& message)
{
    // The window's state alone: no click, as the platform's window sends none.
    const TCheckBoxState state = message.WParam == BST_CHECKED ? cbChecked
        : message.WParam == BST_INDETERMINATE                  ? cbGrayed
                                                               : cbUnchecked;
    if (state == FState) return;
    FState = state;
    Invalidate();
}

void TCheckBox::PaintWindow(TCanvas& dc)
{
    const TRect client = GetClientRect();
    FillBackground(dc, client, GetColor());
    const TLeftRight side = CaptionSide();
    DrawCheckBox(dc, MarkRect(client, side), FState, GetEnabled());
    PaintCaption(dc, CaptionRect(client, side), DrawTextBiDiModeFlags(DT_LEFT | DT_VCENTER));
}

// --- TRadioButton

Cardinal RadioTextSideStyle(TLeftRight alignment, bool rightToLeft)
{
    // Alignment and right-to-left reading cancel each other out. For example, taRightJustify with
    // right-to-left still puts the text on the left.
    const bool textLeft = (alignment == taLeftJustify) != rightToLeft;
    return textLeft ? BS_LEFTTEXT : 0;
}

// A new radio button is 113 x 17.
TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 113, 17); }

const TMessageMap& TRadioButton::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TRadioButton::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TRadioButton::CNCommand(TMessage& message)
{
    // This replaces TButtonControl::CNClicked. A click checks the button, and SetChecked fires the
    // click.
    const Word code = HIWORD(message.WParam);
    if (code == BN_CLICKED) SetChecked(true);
    if (code == BN_DOUBLECLICKED) DblClick();
}

void TRadioButton::SetChecked(bool value)
{
    if (value == FChecked) return;
    FChecked = value;
    // Tab comes into a group at its checked button.
    SetTabStop(value);
    // Without a window, the state is pushed later by CreateWnd.
    if (HandleAllocated()) SendMessage(GetHandle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
    // Unchecking neither clicks nor touches the siblings.
    if (!value) return;
    TurnSiblingsOff();
    if (!GetClicksDisabled()) Click();
}

void TRadioButton::TurnSiblingsOff()
{
    // Unchecks every other TRadioButton with the same parent. WS_GROUP marks are not considered
    // here. Each sibling that is already off returns early, so the calls end.
    TWinControl* parent = GetParent();
    if (!parent) return;
    for (Integer i = 0; i < parent->ControlCount(); ++i)
        if (auto* sibling = As<TRadioButton>(parent->Controls(i)); sibling && sibling != this) sibling->SetChecked(false);
}

void TRadioButton::SetAlignment(TLeftRight value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
    Invalidate();
}

void TRadioButton::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // BS_RADIOBUTTON is not an auto style, so WindowClicked leaves the check to SetChecked. The
    // base PaintWindow still draws the circle from FWindowCheck.
    params.Style |= BS_RADIOBUTTON | RadioTextSideStyle(FAlignment, UseRightToLeftAlignment());
}

void TRadioButton::CreateWnd()
{
    inherited::CreateWnd();
    // The base CreateWnd reset the window to unchecked, so FChecked is pushed back after the
    // window exists.
    SendMessage(GetHandle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED);
}

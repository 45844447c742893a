/*
 * Publishes and implements the radio button bound to a boolean field. FChecked holds the state
 * while no window exists, CreateWnd pushes it into each new window, and reads then ask the window.
 * SetChecked with a new True unchecks every TQNDBRadioButton under the same parent and runs Click,
 * which fires OnClick and writes back when SetFieldDataAfterClick is set. The value and the
 * write-back go through the shared check helpers with the link, and ApplyFieldProperties takes the
 * field's caption and state.
 */
#include "records/dbcontrols/QNDBRadioButton.h"

#include "controls/base/ControlConventions.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/MessageQueue.h"
#include "records/dbcontrols/BoundCheckControl.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldClass.h"

namespace {

const TPublishedProperties& QNDBRadioButtonProperties()
{
    using T = TQNDBRadioButton;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<T>({});
        all.Properties.push_back(Property(u"SetFieldDataAfterClick", &T::SetFieldDataAfterClick));
        PublishControlProperties(all.Properties, { u"Action" });
        // The three names cover the TLeftRight values, and taRightJustify is the default, as in
        // FAlignment.
        all.Properties.push_back(Property(u"Alignment", &T::GetAlignment, &T::SetAlignment)
                                     .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" })
                                     .WithDefault(taRightJustify));
        all.Properties.push_back(Property(u"Checked", &T::GetChecked, &T::SetChecked).WithDefault(0));
        all.Properties.push_back(EventProperty<T>(u"OnClick", &TControl::OnClick, &T::OnClickMethod));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBRadioButton, TButtonControl, QNDBRadioButtonProperties)

void InitializeQNDBRadioButtonUnit() { RegisterClass(TQNDBRadioButton::ClassInfo()); }
void FinalizeQNDBRadioButtonUnit() { UnRegisterClass(TQNDBRadioButton::ClassInfo()); }

TQNDBRadioButton::TQNDBRadioButton(TComponent* owner) : TButtonControl(owner)
{
    // A new button is 113 by 17 pixels at the owner's origin.
    SetBounds(0, 0, 113, 17);
    SetControlStyle({ csSetCaption, csDoubleClicks });
}

TCustomBooleanField* TQNDBRadioButton::GetField() const
{
    // The cast gives null when the bound field is no boolean field, so callers see the button as
    // unbound.
    return dynamic_cast<TCustomBooleanField*>(FLink.QNField());
}

void TQNDBRadioButton::SetQNField(TQNField0* value)
{
    BindFieldOfClass<TCustomBooleanField>(*this, FLink, value, WrongFieldTypeText);
}

bool TQNDBRadioButton::GetChecked() const
{
    if (!HandleAllocated()) return FChecked;
    // Asking an existing window creates nothing.
    HWND window = const_cast<TQNDBRadioButton*>(this)->GetHandle();
    return SendMessage(window, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(BST_CHECKED);
}

void TQNDBRadioButton::SetChecked(bool value)
{
    // An unchanged value returns at once: unchecking an unchecked sibling does nothing, and
    // checking a checked button fires no second Click.
    if (value == FChecked) return;
    FChecked = value;
    if (HandleAllocated()) SendMessage(GetHandle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!value) return;
    UncheckSiblings();
    // A refresh clicks too; its write-back is refused while the field refreshes.
    if (!GetClicksDisabled()) Click();
}

void TQNDBRadioButton::UncheckSiblings()
{
    TWinControl* parent = GetParent();
    if (!parent) return;
    // Each sibling is unchecked with false, which returns before reaching UncheckSiblings, so the
    // walk never loops back to this button.
    for (Integer i = 0; i < parent->ControlCount(); ++i)
        if (auto* sibling = As<TQNDBRadioButton>(parent->Controls(i)); sibling && sibling != this)
            sibling->SetChecked(false);
}

void TQNDBRadioButton::SetAlignment(TLeftRight value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    // The alignment is part of the window style set in CreateParams, so the window is made anew.
    RecreateWnd();
    Invalidate();
}

void TQNDBRadioButton::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.Style |= BS_RADIOBUTTON | RadioTextSideStyle(FAlignment, UseRightToLeftAlignment());
}

void TQNDBRadioButton::CreateWnd()
{
    inherited::CreateWnd();
    // A new window, such as one made by RecreateWnd, starts from the state kept in FChecked.
    SendMessage(GetHandle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TQNDBRadioButton::Click()
{
    inherited::Click();
    if (SetFieldDataAfterClick) StoreToField();
}

void TQNDBRadioButton::StoreToField() { StoreCheckToField(*this, FLink); }

void TQNDBRadioButton::ShowFieldValue() { ShowCheckFieldValue(*this, FLink); }

void TQNDBRadioButton::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomBooleanField* field = GetField();
    if (!field) return;
    ShowFieldCaption(*this, field->GetCaption());
    ShowFieldState(*this, *field);
    Invalidate();
}

void TQNDBRadioButton::KeyDown(Word& key, TShiftState shift)
{
    if (TakeHelpKey(*this, key)) return;
    inherited::KeyDown(key, shift);
}

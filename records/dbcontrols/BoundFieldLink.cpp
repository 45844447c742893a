/*
 * Binds bound controls to their fields: a link registers its control in the field's control list,
 * a global depth counts open refresh scopes, and helpers give a control its field's reference
 * hint, colours and visibility.
 */
#include "records/dbcontrols/BoundFieldLink.h"

#include "platform/rtl/IntConversions.h"
#include "platform/ui/Controls.h"
#include "records/fields/CustomQNField.h"
#include "tools/messages/Messages.h"

namespace {

// A depth, not a flag, so nested scopes keep refreshing true until the outermost one ends.
Integer RefreshDepth = 0;

} // namespace

bool BoundControlsRefreshing() { return RefreshDepth > 0; }

TBoundRefreshScope::TBoundRefreshScope() { ++RefreshDepth; }
TBoundRefreshScope::~TBoundRefreshScope() { --RefreshDepth; }

TBoundFieldLink::~TBoundFieldLink()
{
    // Without this, the field's list would keep a pointer to a freed control.
    if (FField) FField->UnregisterControl(&FControl);
}

// A bound TQNField0 of another class reads as nil here, so MayStore refuses and the helpers see no
// field.
TCustomQNField* TBoundFieldLink::Field() const { return dynamic_cast<TCustomQNField*>(FField); }

bool TBoundFieldLink::ShowsDefaultOf(const TCustomQNField* stored) const
{
    const TCustomQNField* field = Field();
    return field && field == stored && field->IsDefaultValue();
}

bool TBoundFieldLink::Bind(TQNField0* value, TAcceptsField accepts, const char16_t* refusal)
{
    // The same field, nil to nil included, returns false, so callers skip the hint and the
    // refresh.
    if (value == FField) return false;
    if (value && accepts && !accepts(*value)) {
        ErrorBox(refusal ? refusal : WrongFieldTypeText);
        return false;
    }
    // Leave the old list before joining the new one, so no two fields list the control.
    auto* control = &FControl;
    if (FField) FField->UnregisterControl(control);
    FField = value;
    if (FField) FField->RegisterControl(control);
    return true;
}

String BoundControlHint(const TCustomQNField* field)
{
    if (!field) return {};
    // A field with live id 42 gives the hint "@$42".
    return u"@$" + IntToStr(static_cast<Int64>(field->LiveId()));
}

void ShowBoundHint(TControl& control, const TCustomQNField* field)
{
    control.Hint = BoundControlHint(field);
    control.MarkRuntimeHint(control.Hint);
}

bool FieldShowsControls(const TCustomQNField& field)
{
    if (!field.GetVisible()) return false;
    // Each hiding option applies only together with its condition: an option bit alone hides
    // nothing.
    if (field.GetOptionBit(foHideContrtolsIfEmpty) && field.IsEmpty()) return false;
    return !(field.GetOptionBit(foHideContrtolsIfDefaultValue) && field.IsDefaultValue());
}

void ShowFieldColor(TControl& control, TColor color)
{
    control.SetColor(color);
    control.MarkRuntimeColor(control.GetColor());
}

void ShowFieldFontColor(TControl& control, TColor color)
{
    control.GetFont().SetColor(color);
    control.GetFont().MarkRuntimeColor(control.GetFont().GetColor());
}

void ShowFieldColors(TControl& control, const TCustomQNField& field)
{
    ShowFieldColor(control, field.FieldColor());
    ShowFieldFontColor(control, field.FieldFontColor());
}

void EnterShowingFieldColors(TControl& control, TCustomQNField* field)
{
    if (!field) return;
    ShowFieldColors(control, *field);
    field->DoControlEnter(&control);
}

void LeaveShowingFieldColors(TControl& control, TCustomQNField* field, bool showFieldHint)
{
    if (!field) return;
    ShowFieldColors(control, *field);
    if (showFieldHint) {
        control.Hint = field->GetResolvedHint();
        control.MarkRuntimeHint(control.Hint);
    }
    field->DoControlExit(&control);
}

/*
 * Editor properties report their changes here. Each setter goes through SetEditProperty, which
 * calls Changed only for a new value. Changed either fires OnPropertiesChanged at once or, inside
 * an update, only marks it. Assign copies through the virtual DoAssign inside one update, so a
 * copy that changes several settings reports once.
 */
#include "platform/pack/editors/cxEditProperties.h"

#include "platform/pack/editors/cxEdit.h"

KELVO_DEFINE_CLASS(TcxCustomEditProperties, TPersistent)

void TcxEditAlignment::SetHorz(TAlignment value) { SetEditProperty(FOwner, FHorz, value); }

void TcxEditAlignment::SetVert(TcxEditVertAlignment value) { SetEditProperty(FOwner, FVert, value); }

TcxCustomEditProperties::TcxCustomEditProperties() = default;

void TcxCustomEditProperties::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing, so the count never drops below 0.
    if (FUpdateCount == 0) return;
    // Only the outermost EndUpdate reports, and only if something changed; e.g. two nested updates
    // with one change fire once, at the second EndUpdate.
    if (--FUpdateCount > 0 || !FChangedInUpdate) return;
    FChangedInUpdate = false;
    if (OnPropertiesChanged) OnPropertiesChanged(this);
}

void TcxCustomEditProperties::Changed()
{
    if (IsUpdating()) {
        FChangedInUpdate = true;
        return;
    }
    if (OnPropertiesChanged) OnPropertiesChanged(this);
}

void TcxCustomEditProperties::Assign(const TPersistent* source)
{
    const auto* properties = As<TcxCustomEditProperties>(source);
    if (!properties) {
        inherited::Assign(source);
        return;
    }
    BeginUpdate();
    // The update is closed even when DoAssign throws; otherwise the count would stay raised and
    // later changes would go unreported.
    try {
        DoAssign(*properties);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TcxCustomEditProperties::DoAssign(const TcxCustomEditProperties& source)
{
    SetReadOnly(source.FReadOnly);
    FAlignment.SetHorz(source.FAlignment.FHorz);
    FAlignment.SetVert(source.FAlignment.FVert);
}

void TcxCustomEditProperties::SetReadOnly(bool value) { SetEditProperty(*this, FReadOnly, value); }

const TClassInfo& TcxCustomEditProperties::GetContainerClass() const { return TcxCustomEdit::ClassInfo(); }

String TcxCustomEditProperties::GetDisplayText(const Variant& value) const { return VarToStr(value); }

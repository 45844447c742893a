#include "records/CustomQNField.h"

#include "objects/StrCrc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "records/QNBoundControl.h"
#include "records/RefreshNesting.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomQNField, TQNField0)

TCustomQNField::~TCustomQNField()
{
    SetRecord(nullptr);
    ReleaseControls();
}

// A control that does not unregister while it is released is dropped all the
// same, so the loop ends whatever the controls do.
void TCustomQNField::ReleaseControls() noexcept
{
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (std::find(FControls.begin(), FControls.end(), control) == FControls.end()) continue;
        if (auto* client = dynamic_cast<IQNBoundControl*>(control)) client->ReleaseField();
        UnregisterControl(control);
    }
    FControls.clear();
}

void TCustomQNField::RefreshControls(bool onlyProps, bool recreateWnd, bool force)
{
    if (IsUpdating() && !force) return;
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (recreateWnd) {
            auto* windowed = dynamic_cast<TWinControl*>(control);
            if (windowed && windowed->HandleAllocated()) windowed->Perform(CM_RECREATEWND, 0, 0);
        }
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        if (!client) continue;
        if (onlyProps)
            client->ApplyFieldProperties();
        else
            client->ShowFieldValue();
    }
}

void TCustomQNField::SetFieldDataFromControls()
{
    if (ReadOnly) return;
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        if (client && !client->SkipsWriteBack()) client->StoreToField();
    }
}

void TCustomQNField::SetForcedHidden(bool value)
{
    if (IsForcedHidden() == value && IsForcedVisible() != value) return;
    inherited::SetForcedHidden(value);
    RefreshControls(true, false, false);
}

void TCustomQNField::SetForcedVisible(bool value)
{
    if (IsForcedVisible() == value && IsForcedHidden() != value) return;
    inherited::SetForcedVisible(value);
    RefreshControls(true, false, false);
}

Integer TCustomQNField::NameCrc() const
{
    if (FNameCrc == 0) FNameCrc = StrCrc32(GetName());
    return FNameCrc;
}

Word TCustomQNField::NameCrc16() const { return StrCrc16(GetName()); }

Integer TCustomQNField::FullNameCrc() const
{
    if (FFullNameCrc == 0) FFullNameCrc = StrCrc32(Owner() ? Owner()->ClassName() + GetName() : GetName());
    return FFullNameCrc;
}

void TCustomQNField::SetName(const String& name)
{
    const bool changed = name != GetName();
    inherited::SetName(name);
    if (!changed) return;
    FNameCrc = 0;
    FFullNameCrc = 0;
}

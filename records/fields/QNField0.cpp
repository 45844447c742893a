/*
 * Implements TQNField0, the base every field shares. It covers membership in a record, the list of
 * bound controls, the option word, and the visibility rules. Membership changes go through
 * SetRecord, which leaves the old record and asks the new one to add the field. Bound controls are
 * tracked with free notifications, so a destroyed control drops out of the list in Notification.
 * Visibility combines the forced switches, the field's own bit and the record's visibility.
 */
#include "records/fields/QNField0.h"

#include "platform/stdctrls/GroupBoxes.h"
#include "platform/ui/Controls.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"
#include "tools/drawing/ControlPages.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TQNField0, TComponent)

TQNField0::TQNField0(TComponent* owner) : TComponent(owner) {}

TQNField0::~TQNField0() = default;

void TQNField0::SetRecord(TQNDBRecord0* value)
{
    // Setting the same record again returns early, so the field is not removed and re-added.
    if (value == FRecord) return;
    // RemoveField lives on TQNDBRecord0, hence the dynamic_cast. A record of another class is
    // simply dropped without being told.
    if (auto* current = dynamic_cast<TQNDBRecord0*>(FRecord)) current->RemoveField(this);
    // FRecord is cleared before AddField is called, and this method never sets it again. If the
    // new record refuses the field, the field stays detached; only the friend record class can
    // write FRecord.
    FRecord = nullptr;
    if (value) value->AddField(this);
}

TComponent* TQNField0::GetParentComponent() const { return FRecord; }

void TQNField0::SetParentComponent(TComponent* parent)
{
    // A parent that is not a TQNDBRecord0 is ignored, and the current record is left in place.
    if (auto* record = dynamic_cast<TQNDBRecord0*>(parent)) SetRecord(record);
}

void TQNField0::SetName(const String& name)
{
    // The old name is captured first so the record can find the entry under its previous name. The
    // record is told only when the name really changed.
    const String old = GetName();
    inherited::SetName(name);
    if (FRecord && old != GetName()) FRecord->FieldRenamed(*this, old);
}

void TQNField0::RegisterControl(TControl* control)
{
    // Duplicates are rejected, so Notification and UnregisterControl never need to remove more
    // than one entry.
    if (!control || std::find(FControls.begin(), FControls.end(), control) != FControls.end()) return;
    FControls.push_back(control);
    // This asks the control to call Notification when it is destroyed, so FControls never keeps a
    // pointer to a freed control.
    control->FreeNotification(this);
}

bool TQNField0::IsBoundControl(const TControl* control) const
{
    return std::find(FControls.begin(), FControls.end(), control) != FControls.end();
}

void TQNField0::UnregisterControl(TControl* control)
{
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    // The free notification is withdrawn as well. A control that was never registered is ignored.
    control->RemoveFreeNotification(this);
}

void TQNField0::SetLinkedQNField(TCustomQNField* value)
{
    FLinkedQNField = value;
}

TCustomQNField* TQNField0::LinkedQNField() const { return FLinkedQNField; }

void TQNField0::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // Only removals matter. The pointer is dropped from the list if it is bound and ignored
    // otherwise.
    if (operation != TOperation::opRemove) return;
    const auto it = std::find(FControls.begin(), FControls.end(), component);
    if (it != FControls.end()) FControls.erase(it);
}

void TQNField0::DoControlEnter(TControl* control)
{
    if (OnControlEnter) OnControlEnter(this, control);
}

void TQNField0::DoControlExit(TControl* control)
{
    if (OnControlExit) OnControlExit(this, control);
}

TControl* TQNField0::FirstWindowedControl() const
{
    // Controls are checked in registration order. Group boxes are windowed but are skipped.
    for (TControl* control : FControls)
        if (dynamic_cast<TWinControl*>(control) && !dynamic_cast<TCustomGroupBox*>(control)) return control;
    return nullptr;
}

bool TQNField0::FocusFirstControl() const
{
    TControl* control = FirstWindowedControl();
    // Returns false when no such control exists or when ShowAndFocusControl fails.
    return control && ShowAndFocusControl(control);
}

TProjectPartSet TQNField0::GetProjectParts() const
{
    // A mask of 0 means the field inherits its record's parts. Without a record, the result is the
    // empty set.
    if (FProjectParts != 0) return WordToProjectParts(FProjectParts);
    return FRecord ? FRecord->GetProjectParts() : TProjectPartSet();
}

void TQNField0::SetOption(Cardinal bit, bool on)
{
    if (on)
        FOptions |= bit;
    else
        FOptions &= ~bit;
}

TCustomQNField* TQNField0::GetField()
{
    auto* field = dynamic_cast<TCustomQNField*>(this);
    // The throw is reached when the object is a TQNField0 but not a TCustomQNField.
    if (!field) throw EInvalidCast(u"Invalid class typecast");
    return field;
}

// These base versions do nothing: they keep no caption, return an empty one and never store it.
void TQNField0::SetCaption(const String&) {}
String TQNField0::GetCaption() const { return {}; }
bool TQNField0::IsCaptionStored() const { return false; }

Integer TQNField0::GetIndex() const { return FRecord ? FRecord->IndexOfField(this) : -1; }

void TQNField0::SetIndex(Integer value)
{
    // The current index is passed as the source of the move. Without a TQNDBRecord0, nothing
    // happens.
    if (auto* record = dynamic_cast<TQNDBRecord0*>(FRecord)) record->MoveField(GetIndex(), value);
}

void TQNField0::SetVisible(bool value) { SetOption(foVisible, value); }
void TQNField0::SetVisibleFlag(bool value) { SetOption(foVisible, value); }

bool TQNField0::GetVisible() const
{
    // Precedence is forced hidden, then forced visible, then the field's own bit, then the record.
    // For example, with foVisible clear and foForcedVisible set, the result is true.
    if (IsForcedHidden()) return false;
    if (IsForcedVisible()) return true;
    if (!HasOption(foVisible)) return false;
    return !FRecord || FRecord->GetVisible();
}

void TQNField0::SetColumnVisible(bool value) { SetOption(foColumnVisible, value); }
// A column shows only when its own bit is set and the field itself is visible.
bool TQNField0::GetColumnVisible() const { return HasOption(foColumnVisible) && GetVisible(); }

TObject* TQNField0::GetLinkedObject() const { return FRecord ? FRecord->LinkedObject() : nullptr; }

void TQNField0::SetForcedHidden(bool value)
{
    // This setter and the next always leave exactly one of the two forced bits set.
    SetOption(foForcedHidden, value);
    SetOption(foForcedVisible, !value);
}

void TQNField0::SetForcedVisible(bool value)
{
    SetOption(foForcedVisible, value);
    SetOption(foForcedHidden, !value);
}

// These text getters return empty strings here; descendants supply the actual text.
String TQNField0::GetHint() const { return {}; }
String TQNField0::GetText() const { return {}; }
String TQNField0::GetDisplayText() const { return {}; }
String TQNField0::GetTabTextEscaped() const { return {}; }
String TQNField0::GetTabText() const { return {}; }
String TQNField0::GetExportText() const { return {}; }
String TQNField0::GetComposedText() const { return {}; }

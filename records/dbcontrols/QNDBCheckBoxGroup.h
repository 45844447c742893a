#pragma once

#include "controls/checks/GroupBtn.h"

class TQNField0;

// The check-box group with the bound controls' members. No field of this
// system is of the integer class it takes, so it stays unbound and its
// options have no effect.
class TQNDBCheckBoxGroup : public TCustomQNCheckBoxGroup {
    KELVO_CLASS(TQNDBCheckBoxGroup, TCustomQNCheckBoxGroup)

    explicit TQNDBCheckBoxGroup(TComponent* owner) : TCustomQNCheckBoxGroup(owner) {}

    TQNField0* GetQNField() const { return nullptr; }
    // Any field brings up the error box and changes nothing.
    void SetQNField(TQNField0* value);

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnClick { true };
    bool ItemsFormLookUp { false };
    // The root method a resource bound OnClick to.
    String OnClickMethod;
};

// TQNDBCheckBoxGroup becomes creatable by name.
void InitializeQNDBCheckBoxGroupUnit();
void FinalizeQNDBCheckBoxGroupUnit();

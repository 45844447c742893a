#pragma once

#include "controls/checks/GroupBtn.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

class TCustomLookUp;
class TCustomLookUpField;

// The radio group bound to a lookup field: the checked button's position is
// the field's value, by its ValueMode the button's position or its item's id,
// and the buttons can be made from the field's lookup items. A value with no
// button to it shows none checked, and only the user's own choice is written back.
class TQNDBRadioGroup : public TCustomQNRadioGroup, public IQNBoundControl {
    KELVO_CLASS(TQNDBRadioGroup, TCustomQNRadioGroup)

    explicit TQNDBRadioGroup(TComponent* owner) : TCustomQNRadioGroup(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    // Only a lookup field binds; any other brings up the error box.
    void SetQNField(TQNField0* value);
    TCustomLookUpField* GetField() const;

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnClick { true };
    // The root method a resource bound OnClick to.
    String OnClickMethod;
    // Switching it on makes the items once from the field's lookup list:
    // "caption|hint" per item. Switching it off keeps them.
    bool GetItemsFormLookUp() const { return FItemsFormLookUp; }
    void SetItemsFormLookUp(bool value);

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    // Writes the chosen position, when the user chose one since the last refresh.
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    void Click() override;
    void DoEnter() override;
    void DoExit() override;

private:
    void ItemsFromLookUp();
    const TCustomLookUp* FieldLookUp() const;

    TBoundFieldLink FLink { *this };
    bool FItemsFormLookUp { false };
    bool FUserChose { false };
};

// TQNDBRadioGroup becomes creatable by name.
void InitializeQNDBRadioGroupUnit();
void FinalizeQNDBRadioGroupUnit();

#pragma once

#include "controls/lists/QNCustomComboBox.h"
#include "controls/lists/QNCustomListBox.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

// The combo box bound to a field: by the field's ValueMode it shows and stores
// the text (vmDefault) or the position of the chosen entry of its own Items.
class TQNDBComboBox : public TQNCustomComboBox, public IQNBoundControl {
    KELVO_CLASS(TQNDBComboBox, TQNCustomComboBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBComboBox(TComponent* owner) : TQNCustomComboBox(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnSelChange { true };

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    bool IsDefaultShown() const { return FDefaultShown; }

    // The root methods a resource bound the events to.
    String OnChangeMethod, OnClickMethod, OnDblClickMethod, OnDrawItemMethod, OnDropDownMethod, OnMeasureItemMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;

protected:
    void DoEnter() override;
    void DoExit() override;
    // Typing is the user's change.
    void Change() override;

private:
    void ShowBoundValue(const TCustomQNField& field);
    // The index modes take the entry whose text is shown.
    void SelectShownText();
    void CNCommand(TMessage& message);

    TBoundFieldLink FLink { *this };
    bool FDefaultShown { false };
    // The user changed the choice since the last refresh.
    bool FUserChanged { false };
};

// The list box bound to a field: the chosen entry's text (vmDefault) or its
// position goes to the field.
class TQNDBListBox : public TQNCustomListBox, public IQNBoundControl {
    KELVO_CLASS(TQNDBListBox, TQNCustomListBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBListBox(TComponent* owner) : TQNCustomListBox(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnSelChange { true };

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    // The root methods a resource bound the events to.
    String OnClickMethod, OnDblClickMethod, OnDrawItemMethod, OnMeasureItemMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;
    String OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void CNCommand(TMessage& message);

    TBoundFieldLink FLink { *this };
    bool FUserChanged { false };
};

// The combo and list boxes become creatable by name.
void InitializeQNDBComboBoxUnit();
void FinalizeQNDBComboBoxUnit();

#pragma once

#include "controls/lists/QNCustomComboBox.h"
#include "controls/lists/QNCustomListBox.h"
#include "records/dbcontrols/BoundChoiceControl.h"

// The combo box bound to a field: by the field's ValueMode it shows and stores
// the text (vmDefault) or the position of the chosen entry of its own Items.
class TQNDBComboBox : public TBoundChoiceControl<TQNDBComboBox, TQNCustomComboBox> {
    KELVO_TEMPLATE_FINAL(TQNDBComboBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBComboBox(TComponent* owner) : TBoundChoiceControl(owner) {}

    // A refresh that shows another value fires OnChange.
    void ShowFieldValue() override;

    // The root methods a resource bound the events to.
    String OnChangeMethod, OnClickMethod, OnDblClickMethod, OnDrawItemMethod, OnDropDownMethod, OnMeasureItemMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;

protected:
    // Typing is the user's change.
    void Change() override;

private:
    void CNCommand(TMessage& message);
};

// The list box bound to a field: the chosen entry's text (vmDefault) or its
// position goes to the field.
class TQNDBListBox : public TBoundChoiceControl<TQNDBListBox, TQNCustomListBox> {
    KELVO_TEMPLATE_FINAL(TQNDBListBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBListBox(TComponent* owner) : TBoundChoiceControl(owner) {}

    // The root methods a resource bound the events to.
    String OnClickMethod, OnDblClickMethod, OnDrawItemMethod, OnMeasureItemMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;
    String OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

protected:
    // Entering and leaving fire the field's events without its colours.
    bool ShowsFieldColors() const override { return false; }
    // Leaving in the index modes chooses the entry that Text names; a Text that
    // names none keeps the choice.
    void TakeShownChoice() override;

private:
    void CNCommand(TMessage& message);
};

// The combo and list boxes become creatable by name.
void InitializeQNDBComboBoxUnit();
void FinalizeQNDBComboBoxUnit();

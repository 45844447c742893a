#pragma once

#include "records/dbcontrols/BoundChoiceControl.h"
#include "records/lookups/LookUpComboBox0.h"
#include "records/lookups/LookUpListBox0.h"

// The lookup combo box bound to a field: its items are the field's lookup list,
// and by the field's ValueMode the choice goes back as the entry's text, its
// position or its item's id. A field with a pull-down opens that in place of
// the combo's own list.
class TQNDBLookUpComboBox : public TBoundChoiceControl<TQNDBLookUpComboBox, TLookUpComboBox0> {
    KELVO_TEMPLATE_FINAL(TQNDBLookUpComboBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBLookUpComboBox(TComponent* owner);

    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

    // A refresh that selects another entry of a visible combo fires Change.
    void ShowFieldValue() override;

    // One string an item, by the field's LookUpReturnStr, and the edit entry.
    void UpdateItems() override;
    // The edit part shows the field's display text.
    String GetItemText(Integer index, bool forEdit) const override;
    TBitmap* GetItemGlyph(Integer index) const override;

protected:
    void Change() override;
    void DropDown() override;
    void ShowBoundValue(TCustomQNField& field) override;
    void ShowFieldLook(const TCustomQNField& field) override;
    void ClearForDesigner() override;

private:
    // The string of item Index that the field's LookUpReturnStr names.
    String EntryString(Integer index) const;
    bool EditEntryChosen() const;
    void CNCommand(TMessage& message);
};

// The lookup list box bound to a field, with the lookup combo's value modes.
class TQNDBLookUpListBox : public TBoundChoiceControl<TQNDBLookUpListBox, TLookUpListBox0> {
    KELVO_TEMPLATE_FINAL(TQNDBLookUpListBox)
    KELVO_MESSAGE_MAP()

    explicit TQNDBLookUpListBox(TComponent* owner) : TBoundChoiceControl(owner) {}

    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

protected:
    void ShowBoundValue(TCustomQNField& field) override;
    void ShowFieldLook(const TCustomQNField& field) override { ShowFieldDisplayStyle(*this, field); }
    // Leaving shows the chosen entry's string.
    void TakeShownChoice() override;

private:
    void CNCommand(TMessage& message);
};

// The lookup combo and list boxes become creatable by name.
void InitializeQNDBLookUpComboBoxUnit();
void FinalizeQNDBLookUpComboBoxUnit();

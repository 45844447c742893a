#pragma once

#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"
#include "records/lookups/LookUpComboBox0.h"
#include "records/lookups/LookUpListBox0.h"

// The lookup combo box bound to a field: its items are the field's lookup list,
// and by the field's ValueMode the choice goes back as the entry's text, its
// position or its item's id. A field with a pull-down opens that in place of
// the combo's own list.
class TQNDBLookUpComboBox : public TLookUpComboBox0, public IQNBoundControl {
    KELVO_CLASS(TQNDBLookUpComboBox, TLookUpComboBox0)
    KELVO_MESSAGE_MAP()

    explicit TQNDBLookUpComboBox(TComponent* owner);

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnSelChange { true };
    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    bool IsDefaultShown() const { return FDefaultShown; }

    // One string an item, by the field's LookUpReturnStr, and the edit entry.
    void UpdateItems() override;
    // The edit part shows the field's display text.
    String GetItemText(Integer index, bool forEdit) const override;
    TBitmap* GetItemGlyph(Integer index) const override;

protected:
    void DoEnter() override;
    void DoExit() override;
    void Change() override;
    void DropDown() override;

private:
    // The string of item Index that the field's LookUpReturnStr names.
    String EntryString(Integer index) const;
    void ShowBoundValue(TCustomQNField& field);
    void SelectShownText();
    bool EditEntryChosen() const;
    void CNCommand(TMessage& message);

    TBoundFieldLink FLink { *this };
    bool FDefaultShown { false };
    bool FUserChanged { false };
};

// The lookup list box bound to a field, with the lookup combo's value modes.
class TQNDBLookUpListBox : public TLookUpListBox0, public IQNBoundControl {
    KELVO_CLASS(TQNDBLookUpListBox, TLookUpListBox0)
    KELVO_MESSAGE_MAP()

    explicit TQNDBLookUpListBox(TComponent* owner) : TLookUpListBox0(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnSelChange { true };
    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void CNCommand(TMessage& message);

    TBoundFieldLink FLink { *this };
    bool FUserChanged { false };
};

// The lookup combo and list boxes become creatable by name.
void InitializeQNDBLookUpComboBoxUnit();
void FinalizeQNDBLookUpComboBoxUnit();

#pragma once

#include "platform/classes/ClassInfo.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "records/fields/QNBoundControl.h"
#include "tools/text/TextUtils.h"

class TComponent;
class TCustomLookUp;

// A combo or list box (TControlBase) bound to a field, whose choice the field
// stores by its ValueMode (BoundListValue). It binds, refreshes, writes back,
// enters and leaves; Final shows the value and takes the field's look. Only a
// choice of the user since the last refresh goes back on exit.
template <typename Final, typename TControlBase>
class TBoundChoiceControl : public TControlBase, public IQNBoundControl {
    KELVO_TEMPLATE_CLASS(Final, TControlBase)

    explicit TBoundChoiceControl(TComponent* owner) : TControlBase(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value)
    {
        if (!FLink.Bind(value)) return;
        ShowBoundHint(*this, GetField());
        this->ShowFieldValue();
    }
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnSelChange { true };

    void ShowFieldValue() override
    {
        if (!FLink.MayRefresh()) return;
        const TBoundRefreshScope refreshing;
        if (TCustomQNField* field = GetField()) {
            ShowBoundValue(*field);
            FUserChanged = false;
            this->ApplyFieldProperties();
        } else if (this->IsDesigning()) {
            ClearForDesigner();
            if constexpr (EditsText) this->SetMaxLength(0);
            this->HelpContext = 0;
            this->Repaint();
        } else {
            ShowFieldVisible(*this, false);
        }
    }

    void ApplyFieldProperties() override
    {
        const TCustomQNField* field = GetField();
        if (!FLink.MayRefresh() || !field) return;
        const TBoundRefreshScope refreshing;
        ShowFieldState(*this, *field);
        if constexpr (EditsText) {
            ShowFieldMaxLength(*this, field->GetMaxLength() == 0 ? 32768 : field->GetMaxLength());
            FDefaultShown = field->IsDefaultValue();
        }
        ShowFieldLook(*field);
        this->Invalidate();
    }

    // Nothing while the field's default is shown (combos), unbound or storing.
    void StoreToField() override
    {
        TCustomQNField* field = GetField();
        if (FDefaultShown || !FLink.MayStore()) return;
        {
            const TBoundFieldLink::TStoringScope storing(FLink);
            StoreListChoice(*field, ChoiceLookUp(), this->GetItemIndex(), ChosenText());
            FUserChanged = false;
        }
        if (FLink.ShowsDefaultOf(field)) this->ShowFieldValue();
    }
    void ReleaseField() override { SetQNField(nullptr); }

    bool IsDefaultShown() const { return FDefaultShown; }

protected:
    // A combo box has an edit part, whose text may name an entry.
    static constexpr bool EditsText = requires(TControlBase& control) { control.SetMaxLength(0); };

    // The field's value in the control, bound: the index modes choose the
    // entry of the position among Items, vmDefault shows the display text.
    virtual void ShowBoundValue(TCustomQNField& field)
    {
        if (StoresListPosition(field))
            ShowListPosition(*this, field, nullptr, this->Items().Count());
        else
            this->SetText(TrimRightBlanks(field.GetDisplayText()));
    }
    // The field's look beyond its state: its background colour unless none.
    virtual void ShowFieldLook(const TCustomQNField& field)
    {
        if (field.GetBackGroundColor() != clNone) ShowFieldColor(*this, field.GetBackGroundColor());
    }
    // What the unbound control shows while designing.
    virtual void ClearForDesigner() { this->SetText({}); }
    // The field's colours on entry and exit.
    virtual bool ShowsFieldColors() const { return true; }
    // Before the write-back on exit: a combo's index modes take the entry whose text is shown.
    virtual void TakeShownChoice()
    {
        if (FUserChanged) SelectShownText();
    }

    // The text vmDefault stores: a combo's text, a list's chosen string.
    String ChosenText() const
    {
        if constexpr (EditsText) {
            return this->GetText();
        } else {
            const Integer index = this->GetItemIndex();
            return index >= 0 ? this->Items().Strings(index) : String();
        }
    }
    // The lookup whose ids vmItemId stores; none for the plain controls.
    const TCustomLookUp* ChoiceLookUp() const
    {
        if constexpr (requires(const TControlBase& control) { control.GetLookUp(); })
            return this->GetLookUp();
        else
            return nullptr;
    }
    // A combo's index modes select the entry whose text is shown.
    void SelectShownText()
    {
        if constexpr (EditsText) {
            const TCustomQNField* field = GetField();
            if (field && StoresListPosition(*field)) this->SetItemIndex(this->Items().IndexOf(this->GetText()));
        }
    }
    // The user chose an entry; with Store it goes back at once.
    void UserChose(bool store)
    {
        FUserChanged = true;
        if constexpr (EditsText) FDefaultShown = false;
        if (!store) return;
        SelectShownText();
        StoreToField();
    }

    void DoEnter() override
    {
        inherited::DoEnter();
        TCustomQNField* field = GetField();
        if (ShowsFieldColors())
            EnterShowingFieldColors(*this, field);
        else if (field)
            field->DoControlEnter(this);
    }

    void DoExit() override
    {
        if (this->ComponentState().Contains(TComponentStateFlag::csDestroying)) {
            inherited::DoExit();
            return;
        }
        TakeShownChoice();
        // Tabbing through writes nothing: only a choice of the user goes back.
        if (FUserChanged && SetFieldDataOnExit) StoreToField();
        inherited::DoExit();
        TCustomQNField* field = GetField();
        if (ShowsFieldColors())
            LeaveShowingFieldColors(*this, field, EditsText);
        else if (field)
            field->DoControlExit(this);
    }

    TBoundFieldLink FLink { *this };
    bool FDefaultShown { false };
    // The user changed the choice since the last refresh.
    bool FUserChanged { false };
};

// The look a lookup control takes with FieldDisplayStyle and FieldAlignment:
// the field's display style and colours, and its alignment.
template <typename TLookUpControl>
void ShowFieldDisplayStyle(TLookUpControl& control, const TCustomQNField& field)
{
    if (control.FieldDisplayStyle) control.SetDisplayStyle(field.GetDisplayStyle());
    if (control.FieldAlignment) ShowFieldAlignment(control, ControlAlignment(field.GetAlignment()));
    if (control.FieldDisplayStyle) ShowFieldColors(control, field);
}

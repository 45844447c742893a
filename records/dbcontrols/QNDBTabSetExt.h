#pragma once

#include "controls/tabs/QNTabSetExt.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

// A tab strip whose selected tab is its field's whole-number or lookup value;
// selecting a tab writes its index to the field. With TabsFromFieldLookUp the
// tabs are the items of the field's lookup list.
class TQNDBTabSetExt : public TQNTabSetExt, public IQNBoundControl {
    KELVO_CLASS(TQNDBTabSetExt, TQNTabSetExt)

    explicit TQNDBTabSetExt(TComponent* owner) : TQNTabSetExt(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool GetTabsFromFieldLookUp() const { return FTabsFromFieldLookUp; }
    // Runs the property refresh.
    void SetTabsFromFieldLookUp(bool value);

    // Selects the tab of the field's value; no handler of the strip hears it.
    void ShowFieldValue() override;
    // Visibility, and the tabs from the lookup list.
    void ApplyFieldProperties() override;
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    void TabIndexChanged(Integer tabId) override;

private:
    void FillTabsFromLookUp(const TCustomQNField& field);
    void SelectTabOfValue(const TCustomQNField& field);

    TBoundFieldLink FLink { *this };
    bool FTabsFromFieldLookUp { false };
};

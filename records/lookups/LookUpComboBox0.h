#pragma once

#include "records/lookups/LookUpComboBox.h"
#include "records/lookups/LookUpControlItems.h"

class TCustomLookUp;

// The lookup combo box over a lookup list: its items are the list's, and it is
// one of the list's clients, rebuilt at every change. The lookup is set in code.
class TLookUpComboBox0 : public TLookUpControlItems<TLookUpComboBox0, TCustomLookUpComboBox> {
    KELVO_TEMPLATE_FINAL(TLookUpComboBox0)

    explicit TLookUpComboBox0(TComponent* owner) : TLookUpControlItems(owner) {}

    // The same lookup again only rebuilds; another one is joined in the old one's place.
    void SetLookUp(TCustomLookUp* value);

    bool GetAddEditItem() const override;
    // The lookup's OnEditItems, which may pick a text through ApplyLookUpText;
    // without a pick the text stays.
    void EditItems(bool freeTempLookUp) override;

    String OnChangeMethod;
    String OnDropDownMethod;

protected:
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
};

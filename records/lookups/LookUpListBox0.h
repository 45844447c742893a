#pragma once

#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpListBox.h"
#include "tools/pick/LookUpClient.h"

class TCustomLookUp;

// The lookup list box over a lookup list: its items are the list's, and it is
// one of the list's clients, rebuilt at every change. The lookup is set in code.
class TLookUpListBox0 : public TLookUpControlItems<TLookUpListBox0, TCustomLookUpListBox> {
    KELVO_TEMPLATE_FINAL(TLookUpListBox0)

    explicit TLookUpListBox0(TComponent* owner) : TLookUpControlItems(owner) {}

    // Only another lookup does anything: the old one is left, the new one joined.
    void SetLookUp(TCustomLookUp* value);

    String OnMouseDownMethod;
    String OnMouseMoveMethod;
    String OnMouseUpMethod;

protected:
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
};

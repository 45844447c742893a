#pragma once

#include "records/lookups/LookUpListBox.h"
#include "tools/pick/LookUpClient.h"

class TCustomLookUp;
class TCustomLookUpItem;

// The lookup list box over a lookup list: its items are the list's, and it is
// one of the list's clients, rebuilt at every change. The lookup is set in code.
class TLookUpListBox0 : public TCustomLookUpListBox, public ILookUpClient {
    KELVO_CLASS(TLookUpListBox0, TCustomLookUpListBox)

    explicit TLookUpListBox0(TComponent* owner) : TCustomLookUpListBox(owner) {}
    // Leaves the lookup's clients.
    ~TLookUpListBox0() override;

    TCustomLookUp* GetLookUp() const { return FLookUp; }
    // Only another lookup does anything: the old one is left, the new one joined.
    void SetLookUp(TCustomLookUp* value);

    Integer GetPictureWidth() const override;
    Integer GetItemCount() const override;
    String GetItemCaption(Integer index) const override;
    String GetItemHint(Integer index) const override;
    TBitmap* GetItemGlyph(Integer index) const override;
    TBitmap* GetItemPicture(Integer index) const override;
    String GetItemIdStr(Integer index) const override;
    Integer GetItemId(Integer index) const override;
    bool IsItemEnabled(Integer index) const override;

    void LookUpChanged(TCustomLookUp*) override { UpdateItems(); }
    void LookUpDestroying(TCustomLookUp* lookUp) override;

    String OnClickMethod;
    String OnDblClickMethod;
    String OnDrawItemMethod;
    String OnEnterMethod;
    String OnExitMethod;
    String OnKeyDownMethod;
    String OnKeyPressMethod;
    String OnKeyUpMethod;
    String OnMeasureItemMethod;
    String OnMouseDownMethod;
    String OnMouseMoveMethod;
    String OnMouseUpMethod;

protected:
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    // Heights are ItemHeight, though the lookup measures (and hears of) each item.
    void MeasureItem(Integer index, Integer& height) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomLookUp* FLookUp { nullptr };
};

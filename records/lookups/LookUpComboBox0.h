#pragma once

#include "records/lookups/LookUpComboBox.h"
#include "tools/pick/LookUpClient.h"

class TCustomLookUp;

// The lookup combo box over a lookup list: its items are the list's, and it is
// one of the list's clients, rebuilt at every change. The lookup is set in code.
class TLookUpComboBox0 : public TCustomLookUpComboBox, public ILookUpClient {
    KELVO_CLASS(TLookUpComboBox0, TCustomLookUpComboBox)

    explicit TLookUpComboBox0(TComponent* owner) : TCustomLookUpComboBox(owner) {}
    // Leaves the lookup's clients.
    ~TLookUpComboBox0() override;

    TCustomLookUp* GetLookUp() const { return FLookUp; }
    // The same lookup again only rebuilds; another one is joined in the old one's place.
    void SetLookUp(TCustomLookUp* value);

    bool GetAddEditItem() const override;
    Integer GetPictureWidth() const override;
    Integer GetItemCount() const override;
    String GetItemCaption(Integer index) const override;
    String GetItemHint(Integer index) const override;
    TBitmap* GetItemGlyph(Integer index) const override;
    TBitmap* GetItemPicture(Integer index) const override;
    String GetItemIdStr(Integer index) const override;
    Integer GetItemId(Integer index) const override;
    bool IsItemEnabled(Integer index) const override;
    // The lookup's OnEditItems, which may pick a text through ApplyLookUpText;
    // without a pick the text stays.
    void EditItems(bool freeTempLookUp) override;

    void LookUpChanged(TCustomLookUp*) override { UpdateItems(); }
    void LookUpDestroying(TCustomLookUp* lookUp) override;

    String OnChangeMethod;
    String OnClickMethod;
    String OnDblClickMethod;
    String OnDrawItemMethod;
    String OnDropDownMethod;
    String OnEnterMethod;
    String OnExitMethod;
    String OnKeyDownMethod;
    String OnKeyPressMethod;
    String OnKeyUpMethod;
    String OnMeasureItemMethod;

protected:
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    // Heights are ItemHeight, though the lookup measures (and hears of) each item.
    void MeasureItem(Integer index, Integer& height) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomLookUp* FLookUp { nullptr };
};

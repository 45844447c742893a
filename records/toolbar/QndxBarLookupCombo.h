#pragma once

#include "platform/pack/bars/dxBarCombo.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/LookUpClient.h"

class TBitmap;
class TCustomLookUp;

// A bar combo box whose entries are the items of a lookup list, in the list's
// order: the caption with the lookup item as its object. It is one of the
// list's clients and rebuilds its entries at every change of the list.
class TQndxBarLookupCombo : public TdxBarCustomCombo, public ILookUpClient {
    KELVO_CLASS(TQndxBarLookupCombo, TdxBarCustomCombo)

    explicit TQndxBarLookupCombo(TComponent* owner) : TdxBarCustomCombo(owner) {}
    // Leaves the lookup's clients.
    ~TQndxBarLookupCombo() override;

    TCustomLookUp* GetLookUp() const { return FLookUp; }
    // Another lookup is joined in the old one's place and the entries rebuilt;
    // the same one again changes nothing.
    void SetLookUp(TCustomLookUp* value);
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value) { SetAndUpdate(FDisplayStyle, value); }
    // The glyph column: the stored value when at least 1 or while designing,
    // else 30 for the picture styles, 16 for the glyph styles and 0 for text alone.
    Integer GetPictureWidth() const;
    void SetPictureWidth(Integer value) { FPictureWidth = value; }
    // The value as set, which a form stores.
    Integer GetStoredPictureWidth() const { return FPictureWidth; }

    // What entry Index shows by DisplayStyle; empty for an entry the lookup lacks.
    String EntryText(Integer index) const;
    // Nullptr for an entry the lookup lacks.
    TBitmap* EntryGlyph(Integer index) const;
    // An entry the lookup lacks is enabled; any other while both the combo and
    // the lookup item are.
    bool EntryEnabled(Integer index) const;

    // With a glyph column, the list grows to the widest entry text and the column.
    void DropDown() override;
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;

    void LookUpChanged(TCustomLookUp*) override { RebuildItems(); }
    void LookUpDestroying(TCustomLookUp* lookUp) override;

private:
    void RebuildItems();
    void DrawEntry(TCanvas& canvas, Integer spacing, Integer index, const TRect& rect, TOwnerDrawState state) const;

    TGuardedRef<TCustomLookUp> FLookUp { [this] { RebuildItems(); } };
    TDisplayStyle FDisplayStyle { dsCaption };
    Integer FPictureWidth { 0 };
};

// The combo's control: leaving its edit takes the edit text into the item,
// unless Escape is held.
class TQndxBarLookupComboControl : public TdxBarComboControl {
    KELVO_CLASS(TQndxBarLookupComboControl, TdxBarComboControl)

    explicit TQndxBarLookupComboControl(TdxBarItemLink& link) : TdxBarComboControl(link) {}

protected:
    void WndProc(TMessage& message) override;
};

#pragma once

#include "controls/lists/QNCustomListBox.h"
#include "platform/ui/Alignment.h"
#include "records/lookups/ShownLookUpItems.h"
#include "tools/pick/DisplayStyle.h"

class TBitmap;

// An owner-drawn list box whose items come from a row of item accessors, each
// drawn with its caption and, by display style, a glyph column. Items holds
// one string per item, its caption. The hint can follow the item under the
// mouse. The base answers every accessor empty; TLookUpListBox0 answers them
// from a lookup.
class TCustomLookUpListBox : public TQNCustomListBox {
    KELVO_CLASS(TCustomLookUpListBox, TQNCustomListBox)

    explicit TCustomLookUpListBox(TComponent* owner);

    // --- the item accessors, in slot order; an index of no item gets these answers
    // PictureWidth when at least 1 or while designing, else by DisplayStyle.
    virtual Integer GetPictureWidth() const;
    virtual Integer GetItemCount() const { return 0; }
    virtual String GetItemCaption(Integer) const { return {}; }
    virtual String GetItemHint(Integer) const { return {}; }
    virtual TBitmap* GetItemGlyph(Integer) const { return nullptr; }
    virtual TBitmap* GetItemPicture(Integer index) const { return GetItemGlyph(index); }
    virtual String GetItemIdStr(Integer) const { return {}; }
    virtual Integer GetItemId(Integer index) const;
    virtual bool IsItemEnabled(Integer) const { return true; }

    // Items anew from the accessors, the text kept (on the item chosen before
    // while that still shows it); item hints only while the control has no hint
    // of its own.
    void UpdateItems();
    // The accessors' last item is new and the strings hold every one before it:
    // its caption is added alone, as UpdateItems would leave them. False, doing
    // nothing, where only UpdateItems can tell.
    bool UpdateAppendedItem();
    // The lookup item at Index, for following the choice; none in the base.
    virtual const TCustomLookUpItem* ShownItem(Integer) const { return nullptr; }

    // Decides the glyph column only; every style shows the caption. Store and repaint.
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    Integer StoredPictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(Integer value) { FPictureWidth = value; }
    // The hint follows the item under the mouse; set by each rebuild.
    bool ItemHints { false };

    Integer GetItemSpacing() const;

protected:
    // The items the strings stood for at the last rebuild.
    TShownLookUpItems ShownItems;
    // Columns make the items all one height.
    void CreateWnd() override;
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;

private:
    TDisplayStyle FDisplayStyle { dsCaption };
    TAlignment FAlignment { taLeftJustify };
    Integer FPictureWidth { 0 };
};

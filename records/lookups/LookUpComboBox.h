#pragma once

#include "controls/lists/QNCustomComboBox.h"
#include "platform/ui/Alignment.h"
#include "records/lookups/ShownLookUpItems.h"
#include "tools/pick/DisplayStyle.h"

class TBitmap;

// An owner-drawn combo box whose items come from a row of item accessors,
// drawn with glyph and text by display style. Items holds one string per item
// (its caption), plus the edit entry "Edytuj" when GetAddEditItem, so that the
// platform's selection, type-ahead and drop-down work on captions. The base
// answers every accessor empty; TLookUpComboBox0 answers them from a lookup.
class TCustomLookUpComboBox : public TQNCustomComboBox {
    KELVO_CLASS(TCustomLookUpComboBox, TQNCustomComboBox)

    explicit TCustomLookUpComboBox(TComponent* owner);

    // --- the item accessors, in slot order; an index of no item gets these answers
    virtual void SetAddEditItem(bool) {}
    virtual bool GetAddEditItem() const { return false; }
    // PictureWidth when at least 1 or while designing, else by DisplayStyle.
    virtual Integer GetPictureWidth() const;
    virtual Integer GetItemCount() const { return 0; }
    // The caption, id string or id text, as DisplayStyle shows. ForEdit: the
    // text is for the edit part.
    virtual String GetItemText(Integer index, bool forEdit) const;
    // The edit entry's "Edytuj" when GetAddEditItem, else empty.
    virtual String GetItemCaption(Integer index) const;
    virtual String GetItemHint(Integer index) const;
    // The edit entry's glyph from the shared glyph images, when there are any.
    virtual TBitmap* GetItemGlyph(Integer index) const;
    virtual TBitmap* GetItemPicture(Integer index) const { return GetItemGlyph(index); }
    virtual String GetItemIdStr(Integer) const { return {}; }
    virtual Integer GetItemId(Integer index) const;
    virtual bool IsItemEnabled(Integer) const { return true; }
    virtual void EditItems(bool) {}
    // Items anew from the accessors; the text stays, and selects the item chosen
    // before while that still shows it, else the first string equal to it.
    virtual void UpdateItems();
    // The accessors' last item is new and the strings hold every one before it:
    // its caption is added alone, as UpdateItems would leave them. False, doing
    // nothing, where only UpdateItems can tell.
    bool UpdateAppendedItem();
    // The lookup item at Index, for following the choice; none in the base.
    virtual const TCustomLookUpItem* ShownItem(Integer) const { return nullptr; }

    // Store and repaint; the strings stay.
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    Integer StoredPictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(Integer value) { FPictureWidth = value; }
    // The field-bound lookup combo opens the field's pull-down in place of the list.
    bool LookUpDropDown { true };
    // The text kept across drop-down, the edit entry and a pick.
    String LastText;

    // The pick handler handed to the lookup's EditItems: NewText becomes the
    // selection, shown after TextPrefix, and the selection change is announced.
    void ApplyLookUpText(TObject* sender, const String& newText, const String& textPrefix);
    Integer GetItemSpacing() const;

protected:
    // The items the strings stood for at the last rebuild.
    TShownLookUpItems ShownItems;
    void CreateWnd() override;
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    void DropDown() override;
    void Change() override;
    // Selects the string Text (none when absent) and shows Text.
    void ShowText(const String& text);

private:
    bool EditEntrySelected() const;

    TDisplayStyle FDisplayStyle { dsCaption };
    TAlignment FAlignment { taLeftJustify };
    Integer FPictureWidth { 0 };
};

#pragma once

#include "platform/stdctrls/CustomListBox.h"

// The list box base of the framework: owner-drawn items are drawn through the
// mark-up drawer, a failing item drawing does not stop the others, and F1 goes
// to the program's help. It forgets CurrentControl when it goes, and its hint
// shows only while ShowControlHints is on.
class TQNCustomListBox : public TCustomListBox {
    KELVO_CLASS(TQNCustomListBox, TCustomListBox)
    KELVO_MESSAGE_MAP()

    explicit TQNCustomListBox(TComponent* owner) : TCustomListBox(owner) {}
    ~TQNCustomListBox() override;

protected:
    // OnDrawItem, or else Rect filled and the item's marked-up text drawn.
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    void KeyDown(Word& key, TShiftState shift) override;

private:
    void CMHintShow(TMessage& message);
    void CNDrawItem(TMessage& message);
    // The canvas's colours for an item: a selected one that is not disabled
    // takes the selection colour, and its text the switch ListWindowColors's.
    void PrepareItemColors(const DRAWITEMSTRUCT& item, TOwnerDrawState state);
    void DrawItemSafely(Integer index, const TRect& rect, TOwnerDrawState state);
};

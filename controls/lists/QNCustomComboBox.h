#pragma once

#include "platform/stdctrls/CustomComboBox.h"

// The framework's border styles of a combo box; scoped, since the form's
// border styles already use two of the names.
enum class TQNBorderStyle { bsNone, bsSingle, bsFlat };

// The combo box base of the framework: owner-drawn items are written through
// the mark-up drawer, F1 goes to the program's help and a combo loaded with no
// drop-down count shows 8 items. It forgets CurrentControl when it goes, and its
// hint shows only while ShowControlHints is on.
class TQNCustomComboBox : public TCustomComboBox {
    KELVO_CLASS(TQNCustomComboBox, TCustomComboBox)
    KELVO_MESSAGE_MAP()

    explicit TQNCustomComboBox(TComponent* owner) : TCustomComboBox(owner) {}
    ~TQNCustomComboBox() override;

    // Switching it on disables the combo; switching it off leaves it disabled
    // until Enabled is set. A change makes the window anew.
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // bsSingle the sunken edge, bsFlat a one-pixel line, bsNone no border; a
    // change makes the window anew.
    TQNBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQNBorderStyle value);

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& params) override;
    // OnDrawItem, or else Rect filled and the item's marked-up text written.
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    void KeyDown(Word& key, TShiftState shift) override;

private:
    void CMHintShow(TMessage& message);

    bool FReadOnly { false };
    TQNBorderStyle FBorderStyle { TQNBorderStyle::bsSingle };
};

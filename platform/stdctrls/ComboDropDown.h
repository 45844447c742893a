#pragma once

#include "platform/ui/CustomControl.h"

class TCustomComboBox;

// The drop-down list of a combo box: a top-most popup without children that
// shows the combo's items and highlights one. While it is shown it has the
// mouse: a move highlights the item under it, a release on an item takes it, and
// a press outside closes the list.
class TComboDropDown : public TCustomControl {
    KELVO_CLASS(TComboDropDown, TCustomControl)
    KELVO_MESSAGE_MAP()

    // Owned by its combo box, which frees it.
    explicit TComboDropDown(TCustomComboBox* combo);

    // Shows the list at a screen rectangle with Highlighted marked and in view.
    void Open(const TRect& screenRect, Integer highlighted);
    void Close();

    // The marked item; -1 for none.
    Integer GetHighlighted() const { return FHighlighted; }
    void SetHighlighted(Integer index);
    // Whole rows the list shows.
    Integer PageRows();
    Integer GetTopIndex() const { return FTopIndex; }

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

private:
    void WMCaptureChanged(TMessage& message);
    // The item under a client point inside the list; -1 elsewhere.
    Integer ItemAt(Integer x, Integer y);

    TCustomComboBox* FCombo;
    Integer FHighlighted { -1 };
    Integer FTopIndex { 0 };
    bool FClosing { false };
};

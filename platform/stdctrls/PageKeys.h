#pragma once

#include "platform/ui/Controls.h"

#include <functional>

// The focus lies on Control or anywhere below it.
bool HoldsFocus(const TWinControl& control);

// The keyboard of a page control, one for every kind of page control. Ctrl+Tab
// and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one
// before, wherever the focus lies inside the control (the page control nearest
// the focus turns); the arrow keys do the same while the control itself, its
// tab row, has the focus. Each turn goes through Turn, as a click on a tab would.
class TPageKeys {
public:
    using TTurn = std::function<void(bool goForward)>;

    TPageKeys(TWinControl& control, TTurn turn) : FControl(control), FTurn(std::move(turn)) {}

    // Called first by the control's WndProc: True when the message was a page
    // key and is answered.
    bool WndProc(TMessage& message);
    // Called by the control's KeyDown after its handlers: an arrow turns a page
    // and becomes 0.
    void KeyDown(Word& key, TShiftState shift);

private:
    void DialogKey(TMessage& message);

    TWinControl& FControl;
    TTurn FTurn;
};

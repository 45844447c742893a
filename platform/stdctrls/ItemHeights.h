#pragma once

#include "platform/stdctrls/ItemRows.h"
#include "platform/ui/Messages.h"

#include <functional>
#include <vector>

class TControl;

// The heights of a list's items: all ItemHeight high, or each measured once
// through the control's CN_MEASUREITEM (again after Forget) in a variable style.
class TItemHeights {
public:
    TItemHeights(TControl& control, Cardinal ctlType) : FControl(control), FCtlType(ctlType) {}

    Integer GetItemHeight() const { return FItemHeight; }
    // Values below 1 are ignored; False when nothing changed.
    bool SetItemHeight(Integer value);
    // The items changed: a variable style measures them again.
    void Forget() { FMeasured.clear(); }

    // The rows of Count items from Top, each FixedHeight high unless Variable.
    TItemRows Rows(Integer count, Integer top, bool variable, Integer fixedHeight);
    // CN_MEASUREITEM: the height starts at ItemHeight and Measure may change it
    // in a variable style.
    void HandleMeasureItem(TMessage& message, bool variable, const std::function<void(Integer, Integer&)>& measure) const;

private:
    TControl& FControl;
    Cardinal FCtlType;
    Integer FItemHeight { 16 };
    std::vector<Integer> FMeasured;
};

// The numeric edit's steps: spin buttons, wheel, Up and Down keys.
#include "controls/edits/QNCustomNumEdit.h"

#include "controls/edits/EditValueTypes.h"
#include "tools/numbers/NoValues.h"

#include <cmath>
#include <limits>

namespace {

// An increment at or below this size counts as zero and makes a step do nothing.
constexpr Double kSmallestIncrement = 1E-300;

// Round(V / Inc) as a 32-bit integer; False when the quotient does not fit.
bool StepQuotient(Double value, Double increment, Integer& quotient)
{
    const Double ratio = value / increment;
    if (!std::isfinite(ratio)) return false;
    // The current rounding mode sends ties to the even neighbour.
    const Double rounded = std::nearbyint(ratio);
    // A quotient outside the 32-bit range fails, and the step is dropped.
    if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max()) return false;
    quotient = static_cast<Integer>(rounded);
    return true;
}

} // namespace

void TQNCustomNumEdit::UpClick() { Step(true); }

void TQNCustomNumEdit::DownClick() { Step(false); }

void TQNCustomNumEdit::Step(bool up)
{
    // Value types that have no steps ignore the buttons, the wheel and the keys.
    if (!IsSteppedValueType(GetValueType())) return;
    Double oldValue = NoFloatValue;
    String oldText;
    // If reading the value throws, the step is abandoned before any handler runs.
    try {
        oldValue = GetValue();
        oldText = ValueText;
    } catch (const Exception&) {
        return;
    }
    // A handler for the direction replaces the built-in step; a read-only edit only beeps.
    const TNotifyEvent& event = up ? OnUpClick : OnDownClick;
    if (GetReadOnly())
        ErrorBeep();
    else if (event)
        event(this);
    else
        StepValue(up);
    // Modified is set from the result alone: the value or ValueText has changed.
    SetModified(GetValue() != oldValue || ValueText != oldText);
    if (OnAfterUpDownClick) OnAfterUpDownClick(this);
}

void TQNCustomNumEdit::StepValue(bool up)
{
    const Double value = GetValue();
    const Double min = GetMinValue();
    const Double max = GetMaxValue();
    const bool hasRange = max >= min;
    if (IsNoFloatValue(value)) {
        // An empty edit starts at min when a range exists (max >= min), otherwise at 0.
        SetValue(hasRange ? min : 0);
        return;
    }
    const Double increment = GetIncrement();
    Integer quotient = 0;
    if (std::fabs(increment) <= kSmallestIncrement || IsNoFloatValue(increment)) return;
    if (!StepQuotient(value, increment, quotient)) return;
    // The value snaps to the increment's grid before stepping. With 7.4 and a step of 0.5, the
    // ratio 14.8 rounds to 15, giving 7.5, so up gives 8.0 and down gives 7.0.
    const Double stepped = quotient * increment + (up ? increment : -increment);
    SetValue(stepped);
    if (!hasRange) return;
    // A step past the range beeps and clamps, so repeated clicks stop at max or min.
    if (up && stepped > max) {
        ErrorBeep();
        SetValue(max);
    } else if (!up && stepped < min) {
        ErrorBeep();
        SetValue(min);
    }
}

#pragma once

// What a control bound to a field does when the field refreshes it, writes back
// from it or goes away. The field calls these in list order.
class IQNBoundControl {
public:
    // Shows the field's value.
    virtual void ShowFieldValue() = 0;
    // Takes the field's properties (colours, hint, read-only ...); a control with one
    // refresh routine shows the value here too.
    virtual void ApplyFieldProperties() { ShowFieldValue(); }
    // Writes the control's state back to the field; most display controls have none.
    virtual void StoreToField() {}
    // Caption labels, group boxes and panels only show the field.
    virtual bool SkipsWriteBack() const { return false; }
    // The field is going: the control clears its field through its own setter,
    // which unregisters it.
    virtual void ReleaseField() = 0;

protected:
    ~IQNBoundControl() = default;
};

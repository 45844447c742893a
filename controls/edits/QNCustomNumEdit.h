#pragma once

#include "controls/edits/CustomQNEdit.h"

// The edit with buttons plus the value operations of a number edit.
class TQNCustomNumEdit0 : public TCustomQNEdit {
    KELVO_CLASS(TQNCustomNumEdit0, TCustomQNEdit)

    explicit TQNCustomNumEdit0(TComponent* owner) : TCustomQNEdit(owner) {}

    // The number the text evaluates to (messages off); NoFloatValue for no number.
    virtual Double GetValue() const;
    virtual void SetValue(Double value);

protected:
    // The number of the text alone, whatever GetValue falls back on.
    Double TextValue() const;
};

// An edit for a number with a range, decimals, a display width and a step; the
// text may be an expression. On exit the text is tested against the range and
// re-formatted; on entry the text as typed comes back. Its value type can also
// make it a boolean or a lookup-text edit.
class TQNCustomNumEdit : public TQNCustomNumEdit0 {
    KELVO_CLASS(TQNCustomNumEdit, TQNCustomNumEdit0)
    KELVO_MESSAGE_MAP()

    explicit TQNCustomNumEdit(TComponent* owner);

    // Empty for NoFloatValue; a whole-number type rounds away from the tie point.
    void SetValue(Double value) override;
    virtual Double GetMinValue() const;
    virtual Double GetMaxValue() const;
    // The width in characters of the formatted number and of the aligned text.
    virtual Byte GetDisplayLength() const;
    virtual Byte GetDecimals() const;
    virtual Double GetIncrement() const;
    // With ShowMessage the boxes of the checks are shown and a failing edit is
    // brought forward and focused. MsgId: the range box's message (0 the standard one).
    virtual bool CheckTextEx(bool showMessage, Integer msgId);
    virtual bool CheckText(bool showMessage);
    // As CheckTextEx, and a required value must be there.
    virtual bool CheckRequiredTextEx(bool showMessage, Integer msgId);
    virtual bool CheckRequiredText(bool showMessage);

    // The steps of the spin buttons, the wheel and the Up and Down keys.
    void UpClick() override;
    void DownClick() override;

    // A new text as typed; unfocused, the shown text is re-formatted from it.
    void SetValueText(const String& value);
    // Hint := why the current text failed (and a beep).
    void GetValueErrorText();

    // The text as the user typed it last, shown again on entry.
    String ValueText;
    // Keeps ValueText after the numeric exit check, so the next entry shows it.
    bool FormulaMode { false };

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void Step(bool up);
    void StepValue(bool up);
    // The numeric part of the exit: test, re-format, error look.
    void CheckValueOnExit();
    void ReformatValueText();
    // GetErrorMsg formatted with the value and the range, or as it stands when
    // it is no pattern for them.
    String FormattedErrorMsg() const;
    // The checks' common path; Required selects the required variants.
    bool ValidText(bool showMessage, Integer msgId, bool required);
    bool CheckNumberText(Integer msgId, bool required);

    void WMMouseWheel(TMessage& message);
    void WMPasteOrCut(TMessage& message);
};

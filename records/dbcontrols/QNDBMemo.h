#pragma once

#include "controls/edits/QNCustomMemo.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

// The memo bound to a field: the field's one-line value with "¶" between its
// lines is shown on lines of its own, and the lines go back joined by CR LF.
// No field check runs on exit; the field's colours stay while it is focused.
class TQNDBMemo : public TQNCustomMemo, public IQNBoundControl {
    KELVO_CLASS(TQNDBMemo, TQNCustomMemo)
    KELVO_MESSAGE_MAP()

    explicit TQNDBMemo(TComponent* owner);

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnChange { false };
    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

    // The root methods a resource bound the events to.
    String OnChangeMethod, OnClickMethod, OnDblClickMethod, OnEnterMethod, OnExitMethod;
    String OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    bool IsEditing() const { return FEditing; }
    bool IsDefaultShown() const { return FDefaultShown; }

    void DoHelp() override;
    void DoPullDown(Integer x, Integer y, Integer w, Integer h) override;
    String GetErrorMsg() override;
    TColor GetErrorColor() override;
    Byte GetValueType() override;
    String GetCaption() override;
    bool IsRequired() override;
    void GetValueText(String& text) override;

protected:
    void DoEnter() override;
    void DoExit() override;
    void Change() override;
    void KeyDown(Word& key, TShiftState shift) override;

private:
    // The value, or what an unbound memo shows; nothing while storing.
    void ShowValueOrClear();
    void WMPaint(TMessage& message);

    TBoundFieldLink FLink { *this };
    bool FEditing { false };
    bool FDefaultShown { false };
    // The text was changed since the field's value was shown: only then is there
    // anything to write back; the shown text is the display text, not the value.
    bool FTextChanged { false };
};

// TQNDBMemo becomes creatable by name.
void InitializeQNDBMemoUnit();
void FinalizeQNDBMemoUnit();

#pragma once

#include "controls/edits/QNCustomNumEdit.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"
#include "tools/pick/LookUpClient.h"

class TCustomLookUp;

// The number edit bound to a field: it shows the field's display text (the raw
// text or formula while focused), takes its look from the field, checks the text
// with the field's check on exit and writes it back by the field's data type.
// Everything the edit asks of its virtual operations comes from the field.
class TQNDBEdit : public TQNCustomNumEdit, public IQNBoundControl, public ILookUpClient {
    KELVO_CLASS(TQNDBEdit, TQNCustomNumEdit)
    KELVO_MESSAGE_MAP()

    explicit TQNDBEdit(TComponent* owner);
    ~TQNDBEdit() override;

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnChange { false };
    bool FieldAlignment { true };
    bool FieldDisplayStyle { true };

    // The root methods a resource bound the events to.
    String OnChangeMethod, OnClickMethod, OnAfterExitMethod, OnUpClickMethod, OnDownClickMethod;
    String OnAfterUpDownClickMethod, OnGetGlyphMethod, OnEnterMethod, OnExitMethod;
    String OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

    // The field's refresh and write-back switches.
    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    bool IsEditing() const { return FEditing; }
    bool IsDefaultShown() const { return FDefaultShown; }

    // The edit's questions, answered by the field.
    String GetErrorMsg() const override;
    TColor GetErrorColor() const override;
    TBtnStyleAll GetBtnStyle() const override;
    TBooleanTexts GetBooleanTexts() const override;
    TLookUpSource* GetLookUp() const override;
    void DoHelp() override;
    void DoPullDown(Integer x, Integer y, Integer w, Integer h) override;
    Byte GetValueType() const override;
    String GetCaption() const override;
    bool IsRequired() const override;
    TBitmap* GetGlyph() const override;
    Integer GetLookUpId() const override;
    TSetTextMode GetSetTextMode() const override;
    void SetSetTextMode(TSetTextMode value) override;
    TReturnStr GetLookUpReturnStr() const override;
    void ApplyPullDownText(TObject* sender, const String& newText, const String& textPrefix) override;
    String GetValueText() const override;
    Double GetValue() const override;
    Double GetMinValue() const override;
    Double GetMaxValue() const override;
    Byte GetDisplayLength() const override;
    Byte GetDecimals() const override;
    Double GetIncrement() const override;
    bool CheckTextEx(bool showMessage, Integer msgId) override;
    bool CheckText(bool showMessage) override;

    // The lookup list the edit shows, as one of its clients.
    void LookUpChanged(TCustomLookUp*) override { Invalidate(); }
    void LookUpDestroying(TCustomLookUp* lookUp) override;

protected:
    void DoEnter() override;
    void DoExit() override;
    void Change() override;
    void KeyDown(Word& key, TShiftState shift) override;

private:
    // The field's display text in its own display style, trailing blanks removed.
    String FieldDisplayText(const TCustomQNField& field) const;
    // Joins the lookup list of the field (or none) as a client.
    void FollowFieldLookUp();
    void ShowBoundValue(TCustomQNField& field);
    void ClearUnbound();
    // The exit's field check; False when it ran and failed, Message then its text.
    bool RunFieldCheck(TCustomQNField& field, String& message);
    String OwnErrorText() const;
    void StoreText(TCustomQNField& field, const String& text);
    // The error box of an exit kept in the edit.
    void KeepFocusAfterError(const String& message);
    void WMPaint(TMessage& message);
    void PaintPlaceholder();

    TBoundFieldLink FLink { *this };
    TGuardedRef<TCustomLookUp> FFollowedLookUp { [this] { LookUpList = nullptr; } };
    bool FEditing { false };
    bool FChanging { false };
    bool FDefaultShown { false };
    // Set while the edit puts up a text of its own, which is no user change.
    bool FOwnText { false };
};

// TQNDBEdit becomes creatable by name.
void InitializeQNDBEditUnit();
void FinalizeQNDBEditUnit();

#pragma once

#include "controls/edits/EntryNormalState.h"
#include "platform/classes/LiveObjects.h"
#include "platform/stdctrls/CustomMemo.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"

// The framework's multi-line edit: a normal and an error look, a pull-down and
// a help hook that hand a picked text back through the pick handlers, and a
// required-text test. The virtual operations are those the field-bound memo
// answers from its field; the memo itself never enters the error state.
class TQNCustomMemo : public TCustomMemo {
    KELVO_CLASS(TQNCustomMemo, TCustomMemo)
    KELVO_MESSAGE_MAP()

    explicit TQNCustomMemo(TComponent* owner);

    TQNPullDownEvent OnPullDown;
    TQNHelpEvent OnHelp;
    String OnPullDownMethod;
    String OnHelpMethod;

    bool GetNormalState() const { return FNormal.NormalState; }
    TColor GetNormalColor() const { return FNormal.NormalColor; }
    const String& GetNormalHint() const { return FNormal.NormalHint; }
    bool GetNormalShowHint() const { return FNormal.NormalShowHint; }
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }

    // In slot order.
    virtual void DoHelp();
    // Under the rectangle (X, Y, W, H): OnPullDown, else the help operation.
    virtual void DoPullDown(Integer x, Integer y, Integer w, Integer h);
    virtual String GetErrorMsg() { return {}; }
    virtual TColor GetErrorColor() { return clRed; }
    virtual TSetTextMode GetSetTextMode() { return stmReplace; }

protected:
    // A slot of one byte-sized value that nothing overrides or calls.
    virtual void ByteSlot(Byte) {}

public:
    // Stores the style and repaints when it changes; the memo itself does not use it.
    virtual void SetDisplayStyle(TDisplayStyle value);
    virtual Byte GetValueType() { return 0; }
    // The caption of the value (a field's); the control's own is TControl::GetCaption.
    virtual String GetCaption() { return {}; }
    virtual bool IsRequired() { return false; }
    virtual void GetValueText(String& text) { text = GetText(); }

    void RestoreNormalState() { FNormal.Restore(*this); }
    void SetNormalHint(const String& value) { FNormal.SetNormalHint(*this, value); }
    void SetNormalColor(TColor value) { FNormal.SetNormalColor(*this, value); }
    // Beeps; the error message, when there is one, becomes the hint.
    void ShowErrorState();
    // The pick handler that GetSetTextMode chooses, bound to this memo.
    TSetTextEvent GetPullDownHandler();
    // Replace mode: the whole text becomes the pick, line breaks and all control
    // characters made blanks.
    void ApplyPullDownText(TObject* sender, const String& newText, const String& textPrefix);
    // Insert mode: the pick goes over the selection; the replace handler follows
    // when the prefix is then missing.
    void InsertPullDownText(TObject* sender, const String& newText, const String& textPrefix);
    // True when the text is not blank. A blank one answers False and, with
    // ShowMessage, shows the box that the field may not stay empty and brings
    // the memo forward with the focus.
    bool CheckNotBlank(bool showMessage);

    // The number that stands for this memo (the live-object registry's id).
    TLiveObjectId LiveId() const { return FLiveEntry.Id(); }

protected:
    // The streamed colour, hint and ShowHint become the normal ones; the pop-up
    // menu's HelpContext gets the memo's id; a bold "MS Sans Serif" becomes
    // "Arial" on a system of the NT family.
    void Loaded() override;
    void DoEnter() override;
    void DoExit() override;
    // F1 with a hint goes to the framework's F1 handler and goes no further.
    void KeyDown(Word& key, TShiftState shift) override;

private:
    void CMHintShow(TMessage& message);

    TEntryNormalState FNormal;
    TDisplayStyle FDisplayStyle { dsCaption };
    TLiveObjectEntry FLiveEntry { this };
};

// The memo as forms hold it: the platform memo's properties and the two hooks.
class TQNMemo : public TQNCustomMemo {
    KELVO_CLASS(TQNMemo, TQNCustomMemo)

    explicit TQNMemo(TComponent* owner) : TQNCustomMemo(owner) {}

    // The form methods the memo's standard events are bound to.
    String OnChangeMethod, OnClickMethod, OnDblClickMethod, OnEnterMethod, OnExitMethod;
    String OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;
};

// TQNMemo becomes creatable by name.
void InitializeQNMemoUnit();
void FinalizeQNMemoUnit();

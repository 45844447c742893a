#pragma once

#include "controls/edits/EditButtonStrip.h"
#include "controls/edits/EntryNormalState.h"
#include "platform/classes/GuardedRef.h"
#include "platform/classes/LiveObjects.h"
#include "platform/stdctrls/CustomEdit.h"
#include "tools/drawing/EditButtonDrawing.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"
#include "tools/text/BooleanText.h"

class TCanvas;
class TLookUpSource;

// The framework's single-line edit. It keeps a normal and an error look, checks
// its text on exit, paints its value itself while unfocused (text, glyph, or a
// lookup item), takes picked texts from pull-down and help hooks, and runs the
// exit processing on Enter before pressing the form's default button. What it
// shows and checks comes through the virtual operations below; their defaults
// describe a stand-alone edit.
class TCustomQNEdit : public TCustomEdit, public TEditButtonStripHost {
    KELVO_CLASS(TCustomQNEdit, TCustomEdit)
    KELVO_MESSAGE_MAP()

    explicit TCustomQNEdit(TComponent* owner);
    // Forgets CurrentControl when it is this edit.
    ~TCustomQNEdit() override;

    // The virtual operations, in the order the field-bound edit overrides them.
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    virtual void SetDisplayStyle(TDisplayStyle value);
    // Alignment of the unfocused look; the platform edit's own alignment stays.
    TAlignment GetAlignment() const { return FAlignment; }
    virtual void SetAlignment(TAlignment value);
    virtual String GetErrorMsg() const;
    virtual TColor GetErrorColor() const;
    TBtnStyleAll GetBtnStyle() const override;
    // The False text first.
    virtual TBooleanTexts GetBooleanTexts() const;
    virtual TLookUpSource* GetLookUp() const;
    virtual void DoHelp();
    // The button strip's pull-down under the rectangle (X, Y, W, H) on the screen.
    void DoPullDown(Integer x, Integer y, Integer w, Integer h) override;
    // The spin buttons and the Up and Down keys.
    void UpClick() override;
    void DownClick() override;
    // The data-type code of the value: below 2 a text, 6 and 12 boolean, 11 a
    // lookup text, the others numbers.
    virtual Byte GetValueType() const;
    virtual String GetCaption() const;
    virtual bool IsRequired() const;
    virtual TBitmap* GetGlyph() const;
    virtual Integer GetLookUpId() const;
    virtual TBitmap* GetPicture() const;
    virtual TSetTextMode GetSetTextMode() const;
    virtual void SetSetTextMode(TSetTextMode value);
    virtual TReturnStr GetLookUpReturnStr() const;
    // The replace-mode pick handler.
    virtual void ApplyPullDownText(TObject* sender, const String& newText, const String& textPrefix);
    // The text the unfocused look shows.
    virtual String GetValueText() const;

    // Back to the normal colour, hint and ShowHint.
    void RestoreNormalState();
    void SetNormalHint(const String& hint);
    void SetNormalColor(TColor color);
    bool GetNormalState() const { return FNormal.NormalState; }
    // The mouse is over the button strip.
    bool GetButtonHot() const { return FStrip.ButtonHot; }
    TColor GetNormalColor() const { return FNormal.NormalColor; }
    const String& GetNormalHint() const { return FNormal.NormalHint; }
    bool GetNormalShowHint() const { return FNormal.NormalShowHint; }

    // The pick handler GetSetTextMode asks for, bound to this edit.
    TSetTextEvent GetPullDownHandler();
    // The insert-mode pick handler.
    void InsertPullDownText(TObject* sender, const String& newText, const String& textPrefix);
    // Called by the field-bound edit after each refresh of its text.
    void TextUpdated() {}

    // The id under which the edit is found among the live objects.
    TLiveObjectId LiveId() const { return FLiveEntry.Id(); }

    // Kept only; forgotten when that component goes.
    TComponent* GetLinkedComponent() const { return FLinkedComponent; }
    void SetLinkedComponent(TComponent* value);

    // The colour of the last unfocused painting; clNone until the first.
    TColor PaintedColor { clNone };
    // PaintedColor, taken from Color while it is still clNone.
    TColor GetPaintedColor() override;
    // Width handed to the lookup's item drawing.
    Integer PictureWidth { 0 };

    TQNPullDownEvent OnPullDown;
    TGetGlyphEvent OnGetGlyph;
    TGetGlyphEvent OnGetPicture;
    TQNHelpEvent OnHelp;
    TNotifyEvent OnAfterExit;
    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    TNotifyEvent OnAfterUpDownClick;

protected:
    // Two spare slots of the byte-sized kind; nothing overrides or calls them.
    virtual void SpareByteSlot1(Byte value);
    virtual void SpareByteSlot2(Byte value);

    void CreateParams(TCreateParams& params) override;
    void Loaded() override;
    // Control characters become blanks, then OnChange.
    void Change() override;
    // The exit check: the error look when the text fails, then OnExit.
    void DoExit() override;
    // The normal look again, then OnEnter.
    void DoEnter() override;
    // Shows the text to edit in place of the one shown outside; an entry by the
    // keyboard keeps the whole text selected, as the edit's own entry selected it.
    void ShowEntryText(const String& text);
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;

    // The beep of a refused step or value.
    static void ErrorBeep();
    // Why a text is no boolean value: the required-value text, else the text named.
    String BooleanErrorText() const;
    // The error look of a failed check: the error colour, the hint shown.
    void ShowErrorLook() { FNormal.ShowError(*this, GetErrorColor(), GetErrorMsg()); }
    void SetNormalShowHint(bool value) { FNormal.NormalShowHint = value; }
    void SetNormalState(bool value) { FNormal.NormalState = value; }
    // The exit check decided that the value is numeric; the numeric edit tests it.
    bool ValueCheckPending { false };
    // Set by the field-bound edit; nil in a stand-alone edit.
    TLookUpSource* LookUpList { nullptr };

private:
    // Exit check by value type; False when the text fails.
    bool CheckLookUpText();
    bool CheckBooleanValue();
    // A ReadOnly edit beeps, any other runs Event; OnAfterUpDownClick in both cases.
    void RunSpinEvent(const TNotifyEvent& event);
    // Looks for the owner form's default button and clicks it, else hands Enter to the parent.
    void PressDefaultButton();
    void PaintUnfocused(TCanvas& canvas);
    // The id of the lookup's item whose caption is the text, or NoIntValue.
    Integer CaptionItemId() const;
    // Event's bitmap, or by default that of the caption's item when its id is LowestId or above.
    TBitmap* ItemBitmap(const TGetGlyphEvent& event, TBitmap* (TLookUpSource::*bitmapOf)(Integer) const,
        Integer lowestId) const;

    void CMEnter(TMessage& message);
    void CMExit(TMessage& message);
    void CMHintShow(TMessage& message);
    void CMParentShowHintChanged(TMessage& message);
    void CMWantSpecialKey(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMPaint(TMessage& message);
    // The button strip's messages, handed to it with the inherited handling.
    void StripMessage(TMessage& message);
    void EMSetReadOnly(TMessage& message);

    TGuardedRef<TComponent> FLinkedComponent;
    TDisplayStyle FDisplayStyle { dsCaption };
    TAlignment FAlignment { taLeftJustify };
    bool FSelectAllOnClick { false };
    TEntryNormalState FNormal;
    TEditButtonStrip FStrip { *this, *this };
    TLiveObjectEntry FLiveEntry { this };
};

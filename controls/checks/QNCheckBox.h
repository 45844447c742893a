#pragma once

#include "controls/checks/QNCheckBoxLayout.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <memory>

class TBitmap;

using TCheckBoxChangeEvent = std::function<void(TObject* sender, bool checked)>;

// A check box drawn entirely by the framework: its box comes from the shared
// glyph strip (one of its styles), from two bitmaps of its own, or, for style 3
// with visual styles on, from the theme; the caption takes mark-up codes. It
// sizes itself to glyph and caption, can be read-only, and groups with sibling
// boxes of the same positive group index (at most one checked; with AllowAllUp
// False, never none once one is checked). Every paint goes through the shared
// scratch bitmap and reaches the screen in one copy.
class TQNCustomExtCheckBox : public TCustomControl {
    KELVO_CLASS(TQNCustomExtCheckBox, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TQNCustomExtCheckBox(TComponent* owner);
    ~TQNCustomExtCheckBox() override;

    bool GetChecked() const { return FChecked; }
    // A checked box of a group refuses to be unchecked when the group index is
    // negative or AllowAllUp is False. Checking a box of a positive group
    // releases the others. While ClickNotify is on, asking for another state
    // fires OnClick, also when it was refused.
    virtual void SetChecked(bool value);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // The mouse is over the control.
    bool GetHot() const { return FHot; }
    TQNCBAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TQNCBAlignment value);
    Integer GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer value) { FGroupIndex = value; }
    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    // Owned; when not empty they replace the strip. Setting copies the picture.
    TBitmap* GetGlyphChecked() const { return FGlyphChecked.get(); }
    void SetGlyphChecked(const TBitmap* value);
    TBitmap* GetGlyphUnChecked() const { return FGlyphUnChecked.get(); }
    void SetGlyphUnChecked(const TBitmap* value);
    // 1 .. the number of styles of the strip.
    Integer GetStyle() const { return FStyle; }
    void SetStyle(Integer value);
    // Clicks and keys leave the state alone, but still fire OnClick and OnChange.
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    // Fired after a click with the state it left (also when read-only).
    TCheckBoxChangeEvent OnChange;
    // Off while a click toggles the box; on, a change of Checked fires OnClick.
    bool ClickNotify { true };

    // The glyph size in use: an own glyph's, or the strip's cell.
    TSize GlyphSize() const;

    // The root methods the published events were bound to by name.
    String OnClickMethod;
    String OnChangeMethod;
    String OnEnterMethod;
    String OnExitMethod;
    String OnKeyDownMethod;
    String OnKeyPressMethod;
    String OnKeyUpMethod;
    String OnMouseDownMethod;
    String OnMouseMoveMethod;
    String OnMouseUpMethod;

protected:
    // The action's check mark too, taken without a click.
    void ActionChange(const TCustomAction& action, bool checkDefaults) override;
    // Toggles unless read-only, fires OnClick, takes the focus, fires OnChange.
    void Click() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void Paint() override;
    // OnClick alone, as the platform's Click.
    void FireClick() { TCustomControl::Click(); }
    // Width and height from glyph and caption, when AutoSize.
    void AdjustSize();

private:
    void SetGlyph(std::unique_ptr<TBitmap>& glyph, const TBitmap* value);
    void DrawBox(TCanvas& canvas, const TRect& glyphRect);
    void DrawCaption(TCanvas& canvas, TSize glyph);
    void ReleaseGroup();
    void SetHot(bool value);

    void WMEraseBkgnd(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMButtonPressed(TMessage& message);
    void CMHintShow(TMessage& message);
    void CMSizeChange(TMessage& message);
    void CMInvalidating(TMessage& message);

    bool FChecked { false };
    bool FAutoSize { true };
    bool FHot { false };
    TQNCBAlignment FAlignment { taRightJustify };
    Integer FGroupIndex { 0 };
    bool FAllowAllUp { true };
    std::unique_ptr<TBitmap> FGlyphChecked;
    std::unique_ptr<TBitmap> FGlyphUnChecked;
    Integer FStyle { 3 };
    bool FReadOnly { false };
};

// The owner-drawn check box with its properties published.
class TQNExtCheckBox : public TQNCustomExtCheckBox {
    KELVO_CLASS(TQNExtCheckBox, TQNCustomExtCheckBox)

    explicit TQNExtCheckBox(TComponent* owner) : TQNCustomExtCheckBox(owner) {}
};

// The check boxes become creatable by name, so form resources can hold them.
void InitializeQNCheckBoxUnit();
void FinalizeQNCheckBoxUnit();

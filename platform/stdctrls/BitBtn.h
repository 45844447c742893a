#pragma once

#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/SpeedButtons.h"

#include <memory>

class TBitmap;

// The stock kinds of a bitmap button: each brings its caption, glyph, modal
// result and Default or Cancel.
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A push button with a glyph beside its caption. Close closes its form and
// Help shows the help of its own or its nearest parent's HelpContext instead
// of clicking; every other kind clicks as a button does.
class TBitBtn : public TButton {
    KELVO_CLASS(TBitBtn, TButton)

    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    TBitBtnKind GetKind() const { return FKind; }
    // Sets the kind's Default, Cancel and ModalResult, and its caption, except
    // while loading a resource that gave the button a caption of its own.
    void SetKind(TBitBtnKind value);

    // The button's own glyph; while it is empty the kind's is shown.
    TBitmap* GetGlyph() const { return FGlyph.get(); }
    void SetGlyph(const TBitmap* value);
    Integer GetNumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(Integer value);
    TButtonLayout Layout { blGlyphLeft };
    // -1 centres glyph and caption together.
    Integer Margin { -1 };
    Integer Spacing { 4 };

    void Click() override;

protected:
    void PaintFace(TCanvas& dc, const TRect& area) override;

private:
    // The glyph shown, with its number of pictures; nullptr for none.
    const TBitmap* ShownGlyph(Integer& numGlyphs) const;

    TBitBtnKind FKind { bkCustom };
    std::unique_ptr<TBitmap> FGlyph;
    Integer FNumGlyphs { 1 };
};

// The caption the platform gives a kind ("OK", "Cancel", "&Help" ...); empty for bkCustom.
String BitBtnKindCaption(TBitBtnKind kind);

#pragma once

#include "platform/ui/GraphicControl.h"
#include "platform/ui/Pictures.h"

#include <memory>

// Shows a picture: at its own size from the top-left corner, or stretched to the
// control (keeping its proportions with Proportional, which also shrinks a
// picture too large to fit), optionally centred. With AutoSize the control takes
// the picture's size at every change of it.
class TImage : public TGraphicControl {
    KELVO_CLASS(TImage, TGraphicControl)

    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture& Picture() { return *FPicture; }
    void SetPicture(const TPicture* value) { FPicture->Assign(value); }

    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool GetCenter() const { return FCenter; }
    void SetCenter(bool value);
    bool GetProportional() const { return FProportional; }
    void SetProportional(bool value);
    bool GetStretch() const { return FStretch; }
    void SetStretch(bool value);
    // Leaves the bitmap's transparent colour out, so the parent shows through.
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Where the picture is drawn, in client coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged();
    void Changed(bool& field, bool value);

    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize { false };
    bool FCenter { false };
    bool FProportional { false };
    bool FStretch { false };
    bool FTransparent { false };
};

// Draws Bitmap scaled to Dest by nearest pixels; a transparent bitmap leaves its
// transparent colour out.
void StretchDrawBitmap(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap);

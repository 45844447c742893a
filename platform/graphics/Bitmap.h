#pragma once

#include "platform/classes/Persistent.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/GraphicsErrors.h"

#include <memory>

class TStream;
class TSurface;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

// A picture in memory with a canvas to draw on. Pixels are kept as 24-bit RGB;
// PixelFormat says how the picture is written (pf32bit as 32 bits, any other as 24).
class TBitmap : public TPersistent {
    KELVO_CLASS(TBitmap, TPersistent)

    TBitmap();
    TBitmap(Integer width, Integer height);
    ~TBitmap() override;

    // Copies the pictures and the attributes of another TBitmap.
    void Assign(const TPersistent* source) override;

    Integer GetWidth() const;
    Integer GetHeight() const;
    void SetWidth(Integer value) { SetSize(value, GetHeight()); }
    void SetHeight(Integer value) { SetSize(GetWidth(), value); }
    // Keeps the part of the picture that still fits; new pixels are white.
    // Negative sizes become 0.
    void SetSize(Integer width, Integer height);
    bool Empty() const { return GetWidth() == 0 || GetHeight() == 0; }

    TPixelFormat GetPixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat value) { FPixelFormat = value; }

    TCanvas& Canvas() { return *FCanvas; }
    const TCanvas& Canvas() const { return *FCanvas; }
    const TSurface& Surface() const { return *FSurface; }

    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    // tmAuto: the colour of the bottom-left pixel (clDefault for an empty picture);
    // tmFixed: the colour set.
    TColor GetTransparentColor() const;
    // Setting a colour switches the mode to tmFixed; clDefault switches back to tmAuto.
    void SetTransparentColor(TColor value);
    TTransparentMode GetTransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode value) { FTransparentMode = value; }

    // BMP files: 1, 4, 8, 24 and 32 bits per pixel, bottom-up or top-down, read;
    // 24 or 32 bits (PixelFormat) bottom-up written. A damaged or unsupported
    // picture raises EInvalidGraphic and leaves the bitmap as it was.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;
    // A PNG file of the picture (EInvalidGraphic when it cannot be written).
    void SaveToPngFile(const String& fileName) const;

private:
    void ReplaceSurface(std::unique_ptr<TSurface> surface);

    std::unique_ptr<TSurface> FSurface;
    std::unique_ptr<TCanvas> FCanvas;
    TPixelFormat FPixelFormat { pfDevice };
    bool FTransparent { false };
    TColor FTransparentColor { clDefault };
    TTransparentMode FTransparentMode { tmAuto };
};

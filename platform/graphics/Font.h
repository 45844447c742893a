#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/FontStyles.h"

#include <optional>

// Screen resolution the font sizes are converted at.
constexpr Integer FontPixelsPerInch = 96;

// A text font: the platform's name (mapped to an installed family when drawn),
// size, style, colour, character set and orientation. Every change fires OnChange.
class TFont : public TPersistent {
    KELVO_CLASS(TFont, TPersistent)

    TFont() = default;

    // Copies every attribute of another TFont (one OnChange); other sources as TPersistent.
    void Assign(const TPersistent* source) override;

    const String& GetName() const { return FName; }
    void SetName(const String& value);
    // Size in points; Size = -MulDiv(Height, 72, 96), Height = -MulDiv(Size, 96, 72).
    // A negative Height is the character height in pixels, a positive one the cell height.
    Integer GetSize() const;
    void SetSize(Integer value);
    Integer GetHeight() const { return FHeight; }
    void SetHeight(Integer value);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles value);
    TColor GetColor() const { return FColor; }
    // A colour the program shows while it runs: a stored form leaves Color out
    // while it is still Value. Assign does not pass the mark on.
    void MarkRuntimeColor(TColor value) { FRuntimeColor = value; }
    bool IsColorStored() const { return !(FRuntimeColor && *FRuntimeColor == FColor); }
    void SetColor(TColor value);
    TFontCharset GetCharset() const { return FCharset; }
    void SetCharset(TFontCharset value);
    // Tenths of a degree, counter-clockwise: 900 writes upwards.
    Integer GetOrientation() const { return FOrientation; }
    void SetOrientation(Integer value);

    // The font's em size in pixels, as the text renderer is asked for it.
    double PixelSize() const;

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    String FName { u"MS Sans Serif" };
    Integer FHeight { -11 };
    TFontStyles FStyle;
    TColor FColor { clWindowText };
    std::optional<TColor> FRuntimeColor;
    TFontCharset FCharset { DEFAULT_CHARSET };
    Integer FOrientation { 0 };
};

// Two fonts alike in what a form stores of them (orientation aside).
bool SameFont(const TFont& a, const TFont& b);
// A font as a new TFont is, in what a form stores of it.
bool IsDefaultFont(const TFont& font);

// The platform's MulDiv: a * b / c rounded to the nearest integer (halves away
// from zero); -1 when c is 0.
Integer MulDiv(Integer a, Integer b, Integer c);

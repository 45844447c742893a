/*
 * Draws the button faces that edits place in their frames. DrawEditButton splits a spin button
 * into its two halves and passes every other style to DrawFace. DrawFace looks up the style's row
 * in StyleTraits, works out the frame-control state, pen colour and theme state, opens the Spin
 * theme for this one face and bundles all of it into a TFace. DrawDotsFace, DrawSpinHalf or
 * DrawArrowFace then draws one of two things: the themed part with a fixed small arrow or dots
 * over it, or an unthemed frame control with shapes sized from the rectangle.
 */
#include "tools/drawing/EditButtonDrawing.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FrameControl.h"
#include "platform/rtl/Math.h"
#include "platform/ui/Themes.h"
#include "tools/drawing/RoundedHalf.h"

#include <algorithm>
#include <array>

namespace {

// What a style needs of the state byte, the visual style and the frame control.
struct TStyleTraits {
    // The state-byte bit that makes this style look pressed, and on the next line the bit that
    // makes it hot. Both are zero for the two styles without a face, so neither test ever fires
    // for them.
    Byte PressedFlag;
    Byte HotFlag;
    // The part of the Spin theme drawn for this style, and on the next line the direction bit
    // added to the frame-control state of an unthemed arrow.
    Integer SpinPart;
    Cardinal ScrollDirection;
};

// By TBtnStyleAll; btnsNo and btnsSpin draw no face of their own.
constexpr std::array<TStyleTraits, 9> StyleTraits { {
    { 0, 0, 0, 0 },                                                   // btnsNo
    { 0, 0, 0, 0 },                                                   // btnsSpin
    { BtnStatePressed, BtnStateHot, SPNP_DOWN, 0 },                   // btnsDots
    { BtnStatePressed, BtnStateHot, SPNP_DOWN, DFCS_SCROLLCOMBOBOX }, // btnsArrowDown
    { BtnStatePressed, BtnStateHot, SPNP_UP, DFCS_SCROLLUP },         // btnsArrowUp
    { BtnStatePressed, BtnStateHot, SPNP_UPHORZ, DFCS_SCROLLRIGHT },  // btnsArrowRight
    { BtnStatePressed, BtnStateHot, SPNP_DOWNHORZ, DFCS_SCROLLLEFT }, // BtnsArrowLeft
    { BtnStateUpPressed, BtnStateUpHot, SPNP_UP, 0 },                 // btnsSpinUp
    { BtnStateDownPressed, BtnStateDownHot, SPNP_DOWN, 0 },           // btnsSpinDown
} };

using TTriangle = std::array<TPoint, 3>;

// The "Spin" visual style, opened for one face and closed with it.
class TSpinTheme {
public:
    // Opens the theme data for the face's whole lifetime; a zero handle means no visual style, and
    // Themed then reports False. Copying is deleted so the handle is closed exactly once, by the
    // destructor.
    TSpinTheme() : FTheme(ThemeServices().OpenThemeData(u"Spin")) {}
    ~TSpinTheme() { ThemeServices().CloseThemeData(FTheme); }
    TSpinTheme(const TSpinTheme&) = delete;
    TSpinTheme& operator=(const TSpinTheme&) = delete;

    bool Themed() const { return FTheme != 0; }
    void Draw(TCanvas& canvas, Integer part, Integer state, const TRect& rect) const
    {
        ThemeServices().DrawThemeBackground(FTheme, canvas, part, state, rect);
    }

private:
    HTHEME FTheme;
};

// One face being drawn.
struct TFace {
    // Canvas, Traits and Theme are references to the caller's objects, so a TFace lives only
    // inside one DrawFace call.
    TCanvas& Canvas;
    TRect Rect;
    TBtnStyleAll Style;
    const TStyleTraits& Traits;
    // Frame-control bits already combined from flat, inactive and pushed; the unthemed paths add
    // their own push or scroll bits to them.
    Cardinal FrameState;
    TColor PenColor;
    Integer ThemeState;
    const TSpinTheme& Theme;
};

TRect Inflated(const TRect& rect, Integer by)
{
    return { rect.Left - by, rect.Top - by, rect.Right + by, rect.Bottom + by };
}

// Picks one theme state by precedence: disabled first, then pressed, then hot. A spin half tests
// its own up or down bits, so pressing the upper half leaves the lower one normal.
Integer ThemeStateOf(Byte state, bool enabled, const TStyleTraits& traits)
{
    if (!enabled) return THEME_STATE_DISABLED;
    if (state & traits.PressedFlag) return THEME_STATE_PRESSED;
    if (state & traits.HotFlag) return THEME_STATE_HOT;
    return THEME_STATE_NORMAL;
}

// Pen and brush both take the colour so the polygon's outline and fill match; the canvas keeps
// this colour afterwards.
void FillTriangle(TCanvas& canvas, const TTriangle& points, TColor color)
{
    canvas.Pen().SetColor(color);
    canvas.Brush().SetColor(color);
    canvas.Polygon(points);
}

// The fixed arrow drawn over a themed arrow part.
TTriangle ThemedArrow(TBtnStyleAll style, const TRect& r)
{
    // Vertical arrows are 7 pixels wide and 4 tall, centred in R: for a 17-wide rectangle x is
    // Left + 5 and the points span x to x + 6.
    if (style == btnsArrowDown || style == btnsArrowUp) {
        const Integer x = r.Left + (r.Width() - 7) / 2;
        const Integer y = r.Top + (r.Height() - 4) / 2;
        if (style == btnsArrowDown) return { { { x, y }, { x + 6, y }, { x + 3, y + 3 } } };
        return { { { x, y + 3 }, { x + 6, y + 3 }, { x + 3, y } } };
    }
    // Horizontal arrows are 4 wide and 7 tall; the tip points right for btnsArrowRight and left
    // otherwise.
    const Integer x = r.Left + (r.Width() - 4) / 2;
    const Integer y = r.Top + (r.Height() - 6) / 2;
    if (style == btnsArrowRight) return { { { x, y }, { x, y + 6 }, { x + 3, y + 3 } } };
    return { { { x + 3, y }, { x + 3, y + 6 }, { x, y + 3 } } };
}

void DrawArrowFace(const TFace& face)
{
    // Unthemed, the rectangle is cleared with the current brush and the system draws the scroll
    // arrow, with the style's direction bit added to the shared frame state.
    if (!face.Theme.Themed()) {
        face.Canvas.FillRect(face.Rect);
        DrawFrameControl(face.Canvas, face.Rect, DFC_SCROLL, face.FrameState | face.Traits.ScrollDirection);
        return;
    }
    // The themed part is drawn one pixel larger on each side. Every arrow but the down one is then
    // lifted a pixel, and the horizontal ones lose a pixel on the side opposite their tip.
    TRect r = Inflated(face.Rect, 1);
    face.Canvas.FillRect(r);
    if (face.Style != btnsArrowDown) {
        r.Top -= 1;
        r.Bottom -= 1;
    }
    if (face.Style == btnsArrowRight) r.Left += 1;
    if (face.Style == BtnsArrowLeft) r.Right -= 1;
    face.Theme.Draw(face.Canvas, face.Traits.SpinPart, face.ThemeState, r);
    // The arrow is painted over the themed part, centred in the adjusted rectangle, in the pen
    // colour that tells enabled from disabled.
    FillTriangle(face.Canvas, ThemedArrow(face.Style, r), face.PenColor);
}

// Arrow size S is 40 % of the height or 20 % of the width, whichever is smaller, and at least 1.
// Width 16, height 10: S = min(4, 3) = 3, x = Left + 5 and v = RoundedHalf(7) = 4 (half to even),
// so the up arrow's base sits at Bottom - 4 with its tip 3 above. When pushed, the up arrow moves
// one pixel up and the down arrow one pixel down.
TTriangle PlainSpinArrow(bool up, const TRect& r, bool pushed)
{
    const Integer w = r.Width();
    const Integer h = r.Height();
    const Integer s = std::max<Integer>(1, static_cast<Integer>(std::min(Round(h * 0.4L), Round(w * 0.2L))));
    const Integer x = r.Left + std::max<Integer>(1, RoundedHalf(w - 2 * s));
    const Integer v = std::max<Integer>(1, RoundedHalf(h - s));
    const Integer p = pushed ? 1 : 0;
    if (up) {
        const Integer y = r.Bottom - v - p;
        return { { { x, y }, { x + s, y - s }, { x + 2 * s, y } } };
    }
    const Integer y = r.Top + v - 1 + p;
    return { { { x, y }, { x + s, y + s }, { x + 2 * s, y } } };
}

// Themed spin arrows are 7 wide and 3 tall, centred by integer division.
TTriangle ThemedSpinArrow(bool up, const TRect& r)
{
    const Integer x = r.Left + (r.Width() - 7) / 2;
    const Integer y = r.Top + (r.Height() - 3) / 2;
    if (up) return { { { x, y + 3 }, { x + 6, y + 3 }, { x + 3, y } } };
    return { { { x, y }, { x + 6, y }, { x + 3, y + 3 } } };
}

void DrawSpinHalf(const TFace& face)
{
    // Which half this is decides both the arrow's direction and, for the themed face, whether the
    // rectangle grows.
    const bool up = face.Style == btnsSpinUp;
    if (!face.Theme.Themed()) {
        // Unthemed halves are push buttons; the pushed bit, turned into a bool, offsets the arrow.
        DrawFrameControl(face.Canvas, face.Rect, DFC_BUTTON, DFCS_BUTTONPUSH | face.FrameState);
        FillTriangle(face.Canvas, PlainSpinArrow(up, face.Rect, face.FrameState & DFCS_PUSHED), face.PenColor);
        return;
    }
    TRect r = face.Rect;
    // The themed upper half is drawn one pixel higher and one pixel wider to the right.
    if (up) {
        r.Top -= 1;
        r.Right += 1;
    }
    face.Theme.Draw(face.Canvas, face.Traits.SpinPart, face.ThemeState, r);
    FillTriangle(face.Canvas, ThemedSpinArrow(up, r), face.PenColor);
}

// Draws three dots below the middle of R: y sits a quarter of the height above Bottom, and x is at
// the centre and at a fifth of the width in from each side. For a 16x16 rectangle at 0,0: y = 12,
// xs = 8, 3, 13, S = Trunc(14 / 8) = 1 and radius 1, so each dot is a 2x2 square. Widths under 10
// give S = 0 and single pixels. Shift moves all the dots right and down together.
void DrawDots(TCanvas& canvas, const TRect& r, TColor color, Integer shift)
{
    const Integer w = r.Width();
    const Integer y = r.Bottom - static_cast<Integer>(Round(r.Height() / 4.0)) + shift;
    const Integer middle = RoundedHalf(r.Left + r.Right);
    const Integer side = r.Left + static_cast<Integer>(Round(w / 5.0));
    const std::array<Integer, 3> xs { middle + shift, side + shift, 2 * middle - side + shift };
    const Integer s = static_cast<Integer>(Trunc((w - 2) / 8.0));
    const Integer radius = std::max<Integer>(1, static_cast<Integer>(Round(s / 1.5)));
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    canvas.Brush().SetColor(color);
    for (const Integer x : xs) {
        if (s < 1)
            canvas.SetPixel(x, y, color);
        else if (radius == 1)
            canvas.Rectangle(x - 1, y - 1, x + 1, y + 1);
        else
            canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
    }
}

// The themed face behind the dots: the down part with its arrow painted out.
void DrawThemedDotsFace(const TFace& face, const TRect& r)
{
    // The themed down part is drawn into a 24-bit bitmap the size of R, so its pixels can be read
    // back and rewritten before the picture reaches the canvas.
    TBitmap picture(r.Width(), r.Height());
    picture.SetPixelFormat(pf24bit);
    face.Theme.Draw(picture.Canvas(), SPNP_DOWN, face.ThemeState, Rect(0, 0, r.Width(), r.Height()));
    TCanvas& pixels = picture.Canvas();
    // Columns 5 to 11 of rows 2 to Height - 3 take the colour of column 4 on the same row,
    // covering the arrow with the face's own shading.
    for (Integer y = 2; y <= r.Height() - 3; ++y) {
        const TColor fill = pixels.GetPixel(4, y);
        for (Integer x = 5; x <= 11; ++x) pixels.SetPixel(x, y, fill);
    }
    // The bitmap already has R's size, so it lands unscaled.
    StretchDraw(face.Canvas, r, picture);
}

void DrawDotsFace(const TFace& face)
{
    // Unthemed and disabled, highlight dots one pixel right and down, then the shadow-coloured
    // dots over them, give an embossed look.
    if (!face.Theme.Themed()) {
        DrawFrameControl(face.Canvas, face.Rect, DFC_BUTTON, DFCS_BUTTONPUSH | face.FrameState);
        if (face.FrameState & DFCS_INACTIVE) DrawDots(face.Canvas, face.Rect, clBtnHighlight, 1);
        DrawDots(face.Canvas, face.Rect, face.PenColor, 0);
        return;
    }
    // Inflating by one and then taking back the top and left grows the face one pixel only to the
    // right and bottom; the dots go two pixels inside that.
    TRect r = Inflated(face.Rect, 1);
    r.Top += 1;
    r.Left += 1;
    face.Canvas.FillRect(r);
    DrawThemedDotsFace(face, r);
    DrawDots(face.Canvas, Inflated(r, -2), face.PenColor, 0);
}

void DrawFace(TCanvas& canvas, const TRect& rect, TBtnStyleAll style, Byte state, bool enabled, bool flat)
{
    // Style has passed DrawEditButton's range check, so the index stays inside the nine rows.
    const TStyleTraits& traits = StyleTraits[static_cast<size_t>(style)];
    Cardinal frameState = flat ? DFCS_FLAT : 0;
    if (!enabled) frameState |= DFCS_INACTIVE;
    // A spin half looks pushed by its own flag, as its themed face does.
    if (state & traits.PressedFlag) frameState |= DFCS_PUSHED;
    // Black for an enabled face and clBtnShadow for a disabled one; it is set on the canvas at
    // once and carried in the face for the arrows and dots.
    const TColor penColor = enabled ? clBlack : clBtnShadow;
    canvas.Pen().SetColor(penColor);
    // The theme is opened and closed for every face, so a change of visual style shows on the next
    // draw.
    const TSpinTheme theme;
    const TFace face { canvas, rect, style, traits, frameState, penColor, ThemeStateOf(state, enabled, traits), theme };
    if (style == btnsDots)
        DrawDotsFace(face);
    else if (style == btnsSpinUp || style == btnsSpinDown)
        DrawSpinHalf(face);
    else
        DrawArrowFace(face);
}

} // namespace

void DrawEditButton(TCanvas& canvas, const TRect& rect, TBtnStyleAll style, Byte state, bool enabled, bool flat)
{
    // btnsNo and values past the table draw nothing.
    if (style == btnsNo || static_cast<size_t>(style) >= StyleTraits.size()) return;
    if (style == btnsSpin) {
        // Half is rounded half to even. A height of 20 gives two 10-pixel halves; 21 gives half =
        // Round(10.5) = 10, so each half is 11 tall. Both halves get the same state byte and pick
        // their own bits through their traits.
        const Integer half = static_cast<Integer>(Round((rect.Bottom - rect.Top) / 2.0));
        DrawEditButton(canvas, Rect(rect.Left, rect.Top, rect.Right, rect.Bottom - half), btnsSpinUp, state, enabled, flat);
        DrawEditButton(canvas, Rect(rect.Left, rect.Top + half, rect.Right, rect.Bottom), btnsSpinDown, state,
                       enabled, flat);
        return;
    }
    DrawFace(canvas, rect, style, state, enabled, flat);
}

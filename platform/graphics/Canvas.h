#pragma once

#include "platform/classes/Persistent.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/CanvasOperation.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/Geometry.h"

#include <span>
#include <utility>
#include <vector>

class TBitmap;
class TCanvasRecorder;

// Text output flags of the platform's ExtTextOut, as a canvas keeps them.
constexpr Cardinal ETO_OPAQUE = 0x0002;
constexpr Cardinal ETO_CLIPPED = 0x0004;
constexpr Cardinal ETO_RTLREADING = 0x0080;
class TSurface;

// Drawing with the platform's pixel rules onto a surface: lines and shapes are not
// anti-aliased, a rectangle's right and bottom edges are excluded, LineTo leaves
// out its last pixel, a pen of width 0 draws one pixel, a wider pen is centred on
// the one-pixel outline (psInsideFrame keeps it inside the shape). A canvas without a
// surface draws nothing but measures text and records its calls.
class TCanvas : public TPersistent {
    KELVO_CLASS(TCanvas, TPersistent)

    TCanvas();
    explicit TCanvas(TSurface* surface);
    ~TCanvas() override;

    // The surface drawn on; nullptr for none. The canvas does not own it.
    TSurface* GetSurface() const { return FSurface; }
    void SetSurface(TSurface* surface);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }

    // ETO_* flags for code that writes text the platform's way; a control's canvas
    // takes its reading order here (UpdateTextFlags). With ETO_RTLREADING TextOut
    // and TextRect show the text in right-to-left reading order.
    Cardinal TextFlags { 0 };

    TPoint GetPenPos() const { return FPenPos; }
    void SetPenPos(TPoint value) { FPenPos = value; }
    void MoveTo(Integer x, Integer y);
    // From PenPos to (x, y) without the end pixel; PenPos := (x, y).
    void LineTo(Integer x, Integer y);
    void Polyline(std::span<const TPoint> points);

    // Shapes: outlined with the pen, filled with the brush (unless bsClear).
    void Rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void Ellipse(Integer x1, Integer y1, Integer x2, Integer y2);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // (x3, y3): width and height of the ellipse that rounds the corners.
    void RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3);
    void Polygon(std::span<const TPoint> points);
    // The brush alone, without outline.
    void FillRect(const TRect& rect);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& rect);

    // Text with its top-left at (x, y) in the canvas font; the background is filled
    // with the brush colour unless the brush is bsClear. PenPos moves to the end.
    void TextOut(Integer x, Integer y, const String& text);
    // TextOut clipped to Rect, whose background is filled first (unless bsClear).
    void TextRect(const TRect& rect, Integer x, Integer y, const String& text);
    // Advance of the text rounded to whole pixels.
    Integer TextWidth(const String& text) const;
    // Ascent + descent of the font in whole pixels (the same for every text).
    Integer TextHeight(const String& text) const;
    TSize TextExtent(const String& text) const;

    // A bitmap with its top-left at (x, y); a transparent bitmap leaves its
    // transparent colour out.
    void Draw(Integer x, Integer y, const TBitmap& bitmap);

    // The RGB colour of a pixel; -1 outside the surface or the clip, or without a surface.
    TColor GetPixel(Integer x, Integer y) const;
    void SetPixel(Integer x, Integer y, TColor color);

    // Clipping: the drawable area is the surface intersected with every rectangle
    // given to IntersectClipRect since the last reset. SaveClip and RestoreClip
    // keep a stack of it; RestoreClip without a SaveClip does nothing.
    TRect GetClipRect() const;
    void IntersectClipRect(const TRect& rect);
    void ResetClip();
    void SaveClip();
    void RestoreClip();

private:
    friend class TCanvasRecorder;
    struct TPainter;
    void StrokeLine(TPoint from, TPoint to);
    void StrokeClosed(std::span<const TPoint> corners);
    void FillFrame(const TRect& rect, Integer thickness);

    void Record(TCanvasOperation operation, const TRect& rect, TPoint point, const String& text,
                std::span<const TPoint> points = {}, TColor color = 0) const;
    bool CanPaint() const;
    TRect SurfaceRect() const;
    // The text in the order TextFlags show it.
    String ShownText(const String& text) const;

    TSurface* FSurface { nullptr };
    TFont FFont;
    TPen FPen;
    TBrush FBrush;
    TPoint FPenPos;
    bool FClipped { false };
    TRect FClip;
    std::vector<std::pair<bool, TRect>> FClipStack;
    TCanvasRecorder* FRecorder { nullptr };
};

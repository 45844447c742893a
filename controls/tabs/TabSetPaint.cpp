/*
 * Paints the strip into an offscreen bitmap and copies it to the control's canvas in one step.
 * Each paint first redoes the layout: when the tabs overflow it adds the scroll arrows and lays
 * out again in the narrower space. It then draws the base lines, every laid-out tab with a nonzero
 * width, and the arrows. A tab is drawn as a frame, a joint with the base line, and its content,
 * with brush and font chosen from its selected, hot and enabled state. FLayout, FArrowsShown and
 * FVisibleOnScreenTabs set here are what hit tests and scrolling read.
 */
#include "controls/tabs/CustomQNTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/Painting.h"
#include "tools/drawing/ColorUtils.h"
#include "tools/drawing/EditButtonDrawing.h"
#include "tools/drawing/GlyphDrawing.h"
#include "tools/drawing/RoundedHalf.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/startup/ToolsUnit.h"
#include "tools/text/TextUtils.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The arrow mark: an 11-pixel high triangle, and the faces of the other styles.
constexpr Integer kArrowMarkHeight = 11;
constexpr Byte kArrowStateNormal = 0;
constexpr Byte kArrowStatePushed = BtnStatePressed;
constexpr Byte kArrowStateHot = BtnStateHot;
// Size the drag image list takes for an empty glyph.
constexpr Integer kEmptyGlyphSize = 16;

void LineAcross(TCanvas& canvas, TColor color, Integer x1, Integer x2, Integer y)
{
    canvas.Pen().SetColor(color);
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
}

void PolyLineIn(TCanvas& canvas, TColor color, std::span<const TPoint> points)
{
    canvas.Pen().SetColor(color);
    canvas.Polyline(points);
}

void PolyLineIn(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points)
{
    PolyLineIn(canvas, color, std::span<const TPoint> { points.begin(), points.size() });
}

// The chamfered outline of a tab, from the base line round to the base line.
std::array<TPoint, 6> TabOutline(const TRect& r, Integer m, TQNTabPosition position)
{
    // The outline widens the slot by m on each side and cuts each outer corner by 3 pixels. Its
    // open side rests on the base line. Example: r from 10 to 50 with m 2 spans x 8 to 52.
    const Integer l = r.Left - m;
    const Integer rt = r.Right + m;
    if (position == tpTop)
        return { TPoint { l, r.Bottom }, { l, r.Top + 3 }, { l + 3, r.Top }, { rt - 3, r.Top }, { rt, r.Top + 3 },
            { rt, r.Bottom } };
    return { TPoint { l, r.Top }, { l, r.Bottom - 3 }, { l + 3, r.Bottom }, { rt - 3, r.Bottom }, { rt, r.Bottom - 3 },
        { rt, r.Top } };
}

Integer CaptionLineCount(const String& caption) { return CountOccurrences(u"\r\n", caption) + 1; }

} // namespace

void TCustomQNTabSetExt::Paint()
{
    if (!HandleAllocated()) return;
    // Owned here, so every way out of the paint frees it.
    auto buffer = std::make_unique<TBitmap>(ClientWidth(), std::max(ClientHeight() + 1, GetTabHeight() + 6));
    TCanvas& canvas = buffer->Canvas();
    // The buffer takes the control's font, so layout measures text as the control would draw it.
    canvas.Font().Assign(&Canvas().Font());

    // When arrows show and no tab fits between them, nothing is drawn, not even the background.
    if (!LayOutAsPainted(canvas)) return;

    // The background bitmap fills the buffer; the brush bitmap is cleared afterwards so later
    // fills use plain colours.
    canvas.Brush().SetBitmap(BackgroundBitmap());
    canvas.FillRect(TRect { 0, 0, buffer->GetWidth(), buffer->GetHeight() });
    canvas.Brush().SetBitmap(nullptr);
    PaintBaseLines(canvas);
    for (std::size_t order = 0; order < FLayout.size(); ++order) {
        const TTabSlot slot = FLayout[order];
        if (slot.Width <= 0) continue;
        const Integer position = FFirstIndex + static_cast<Integer>(order);
        const bool selected = position == CurrentPosition();
        PaintTab(canvas, position, TabPaintRect(slot, selected), selected);
    }
    if (FArrowsShown) PaintArrows(canvas);
    Canvas().Draw(0, 0, *buffer);
}

// The first pass runs without arrows and decides whether arrows are needed. Arrows narrow the
// space that LayoutStart and LayoutEnd give, so the tabs are laid out again with them. Returns
// false only when no tab fits beside the arrows.
bool TCustomQNTabSetExt::LayOutAsPainted(TCanvas& canvas)
{
    FLayoutStale = false;
    FArrowsShown = false;
    FVisibleOnScreenTabs = Layout(LayoutStart(), LayoutEnd(), FFirstIndex, canvas);
    FArrowsShown = NeedsArrows(FVisibleOnScreenTabs);
    if (FArrowsShown) {
        FVisibleOnScreenTabs = Layout(LayoutStart(), LayoutEnd(), FFirstIndex, canvas);
        if (FVisibleOnScreenTabs == 0) return false;
    }
    // After a resize the current tab is brought back into view, which may move FFirstIndex, so the
    // layout is done once more.
    if (FRelayoutAfterResize) {
        ScrollToTabIndex();
        FVisibleOnScreenTabs = Layout(LayoutStart(), LayoutEnd(), FFirstIndex, canvas);
        FRelayoutAfterResize = false;
    }
    return true;
}

void TCustomQNTabSetExt::EnsureLayout()
{
    if (FLayoutStale && HandleAllocated()) LayOutAsPainted(Canvas());
}

void TCustomQNTabSetExt::TabsChanged()
{
    FLayoutStale = true;
    inherited::TabsChanged();
}

// Arrows need auto-scroll and at least one laid-out tab. If everything from the first tab fit,
// arrows are needed only when more tabs exist than were counted (tabs before the first, or
// zero-width ones). If not everything fit, laidOut never exceeds the count, so arrows are always
// needed.
bool TCustomQNTabSetExt::NeedsArrows(Integer laidOut) const
{
    if (!GetAutoScroll() || laidOut == 0) return false;
    const Integer count = GetTabs()->Count();
    return FAllFit ? count > laidOut : count >= laidOut;
}

// The standard style draws its two lines on the top rows whatever the tab position. The other
// styles draw along the edge the tabs stand on, and enhanced adds a black line one pixel inside.
void TCustomQNTabSetExt::PaintBaseLines(TCanvas& canvas) const
{
    const Integer right = GetWidth() + 1;
    const bool top = GetTabPosition() == tpTop;
    if (GetStyle() == tsStandard) {
        LineAcross(canvas, clBtnShadow, 0, right, 0);
        LineAcross(canvas, clWindowFrame, 0, right, 1);
        return;
    }
    LineAcross(canvas, clBtnShadow, 0, right, top ? GetHeight() - 1 : 0);
    if (GetStyle() == tsEnhanced) LineAcross(canvas, clBlack, 0, right, top ? GetHeight() - 2 : 1);
}

// Enhanced unselected tabs stop one pixel short of the edge, on the black base line, while the
// selected tab reaches the edge and stands SelectedTabHeight tall.
TRect TCustomQNTabSetExt::TabPaintRect(const TTabSlot& slot, bool selected) const
{
    const bool enhancedUnselected = GetStyle() == tsEnhanced && !selected;
    if (GetTabPosition() == tpTop) {
        const Integer top = GetHeight() - (selected ? SelectedTabHeight() : GetTabHeight());
        return TRect { slot.X, top, slot.X + slot.Width, enhancedUnselected ? GetHeight() - 2 : GetHeight() - 1 };
    }
    return TRect { slot.X, enhancedUnselected ? 1 : 0, slot.X + slot.Width,
        selected ? SelectedTabHeight() : GetTabHeight() };
}

// A disabled tab takes the unselected colour and grey text whatever its state. Underline is
// cleared first and set again only for a hot, enabled, unselected tab when HotUnderline is on.
void TCustomQNTabSetExt::SetTabBrushAndFont(TCanvas& canvas, bool selected, bool hot, bool enabled) const
{
    TColor brush = EffectiveUnselectedColor();
    if (enabled && !hot) brush = selected ? GetSelectedColor() : EffectiveUnselectedColor();
    if (enabled && hot) brush = selected ? EffectiveHotSelectedColor() : EffectiveHotUnselectedColor();
    canvas.Brush().SetColor(brush);

    TFontStyles style = canvas.Font().GetStyle();
    style.Exclude(fsUnderline);
    TColor text = clGrayText;
    if (enabled) text = hot ? GetHotTextColor() : clWindowText;
    if (enabled && hot && GetHotUnderline() && !selected) style.Include(fsUnderline);
    canvas.Font().SetColor(text);
    canvas.Font().SetStyle(style);
}

void TCustomQNTabSetExt::PaintTab(TCanvas& canvas, Integer index, TRect r, bool selected)
{
    TTabObject* tab = GetTabs()->TabObject(index);
    if (tab->IsSeparator()) return;
    const bool enabled = GetEnabled() && tab->GetEnabled();
    const bool hot = index == FHotTab;
    // Each tab starts from the control's font, so one tab's styles do not carry over into the
    // next.
    canvas.Font().Assign(&GetFont());
    SetTabBrushAndFont(canvas, selected, hot, enabled);
    PaintTabFrame(canvas, r, selected, hot, enabled);
    PaintTabJoint(canvas, r, selected);
    // Colours are set again after the frame and the joint, which draw with their own colours.
    SetTabBrushAndFont(canvas, selected, hot, enabled);
    PaintTabContent(canvas, index, r, selected, hot, enabled);
}

// Flat style: the selected tab is a filled outline. An unselected tab gets a vertical gradient
// from the light shade of its brush colour, on the side away from the base line, to the dark
// shade; its outline turns clHotLight while hot. Enhanced style: a black outline with inner
// highlight and shadow lines set by position. Standard tabs get no frame.
void TCustomQNTabSetExt::PaintTabFrame(TCanvas& canvas, const TRect& r, bool selected, bool hot, bool enabled) const
{
    const Integer m = GetMargin();
    const auto outline = TabOutline(r, m, GetTabPosition());
    const Integer l = r.Left - m;
    const Integer rt = r.Right + m;
    const Integer t = r.Top;
    const Integer b = r.Bottom;
    const bool top = GetTabPosition() == tpTop;
    if (GetStyle() == tsFlat) {
        canvas.Pen().SetColor(clBtnShadow);
        if (selected) {
            canvas.Polygon(outline);
            return;
        }
        const TColor light = ScaleColor(canvas.Brush().GetColor(), 190, 190, 190);
        const TColor dark = ScaleColor(canvas.Brush().GetColor(), 90, 90, 90);
        DrawVerticalGradient(canvas, TRect { l + 1, t + 1, rt, top ? b : b - 1 }, top ? light : dark,
            top ? dark : light);
        PolyLineIn(canvas, hot && enabled ? clHotLight : clBtnShadow, std::span<const TPoint> { outline });
        return;
    }
    if (GetStyle() != tsEnhanced) return;
    canvas.Pen().SetColor(clBlack);
    canvas.Polygon(outline);
    if (top) {
        PolyLineIn(canvas, clBtnHighlight, { { l + 1, b }, { l + 1, t + 3 }, { l + 4, t } });
        PolyLineIn(canvas, clBtnHighlight, { { l + 4, t + 1 }, { rt - 3, t + 1 } });
        PolyLineIn(canvas, clBtnShadow, { { rt - 3, t + 1 }, { rt - 1, t + 3 }, { rt - 1, b + 1 } });
        return;
    }
    PolyLineIn(canvas, clBtnHighlight, { { l + 1, t }, { l + 1, b - 3 }, { l + 4, b } });
    PolyLineIn(canvas, clBtnShadow, { { l + 4, b - 1 }, { rt - 3, b - 1 }, { rt - 1, b - 3 }, { rt - 1, t - 1 } });
}

// A selected tab paints over the base line beneath it in its own brush colour, so it opens onto
// the page; enhanced keeps shadow pixels at both ends. Under an enhanced unselected tab, the black
// and shadow base lines are drawn again.
void TCustomQNTabSetExt::PaintTabJoint(TCanvas& canvas, const TRect& r, bool selected) const
{
    const Integer m = GetMargin();
    const Integer l = r.Left - m;
    const Integer rt = r.Right + m;
    const bool top = GetTabPosition() == tpTop;
    const Integer y = top ? r.Bottom : r.Top;
    const TColor brush = canvas.Brush().GetColor();
    if (GetStyle() == tsEnhanced) {
        if (selected) {
            LineAcross(canvas, brush, l, rt + 1, y);
            LineAcross(canvas, clBtnShadow, l, l + 1, y);
            LineAcross(canvas, clBtnShadow, rt - 1, rt + 2, y);
            return;
        }
        LineAcross(canvas, clBlack, l + 1, rt, y);
        LineAcross(canvas, clBtnShadow, l + 1, rt, top ? y + 1 : y - 1);
        return;
    }
    if (selected) LineAcross(canvas, brush, l + 1, rt, y);
}

// Owner-drawn tabs go wholly to OnDrawTab, if one is set. Otherwise the glyph, unless the style is
// caption only, takes the left part of the tab and moves r.Left past itself, and the caption is
// centred in what remains.
void TCustomQNTabSetExt::PaintTabContent(TCanvas& canvas, Integer index, TRect r, bool selected, bool hot,
                                         bool enabled)
{
    if (GetPaintStyle() == psOwnerDraw) {
        if (OnDrawTab) OnDrawTab(this, canvas, r, index, selected);
        return;
    }
    const String caption = GetTabs()->GetTabCaption(index);
    const Integer textHeight = canvas.TextHeight(u"WY") * CaptionLineCount(caption);
    if (GetPaintStyle() != psCaption)
        if (const TBitmap* glyph = TabGlyph(index)) PaintTabGlyph(canvas, *glyph, r, enabled);
    // Centres the text block vertically. Example: a tpTop rectangle 20 high with 14 pixels of text
    // moves r.Top down by RoundedHalf of 6.
    r.Top += RoundedHalf(GetTabPosition() == tpTop ? r.Bottom - r.Top - textHeight : r.Bottom - textHeight);
    if (GetPaintStyle() == psGlyph || GetPaintStyle() == psPicture) return;
    SetTabBrushAndFont(canvas, selected, hot, enabled);
    canvas.Brush().SetStyle(bsClear);
    MarkupDrawText(canvas, caption.c_str(), -1, r, DT_CENTER);
}

// The glyph bitmap holds GetNumGlyphs images side by side. A disabled tab takes the second image
// when there is one; otherwise the first image is drawn as disabled. Example: 32 pixels wide with
// 2 images gives 16-pixel images, and the disabled one starts at x 16. The image is centred
// vertically but placed no higher than r.Top.
void TCustomQNTabSetExt::PaintTabGlyph(TCanvas& canvas, const TBitmap& glyph, TRect& r, bool enabled) const
{
    const Integer glyphHeight = glyph.GetHeight();
    const auto width = static_cast<Integer>(Round(glyph.GetWidth() / static_cast<Double>(GetNumGlyphs())));
    const Integer sourceLeft = !enabled && GetNumGlyphs() > 1 ? width : 0;
    const TRect source { sourceLeft, 0, sourceLeft + width, glyphHeight };
    const Integer top = std::max(RoundedHalf(r.Bottom - r.Top - glyphHeight), 0) + r.Top;
    Integer left = r.Left;
    // With a fixed picture width, the image is centred in that width and the caption starts after
    // the whole width.
    if (GetPictureWidth() < 1) {
        r.Left += GetGlyphHMargin() + width;
    } else {
        left += RoundedHalf(GetPictureWidth() - width);
        r.Left += GetPictureWidth() + GetGlyphHMargin();
    }
    if (DragImageList) {
        DragImageList->SetWidth(glyph.Empty() ? kEmptyGlyphSize : glyph.GetWidth());
        DragImageList->SetHeight(glyph.Empty() ? kEmptyGlyphSize : glyphHeight);
    }
    const TRect dest { left, top, left + width, top + glyphHeight };
    if (!enabled && GetNumGlyphs() < 2) {
        DrawDisabledGlyph(canvas, dest, glyph);
        return;
    }
    canvas.Brush().SetStyle(bsClear);
    // The glyph's bottom-left pixel gives the transparent colour.
    BrushCopy(canvas, dest, glyph, source, glyph.Canvas().GetPixel(0, glyphHeight - 1));
}

// --- Arrows ----------------------------------------------------------------------

TRect TCustomQNTabSetExt::ArrowRect(bool left) const
{
    // Each arrow spans the tab height at its own end of the strip; enhanced stops one pixel short
    // of the base edge.
    const Integer l = left ? 0 : GetWidth() - ArrowWidth;
    const bool enhanced = GetStyle() == tsEnhanced;
    if (GetTabPosition() == tpTop)
        return TRect { l, GetHeight() - GetTabHeight(), l + ArrowWidth, GetHeight() - (enhanced ? 1 : 0) };
    return TRect { l, enhanced ? 1 : 0, l + ArrowWidth, GetTabHeight() + 1 };
}

void TCustomQNTabSetExt::PaintArrows(TCanvas& canvas)
{
    PaintArrow(canvas, true);
    PaintArrow(canvas, false);
}

void TCustomQNTabSetExt::PaintArrow(TCanvas& canvas, bool left)
{
    TRect a = ArrowRect(left);
    // The left arrow can scroll while tabs lie before FFirstIndex, the right one while
    // FLastFullIndex is short of the last tab.
    const bool canScroll = left ? FFirstIndex > 0 : FLastFullIndex < GetTabs()->Count() - 1;
    const bool enabled = canScroll && GetEnabled();
    const bool hot = left ? FLeftArrowHot : FRightArrowHot;
    const bool pressed = ArrowPressed(left);
    canvas.Brush().SetColor(EffectiveBackgroundColor());
    if (GetStyle() != tsEnhanced) {
        Byte state = kArrowStateNormal;
        // Only the flat style shows a pushed state; otherwise a hot arrow that can scroll shows as
        // hot.
        if (canScroll && hot) state = pressed && GetStyle() == tsFlat ? kArrowStatePushed : kArrowStateHot;
        // The left face is drawn one pixel to the left, and the right face is clipped to start one
        // pixel into it.
        const TRect face = left ? TRect { a.Left - 1, a.Top, a.Right - 1, a.Bottom } : a;
        const TRect clip = left ? face : TRect { a.Left + 1, a.Top, a.Right + 1, a.Bottom };
        canvas.SaveClip();
        canvas.IntersectClipRect(clip);
        DrawEditButton(canvas, face, left ? BtnsArrowLeft : btnsArrowRight, state, enabled);
        canvas.RestoreClip();
        return;
    }
    // Enhanced arrows get a black frame, then a bevel that is inverted while pressed, then the
    // face fill.
    Frame3D(canvas, a, clBlack, clBlack, 1);
    Frame3D(canvas, a, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnHighlight : clBtnShadow, 1);
    canvas.FillRect(a);
    // Only the flat face has a pushed state, so this mark stays black while sunken.
    const TColor mark = canScroll ? clBlack : clGrayText;
    // Centres the 11-pixel triangle: an arrow 21 high gives o = 5. Pressed moves it one pixel
    // right and down.
    const Integer o = (a.Height() - kArrowMarkHeight) / 2;
    const Integer shift = pressed ? 1 : 0;
    std::array<TPoint, 3> triangle = left
        ? std::array<TPoint, 3> { TPoint { a.Left + 5, a.Top + o }, { a.Left + 5, a.Top + 10 + o }, { a.Left, a.Top + 5 + o } }
        : std::array<TPoint, 3> { TPoint { a.Right - 7, a.Top + o }, { a.Right - 7, a.Top + 10 + o },
              { a.Right - 2, a.Top + 5 + o } };
    for (TPoint& point : triangle) point = TPoint { point.X + shift, point.Y + shift };
    canvas.Pen().SetColor(mark);
    canvas.Brush().SetColor(mark);
    canvas.Polygon(triangle);
}

// Repaints only the arrows, straight onto the window's device context, using the arrow state from
// the last layout; the context is released afterwards.
void TCustomQNTabSetExt::RepaintArrows()
{
    if (!FArrowsShown || !HandleAllocated()) return;
    TCanvas* dc = GetDC(GetHandle());
    if (!dc) return;
    PaintArrows(*dc);
    ReleaseDC(GetHandle(), dc);
}

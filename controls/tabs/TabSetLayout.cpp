/*
 * Measures tabs, lays a run of them out from FFirstIndex into FLayout slots, and answers hit
 * tests, tab rectangles and scrolling from those slots. Layout also sets FAllFit and
 * FLastFullIndex. TabAtPos and GetTabRect call EnsureLayout first, so a stale layout is redone
 * before they read it. ScrollLeft only marks the layout stale, ScrollRight lays out again at once,
 * and a resize sets FRelayoutAfterResize for the next layout to act on.
 */
#include "controls/tabs/CustomQNTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Math.h"
#include "tools/markup/MarkupReplacements.h"

#include <algorithm>

namespace {

constexpr Integer kSeparatorWidth = 2;
// Glyphs, pictures and their fallbacks in the widths of the paint styles.
constexpr Integer kGlyphPadding = 2;
constexpr Integer kPictureInset = 6;
constexpr Integer kEmptyImageWidth = 10;

} // namespace

// The caption width is that of the widest \r\n-separated line. Without a fixed picture width, a
// glyph counts one frame of its strip plus padding: 48 pixels over 3 glyphs gives 16 + 2 = 18. A
// picture counts the tab height less the inset.
Integer TCustomQNTabSetExt::Measure(Integer index, TCanvas& canvas)
{
    TTabs& tabs = *GetTabs();
    if (tabs.TabObject(index)->IsSeparator()) return kSeparatorWidth;
    Integer w = MaxLineTextWidth(canvas, tabs.GetTabCaption(index), u"\r\n");
    const TBitmap* glyph = TabGlyph(index);
    const bool fixedWidth = GetPictureWidth() >= 1;
    Integer glyphWidth = 0;
    Integer pictureWidth = 0;
    if (glyph) {
        // The padding applies only to the computed frame width, not to the fixed picture width.
        glyphWidth = fixedWidth ? GetPictureWidth()
                                : static_cast<Integer>(Round(glyph->GetWidth() / static_cast<Double>(GetNumGlyphs())))
                + kGlyphPadding;
        pictureWidth = fixedWidth ? GetPictureWidth() : GetTabHeight() - kPictureInset;
    }
    switch (GetPaintStyle()) {
    case psCaption: return w;
    case psGlyph: return glyphWidth > 0 ? glyphWidth : kEmptyImageWidth;
    case psCaptionGlyph: return glyphWidth + w + GetGlyphHMargin();
    case psPicture: return pictureWidth > 0 ? pictureWidth : kEmptyImageWidth;
    case psCaptionPicture: return pictureWidth + w + GetGlyphHMargin();
    case psOwnerDraw: MeasureTab(index, w); return w;
    }
    return w;
}

// A slot is added while its start lies within endX, so the last slot may run past endX. Flat and
// enhanced outlines reach one margin beyond each side of a slot, which is why those styles use a
// double step. Returns the count of laid-out tabs with a nonzero width.
Integer TCustomQNTabSetExt::Layout(Integer startX, Integer endX, Integer first, TCanvas& canvas)
{
    FLayout.clear();
    const Integer count = GetTabs()->Count();
    const Integer step = GetStyle() == tsStandard ? GetMargin() : 2 * GetMargin();
    Integer x = startX;
    Integer zeroWidth = 0;
    Integer i = std::max(first, 0);
    for (; x <= endX && i < count; ++i) {
        const Integer w = Measure(i, canvas);
        FLayout.push_back({ x, w });
        // A zero-width tab keeps its slot, so order still maps to position, but it does not move
        // x.
        if (w > 0)
            x += w + step;
        else
            ++zeroWidth;
    }
    FAllFit = i >= count && x <= endX;
    const auto laidOut = static_cast<Integer>(FLayout.size());
    // Unless all fit, the last slot is taken as cut off. Example: startX 10, endX 100, margin 5,
    // three 40-pixel tabs from 0: slots start at 10, 55 and 100, and x ends at 145, so FAllFit is
    // false and FLastFullIndex is 1.
    FLastFullIndex = first + laidOut - 1 - (!FAllFit && laidOut > 0 ? 1 : 0);
    return laidOut - zeroWidth;
}

Integer TCustomQNTabSetExt::LayoutStart() const
{
    return FArrowsShown ? GetMargin() + ArrowWidth - 1 : GetStartMargin() + GetMargin();
}

Integer TCustomQNTabSetExt::LayoutEnd() const { return FArrowsShown ? GetWidth() - ArrowWidth : GetWidth(); }

// tpTop tabs sit on the bottom edge and tpBottom tabs on the top edge; the taller of the two tab
// heights bounds the row.
bool TCustomQNTabSetExt::InTabRow(Integer y) const
{
    const Integer rowHeight = std::max(GetTabHeight(), GetSelTabHeight());
    return GetTabPosition() == tpTop ? y >= GetHeight() - rowHeight && y <= GetHeight() : y >= 0 && y <= rowHeight;
}

// Order 0 of FLayout stands for FFirstIndex. Zero-width slots never match, and withMargins widens
// each slot by one margin on both sides.
Integer TCustomQNTabSetExt::LaidOutTabAt(Integer x, bool withMargins) const
{
    const Integer margin = withMargins ? GetMargin() : 0;
    for (std::size_t order = 0; order < FLayout.size(); ++order) {
        const TTabSlot& slot = FLayout[order];
        if (slot.Width > 0 && x >= slot.X - margin && x <= slot.X + slot.Width + margin) {
            // Tabs taken out while the list was updating are not told until it ends.
            const Integer position = FFirstIndex + static_cast<Integer>(order);
            return position < GetTabs()->Count() ? position : -1;
        }
    }
    return -1;
}

Integer TCustomQNTabSetExt::TabAtPos(TPoint p)
{
    EnsureLayout();
    const bool onArrow = FArrowsShown && (p.X < ArrowWidth || p.X >= GetWidth() - ArrowWidth);
    if (onArrow || p.Y < 0 || p.Y >= ClientHeight() || !InTabRow(p.Y)) return -1;
    const Integer position = LaidOutTabAt(p.X, GetStyle() != tsStandard);
    if (position < 0) return -1;
    // The selected tab stands taller than the others, so the vertical test depends on which tab
    // was hit.
    const Integer height = position == CurrentPosition() ? SelectedTabHeight() : GetTabHeight();
    const bool withinTab = GetTabPosition() == tpTop ? p.Y >= GetHeight() - height : p.Y <= height;
    return withinTab ? position : -1;
}

void TCustomQNTabSetExt::GetTabRect(Integer index, TRect& r)
{
    EnsureLayout();
    const Integer order = index - FFirstIndex;
    if (order < 0 || order >= static_cast<Integer>(FLayout.size())) {
        r = TRect {};
        return;
    }
    const TTabSlot& slot = FLayout[static_cast<std::size_t>(order)];
    const bool selected = index == CurrentPosition();
    if (GetTabPosition() == tpTop)
        r = TRect { slot.X, GetHeight() - (selected ? SelectedTabHeight() : GetTabHeight()), slot.X + slot.Width,
            GetHeight() - 1 };
    else
        r = TRect { slot.X, 0, slot.X + slot.Width, selected ? SelectedTabHeight() : GetTabHeight() };
}

void TCustomQNTabSetExt::ScrollLeft()
{
    if (FFirstIndex <= 0) return;
    --FFirstIndex;
    FLayoutStale = true;
    Invalidate();
}

// Lays out again after each step so FLastFullIndex follows FFirstIndex. Stops once the tab that
// was first not wholly shown is whole.
void TCustomQNTabSetExt::ScrollRight()
{
    const Integer count = GetTabs()->Count();
    if (FLastFullIndex >= count - 1) return;
    const Integer target = FLastFullIndex + 1;
    // A tab wider than the strip never lies whole; the strip stops with it first.
    do {
        ++FFirstIndex;
        Layout(LayoutStart(), LayoutEnd(), FFirstIndex, Canvas());
    } while (FLastFullIndex < target && FFirstIndex < target);
    Invalidate();
}

// Example: no start margin, margin 5, right 100, all tabs 30 pixels wide: x starts at 40, one
// earlier tab brings it to 75, and the next would give 110, so the result is last - 1.
Integer TCustomQNTabSetExt::TabsAfterFirstThatFit(Integer first, Integer last, Integer right)
{
    // From Last back towards First: the smallest start whose tabs up to Last fit.
    Integer x = GetStartMargin() + GetMargin() + Measure(last, Canvas()) + GetMargin();
    Integer start = last;
    while (start > first) {
        const Integer w = Measure(start - 1, Canvas()) + GetMargin();
        if (x + w > right) break;
        x += w;
        --start;
    }
    return start;
}

void TCustomQNTabSetExt::ScrollToTabIndex()
{
    const Integer count = GetTabs()->Count();
    const Integer current = CurrentPosition();
    if (count == 0 || current < 0) return;
    if (current > FFirstIndex + GetVisibleOnScreenTabs() - 1) {
        if (!HandleAllocated()) return;
        // When arrows will probably show, 4 pixels are held back from the width.
        const bool arrowsLikely = GetAutoScroll() && count > GetVisibleOnScreenTabs() + 1;
        FFirstIndex = TabsAfterFirstThatFit(0, current, arrowsLikely ? GetWidth() - 4 : GetWidth());
        return;
    }
    if (current < FFirstIndex) FFirstIndex = current;
}

// fitting counts the tabs from position 0 that fit whole. When more fit than are shown now, or all
// of them fit, the strip shows the last fitting tabs: 10 tabs with 4 fitting give first index 6.
void TCustomQNTabSetExt::WMSize(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    const Integer count = GetTabs()->Count();
    if (count > 1) {
        Integer fitting = 0;
        // The break comes before the increment, so a tab that crosses the width is not counted.
        for (Integer x = GetStartMargin() + GetMargin(); fitting < count; ++fitting) {
            x += Measure(fitting, Canvas()) + GetMargin();
            if (x > GetWidth()) break;
        }
        if (GetVisibleOnScreenTabs() < fitting || fitting == count) {
            const Integer first = count - fitting;
            if (first >= 0 && first < count) FFirstIndex = first;
        }
        FRelayoutAfterResize = true;
    }
    Invalidate();
}

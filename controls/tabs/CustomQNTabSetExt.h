#pragma once

#include "controls/tabs/CustomQNTabSet0.h"

#include <memory>
#include <vector>

class TTimer;

// One laid-out tab: its left edge and width in client pixels.
struct TTabSlot {
    Integer X { 0 };
    Integer Width { 0 };
};

// What a left press in the tab row did; customizing goes on only after a
// press that selected a tab without scrolling.
enum class TTabPress { Nothing, Arrow, DisabledTab, SameTab, Selected, SelectedAndScrolled };

// The tab strip with its layout, painting, scroll arrows, hot tracking, per-tab
// hints and mouse handling.
class TCustomQNTabSetExt : public TCustomQNTabSet0 {
    KELVO_CLASS(TCustomQNTabSetExt, TCustomQNTabSet0)
    KELVO_MESSAGE_MAP()

    // Width of each scroll arrow button.
    static constexpr Integer ArrowWidth = 12;
    // The arrow repeat timer: the first repeat, then every further one, in ms.
    static constexpr Cardinal ArrowFirstRepeat = 200;
    static constexpr Cardinal ArrowRepeat = 100;
    // While a dragged tab is held past an end, the strip scrolls one tab this often, in ms.
    static constexpr Cardinal DragScrollInterval = 400;

    explicit TCustomQNTabSetExt(TComponent* owner);
    ~TCustomQNTabSetExt() override;

    Integer TabAtPos(TPoint p) override;
    void GetTabRect(Integer index, TRect& r) override;
    void ScrollLeft() override;
    void ScrollRight() override;

    // The tab's width on Canvas (a separator is 2 wide).
    Integer Measure(Integer index, TCanvas& canvas);
    // Lays the tabs out from position First between StartX and EndX; answers how
    // many tabs of a width above 0 it laid out.
    Integer Layout(Integer startX, Integer endX, Integer first, TCanvas& canvas);

    const std::vector<TTabSlot>& TabLayout() const { return FLayout; }
    Integer LastFullIndex() const { return FLastFullIndex; }
    bool ArrowsShown() const { return FArrowsShown; }
    Integer HotTab() const { return FHotTab; }

    // Customizing (TabSetCustomizing.cpp).
    // Moves the tab at From, with its object, to To when OnMoveTab allows it, and
    // selects it there.
    void MoveTab(Integer from, Integer to);
    // Deletes the tab at Position after OnDeleteTab and, by default, the user's
    // confirmation; a predefined tab is refused with an error box. True when the
    // tab went (or OnDeleteTab allowed it and changed the tabs itself).
    bool DeleteTab(Integer position);
    // The gap the drop marker shows while a tab is dragged: gap n lies before tab n,
    // gap Count after the last tab; -1 for none.
    Integer DropTarget() const { return FDropTarget; }

protected:
    void Paint() override;
    // The layout of the last paint no longer holds.
    void TabsChanged() override;
    void ScrollToTabIndex() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

    // The left press of MouseDown in the tab row: an arrow scrolls, a tab is selected.
    TTabPress PressTabRow(Integer x, Integer y);
    // The tab row: the part of the strip the tabs stand in.
    bool InTabRow(Integer y) const;
    bool OnLeftArrow(Integer x) const { return FArrowsShown && x <= ArrowWidth; }
    bool OnRightArrow(Integer x) const { return FArrowsShown && x >= GetWidth() - ArrowWidth; }
    // A tab dragged by the customizing is under way: arrows are not drawn pushed.
    bool TabDragRunning() const;
    // Draws the arrows straight onto the window, for a change of their state only.
    void RepaintArrows();

    // The customizing's share of a left press, of every move and of a left release.
    void CustomizingPress(Integer x, Integer y);
    void CustomizingMove(TShiftState shift, Integer x, Integer y);
    void CustomizingRelease(Integer x, Integer y);

    // The tab being dragged and the gap its marker shows (-1 none).
    Integer FDragSource { -1 };
    Integer FDropTarget { -1 };
    std::unique_ptr<TTimer> FDragScrollTimer;

private:
    // Customizing (TabSetCustomizing.cpp).
    // Client area with its edges.
    bool InsideClient(Integer x, Integer y) const;
    void DragTo(Integer x, Integer y);
    void DropAt(Integer x, Integer y);
    // One scroll step towards the end the mouse is past, at most one per DragScrollInterval.
    void DragScroll(bool left);
    void ShowDropTarget(Integer gap);
    void DrawDropMarker(Integer gap);
    // The rectangle whose left edge the marker of the gap stands at.
    TRect GapRect(Integer gap);

    // The bounds the tabs are laid out between, with or without the arrows.
    Integer LayoutStart() const;
    Integer LayoutEnd() const;
    // The paint's layout, with or without arrows; False when no tab fits beside them.
    bool LayOutAsPainted(TCanvas& canvas);
    // Input reads the layout between paints: it is rebuilt first when the tabs changed.
    void EnsureLayout();
    Integer TabsAfterFirstThatFit(Integer first, Integer last, Integer right);
    // The laid-out tab under X by its span with margins, -1 for none.
    Integer LaidOutTabAt(Integer x, bool withMargins) const;
    bool HotTrackingShows() const;
    void UpdateHintFor(Integer tab);
    void StartArrowTimer();
    void ArrowTimerTick();
    void WMSize(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void CMMouseLeave(TMessage& message);

    // Painting (TabSetPaint.cpp).
    // Whether the last layout of LaidOut tabs asks for the arrows.
    bool NeedsArrows(Integer laidOut) const;
    void PaintBaseLines(TCanvas& canvas) const;
    TRect TabPaintRect(const TTabSlot& slot, bool selected) const;
    void PaintTab(TCanvas& canvas, Integer index, TRect r, bool selected);
    void PaintTabFrame(TCanvas& canvas, const TRect& r, bool selected, bool hot, bool enabled) const;
    void PaintTabJoint(TCanvas& canvas, const TRect& r, bool selected) const;
    void PaintTabContent(TCanvas& canvas, Integer index, TRect r, bool selected, bool hot, bool enabled);
    void PaintTabGlyph(TCanvas& canvas, const TBitmap& glyph, TRect& r, bool enabled) const;
    void SetTabBrushAndFont(TCanvas& canvas, bool selected, bool hot, bool enabled) const;
    void PaintArrows(TCanvas& canvas);
    void PaintArrow(TCanvas& canvas, bool left);
    TRect ArrowRect(bool left) const;
    bool ArrowPressed(bool left) const;

    std::vector<TTabSlot> FLayout;
    Integer FLastFullIndex { -1 };
    // The last layout ended because the tabs ran out, within its end.
    bool FAllFit { true };
    bool FArrowsShown { false };
    Integer FHotTab { -1 };
    bool FLeftArrowHot { false };
    bool FRightArrowHot { false };
    Integer FLastHintTab { -1 };
    bool FRelayoutAfterResize { false };
    bool FLayoutStale { true };
    std::unique_ptr<TTimer> FArrowTimer;
};

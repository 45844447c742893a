#pragma once

#include "platform/classes/Object.h"
#include "platform/graphics/Colors.h"
#include "platform/pack/pagecontrol/cxPCPainterRegistry.h"
#include "platform/rtl/Geometry.h"

#include <memory>

class TCanvas;
class TcxPageControl;
class TcxTab;

// The left, top and right lines of a tab's frame.
struct TcxPCTabFrameColors {
    TColor Left;
    TColor Top;
    TColor Right;
};

// Lays out and paints a page control: a row of tabs above a framed page area. The
// virtual operations are the slots a painter of another style answers differently;
// the layout and the order of painting are the same for every style.
class TcxPCCustomPainter : public TObject {
    KELVO_CLASS(TcxPCCustomPainter, TObject)

    explicit TcxPCCustomPainter(TcxPageControl& control);
    ~TcxPCCustomPainter() override;

    TcxPageControl& Control() const { return FControl; }

    // The rectangles the control handed over last, as the painter keeps them.
    const TRect& ClientRect() const { return FClientRect; }
    const TRect& TabsRect() const { return FTabsRect; }
    // Where the pages lie: the page area inside its frame.
    TRect DisplayRect() const;
    // Empty for an index outside the tabs.
    TRect TabRect(Integer tabIndex) const;
    // -1 over no tab.
    Integer IndexOfTabAt(TPoint point) const;

    void Paint(TCanvas& canvas);

    // The slots, in the pack's order.
    virtual TColor GetTabColor(Integer tabIndex) const;
    // The control's client area and its tab row, kept for the layout.
    virtual void SetRects(TRect& clientRect, TRect& tabsRect);
    virtual TColor GetDisplayAreaColor() const;
    // Frames the page area: left and top in TopColor, right and bottom in BottomColor.
    virtual void DrawFrame(TCanvas& canvas, const TRect& rect, TColor topColor, TColor bottomColor);
    // Fills Rect, the line between the tab row and the page area, with the canvas brush.
    virtual void DrawBorderLine(TCanvas& canvas, const TRect& rect);
    virtual void DrawTabFrame(TCanvas& canvas, Integer tabIndex, const TRect& rect, const TcxPCTabFrameColors& colors);

    // A highlighted tab's colour when the style has none of its own.
    static constexpr TColor HighlightedTabColor = 0x00C0E0FF;

protected:
    const TcxTab& Tab(Integer tabIndex) const;
    // A highlighted tab's colour, else the tab's own (clDefault when it has none).
    TColor TabOwnColor(Integer tabIndex) const;
    // The pack's tab state test: the tab is the active page's.
    bool IsTabSelected(Integer tabIndex) const;
    // The control's colour, or the pack's default for clDefault.
    TColor ControlColor() const;

private:
    TRect PageAreaRect() const;
    void PaintTab(TCanvas& canvas, Integer tabIndex);

    TcxPageControl& FControl;
    TRect FClientRect;
    TRect FTabsRect;
};

// The standard look: raised tabs over a raised page.
class TcxPCTabsPainter : public TcxPCCustomPainter {
    KELVO_CLASS(TcxPCTabsPainter, TcxPCCustomPainter)

    using TcxPCCustomPainter::TcxPCCustomPainter;
    static const TcxPCPainterClass& PainterClass();
};

// The flat look: thin dark lines, the selected tab in the button face.
class TcxPCUltraFlatPainter : public TcxPCCustomPainter {
    KELVO_CLASS(TcxPCUltraFlatPainter, TcxPCCustomPainter)

    using TcxPCCustomPainter::TcxPCCustomPainter;
    static const TcxPCPainterClass& PainterClass();

    TColor GetTabColor(Integer tabIndex) const override;
    void DrawFrame(TCanvas& canvas, const TRect& rect, TColor topColor, TColor bottomColor) override;
    void DrawBorderLine(TCanvas& canvas, const TRect& rect) override;
    void DrawTabFrame(TCanvas& canvas, Integer tabIndex, const TRect& rect, const TcxPCTabFrameColors& colors) override;
};

// Makes a painter of class P for a control, for a painter class's Create.
template <typename P>
std::unique_ptr<TcxPCCustomPainter> CreatePCPainter(TcxPageControl& control)
{
    return std::make_unique<P>(control);
}

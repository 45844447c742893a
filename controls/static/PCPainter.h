#pragma once

#include "platform/pack/pagecontrol/cxPCPainters.h"

#include <optional>

// The pack's ultra-flat painter in the colours of the host's style module: tabs
// and pages in the tab colour, the selected tab in the selected colour, every line
// in the line colour; the tab row starts at 52. While DM_Styles or one of its
// three styles is missing it paints in the pack's own colours.
class TMyPCUltraFlatPainter : public TcxPCUltraFlatPainter {
    KELVO_CLASS(TMyPCUltraFlatPainter, TcxPCUltraFlatPainter)

    using TcxPCUltraFlatPainter::TcxPCUltraFlatPainter;
    static const TcxPCPainterClass& PainterClass();

    TColor GetTabColor(Integer tabIndex) const override;
    // Tabs start at 52: TabsRect.Left is forced to it, in the caller's rectangle too.
    void SetRects(TRect& clientRect, TRect& tabsRect) override;
    TColor GetDisplayAreaColor() const override;
    void DrawFrame(TCanvas& canvas, const TRect& rect, TColor topColor, TColor bottomColor) override;
    void DrawBorderLine(TCanvas& canvas, const TRect& rect) override;
    void DrawTabFrame(TCanvas& canvas, Integer tabIndex, const TRect& rect, const TcxPCTabFrameColors& colors) override;

private:
    struct THostColors {
        TColor Tab;
        TColor SelectedTab;
        TColor Line;
    };
    static std::optional<THostColors> HostColors();
};

// Puts the painter in the place of the pack's ultra-flat one, and back.
void InitializePCPainterUnit();
void FinalizePCPainterUnit();

/*
 * Draws a track bar thumb pixel by pixel, one row across the bar at a time, each row a run along
 * it. TThumbRows turns the rectangle into along and cross ranges so one routine serves both
 * orientations, and Put swaps the two back for a vertical bar. A pointed thumb narrows row by row
 * toward its tip. Each row's ends, and the flat first and last rows, take the lit, dark and shadow
 * colours that make it look raised.
 */
#include "platform/stdctrls/TrackBarThumb.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>

namespace {

// The thumb drawn row by row across the bar, each row a run along it.
class TThumbRows {
public:
    // From is inclusive and To exclusive on both axes.
    TThumbRows(TCanvas& canvas, const TRect& rect, bool vertical, TThumbPoint point)
        : FCanvas(canvas), FVertical(vertical), FPoint(point)
    {
        FAlongFrom = vertical ? rect.Top : rect.Left;
        FAlongTo = vertical ? rect.Bottom : rect.Right;
        FCrossFrom = vertical ? rect.Left : rect.Top;
        FCrossTo = vertical ? rect.Right : rect.Bottom;
        const Integer width = FAlongTo - FAlongFrom;
        // The tip takes at most half the thumb's width in rows and always leaves a row. Example:
        // an 11-by-20 thumb has a tip of 5.
        FTip = point == TThumbPoint::None ? 0 : std::min(width / 2, FCrossTo - FCrossFrom - 1);
    }

    void Draw() const
    {
        for (Integer cross = FCrossFrom; cross < FCrossTo; ++cross) DrawRow(cross);
    }

private:
    // How far the row lies inside the tapered part, counted from the tip: 0 for
    // a full row.
    Integer Taper(Integer cross) const
    {
        // Continuing that example with cross 0..20 and High, rows 15..19 get tapers 1..5, and row
        // 14 is still full.
        if (FPoint == TThumbPoint::High) return std::max(0, cross - (FCrossTo - 1 - FTip));
        if (FPoint == TThumbPoint::Low) return std::max(0, FCrossFrom + FTip - cross);
        return 0;
    }

    void DrawRow(Integer cross) const
    {
        const Integer taper = Taper(cross);
        const Integer middle = FAlongFrom + (FAlongTo - FAlongFrom) / 2;
        // A tapered row spans middle ± (FTip − taper). With middle 5 and tip 5, row 15 runs 1..9
        // and row 19 is the single pixel 5.
        const Integer from = taper == 0 ? FAlongFrom : std::max(FAlongFrom, middle - (FTip - taper));
        const Integer to = taper == 0 ? FAlongTo - 1 : std::min(FAlongTo - 1, middle + (FTip - taper));
        // The flat ends: the top one lit, the bottom one dark over a shadow.
        const bool flatTop = cross == FCrossFrom && FPoint != TThumbPoint::Low;
        // A side that tapers has no flat end, so it gets no end colouring.
        const bool flatBottom = cross == FCrossTo - 1 && FPoint != TThumbPoint::High;
        // The row before the dark bottom row is the shadowed inner edge.
        const bool aboveFlatBottom = cross == FCrossTo - 2 && FPoint != TThumbPoint::High;
        for (Integer along = from; along <= to; ++along) {
            TColor color = clBtnFace;
            // The order of the tests sets priority: the dark outer edge wins, so the last pixel of
            // the top row is dark, not lit.
            if (flatBottom || along == to) color = cl3DDkShadow;
            else if (flatTop || along == from) color = clBtnHighlight;
            else if (aboveFlatBottom || along == to - 1) color = clBtnShadow;
            // Every pixel of the run is set, the face colour included.
            Put(along, cross, color);
        }
    }

    void Put(Integer along, Integer cross, TColor color) const
    {
        // On a vertical bar, along is y and cross is x.
        if (FVertical)
            FCanvas.SetPixel(cross, along, color);
        else
            FCanvas.SetPixel(along, cross, color);
    }

    TCanvas& FCanvas;
    bool FVertical;
    TThumbPoint FPoint;
    // Along runs the length of the bar, cross across it.
    Integer FAlongFrom { 0 };
    Integer FAlongTo { 0 };
    Integer FCrossFrom { 0 };
    Integer FCrossTo { 0 };
    Integer FTip { 0 };
};

} // namespace

void DrawTrackBarThumb(TCanvas& canvas, const TRect& rect, bool vertical, TThumbPoint point)
{
    // An empty or inverted rectangle draws nothing.
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    TThumbRows(canvas, rect, vertical, point).Draw();
}

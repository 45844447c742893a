/*
 * Sends pack text with a "!" in it to the installed mark-up drawer, kept in one file-level
 * pointer, and all other text to DrawTextW.
 */
#include "platform/pack/PackDrawText.h"

#include "platform/graphics/DrawText.h"

namespace {

TPackMarkupDrawer MarkupDrawer = nullptr;

} // namespace

void SetPackMarkupDrawer(TPackMarkupDrawer drawer) { MarkupDrawer = drawer; }

TPackMarkupDrawer GetPackMarkupDrawer() { return MarkupDrawer; }

void PackDrawText(TCanvas& canvas, StringView text, TRect& rect, Cardinal flags)
{
    // Both drawers take the count, so the text needs no terminating copy.
    const WideChar* chars = text.data();
    const auto count = static_cast<Integer>(text.size());
    if (!MarkupDrawer || text.find(u'!') == StringView::npos) {
        DrawTextW(canvas, chars, count, rect, flags);
        return;
    }
    // A single vertically centred line is measured first with DT_CALCRECT on a copy, then drawn
    // with its top moved down by half the spare height: a 20-pixel rect and a 14-pixel measure
    // draw from Top + 3.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER) && !(flags & DT_CALCRECT)) {
        TRect measured = rect;
        MarkupDrawer(canvas, chars, count, measured, flags | DT_CALCRECT);
        TRect centred = rect;
        centred.Top += (rect.Height() - measured.Height()) / 2;
        MarkupDrawer(canvas, chars, count, centred, flags);
        return;
    }
    MarkupDrawer(canvas, chars, count, rect, flags);
}

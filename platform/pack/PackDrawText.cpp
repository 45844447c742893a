#include "platform/pack/PackDrawText.h"

#include "platform/graphics/DrawText.h"

namespace {

TPackMarkupDrawer MarkupDrawer = nullptr;

} // namespace

void SetPackMarkupDrawer(TPackMarkupDrawer drawer) { MarkupDrawer = drawer; }

TPackMarkupDrawer GetPackMarkupDrawer() { return MarkupDrawer; }

void PackDrawText(TCanvas& canvas, StringView text, TRect& rect, Cardinal flags)
{
    const String counted(text);
    const auto count = static_cast<Integer>(counted.size());
    if (!MarkupDrawer || counted.find(u'!') == String::npos) {
        DrawTextW(canvas, counted.c_str(), count, rect, flags);
        return;
    }
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER) && !(flags & DT_CALCRECT)) {
        TRect measured = rect;
        MarkupDrawer(canvas, counted.c_str(), count, measured, flags | DT_CALCRECT);
        TRect centred = rect;
        centred.Top += (rect.Height() - measured.Height()) / 2;
        MarkupDrawer(canvas, counted.c_str(), count, centred, flags);
        return;
    }
    MarkupDrawer(canvas, counted.c_str(), count, rect, flags);
}

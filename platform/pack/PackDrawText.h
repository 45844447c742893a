#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The pack's text output (bar captions, hints and combo entries, tree-list
// cells). A text with "!" in it goes to the mark-up drawer that the framework
// installs; any other text, and every text while none is installed, to
// DrawTextW. The drawer takes DrawTextW's arguments; nullptr restores the
// plain output.
using TPackMarkupDrawer = void (*)(TCanvas& canvas, const WideChar* text, Integer count, TRect& rect, Cardinal flags);
void SetPackMarkupDrawer(TPackMarkupDrawer drawer);
TPackMarkupDrawer GetPackMarkupDrawer();

// Draws Text into Rect with DrawTextW's Flags. A drawer aligns marked-up text
// only across, so a single line with DT_VCENTER is centred down here.
void PackDrawText(TCanvas& canvas, StringView text, TRect& rect, Cardinal flags);

/*
 * Draws a field's trimmed display text onto a control's window through a context taken with GetDC,
 * in the control's font recoloured to Color. The context is handed back with ReleaseDC.
 */
#include "records/dbcontrols/BoundPlaceholder.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Painting.h"
#include "records/fields/CustomQNField.h"
#include "tools/markup/MarkupEngine.h"

void PaintFieldPlaceholder(TWinControl& control, const TCustomQNField& field, TColor color, TRect rect,
    Cardinal flags)
{
    const String shown = Trim(field.GetDisplayText());
    // Blank text returns before any context is taken.
    if (shown.empty()) return;
    const HWND handle = control.GetHandle();
    TCanvas* dc = GetDC(handle);
    if (!dc) return;
    dc->Font().Assign(&control.GetFont());
    dc->Font().SetColor(color);
    DrawMarkupText(*dc, shown, rect, 1.0, flags, MarkupAlignLeft);
    ReleaseDC(handle, dc);
}

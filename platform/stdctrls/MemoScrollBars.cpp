// The memo's scroll bars: what they stand for and how their messages scroll it.
#include "platform/stdctrls/CustomMemo.h"

#include "platform/graphics/TextRenderer.h"

#include <algorithm>

void TCustomMemo::WndProc(TMessage& message)
{
    FBars.Dispatch(message, [this](TMessage& m) { inherited::WndProc(m); });
}

bool TCustomMemo::ScrollBarWanted(bool vertical, TSize)
{
    return FScrollBars == ssBoth || FScrollBars == (vertical ? ssVertical : ssHorizontal);
}

Integer TCustomMemo::WidestRow() const
{
    // The cache keeps the widths of unwrapped rows as the text changes.
    Rows();
    return FRowCache.WidestRow();
}

TScrollRange TCustomMemo::ScrollBarRange(bool vertical)
{
    if (vertical) {
        const Integer page = VisibleRows();
        return { std::max(static_cast<Integer>(Rows().size()), FTopRow + page), page, FTopRow };
    }
    // Wrapped rows never reach past the text area.
    if (FWordWrap) return {};
    const Integer page = TextArea().Width();
    // The last pixel column is kept for the caret.
    return { std::max(WidestRow() + 1, FScrollX + page), page, FScrollX };
}

bool TCustomMemo::HandleScrollMessage(TMessage& message)
{
    if (message.Msg != WM_VSCROLL && message.Msg != WM_HSCROLL) return false;
    const bool vertical = message.Msg == WM_VSCROLL;
    const TScrollRange range = ScrollBarRange(vertical);
    const Integer line = vertical ? 1 : TextRenderer::Advance(GetFont(), u"x");
    const Integer target = ScrollTarget(LOWORD(message.WParam), range, line, FBars.ThumbPosition(message.WParam));
    message.Result = 0;
    if (target == range.Position) return true;
    if (vertical) {
        ScrollRows(target - FTopRow);
    } else {
        FScrollX = target;
        Invalidate();
    }
    return true;
}

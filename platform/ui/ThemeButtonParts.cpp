#include "platform/graphics/Canvas.h"
#include "platform/graphics/TickMark.h"
#include "platform/ui/ThemeParts.h"
#include "platform/ui/Themes.h"

#include <array>

namespace {

// By the state within its group: normal, hot, pressed, disabled.
constexpr std::array<TPartLook, 4> BoxLooks { {
    { 0xFFFFFF, 0x333333, 0x212121 },
    { 0xFBF1E5, 0xD77800, 0x8C4F00 },
    { 0xF7E4CC, 0x995400, 0x663800 },
    { 0xF4F4F4, 0xCCCCCC, 0xA0A0A0 },
} };

constexpr TColor GroupFrame = 0xDCDCDC;
constexpr TColor GroupFrameDisabled = 0xE6E6E6;

enum class TMark { None, Check, Mixed };

void DrawCheckBoxPart(TCanvas& canvas, Integer state, const TRect& rect)
{
    const Integer group = (state - 1) / 4;
    const TPartLook& look = BoxLooks[static_cast<size_t>((state - 1) % 4)];
    const TMark mark = group == 0 ? TMark::None : group == 1 ? TMark::Check : TMark::Mixed;
    const TRect box = Bounds(rect.Left + (rect.Width() - ThemedCheckBoxSize) / 2,
                             rect.Top + (rect.Height() - ThemedCheckBoxSize) / 2, ThemedCheckBoxSize,
                             ThemedCheckBoxSize);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(look.Face);
    canvas.Pen().SetColor(look.Border);
    canvas.Pen().SetWidth(1);
    canvas.Rectangle(box);
    canvas.Pen().SetColor(look.Mark);
    // A tick two pixels thick.
    if (mark == TMark::Check) DrawTickMark(canvas, { box.Left + 3, box.Top + 6 }, 6, 2);
    if (mark == TMark::Mixed) {
        canvas.Brush().SetColor(look.Mark);
        canvas.FillRect(Rect(box.Left + 3, box.Top + 3, box.Right - 3, box.Bottom - 3));
    }
}

// A light frame with slightly rounded corners; the caption is the caller's.
void DrawGroupBoxPart(TCanvas& canvas, Integer state, const TRect& rect)
{
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetColor(state == GBS_DISABLED ? GroupFrameDisabled : GroupFrame);
    canvas.Pen().SetWidth(1);
    canvas.RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, 4, 4);
}

} // namespace

bool DrawButtonPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect)
{
    if (part == BP_CHECKBOX && state >= CBS_UNCHECKEDNORMAL && state <= CBS_MIXEDDISABLED) {
        DrawCheckBoxPart(canvas, state, rect);
        return true;
    }
    if (part == BP_GROUPBOX && (state == GBS_NORMAL || state == GBS_DISABLED)) {
        DrawGroupBoxPart(canvas, state, rect);
        return true;
    }
    return false;
}

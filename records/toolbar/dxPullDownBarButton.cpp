/*
 * A click starts the shared press-and-hold timer bound to this control, and the release stops it.
 * A tick while the button is still held runs the item's OnPullDown, or the bar's own drop-down
 * when there is no handler; a double click does the same at once. Immediate activation while
 * another pull-down control is current moves the checked look from that button to this one. Paint
 * adds a corner triangle.
 */
#include "records/toolbar/dxPullDownBarButton.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/rtl/Math.h"
#include "platform/ui/ExtCtrls.h"
#include "records/toolbar/BarPullDown.h"
#include "records/toolbar/PullDownBarState.h"

namespace {

// The interval of the shared timer for a quick pull-down button.
constexpr Cardinal kQuickPullDownDelay = 1;

const TPublishedProperties& PullDownBarButtonProperties()
{
    using B = TdxPullDownBarButton;
    static const TPublishedProperties properties { {
        TypedEventProperty(u"OnPullDown", &B::OnPullDown, &B::OnPullDownMethod),
        Property(u"QuickPullDown", &B::QuickPullDown).WithDefault(0),
        Property(u"DrawBlackTriangle", &B::GetDrawBlackTriangle, &B::SetDrawBlackTriangle).WithDefault(1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxPullDownBarButton, TdxBarButton, PullDownBarButtonProperties)
KELVO_DEFINE_CLASS(TdxPullDownBarButtonControl, TdxBarButtonControl)

Integer PullDownTriangleSize(Integer height) { return static_cast<Integer>(Round(static_cast<Extended>(height) / 4.5L)); }

// Clears the shared references so neither the timer tick nor CurrentPullDownControl reaches this
// control after it is freed.
TdxPullDownBarButtonControl::~TdxPullDownBarButtonControl() { ForgetPullDownControl(*this); }

TdxPullDownBarButton* TdxPullDownBarButtonControl::Item() const
{
    return As<TdxPullDownBarButton>(TdxBarItemControl::Item());
}

void TdxPullDownBarButtonControl::ControlActivate(bool immediately, bool byMouse)
{
    inherited::ControlActivate(immediately, byMouse);
    const TdxPullDownBarButtonControl* current = CurrentPullDownControl();
    // Goes on only for an immediate activation while a different control is current.
    if (!immediately || !current || current == this) return;
    // Without a handler, the bar's own menu drops down for this button at once.
    if (Item() && !Item()->OnPullDown) DoDropDown(true);
    // Looked up again: the menu may have freed the control that was current.
    if (const TdxPullDownBarButtonControl* previous = CurrentPullDownControl(); previous && previous != this)
        if (TdxPullDownBarButton* item = previous->Item()) item->SetButtonStyle(bsDefault);
    SetCurrentPullDownControl(this);
    if (TdxPullDownBarButton* item = Item()) item->SetButtonStyle(bsChecked);
}

void TdxPullDownBarButtonControl::ControlClick(bool byMouse)
{
    inherited::ControlClick(byMouse);
    SetCurrentPullDownControl(this);
    StartPullDownTimer(*this);
    // With QuickPullDown, the interval drops to 1 ms, so the tick follows almost at once.
    if (Item() && Item()->QuickPullDown) PullDownTimer()->SetInterval(kQuickPullDownDelay);
}

void TdxPullDownBarButtonControl::ControlUnclick(bool byMouse)
{
    // The click may free this control: nothing of it is touched afterwards.
    inherited::ControlUnclick(byMouse);
    StopPullDownTimer();
}

bool TdxPullDownBarButtonControl::IsHeld() const
{
    const TdxPullDownBarButton* item = Item();
    if (!item) return false;
    const bool pressedOver =
        IsPressed() && Parent().IsActive() && item->GetEnabled() && CursorInside() && !GetDroppedDown();
    // Held means pressed with the cursor over an enabled item in an active bar and nothing dropped
    // down, or still pressed while the button is not the checked one.
    return pressedOver || (GetPressed() && item->GetButtonStyle() != bsChecked);
}

void TdxPullDownBarButtonControl::PullDownOrDropDown()
{
    const TdxPullDownBarButton* item = Item();
    if (!item) return;
    if (item->OnPullDown) RunBarPullDown(*this, item->OnPullDown);
    else DoDropDown(true);
}

void TdxPullDownBarButtonControl::PullDownTimerTick()
{
    StopPullDownTimer();
    if (IsHeld()) PullDownOrDropDown();
}

void TdxPullDownBarButtonControl::DoDblClick()
{
    StopPullDownTimer();
    PullDownOrDropDown();
}

void TdxPullDownBarButtonControl::Paint(TCanvas& canvas, const TRect& rect)
{
    // A zero-width rect paints nothing, not even the base button.
    if (rect.Left == rect.Right) return;
    inherited::Paint(canvas, rect);
    if (Item() && Item()->GetDrawBlackTriangle()) PaintTriangle(canvas, rect);
}

void TdxPullDownBarButtonControl::PaintTriangle(TCanvas& canvas, const TRect& rect) const
{
    const Integer side = PullDownTriangleSize(rect.Bottom - rect.Top);
    const TPoint corners[] = {
        { rect.Right - side, rect.Bottom - 1 },
        { rect.Right - 1, rect.Bottom - 1 },
        { rect.Right - 1, rect.Bottom - side },
    };
    // Pen and brush are saved and restored afterwards, so the triangle leaves the canvas as the
    // base paint set it.
    TPen savedPen;
    savedPen.Assign(&canvas.Pen());
    TBrush savedBrush;
    savedBrush.Assign(&canvas.Brush());
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(GetSysColor(Enabled() ? COLOR_BTNTEXT : COLOR_BTNSHADOW));
    canvas.Brush().Assign(GetSysColorBrush(COLOR_WINDOWTEXT));
    canvas.Polygon(corners);
    canvas.Pen().Assign(&savedPen);
    canvas.Brush().Assign(&savedBrush);
}

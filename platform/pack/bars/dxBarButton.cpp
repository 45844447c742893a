/*
 * Implements the bar button item, whose setters end in an update of its links, and its control,
 * which turns presses into clicks and drop-downs. The bar calls ControlClick on a left press and
 * ControlUnclick on the release. On a bsDropDown button, a mouse press on the right arrow part
 * opens the menu instead of starting a click, and that release then does nothing. Painting reads
 * the pressed and dropped-down flags to sink the face and push the arrow.
 */
#include "platform/pack/bars/dxBarButton.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawEdge.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/FrameControl.h"
#include "platform/pack/PackDrawText.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/CursorPos.h"

namespace {

// The arrow part's width in pixels: CalcWidth adds it to the caption width, and painting takes it
// off the right of the rect.
constexpr Integer kDropDownArrowWidth = 11;

const TPublishedProperties& ButtonProperties()
{
    using B = TdxBarButton;
    static const TPublishedProperties properties { {
        Property(u"ButtonStyle", &B::GetButtonStyle, &B::SetButtonStyle)
            .WithNames({ u"bsDefault", u"bsChecked", u"bsDropDown" }).WithDefault(bsDefault),
        ComponentProperty(u"DropDownMenu", &B::GetDropDownMenu, &B::SetDropDownMenu),
        Property(u"DropDownEnabled", &B::GetDropDownEnabled, &B::SetDropDownEnabled).WithDefault(1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarButton, TdxBarItem, ButtonProperties)
KELVO_DEFINE_CLASS(TdxBarButtonControl, TdxBarItemControl)

TdxBarButton::TdxBarButton(TComponent* owner) : TdxBarItem(owner) {}

TdxBarButton::~TdxBarButton() { SetDropDownMenu(nullptr); }

void TdxBarButton::SetButtonStyle(TdxBarButtonStyle value) { SetAndUpdate(FButtonStyle, value); }

void TdxBarButton::SetDown(bool value) { SetAndUpdate(FDown, value); }

TPopupMenu* TdxBarButton::GetDropDownMenu() const { return FDropDownMenu; }

void TdxBarButton::SetDropDownMenu(TPopupMenu* value)
{
    if (value == FDropDownMenu) return;
    FDropDownMenu = value;
    Update();
}

void TdxBarButton::SetDropDownEnabled(bool value) { SetAndUpdate(FDropDownEnabled, value); }

void TdxBarButton::Click()
{
    // Down flips before the inherited click, so click handlers already see the new state.
    if (FButtonStyle == bsChecked) SetDown(!FDown);
    inherited::Click();
}


TdxBarButton* TdxBarButtonControl::Item() const { return As<TdxBarButton>(TdxBarItemControl::Item()); }

bool TdxBarButtonControl::CursorInside() const
{
    TPoint cursor;
    GetCursorPos(cursor);
    // ItemRect is in the bar's client coordinates, so the screen cursor goes through the parent
    // bar first.
    return ItemRect().Contains(Parent().ScreenToClient(cursor));
}

bool TdxBarButtonControl::OnArrowPart() const
{
    TPoint cursor;
    GetCursorPos(cursor);
    const TPoint at = Parent().ScreenToClient(cursor);
    const TRect rect = ItemRect();
    // True only for a drop-down style with the cursor in the right 11 pixels: for a rect from 10
    // to 80, at.X from 69 on.
    return GetArrowWidth() > 0 && rect.Contains(at) && at.X >= rect.Right - GetArrowWidth();
}

bool TdxBarButtonControl::IsPressed() const
{
    const TdxBarButton* item = Item();
    if (item && item->GetButtonStyle() == bsChecked && item->GetDown()) return true;
    // A mouse press counts only while the cursor stays over the control, so moving off it shows
    // the button raised again.
    return FPressed && CursorInside();
}

Integer TdxBarButtonControl::GetArrowWidth() const
{
    const TdxBarButton* item = Item();
    return item && item->GetButtonStyle() == bsDropDown ? kDropDownArrowWidth : 0;
}

Integer TdxBarButtonControl::CalcWidth(const TCanvas& canvas) const
{
    return TdxBarItemControl::CalcWidth(canvas) + GetArrowWidth();
}

void TdxBarButtonControl::ControlClick(bool byMouse)
{
    inherited::ControlClick(byMouse);
    // Only a mouse press can land on the arrow; a keyboard click (byMouse false) always takes the
    // button path.
    FPressedOnArrow = byMouse && OnArrowPart();
    if (FPressedOnArrow) {
        // The arrow press opens the menu here and never sets FPressed, so the release does not
        // click.
        DoDropDown(byMouse);
        return;
    }
    FPressed = true;
    Repaint();
}

void TdxBarButtonControl::ControlUnclick(bool byMouse)
{
    const bool wasPressed = FPressed;
    // A keyboard release always counts as inside; a mouse release counts only over the control, so
    // letting go elsewhere cancels the click.
    const bool inside = !byMouse || CursorInside();
    FPressed = false;
    Repaint();
    // The release ending an arrow press only clears the flag: the menu was already shown on the
    // press.
    if (FPressedOnArrow) {
        FPressedOnArrow = false;
        return;
    }
    // The inherited unclick runs only when this control saw the press and the release counts as
    // inside.
    if (wasPressed && inside) inherited::ControlUnclick(byMouse);
}

void TdxBarButtonControl::ControlInactivate()
{
    // Both press flags are cleared so a press cut short by another control's activation leaves no
    // state behind.
    FPressed = false;
    FPressedOnArrow = false;
    inherited::ControlInactivate();
}

void TdxBarButtonControl::DoDropDown(bool)
{
    TdxBarButton* item = Item();
    // FDroppedDown stops a second drop-down from starting while Popup is still running.
    if (!item || !item->GetEnabled() || !item->GetDropDownEnabled() || !item->GetDropDownMenu() || FDroppedDown) return;
    const TRect rect = ItemRect();
    // The menu opens at the control's bottom-left corner, turned into screen coordinates.
    const TPoint at = Parent().ClientToScreen({ rect.Left, rect.Bottom });
    // FDroppedDown holds while Popup runs, so the repaints around it show the arrow pushed and
    // then released; FPressed is cleared so the face is not drawn as a held press.
    FDroppedDown = true;
    FPressed = false;
    Repaint();
    item->GetDropDownMenu()->Popup(at.X, at.Y);
    FDroppedDown = false;
    Repaint();
}

void TdxBarButtonControl::PaintButton(TCanvas& canvas, const TRect& rect) const
{
    const bool sunken = IsPressed() || FDroppedDown;
    // A face that is sunken without a mouse press (checked and down, or dropped down) gets the
    // highlight colour; a held press keeps the button face.
    canvas.Brush().SetColor(sunken && !FPressed ? clBtnHighlight : clBtnFace);
    canvas.FillRect(rect);
    TRect edge = rect;
    if (sunken || IsActive()) DrawEdge(canvas, edge, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    TRect text = Rect(rect.Left, rect.Top, rect.Right - GetArrowWidth(), rect.Bottom);
    // A sunken caption moves one pixel right and down.
    if (sunken) text = Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
    canvas.Font().SetColor(Enabled() ? clBtnText : clGrayText);
    canvas.Brush().SetStyle(bsClear);
    PackDrawText(canvas, ItemLink().GetCaption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
    if (GetArrowWidth() == 0) return;
    const TRect arrow = Rect(rect.Right - GetArrowWidth(), rect.Top, rect.Right, rect.Bottom);
    DrawFrameControl(canvas, arrow, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_FLAT | (FDroppedDown ? DFCS_PUSHED : 0));
}

void TdxBarButtonControl::Paint(TCanvas& canvas, const TRect& rect) { PaintButton(canvas, rect); }

/*
 * Makes an editor with buttons at the right edge of its client area. It publishes its streamed
 * properties and lays out, paints and hit-tests the buttons of its active properties. A left press
 * on a button records it as pressed. A release over the same button calls DoButtonClick, which
 * fires the properties' OnButtonClick. The text area shrinks by ButtonWidth for each visible
 * button.
 */
#include "platform/pack/editors/cxButtonEdit.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/FrameControl.h"
#include "platform/ui/ControlProperties.h"

const TPublishedProperties& PublishedButtonEditProperties()
{
    // The table is built by the lambda on the first call and then kept for later calls.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"BeepOnEnter", &TcxButtonEdit::BeepOnEnter).WithDefault(true),
            TypedEventProperty(u"OnEditing", &TcxButtonEdit::OnEditing, &TcxButtonEdit::OnEditingMethod),
            ObjectProperty(u"Style", &TcxButtonEdit::GetStyle),
            ObjectProperty(u"StyleDisabled", &TcxButtonEdit::GetStyleDisabled),
            ObjectProperty(u"StyleFocused", &TcxButtonEdit::GetStyleFocused),
            ObjectProperty(u"StyleHot", &TcxButtonEdit::GetStyleHot),
            Property(u"Text", &TcxButtonEdit::GetEditText, &TcxButtonEdit::SetEditText),
        }, {}, {} };
        using E = TcxCustomEdit;
        // OnClick and OnDblClick are the ones the inner edit fires with the editor as sender.
        all.Properties.push_back(EventProperty<E>(u"OnClick", &TControl::OnClick, &E::OnClickMethod));
        all.Properties.push_back(EventProperty<E>(u"OnDblClick", &TControl::OnDblClick, &E::OnDblClickMethod));
        AddEntryEvents<E>(all.Properties);
        AddMouseEvents<E>(all.Properties);
        // The control events the platform streams.
        PublishControlProperties(all.Properties, { u"OnContextPopup", u"OnDragDrop", u"OnDragOver", u"OnEndDock",
            u"OnEndDrag", u"OnStartDock", u"OnStartDrag" });
        return all;
    }();
    return properties;
}

KELVO_DEFINE_CLASS(TcxCustomButtonEdit, TcxCustomEdit)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxButtonEdit, TcxCustomButtonEdit, PublishedButtonEditProperties)

TcxCustomButtonEdit::TcxCustomButtonEdit(TComponent* owner) : TcxCustomEdit(owner) {}

TcxCustomButtonEditProperties* TcxCustomButtonEdit::GetProperties()
{
    // The cast relies on own properties being made of GetPropertiesClass, which is a button-edit
    // properties class.
    return static_cast<TcxCustomButtonEditProperties*>(TcxCustomEdit::GetProperties());
}

TcxCustomButtonEditProperties* TcxCustomButtonEdit::GetActiveProperties()
{
    // In-place properties may be of another class; As then yields nullptr, which each caller
    // checks.
    return As<TcxCustomButtonEditProperties>(TcxCustomEdit::GetActiveProperties());
}

// The properties shown, for layout code that runs before any are asked for.
const TcxCustomButtonEditProperties* TcxCustomButtonEdit::ShownProperties() const
{
    // GetActiveProperties is not const because it may make the properties on first use.
    return const_cast<TcxCustomButtonEdit*>(this)->GetActiveProperties();
}

Integer TcxCustomButtonEdit::VisibleButtonCount() const
{
    const TcxCustomButtonEditProperties* properties = ShownProperties();
    if (!properties) return 0;
    Integer count = 0;
    // Each visible button adds 1 to the count.
    for (Integer i = 0; i < properties->Buttons().Count(); ++i) count += properties->Buttons().Items(i)->GetVisible();
    return count;
}

TRect TcxCustomButtonEdit::ButtonRect(Integer index)
{
    const TcxCustomButtonEditProperties* properties = ShownProperties();
    // An out-of-range index gives an empty rectangle instead of the EListError Items would throw.
    if (!properties || index < 0 || index >= properties->Buttons().Count()) return {};
    if (!properties->Buttons().Items(index)->GetVisible()) return {};
    // Visible buttons stand side by side, the last at the right edge.
    Integer after = 0;
    // Only visible buttons to the right push this one left. With client right 100 and buttons
    // [visible, hidden, visible], index 0 has after = 1, so right = 83 and the rectangle spans 66
    // to 83; index 2 spans 83 to 100.
    for (Integer i = index + 1; i < properties->Buttons().Count(); ++i) after += properties->Buttons().Items(i)->GetVisible();
    const TRect client = GetClientRect();
    const Integer right = client.Right - after * ButtonWidth;
    return Rect(right - ButtonWidth, client.Top, right, client.Bottom);
}

Integer TcxCustomButtonEdit::ButtonAt(TPoint point)
{
    const TcxCustomButtonEditProperties* properties = ShownProperties();
    if (!properties) return -1;
    for (Integer i = 0; i < properties->Buttons().Count(); ++i)
        if (ButtonRect(i).Contains(point)) return i;
    return -1;
}

TRect TcxCustomButtonEdit::InnerEditRect() const
{
    TRect area = GetClientRect();
    area.Left += 2;
    // With a client area 121 wide and one visible button, the text area spans from 2 to 104.
    area.Right -= VisibleButtonCount() * ButtonWidth;
    // If the buttons take more than the width, the area collapses to zero width instead of going
    // negative.
    if (area.Right < area.Left) area.Right = area.Left;
    return area;
}

void TcxCustomButtonEdit::DoButtonClick(Integer buttonIndex)
{
    TcxCustomButtonEditProperties* properties = GetActiveProperties();
    // Nothing fires when the active properties are not button-edit properties or have no handler.
    if (properties && properties->OnButtonClick) properties->OnButtonClick(this, buttonIndex);
}

void TcxCustomButtonEdit::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    // The press is recorded, or -1 if the press is off every button. A repaint runs only for a
    // hit, so the button draws pushed.
    FPressedButton = ButtonAt({ x, y });
    if (FPressedButton >= 0) Invalidate();
}

void TcxCustomButtonEdit::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button != mbLeft || FPressedButton < 0) return;
    const Integer pressed = FPressedButton;
    // The press is cleared before the repaint and the click, so the button redraws raised and a
    // handler sees no pressed button.
    FPressedButton = -1;
    Invalidate();
    // A release away from the pressed button cancels the click.
    if (ButtonAt({ x, y }) == pressed) DoButtonClick(pressed);
}

void TcxCustomButtonEdit::Paint()
{
    inherited::Paint();
    const TcxCustomButtonEditProperties* properties = ShownProperties();
    if (!properties) return;
    for (Integer i = 0; i < properties->Buttons().Count(); ++i) {
        const TcxEditButton& button = *properties->Buttons().Items(i);
        if (button.GetVisible()) PaintButton(i, button);
    }
}

void TcxCustomButtonEdit::PaintButton(Integer index, const TcxEditButton& button)
{
    const TRect rect = ButtonRect(index);
    // Only the pressed index draws pushed.
    const Cardinal pushed = index == FPressedButton ? DFCS_PUSHED : 0;
    if (button.GetKind() == bkDown) {
        // A down button is a combo-box arrow and needs nothing more.
        DrawFrameControl(Canvas(), rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | pushed);
        return;
    }
    DrawFrameControl(Canvas(), rect, DFC_BUTTON, DFCS_BUTTONPUSH | pushed);
    // Glyph and text buttons get only the plain face.
    if (button.GetKind() != bkEllipsis) return;
    // Three dots, two pixels square, centred on the face.
    Canvas().Brush().SetColor(GetSysColor(COLOR_BTNTEXT));
    // For a rectangle from 83 to 100 across and 0 to 21 down, top = 9 and middle = 90, so the dots
    // start at 86, 90 and 94.
    const Integer top = (rect.Top + rect.Bottom) / 2 - 1;
    const Integer middle = (rect.Left + rect.Right) / 2 - 1;
    for (const Integer left : { middle - 4, middle, middle + 4 }) Canvas().FillRect(Rect(left, top, left + 2, top + 2));
}

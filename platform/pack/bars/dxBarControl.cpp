/*
 * Implements the bar: a custom control that owns its item links, lays their controls out left to
 * right, paints them and turns mouse input into activation, clicks and hints. FLinks and FRects
 * run in step, one rect per link, and Layout rebuilds the rects on every change of links, items or
 * size. ItemRect, ControlAt and Paint walk the two lists together. FActiveControl is the control
 * the held left button pressed, and FHoverControl the one under the cursor whose hint a timer
 * shows; removing a link or changing its item clears them through ForgetControl.
 */
#include "platform/pack/bars/dxBarControl.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawEdge.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Timers.h"

#include <algorithm>

namespace {

TdxBarControl& BarOf(TPersistent& p) { return static_cast<TdxBarControl&>(p); }

// Streams ItemLinks as a collection: its count, a link by index, adding an empty link, and
// clearing, all done on the bar.
TPropertyInfo ItemLinksProperty()
{
    TPropertyInfo info;
    info.Name = u"ItemLinks";
    info.Kind = TPropertyKind::pkCollection;
    info.Collection = {
        [](TPersistent& p) { return BarOf(p).ItemLinkCount(); },
        [](TPersistent& p, Integer index) -> TPersistent* { return BarOf(p).ItemLinks(index); },
        [](TPersistent& p) -> TPersistent* { return BarOf(p).AddLink(); },
        [](TPersistent& p) { BarOf(p).ClearLinks(); },
    };
    return info;
}

const TPublishedProperties& BarControlProperties()
{
    static const TPublishedProperties properties { {
        ComponentProperty(u"BarManager", &TdxBarControl::GetBarManager, &TdxBarControl::SetBarManager),
        ItemLinksProperty(),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarControl, TCustomControl, BarControlProperties)

namespace {

// Id of the hint timer and its delay in milliseconds before a hovered control's hint shows.
constexpr std::uintptr_t kHintTimer = 1;
constexpr Cardinal kHintPause = 500;
// The bar's border and the room between its controls.
constexpr Integer kBarBorder = 2;
constexpr Integer kItemSpacing = 1;

} // namespace

const TMessageMap& TdxBarControl::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(),
        {
            On<&TdxBarControl::WMTimer>(WM_TIMER),
            On<&TdxBarControl::CMMouseLeave>(CM_MOUSELEAVE),
        } };
    return map;
}

TdxBarControl::TdxBarControl(TComponent* owner) : TCustomControl(owner)
{
    // A new bar is 300 by 26 pixels in the button face colour.
    SetBounds(0, 0, 300, 26);
    SetParentColor(false);
    SetColor(clBtnFace);
}

TdxBarControl::~TdxBarControl()
{
    FActiveControl = nullptr;
    FHoverControl = nullptr;
    // The links' controls may own windows on this bar: they go while it is whole.
    for (auto& link : FLinks) link->FControl.reset();
    FLinks.clear();
    DestroyChildren();
}

TdxBarManager* TdxBarControl::GetBarManager() const { return FBarManager; }

void TdxBarControl::SetBarManager(TdxBarManager* value) { FBarManager = value; }

TdxBarItemLink* TdxBarControl::AddItem(TdxBarItem* item)
{
    // Raises EInvalidOperation instead of adding a link with no item.
    if (!item) throw EInvalidOperation(u"A bar shows no item without an item");
    TdxBarItemLink* link = AddLink();
    link->SetItem(item);
    return link;
}

TdxBarItemLink* TdxBarControl::AddLink()
{
    FLinks.push_back(std::make_unique<TdxBarItemLink>(*this));
    // Each new link lays the bar out again, so its rect exists at once.
    Layout();
    return FLinks.back().get();
}

void TdxBarControl::SetLinkItem(TdxBarItemLink& link, TdxBarItem* item)
{
    if (item == link.Item()) return;
    // The old control is forgotten before Detach, so neither the active nor the hover pointer is
    // left naming it.
    ForgetControl(link.Control());
    link.Detach();
    if (item) link.Attach(*item);
    Layout();
}

void TdxBarControl::ForgetControl(const TdxBarItemControl* control)
{
    if (!control) return;
    if (FActiveControl == control) FActiveControl = nullptr;
    if (FHoverControl == control) FHoverControl = nullptr;
}

TdxBarItemLink* TdxBarControl::ItemLinks(Integer index) const
{
    // Out of range, such as index 3 of 3 links, raises EListError with the index in the message.
    if (index < 0 || index >= ItemLinkCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FLinks[static_cast<std::size_t>(index)].get();
}

void TdxBarControl::RemoveLink(TdxBarItemLink* link)
{
    const auto at = std::ranges::find_if(FLinks, [link](const auto& each) { return each.get() == link; });
    // A link not on this bar is ignored.
    if (at == FLinks.end()) return;
    ForgetControl(link->Control());
    FLinks.erase(at);
    Layout();
}

void TdxBarControl::ClearLinks()
{
    while (!FLinks.empty()) RemoveLink(FLinks.back().get());
}

void TdxBarControl::Loaded()
{
    inherited::Loaded();
    // Walks from the end so removals do not shift the indices still to visit; links read without
    // an item are dropped.
    for (Integer i = ItemLinkCount() - 1; i >= 0; --i)
        if (!FLinks[static_cast<std::size_t>(i)]->Item()) RemoveLink(FLinks[static_cast<std::size_t>(i)].get());
}

TRect TdxBarControl::ItemRect(const TdxBarItemLink& link)
{
    // Links and rects match by position; an unknown link gives an empty rect.
    for (std::size_t i = 0; i < FLinks.size() && i < FRects.size(); ++i)
        if (FLinks[i].get() == &link) return FRects[i];
    return {};
}

TdxBarItemControl* TdxBarControl::ControlAt(TPoint point)
{
    for (std::size_t i = 0; i < FLinks.size() && i < FRects.size(); ++i)
        if (FRects[i].Contains(point)) return FLinks[i]->Control();
    return nullptr;
}

void TdxBarControl::Layout()
{
    FRects.clear();
    // A detached canvas with the bar's font measures each control.
    TCanvas measure;
    measure.Font().Assign(&GetFont());
    Integer left = kBarBorder;
    const Integer top = kBarBorder;
    // Controls span the client height less the border at top and bottom, never less than zero
    // tall: a 26-pixel bar gives 2 to 24.
    const Integer bottom = std::max(top, ClientHeight() - kBarBorder);
    for (const auto& link : FLinks) {
        if (!link->Control()) {
            // A link without a control keeps an empty rect so FRects stays aligned with FLinks.
            FRects.push_back({});
            continue;
        }
        const TRect rect = Rect(left, top, left + link->Control()->CalcWidth(measure), bottom);
        FRects.push_back(rect);
        link->Control()->Placed(rect);
        // The next control starts one pixel past this one: widths 40 and 60 from left 2 give 2 to
        // 42 and 43 to 103.
        left = rect.Right + kItemSpacing;
    }
    Invalidate();
}

void TdxBarControl::InvalidateItem(const TdxBarItemLink&)
{
    // The whole bar: a control's change may move the ones after it.
    Invalidate();
}

void TdxBarControl::ItemChanged(const TdxBarItemLink& link)
{
    // A change in one item can change its width and so move every control after it, hence a full
    // layout.
    Layout();
    InvalidateItem(link);
}

void TdxBarControl::Resize()
{
    inherited::Resize();
    Layout();
}

void TdxBarControl::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(GetClientRect());
    TRect edge = GetClientRect();
    DrawEdge(canvas, edge, BDR_RAISEDINNER, BF_RECT);
    for (std::size_t i = 0; i < FLinks.size() && i < FRects.size(); ++i) {
        if (!FLinks[i]->Control()) continue;
        // Font and brush are reset before each control, so one control's changes do not reach the
        // next.
        canvas.Font().Assign(&GetFont());
        canvas.Brush().SetColor(GetColor());
        FLinks[i]->Control()->Paint(canvas, FRects[i]);
    }
}

void TdxBarControl::Activate(TdxBarItemControl* control, bool immediately)
{
    TdxBarItemControl* previous = FActiveControl;
    // The new control is recorded before the old one is inactivated; control must not be null.
    FActiveControl = control;
    if (previous && previous != control) previous->ControlInactivate();
    control->ControlActivate(immediately, true);
}

void TdxBarControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    // Any press hides a showing hint.
    if (FBarManager) FBarManager->HideHint();
    if (button != mbLeft) return;
    TdxBarItemControl* control = ControlAt({ x, y });
    if (!control || !control->Enabled()) return;
    // A double click goes only to a control that wants it and starts no press.
    if (shift.Contains(ssDouble) && control->WantsDblClick()) {
        control->DoDblClick();
        return;
    }
    // The held flag and mouse capture keep the press going until MouseUp, even off the bar.
    FMouseHeld = true;
    SetMouseCapture(true);
    Activate(control, false);
    // Activation may open a menu that ends the press or takes the control away.
    if (FActiveControl == control && FMouseHeld) control->ControlClick(true);
}

void TdxBarControl::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    TdxBarItemControl* control = ControlAt({ x, y });
    if (!FMouseHeld) {
        HoverOver(control);
        return;
    }
    // With the button held, moving onto another enabled control activates it at once; hovering and
    // hints count only with the button up.
    if (control && control != FActiveControl && control->Enabled()) Activate(control, true);
}

void TdxBarControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button != mbLeft || !FMouseHeld) return;
    FMouseHeld = false;
    SetMouseCapture(false);
    TdxBarItemControl* control = FActiveControl;
    // FActiveControl is cleared before the unclick runs, so the bar no longer points at the
    // control during it.
    FActiveControl = nullptr;
    if (control) control->ControlUnclick(true);
    // The click may have freed the control's item: the bar redraws, not the control.
    Invalidate();
}

void TdxBarControl::HoverOver(TdxBarItemControl* control)
{
    // The same control leaves the running timer alone.
    if (control == FHoverControl) return;
    FHoverControl = control;
    if (FBarManager) FBarManager->HideHint();
    // Without a window handle no timer can be set, but the hover control is still recorded.
    if (!HandleAllocated()) return;
    // Only a control whose item has a hint starts the timer; any other kills it.
    if (control && control->Item() && !control->Item()->Hint.empty()) SetTimer(GetHandle(), kHintTimer, kHintPause);
    else KillTimer(GetHandle(), kHintTimer);
}

void TdxBarControl::WMTimer(TMessage& message)
{
    if (message.WParam != kHintTimer) return;
    // The timer fires once, and no hint shows while the button is held.
    KillTimer(GetHandle(), kHintTimer);
    if (FBarManager && FHoverControl && !FMouseHeld) FBarManager->ShowHint(*FHoverControl);
}

void TdxBarControl::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Leaving the bar counts as hovering over nothing, which stops the timer and hides the hint
    // when a control was hovered.
    HoverOver(nullptr);
}


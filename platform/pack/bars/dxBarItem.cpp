/*
 * Ties bar items to the bars that show them. Attaching a link adds it to its item's link list and
 * makes the control that the registry names for the item's class, or a plain TdxBarItemControl
 * when none is registered. Items keep that list so that a caption or Enabled change reaches each
 * bar through ItemChanged, and so that destroying an item takes its links off their bars. The base
 * control measures and paints the caption and, when a click ends on an enabled item, counts it on
 * the link and fires the item's Click.
 */
#include "platform/pack/bars/dxBarItem.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawText.h"
#include "platform/pack/PackDrawText.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

const TPublishedProperties& ItemLinkProperties()
{
    // Item is published as a component reference, so a form stores the name of the item that the
    // link shows.
    static const TPublishedProperties properties { {
        ComponentProperty(u"Item", &TdxBarItemLink::Item, &TdxBarItemLink::SetItem),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& ItemProperties()
{
    using I = TdxBarItem;
    static const TPublishedProperties properties { {
        Property(u"Caption", &I::GetCaption, &I::SetCaption),
        Property(u"Enabled", &I::GetEnabled, &I::SetEnabled).WithDefault(1),
        Property(u"Hint", &I::Hint),
        EventProperty(u"OnClick", &I::OnClick, &I::OnClickMethod),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarItemLink, TPersistent, ItemLinkProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarItem, TComponent, ItemProperties)
KELVO_DEFINE_CLASS(TdxBarItemControl, TObject)

TdxBarItemLink::~TdxBarItemLink() { Detach(); }

void TdxBarItemLink::SetItem(TdxBarItem* value) { FBarControl.SetLinkItem(*this, value); }

void TdxBarItemLink::Attach(TdxBarItem& item)
{
    FItem = &item;
    // Update and the item's destructor walk this list to reach every bar that shows the item.
    item.FLinks.push_back(this);
    const TdxBarItemControlClass* controlClass = TdxBarManager::ControlClassOf(item.ClassType());
    // ControlClassOf also checks the class's ancestors, so a subclass of a registered item gets
    // its ancestor's control.
    FControl = controlClass ? controlClass->Create(*this) : std::make_unique<TdxBarItemControl>(*this);
}

void TdxBarItemLink::Detach()
{
    // The control goes first: it may still reach its item.
    FControl.reset();
    if (FItem) std::erase(FItem->FLinks, this);
    // With FItem cleared, a later Detach, such as the one the destructor makes, does nothing more.
    FItem = nullptr;
}

const String& TdxBarItemLink::GetCaption() const
{
    // A static empty string keeps the returned reference valid for a link with no item.
    static const String none;
    return FItem ? FItem->GetCaption() : none;
}

TdxBarItem::TdxBarItem(TComponent* owner) : TComponent(owner) {}

TdxBarItem::~TdxBarItem()
{
    // Walks a copy, because a link leaving its bar can reach its Detach, which erases it from
    // FLinks during the loop.
    const auto links = FLinks;
    for (TdxBarItemLink* link : links) link->BarControl().RemoveLink(link);
    SetBarManager(nullptr);
}

void TdxBarItem::SetBarManager(TdxBarManager* value)
{
    // Returning early when the manager is unchanged keeps the item from being listed twice in a
    // manager's FItems.
    if (value == FBarManager) return;
    if (FBarManager) std::erase(FBarManager->FItems, this);
    FBarManager = value;
    if (value) value->FItems.push_back(this);
}

TComponent* TdxBarItem::GetParentComponent() const { return FBarManager; }

void TdxBarItem::SetParentComponent(TComponent* parent)
{
    // A null parent is allowed and takes the item out of its manager.
    if (parent && !parent->Is<TdxBarManager>())
        throw EInvalidOperation(u"Bar item '" + GetName() + u"' lies in no bar manager");
    SetBarManager(static_cast<TdxBarManager*>(parent));
}

void TdxBarItem::SetCaption(const String& value) { SetAndUpdate(FCaption, value); }

void TdxBarItem::SetEnabled(bool value) { SetAndUpdate(FEnabled, value); }

void TdxBarItem::Update()
{
    for (TdxBarItemLink* link : FLinks) link->BarControl().ItemChanged(*link);
}

TdxBarItemLink* TdxBarItem::Links(Integer index) const
{
    if (index < 0 || index >= LinkCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FLinks[static_cast<std::size_t>(index)];
}

void TdxBarItem::Click()
{
    if (OnClick) OnClick(this);
}

TRect TdxBarItemControl::ItemRect() const { return Parent().ItemRect(FLink); }

bool TdxBarItemControl::IsActive() const { return Parent().ActiveControl() == this; }

void TdxBarItemControl::Repaint() const { Parent().InvalidateItem(FLink); }

// Caption width plus 12 pixels of padding; a caption 40 wide gives 52.
Integer TdxBarItemControl::CalcWidth(const TCanvas& canvas) const { return canvas.TextWidth(FLink.GetCaption()) + 12; }

void TdxBarItemControl::ControlActivate(bool, bool) { Repaint(); }

void TdxBarItemControl::ControlClick(bool) {}

void TdxBarItemControl::ControlUnclick(bool)
{
    // Enabled() is false without an item, so this also keeps Item()->Click() off a null item; a
    // disabled control neither counts nor fires.
    if (!Enabled()) return;
    FLink.Clicked();
    Item()->Click();
}

void TdxBarItemControl::Paint(TCanvas& canvas, const TRect& rect)
{
    // A writable copy of the const rect for PackDrawText.
    TRect text = rect;
    canvas.Font().SetColor(Enabled() ? clBtnText : clGrayText);
    // A clear brush lets the bar's background show behind the text; the solid style is put back
    // afterwards for whatever draws next on this canvas.
    canvas.Brush().SetStyle(bsClear);
    PackDrawText(canvas, FLink.GetCaption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
}

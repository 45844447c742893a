/*
 * Bar items reach the bars that show them through links. Each link ties one item to one bar
 * control and enters itself in the item's link list, leaving it when destroyed. A change to an
 * item is pushed to every bar holding a link to it, and a dying item asks each such bar to remove
 * its link. An item control draws and handles clicks through its link and its parent bar control.
 */
#include "platform/pack/dxBarItem.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawText.h"
#include "platform/pack/dxBarControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TdxBarItem, TComponent)
KELVO_DEFINE_CLASS(TdxBarItemControl, TObject)

TdxBarItemLink::TdxBarItemLink(TdxBarItem& item, TdxBarControl& barControl) : FItem(&item), FBarControl(barControl)
{
    // This entry is how Update and the item's destructor find every bar that shows the item.
    item.FLinks.push_back(this);
}

TdxBarItemLink::~TdxBarItemLink()
{
    // The control goes first: it may still reach its item.
    FControl.reset();
    // Leaving the list keeps the item from reaching this link after it is gone.
    if (FItem) std::erase(FItem->FLinks, this);
}

const String& TdxBarItemLink::GetCaption() const
{
    static const String none;
    return FItem ? FItem->GetCaption() : none;
}

TdxBarItem::TdxBarItem(TComponent* owner) : TComponent(owner) {}

TdxBarItem::~TdxBarItem()
{
    // The loop runs over a copy because a removed link's destructor erases itself from FLinks.
    const auto links = FLinks;
    for (TdxBarItemLink* link : links) link->BarControl().RemoveLink(link);
}

void TdxBarItem::SetCaption(const String& value) { SetAndUpdate(FCaption, value); }

void TdxBarItem::SetEnabled(bool value) { SetAndUpdate(FEnabled, value); }

void TdxBarItem::Update()
{
    for (TdxBarItemLink* link : FLinks) link->BarControl().ItemChanged(*link);
}

TdxBarItemLink* TdxBarItem::Links(Integer index) const
{
    // Valid indices are 0 to LinkCount - 1; with two links, index 2 throws EListError naming 2.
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

// A fixed 12 is added to the caption width, so text 40 pixels wide gives 52.
Integer TdxBarItemControl::CalcWidth(const TCanvas& canvas) const { return canvas.TextWidth(FLink.GetCaption()) + 12; }

void TdxBarItemControl::ControlActivate(bool, bool) { Repaint(); }

void TdxBarItemControl::ControlClick(bool) {}

void TdxBarItemControl::ControlUnclick(bool)
{
    // A disabled control ignores the release.
    if (!Enabled()) return;
    // The link hears of the click before the item's OnClick runs.
    FLink.Clicked();
    Item()->Click();
}

void TdxBarItemControl::Paint(TCanvas& canvas, const TRect& rect)
{
    TRect text = rect;
    canvas.Font().SetColor(Enabled() ? clBtnText : clGrayText);
    // A clear brush draws the caption without filling its rectangle; solid is restored below.
    canvas.Brush().SetStyle(bsClear);
    const String& caption = FLink.GetCaption();
    DrawTextW(canvas, caption.c_str(), -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
}

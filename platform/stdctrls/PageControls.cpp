/*
 * Runs the page control: TPageControl keeps its TTabSheet children in FPages, in tab order, and
 * shows only FActivePage, sized to DisplayRect, under a row of tabs for the sheets whose tab is
 * visible. Sheets join, leave and move through SetPageControl, SetParentComponent, SetPageIndex
 * and their destructor, which call the control's private InsertPage, RemovePage and MovePage. A
 * sheet belongs to a control only while it is both its child and in FPages. Clicks on the tab row
 * and the keys handled by FKeys go through ChangeActivePageByUser, while SetActivePage changes the
 * page silently. TabPlaces measures the tab layout anew on every paint and hit test.
 */
#include "platform/stdctrls/PageControls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Focus.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TTabSheet, TCustomControl)
KELVO_DEFINE_CLASS(TPageControl, TCustomControl)

namespace {

// The tab row: tabs of this height stand on the page frame; the active one is
// raised by the lift and widened by the spread on each side.
constexpr Integer kTabRowHeight = 20;
constexpr Integer kTabLift = 2;
constexpr Integer kTabSpread = 2;
constexpr Integer kTabTextMargin = 6;
// The frame around the page area; DisplayRect insets the pages by this width on every side, below
// the tab row at the top.
constexpr Integer kFrameWidth = 2;

} // namespace

const TMessageMap& TTabSheet::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), { On<&TTabSheet::CMTextChanged>(CM_TEXTCHANGED) } };
    return map;
}

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner)
{
    // A sheet stays hidden until its control makes it the active page; InsertPage shows only the
    // first sheet a control gets.
    SetVisible(false);
    SetColor(clBtnFace);
}

TTabSheet::~TTabSheet()
{
    // Leaving the list keeps FPages and FActivePage from holding a freed sheet.
    if (TPageControl* control = GetPageControl()) control->RemovePage(this);
}

TPageControl* TTabSheet::GetPageControl() const
{
    auto* control = As<TPageControl>(GetParent());
    // Both tests are needed: a sheet whose parent is set directly is a child of the control
    // without being in its list, and such a sheet has no control, index or tab.
    return control && std::ranges::find(control->FPages, this) != control->FPages.end() ? control : nullptr;
}

void TTabSheet::SetPageControl(TPageControl* value)
{
    // Taken before SetParent, while the old control still has the sheet in its list and can remove
    // it.
    TPageControl* old = GetPageControl();
    if (value == old) return;
    // Moved first: a parent it cannot have raises before any list changes.
    SetParent(value);
    if (old) old->RemovePage(this);
    if (value) value->InsertPage(this);
}

Integer TTabSheet::GetPageIndex() const
{
    const TPageControl* control = GetPageControl();
    if (!control) return -1;
    return static_cast<Integer>(std::ranges::find(control->FPages, this) - control->FPages.begin());
}

void TTabSheet::SetPageIndex(Integer value)
{
    if (TPageControl* control = GetPageControl()) control->MovePage(this, value);
}

Integer TTabSheet::GetTabIndex() const
{
    const TPageControl* control = GetPageControl();
    if (!control || !FTabVisible) return -1;
    // Counts the visible tabs before this sheet: with sheets A (tab shown), B (hidden) and C
    // (shown), C gets 1.
    const auto place = std::ranges::find(control->FPages, this);
    return static_cast<Integer>(
        std::count_if(control->FPages.begin(), place, [](const TTabSheet* page) { return page->FTabVisible; }));
}

void TTabSheet::SetTabVisible(bool value)
{
    if (value == FTabVisible) return;
    FTabVisible = value;
    // The tab row is laid out from the visible tabs, so the whole control repaints.
    if (TPageControl* control = GetPageControl()) control->Invalidate();
}

void TTabSheet::SetParentComponent(TComponent* parent)
{
    // A sheet loaded from a resource joins the page control it lies in.
    if (auto* control = As<TPageControl>(parent)) {
        SetPageControl(control);
        return;
    }
    inherited::SetParentComponent(parent);
}

void TTabSheet::Paint()
{
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
}

void TTabSheet::CMTextChanged(TMessage& message)
{
    // A new caption changes this tab's measured width and so the place of every tab after it.
    if (TPageControl* control = GetPageControl()) control->Invalidate();
    DispatchInherited(inherited::MessageMap(), message);
}

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner)
{
    SetBounds(0, 0, 289, 193);
    SetColor(clBtnFace);
    SetDefaultTabStop(true);
}

TPageControl::~TPageControl()
{
    // The sheets go with the control; none is to become active on the way.
    FPages.clear();
    FActivePage = nullptr;
    // With FPages already empty, each sheet's destructor finds no page control, so RemovePage
    // never runs while the sheets are freed.
    DestroyChildren();
}

TTabSheet* TPageControl::Pages(Integer index) const
{
    if (index < 0 || index >= PageCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FPages[static_cast<std::size_t>(index)];
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page == FActivePage) return;
    // A sheet not in FPages is ignored; nullptr passes and leaves no page shown.
    if (page && std::ranges::find(FPages, page) == FPages.end()) return;
    TTabSheet* old = FActivePage;
    // Read before FActivePage changes; the focus is moved while the old sheet is still visible,
    // before it is hidden below.
    const bool focusOnOld = old && HoldsFocus(*old);
    FActivePage = page;
    if (page) {
        PlacePage(*page);
        page->SetVisible(true);
        page->BringToFront();
    }
    // A focus on the page that goes moves to the control, not off to another part of the form.
    if (focusOnOld && CanFocus()) SetFocus();
    if (old) old->SetVisible(false);
    Invalidate();
}

Integer TPageControl::GetActivePageIndex() const
{
    // A position in FPages, so sheets with hidden tabs count too, unlike a tab index.
    return FActivePage ? FActivePage->GetPageIndex() : -1;
}

void TPageControl::SetActivePageIndex(Integer value)
{
    // An index out of range passes nullptr, so Pages' exception is never reached.
    SetActivePage(value >= 0 && value < PageCount() ? Pages(value) : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    const Integer count = PageCount();
    if (count == 0) return nullptr;
    const auto place = std::ranges::find(FPages, current);
    Integer start = static_cast<Integer>(place - FPages.begin());
    // A current not in the list starts at count-1 going forward or 0 going back, so the first page
    // tried is the first or the last.
    if (place == FPages.end()) start = goForward ? count - 1 : 0;
    // Going back adds count-1, which modulo count steps by -1 without a negative remainder: with 4
    // pages, from 0 it gives (0+3)%4 = 3.
    const Integer step = goForward ? 1 : count - 1;
    Integer index = start;
    do {
        index = (index + step) % count;
        TTabSheet* page = FPages[static_cast<std::size_t>(index)];
        if (!checkTabVisible || page->GetTabVisible()) return page;
    } while (index != start);
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible)
{
    // FindNextPage may give nullptr or the active page itself; ChangeActivePageByUser ignores
    // both.
    ChangeActivePageByUser(FindNextPage(FActivePage, goForward, checkTabVisible));
}

void TPageControl::ShowControl(TControl* control)
{
    // Any other control is not looked into; SetActivePage also ignores a sheet of another page
    // control.
    if (auto* page = As<TTabSheet>(control)) SetActivePage(page);
}

TRect TPageControl::DisplayRect() const
{
    const TRect client = GetClientRect();
    // Example: with the default 289 by 193 client area the pages get the rectangle from (2, 22) to
    // (287, 191).
    return Rect(client.Left + kFrameWidth, client.Top + kTabRowHeight + kFrameWidth, client.Right - kFrameWidth,
        client.Bottom - kFrameWidth);
}

TRect TPageControl::TabRect(Integer index)
{
    const auto places = TabPlaces();
    // The index is a tab index, counting only visible tabs, not a page index.
    return index >= 0 && index < static_cast<Integer>(places.size()) ? places[static_cast<std::size_t>(index)].Rect
                                                                      : TRect {};
}

Integer TPageControl::IndexOfTabAt(Integer x, Integer y)
{
    const auto places = TabPlaces();
    const auto hits = [x, y](const TTabPlace& place) { return place.Rect.Contains({ x, y }); };
    // The active tab overlaps its neighbours, so it is asked first.
    const auto active = std::ranges::find(places, FActivePage, &TTabPlace::Page);
    if (active != places.end() && hits(*active)) return static_cast<Integer>(active - places.begin());
    // Otherwise the first tab in tab order whose rectangle holds the point.
    const auto hit = std::ranges::find_if(places, hits);
    return hit == places.end() ? -1 : static_cast<Integer>(hit - places.begin());
}

bool TPageControl::CanChange()
{
    // Starts true, so without a handler the change is allowed.
    bool allowChange = true;
    if (OnChanging) OnChanging(this, allowChange);
    return allowChange;
}

void TPageControl::Change()
{
    if (OnChange) OnChange(this);
}

void TPageControl::Resize()
{
    // Every sheet, not only the active one, is fitted to the new display rectangle, so a sheet
    // shown later already has its size.
    for (TTabSheet* page : FPages) PlacePage(*page);
    inherited::Resize();
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    // Only the left button turns pages; inherited MouseDown runs for every button either way.
    if (button == mbLeft)
        if (const Integer index = IndexOfTabAt(x, y); index >= 0) {
            // The tab row takes the focus first, so the arrow keys go on from the tab clicked.
            if (CanFocus()) SetFocus();
            ChangeActivePageByUser(TabPlaces()[static_cast<std::size_t>(index)].Page);
        }
    inherited::MouseDown(button, shift, x, y);
}

void TPageControl::InsertPage(TTabSheet* page)
{
    // A new sheet always goes last; SetPageIndex moves it afterwards.
    FPages.push_back(page);
    PlacePage(*page);
    // The first sheet is shown at once, so a control with pages always shows one.
    if (!FActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    // The successor is found before the sheet leaves the list, since FindNextPage needs its
    // position; only sheets with a visible tab qualify.
    TTabSheet* next = page == FActivePage ? FindNextPage(page, true, true) : nullptr;
    std::erase(FPages, page);
    Invalidate();
    // Removing a sheet that is not active leaves the active page as it was.
    if (page != FActivePage) return;
    // The sheet that goes is not touched again: it may be half destroyed.
    FActivePage = nullptr;
    // FindNextPage returns the sheet itself when no other sheet has a visible tab, and then no
    // page becomes active.
    SetActivePage(next == page ? nullptr : next);
}

void TPageControl::MovePage(TTabSheet* page, Integer newIndex)
{
    std::erase(FPages, page);
    // Clamped against the list after the erase: with 3 pages, an index of 5 puts the sheet last at
    // 2 and -1 puts it first.
    const auto index = std::clamp(newIndex, 0, PageCount());
    FPages.insert(FPages.begin() + index, page);
    Invalidate();
}

void TPageControl::ChangeActivePageByUser(TTabSheet* page)
{
    // OnChanging is asked only for a real change; no page or the current one ends here without a
    // call.
    if (!page || page == FActivePage || !CanChange()) return;
    SetActivePage(page);
    Change();
}

void TPageControl::PlacePage(TTabSheet& page) const
{
    page.SetBoundsRect(DisplayRect());
}

std::vector<TPageControl::TTabPlace> TPageControl::TabPlaces()
{
    // The canvas takes the control's font so the widths match the captions PaintTab writes.
    Canvas().Font().Assign(&GetFont());
    std::vector<TTabPlace> places;
    // Tabs start after the frame and the spread, leaving room for the active tab to widen to the
    // left.
    Integer x = kFrameWidth + kTabSpread;
    for (TTabSheet* page : FPages) {
        // A sheet with a hidden tab takes no room and has no tab index.
        if (!page->GetTabVisible()) continue;
        // Example: a caption 30 wide gives a tab 42 wide; the first lies from x 4 to 46, y 2 to
        // 20, and when active from x 2 to 48, y 0 to 21, one pixel into the frame below.
        const Integer width = Canvas().TextWidth(page->GetCaption()) + 2 * kTabTextMargin;
        TRect rect = Rect(x, kTabLift, x + width, kTabRowHeight);
        if (page == FActivePage) rect = Rect(x - kTabSpread, 0, x + width + kTabSpread, kTabRowHeight + 1);
        places.push_back({ page, rect });
        // Only the unwidened width advances x, so an active tab overlaps each neighbour by the
        // spread.
        x += width;
    }
    return places;
}

void TPageControl::WndProc(TMessage& message)
{
    // Page keys are answered here before the inherited handling sees them.
    if (!FKeys.WndProc(message)) inherited::WndProc(message);
}

void TPageControl::KeyDown(Word& key, TShiftState shift)
{
    // Inherited first, so OnKeyDown handlers can take the key by setting it 0 before an arrow
    // turns the page.
    inherited::KeyDown(key, shift);
    FKeys.KeyDown(key, shift);
}

void TPageControl::Paint()
{
    Canvas().Brush().SetStyle(bsSolid);
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
    PaintPageFrame();
    const auto places = TabPlaces();
    // The active tab last: it overlaps its neighbours and opens into the page.
    for (const TTabPlace& place : places)
        if (place.Page != FActivePage) PaintTab(place, false);
    for (const TTabPlace& place : places)
        if (place.Page == FActivePage) PaintTab(place, true);
}

void TPageControl::PaintPageFrame()
{
    const TRect client = GetClientRect();
    // The frame starts at the bottom of the tab row, the line the tabs stand on.
    const TRect frame = Rect(client.Left, client.Top + kTabRowHeight, client.Right, client.Bottom);
    TCanvas& canvas = Canvas();
    // Light on the left and top, darkest on the right and bottom, with a shadow line just inside
    // those two.
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(frame.Left, frame.Bottom - 1);
    canvas.LineTo(frame.Left, frame.Top);
    canvas.LineTo(frame.Right - 1, frame.Top);
    canvas.Pen().SetColor(cl3DDkShadow);
    canvas.LineTo(frame.Right - 1, frame.Bottom - 1);
    canvas.LineTo(frame.Left - 1, frame.Bottom - 1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(frame.Right - 2, frame.Top + 1);
    canvas.LineTo(frame.Right - 2, frame.Bottom - 2);
    canvas.LineTo(frame.Left, frame.Bottom - 2);
}

void TPageControl::PaintTab(const TTabPlace& place, bool active)
{
    const TRect& r = place.Rect;
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(GetColor());
    // The active tab covers the frame's top line below it, so tab and page are one face.
    canvas.FillRect(Rect(r.Left, r.Top, r.Right, active ? r.Bottom + 1 : r.Bottom));
    canvas.Pen().SetColor(clBtnHighlight);
    // Light left and top edges with the top left corner cut by a pixel; a dark right edge with its
    // own cut corner and a shadow line inside it.
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top + 1);
    canvas.LineTo(r.Left + 1, r.Top);
    canvas.LineTo(r.Right - 2, r.Top);
    canvas.Pen().SetColor(cl3DDkShadow);
    canvas.LineTo(r.Right - 1, r.Top + 1);
    canvas.LineTo(r.Right - 1, r.Bottom);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(r.Right - 2, r.Top + 1);
    canvas.LineTo(r.Right - 2, r.Bottom);
    const String& caption = place.Page->GetCaption();
    // A clear brush keeps the tab face behind the text; the caption is centred in the tab and grey
    // when the control is disabled.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(GetEnabled() ? clBtnText : clGrayText);
    canvas.TextOut(r.Left + (r.Width() - canvas.TextWidth(caption)) / 2,
        r.Top + (r.Height() - canvas.TextHeight(caption)) / 2, caption);
}

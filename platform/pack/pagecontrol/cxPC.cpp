/*
 * A page control holds an ordered list of sheets, and each sheet owns its tab. The active sheet is
 * shown over the display area. A sheet belongs to the control only while it is both the control's
 * child and in FPages. Geometry comes from a painter chosen through the painter registry by the
 * properties' Style, and it is remade when the style or the registry changes. Changes of page made
 * by the user fire OnChange; SetActivePage alone does not.
 */
#include "platform/pack/pagecontrol/cxPC.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/pack/pagecontrol/cxPCPainters.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

// Height in pixels of the band at the top of the client area where the tab row lies and tabs are
// hit-tested.
constexpr Integer kPCTabRowHeight = 20;

[[noreturn]] void PageIndexError(Integer index)
{
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

const TPublishedProperties& PCPropertiesProperties()
{
    static const TPublishedProperties properties { {
        Property(u"Style", &TcxPCProperties::GetStyle, &TcxPCProperties::SetStyle).WithDefault(cxPCTabsStyle),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& PageControlProperties()
{
    // The active page is a reference, set after the sheets have joined the control.
    TPropertyInfo activePage;
    activePage.Name = u"ActivePage";
    activePage.Kind = TPropertyKind::pkComponent;
    activePage.GetComponent = [](const TPersistent& p) -> TComponent* {
        return static_cast<const TcxPageControl&>(p).GetActivePage();
    };
    activePage.SetComponent = [](TPersistent& p, TComponent* c) {
        // A component that is not a sheet casts to null, which clears the active page.
        static_cast<TcxPageControl&>(p).SetActivePage(As<TcxTabSheet>(c));
    };
    static const TPublishedProperties properties { {
        activePage,
        ObjectProperty(u"Properties", &TcxPageControl::GetProperties),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxPCProperties, TPersistent, PCPropertiesProperties)
KELVO_DEFINE_CLASS(TcxTabSheet, TCustomControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxPageControl, TCustomControl, PageControlProperties)

const String& TcxTab::GetCaption() const
{
    // A tab takes its caption from its sheet and keeps no text of its own.
    return FSheet.GetCaption();
}

void TcxTab::SetColor(TColor value)
{
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TcxTab::SetHighlighted(bool value)
{
    if (value == FHighlighted) return;
    FHighlighted = value;
    Changed();
}

void TcxTab::Changed() const
{
    // A tab whose sheet is in no control repaints nothing.
    if (TcxPageControl* control = FSheet.GetPageControl()) control->Invalidate();
}

Integer TcxTabs::Count() const
{
    return FControl.PageCount();
}

TcxTab& TcxTabs::Items(Integer index) const
{
    // Pages throws EListError for a bad index, so Items does too.
    return FControl.Pages(index)->Tab();
}

void TcxPCProperties::SetStyle(TcxPCStyleID value)
{
    if (value == FStyle) return;
    FStyle = value;
    // The control drops its painter and refits the pages for the new style.
    FControl.StyleChanged();
}

const TMessageMap& TcxTabSheet::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), { On<&TcxTabSheet::CMTextChanged>(CM_TEXTCHANGED) } };
    return map;
}

TcxTabSheet::TcxTabSheet(TComponent* owner) : TCustomControl(owner), FTab(std::make_unique<TcxTab>(*this))
{
    // A new sheet stays hidden until a control makes it active.
    SetVisible(false);
}

TcxTabSheet::~TcxTabSheet()
{
    // Leaving the control's list here keeps FPages from holding a pointer to a destroyed sheet.
    if (TcxPageControl* control = GetPageControl()) control->RemovePage(this);
}

TcxPageControl* TcxTabSheet::GetPageControl() const
{
    auto* control = As<TcxPageControl>(GetParent());
    // Both checks are needed: a sheet already parented to the control but not yet inserted counts
    // as in no control.
    return control && std::ranges::find(control->FPages, this) != control->FPages.end() ? control : nullptr;
}

void TcxTabSheet::SetPageControl(TcxPageControl* value)
{
    // The old control is read before SetParent, since GetPageControl no longer finds it
    // afterwards.
    TcxPageControl* old = GetPageControl();
    if (value == old) return;
    SetParent(value);
    if (old) old->RemovePage(this);
    if (value) value->InsertPage(this);
}

Integer TcxTabSheet::GetPageIndex() const
{
    const TcxPageControl* control = GetPageControl();
    if (!control) return -1;
    // The sheet's position in FPages; -1 when it is in no control.
    return static_cast<Integer>(std::ranges::find(control->FPages, this) - control->FPages.begin());
}

void TcxTabSheet::SetParentComponent(TComponent* parent)
{
    // A sheet read from a resource joins the page control it lies in.
    if (auto* control = As<TcxPageControl>(parent)) return SetPageControl(control);
    inherited::SetParentComponent(parent);
}

void TcxTabSheet::Paint()
{
    TcxPageControl* control = GetPageControl();
    Canvas().Brush().SetStyle(bsSolid);
    // A sheet in no control fills with the button face colour.
    Canvas().Brush().SetColor(control ? control->Painter().GetDisplayAreaColor() : clBtnFace);
    Canvas().FillRect(GetClientRect());
}

void TcxTabSheet::CMTextChanged(TMessage& message)
{
    if (TcxPageControl* control = GetPageControl()) control->Invalidate();
    // The tab row repaints for the new caption before the inherited handling runs.
    DispatchInherited(inherited::MessageMap(), message);
}

TcxPageControl::TcxPageControl(TComponent* owner)
    : TCustomControl(owner), FProperties(std::make_unique<TcxPCProperties>(*this))
{
    SetBounds(0, 0, 289, 193);
    SetColor(clBtnFace);
    SetDefaultTabStop(true);
}

TcxPageControl::~TcxPageControl()
{
    // The sheets go with the control; none is to become active on the way.
    FPages.clear();
    FActivePage = nullptr;
    DestroyChildren();
}

TcxTabSheet* TcxPageControl::Pages(Integer index) const
{
    // Any index outside 0..PageCount-1 throws, e.g. Pages(3) with three sheets.
    if (index < 0 || index >= PageCount()) PageIndexError(index);
    return FPages[static_cast<std::size_t>(index)];
}

void TcxPageControl::SetActivePage(TcxTabSheet* page)
{
    if (page == FActivePage) return;
    // A sheet that is not in this control is ignored, so the active page is always one of FPages
    // or null.
    if (page && std::ranges::find(FPages, page) == FPages.end()) return;
    TcxTabSheet* old = FActivePage;
    // Asked before anything moves, while the old sheet can still hold the focus.
    const bool focusOnOld = old && HoldsFocus(*old);
    FActivePage = page;
    if (page) {
        // The bounds are set before the sheet is shown, so it appears in place over the display
        // area.
        page->SetBoundsRect(DisplayRect());
        page->SetVisible(true);
        page->BringToFront();
    }
    // A focus on the page that goes moves to the control, not onto a hidden control.
    if (focusOnOld && CanFocus()) SetFocus();
    // The old sheet is hidden only after the new one is in front and the focus has moved.
    if (old) old->SetVisible(false);
    Invalidate();
}

Integer TcxPageControl::GetActivePageIndex() const
{
    return FActivePage ? FActivePage->GetPageIndex() : -1;
}

TcxPCCustomPainter& TcxPageControl::Painter()
{
    const TcxPCPainterRegistry& registry = PCPainterRegistry();
    // The painter is remade when it is missing or the registry has changed; the version is
    // remembered either way.
    if (!FPainter || registry.Version() != FRegistryVersion) {
        const TcxPCPainterClass* wanted = registry.GetPainterClass(FProperties->GetStyle());
        // Fallbacks: the tabs style's registered painter, then the built-in tabs painter, so a
        // painter always exists.
        if (!wanted) wanted = registry.GetPainterClass(cxPCTabsStyle);
        if (!wanted) wanted = &TcxPCTabsPainter::PainterClass();
        // A registry change that yields the same painter class keeps the painter already made.
        if (!FPainter || wanted != FPainterClass) {
            FPainter = wanted->Create(*this);
            FPainterClass = wanted;
        }
        FRegistryVersion = registry.Version();
    }
    return *FPainter;
}

void TcxPageControl::UpdatePainterRects()
{
    TRect client = GetClientRect();
    // The tab row is the top kPCTabRowHeight pixels of the client area; e.g. a 289 by 193 client
    // gives the tab row 0,0,289,20.
    FTabsRect = Rect(client.Left, client.Top, client.Right, client.Top + kPCTabRowHeight);
    // Every geometry query first runs through here, so the painter's rects follow the current
    // size.
    Painter().SetRects(client, FTabsRect);
}

TRect TcxPageControl::DisplayRect()
{
    UpdatePainterRects();
    return Painter().DisplayRect();
}

TRect TcxPageControl::TabRect(Integer tabIndex)
{
    UpdatePainterRects();
    return Painter().TabRect(tabIndex);
}

void TcxPageControl::Paint()
{
    UpdatePainterRects();
    Painter().Paint(Canvas());
}

void TcxPageControl::Resize()
{
    // The pages are refitted before the inherited handling runs.
    PlacePages();
    inherited::Resize();
}

void TcxPageControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    UpdatePainterRects();
    // Only a left click inside the tab row that hits a tab changes the page; every click still
    // reaches the inherited handling.
    if (button == mbLeft && FTabsRect.Contains({ x, y }))
        if (const Integer index = Painter().IndexOfTabAt({ x, y }); index >= 0) {
            // The tab row takes the focus first, so the arrow keys go on from the tab clicked.
            if (CanFocus()) SetFocus();
            ChangeActivePageByUser(Pages(index));
        }
    inherited::MouseDown(button, shift, x, y);
}

void TcxPageControl::KeyDown(Word& key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // FKeys sees each key after the inherited handling.
    FKeys.KeyDown(key, shift);
}

void TcxPageControl::WndProc(TMessage& message)
{
    // Messages FKeys handles stop here; the rest reach the control as usual.
    if (!FKeys.WndProc(message)) inherited::WndProc(message);
}

void TcxPageControl::ChangeActivePageByUser(TcxTabSheet* page)
{
    // Choosing the page that is already active fires no OnChange.
    if (page == FActivePage) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

void TcxPageControl::SelectNextPage(bool goForward)
{
    const Integer count = PageCount();
    if (count == 0) return;
    const Integer active = GetActivePageIndex();
    // With no active page, forward starts from the last index and so lands on the first page; back
    // starts from 0 and lands on the last page.
    const Integer from = active >= 0 ? active : (goForward ? count - 1 : 0);
    // Adding count-1 instead of subtracting 1 keeps the sum non-negative; e.g. with three pages,
    // back from 0 gives (0+2)%3 = 2.
    ChangeActivePageByUser(Pages((from + (goForward ? 1 : count - 1)) % count));
}

void TcxPageControl::InsertPage(TcxTabSheet* page)
{
    // Sheets are appended, so the tab order is the order in which they join.
    FPages.push_back(page);
    // The sheet is fitted to the display area at once, whether it is shown or not.
    page->SetBoundsRect(DisplayRect());
    // The first sheet is shown at once, so a control with pages always shows one.
    if (!FActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
    Invalidate();
}

void TcxPageControl::RemovePage(TcxTabSheet* page)
{
    const auto place = std::ranges::find(FPages, page);
    const Integer index = static_cast<Integer>(place - FPages.begin());
    // The sheet is erased before another is activated, so SetActivePage never sees it in FPages.
    FPages.erase(place);
    Invalidate();
    if (page != FActivePage) return;
    // The sheet that goes is not touched again: it may be half destroyed.
    FActivePage = nullptr;
    // The sheet that now holds the removed one's index becomes active, or the last sheet if the
    // removed one was last; e.g. removing active index 2 of three activates index 1.
    if (!FPages.empty()) SetActivePage(FPages[static_cast<std::size_t>(std::min(index, PageCount() - 1))]);
}

void TcxPageControl::StyleChanged()
{
    // The painter is remade on its next use, with the new style.
    FPainter.reset();
    PlacePages();
    Invalidate();
}

void TcxPageControl::PlacePages()
{
    const TRect display = DisplayRect();
    // Every sheet, shown or hidden, takes the display area.
    for (TcxTabSheet* page : FPages) page->SetBoundsRect(display);
}

/*
 * Implements the bar combo item, holding the entries, the selected index and the text, and its
 * control, which puts a real combo box window over the control's place on the bar. Refresh copies
 * the item's state into the window when the control is created and each time the bar places it.
 * The window sends selections back through SetItemIndex and has the item draw its entries through
 * DrawItem, lending its canvas in FCanvas only for each call. Every message of the window passes
 * the control's WndProc before the window's own procedure.
 */
#include "platform/pack/bars/dxBarCombo.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawText.h"
#include "platform/pack/PackDrawText.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/stdctrls/CustomComboBox.h"

#include <algorithm>

namespace {

const TPublishedProperties& CustomComboProperties()
{
    using C = TdxBarCustomCombo;
    static const TPublishedProperties properties { {
        Property(u"Align", &C::Align).WithNames({ u"iaLeft", u"iaCenter", u"iaRight", u"iaClient" }).WithDefault(iaLeft),
        Property(u"DropDownWidth", &C::DropDownWidth).WithDefault(0),
        Property(u"ReadOnly", &C::GetReadOnly, &C::SetReadOnly).WithDefault(0),
        Property(u"Text", &C::GetText, &C::SetText),
        Property(u"Width", &C::GetWidth, &C::SetWidth).WithDefault(120),
        EventProperty(u"OnChange", &C::OnChange, &C::OnChangeMethod),
        TypedEventProperty(u"OnDrawItem", &C::OnDrawItem, &C::OnDrawItemMethod),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& ComboProperties()
{
    static const TPublishedProperties properties { TdxBarCustomCombo::ListProperties(), {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarCustomCombo, TdxBarItem, CustomComboProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarCombo, TdxBarCustomCombo, ComboProperties)
KELVO_DEFINE_CLASS(TdxBarComboControl, TdxBarItemControl)

namespace {

// Entries match when the count, each string and each object agree in order; Refresh uses this to
// leave an unchanged list alone.
bool SameEntries(const TStrings& a, const TStrings& b)
{
    if (a.Count() != b.Count()) return false;
    for (Integer i = 0; i < a.Count(); ++i)
        if (a.Strings(i) != b.Strings(i) || a.Objects(i) != b.Objects(i)) return false;
    return true;
}

} // namespace

TdxBarCustomCombo::TdxBarCustomCombo(TComponent* owner) : TdxBarItem(owner), FItems(std::make_unique<TStringList>())
{
    // Any change to the list drops an index now past its end and updates the item.
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TdxBarCustomCombo::~TdxBarCustomCombo()
{
    // The handler captures this; clearing it keeps changes the list reports while it is torn down
    // after this body from reaching ItemsChanged.
    FItems->OnChange = nullptr;
}

void TdxBarCustomCombo::ItemsChanged()
{
    // Only an index at or past the count is dropped; one still in range stays, even if its entry
    // changed.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    Update();
}

std::vector<TPropertyInfo> TdxBarCustomCombo::ListProperties()
{
    using C = TdxBarCustomCombo;
    return {
        Property(u"ItemHeight", &C::GetItemHeight, &C::SetItemHeight).WithDefault(16),
        Property(u"ItemIndex", &C::GetItemIndex, &C::SetItemIndex).WithDefault(-1),
        ObjectProperty(u"Items", &C::GetItems),
    };
}

void TdxBarCustomCombo::SetItemIndex(Integer value)
{
    // Read before the entries it points into, which a lookup may only bring at the end.
    if (IsLoading()) {
        // Held until Loaded, when it is applied against the entries read by then.
        FLoadedItemIndex = value;
        return;
    }
    // OnChange fires only when the selection actually changes.
    if (SelectItem(value) && OnChange) OnChange(this);
}

bool TdxBarCustomCombo::SelectItem(Integer value)
{
    // Out-of-range values such as -5 or Count become -1: no selection and empty text.
    if (value < -1 || value >= FItems->Count()) value = -1;
    if (value == FItemIndex) return false;
    FItemIndex = value;
    FText = value >= 0 ? FItems->Strings(value) : String();
    Update();
    return true;
}

void TdxBarCustomCombo::Loaded()
{
    inherited::Loaded();
    // Going through SelectItem means a loaded index fires no OnChange; the reset keeps a later
    // Loaded from applying it again.
    if (FLoadedItemIndex) SelectItem(*FLoadedItemIndex);
    FLoadedItemIndex.reset();
}

void TdxBarCustomCombo::SetText(const String& value) { SetAndUpdate(FText, value); }

// Heights below 1 are stored as 1, and widths below 20 as 20, so a width of 5 becomes 20.
void TdxBarCustomCombo::SetItemHeight(Integer value) { SetAndUpdate(FItemHeight, std::max(value, 1)); }

void TdxBarCustomCombo::SetReadOnly(bool value) { SetAndUpdate(FReadOnly, value); }

void TdxBarCustomCombo::SetWidth(Integer value) { SetAndUpdate(FWidth, std::max(value, 20)); }

void TdxBarCustomCombo::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // Without a lent canvas, that is outside a window's DrawItem or DropDown, the default drawing
    // has nowhere to paint.
    if (!FCanvas) return;
    FCanvas->FillRect(rect);
    // Rect is filled even for an index outside the entries, but no text is written for it.
    if (index < 0 || index >= FItems->Count()) return;
    // The text starts 2 pixels in from the left.
    TRect text = Rect(rect.Left + 2, rect.Top, rect.Right, rect.Bottom);
    FCanvas->Brush().SetStyle(bsClear);
    PackDrawText(*FCanvas, FItems->Strings(index), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    FCanvas->Brush().SetStyle(bsSolid);
}

// The combo box window over a bar combo's place: it draws and drops down
// through the item.
class TdxBarComboControl::TComboWindow : public TCustomComboBox {
public:
    TComboWindow(TComponent* owner, TdxBarComboControl& control) : TCustomComboBox(owner), FControl(control)
    {
        // Owner-drawn with a fixed height, so each entry goes through the item's DrawItem at the
        // item's ItemHeight.
        SetStyle(csOwnerDrawFixed);
        SetTabStop(false);
    }

protected:
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override
    {
        TdxBarCustomCombo* item = FControl.Item();
        if (!item) return;
        // The item borrows this canvas only for the call and is given nullptr afterwards.
        item->FCanvas = &Canvas();
        item->DrawItem(index, rect, state);
        item->FCanvas = nullptr;
    }

    // The bars' setting: their combo boxes, lists included, show the bar manager's font.
    void FollowBarManagerFont()
    {
        const TdxBarManager* manager = FControl.Parent().GetBarManager();
        // Compared first, so the font is set only when it differs.
        if (manager && !SameFont(GetFont(), *manager->GetFont())) SetFont(manager->GetFont());
    }

    void DropDown() override
    {
        FollowBarManagerFont();
        if (TdxBarCustomCombo* item = FControl.Item()) {
            // The canvas takes the window's font before the item's DropDown, so any measuring
            // there uses the list's font.
            Canvas().Font().Assign(&GetFont());
            item->FCanvas = &Canvas();
            item->DropDown();
            item->FCanvas = nullptr;
            // Read after the item's DropDown, so the item can still set it there.
            DropDownWidth = item->DropDownWidth;
        }
        TCustomComboBox::DropDown();
    }

    void Select() override
    {
        TCustomComboBox::Select();
        if (TdxBarCustomCombo* item = FControl.Item()) {
            // Clicked runs on the link first; SetItemIndex then copies the window's selection into
            // the item and fires OnChange when it differs.
            FControl.ItemLink().Clicked();
            item->SetItemIndex(GetItemIndex());
        }
    }

private:
    friend class TdxBarComboControl;
    TdxBarComboControl& FControl;
};

TdxBarComboControl::TdxBarComboControl(TdxBarItemLink& link)
    : TdxBarItemControl(link), FComboBox(new TComboWindow(&link.BarControl(), *this))
{
    // The window's own procedure is saved for DefaultWndProc, then replaced by one that routes
    // every message through WndProc.
    FWindowProc = FComboBox->WindowProc;
    FComboBox->WindowProc = [this](TMessage& message) { WndProc(message); };
    FComboBox->SetParent(&link.BarControl());
    Refresh();
}

TdxBarComboControl::~TdxBarComboControl()
{
    // The saved procedure goes back before deletion, so the window no longer calls into this
    // control.
    FComboBox->WindowProc = FWindowProc;
    delete FComboBox;
}

TdxBarCustomCombo* TdxBarComboControl::Item() const { return As<TdxBarCustomCombo>(TdxBarItemControl::Item()); }

TCustomComboBox& TdxBarComboControl::ComboBox() const { return *FComboBox; }

String TdxBarComboControl::GetEditText() const { return FComboBox->GetText(); }

void TdxBarComboControl::WndProc(TMessage& message) { DefaultWndProc(message); }

void TdxBarComboControl::DefaultWndProc(TMessage& message) { FWindowProc(message); }

Integer TdxBarComboControl::CalcWidth(const TCanvas&) const
{
    const TdxBarCustomCombo* item = Item();
    // The item's Width is the control's width on the bar; without an item it takes none.
    return item ? item->GetWidth() : 0;
}

void TdxBarComboControl::Paint(TCanvas&, const TRect&)
{
    // The combo box window draws itself.
}

void TdxBarComboControl::Placed(const TRect& rect)
{
    // The window takes exactly the rect the bar laid out, then syncs with the item again.
    FComboBox->SetBoundsRect(Rect(rect.Left, rect.Top, rect.Right, rect.Bottom));
    Refresh();
}

void TdxBarComboControl::Refresh()
{
    const TdxBarCustomCombo* item = Item();
    if (!item) return;
    FComboBox->FollowBarManagerFont();
    // Entries go first, since the index points into them. Each value is copied only when it
    // differs, so Refresh can run on every layout without resetting the window.
    if (!SameEntries(FComboBox->Items(), item->Items())) FComboBox->SetItems(&item->Items());
    FComboBox->SetItemHeight(item->GetItemHeight());
    FComboBox->SetEnabled(item->GetEnabled());
    if (FComboBox->GetItemIndex() != item->GetItemIndex()) FComboBox->SetItemIndex(item->GetItemIndex());
    if (FComboBox->GetText() != item->GetText()) FComboBox->SetText(item->GetText());
}

/*
 * Binds a tab strip to a field: the field's whole-number or lookup value selects a tab, and a tab
 * the user selects is written back. Binding, the TabsFromFieldLookUp switch and property refreshes
 * run ApplyFieldProperties, which may rebuild the tabs from the lookup list and then reselects the
 * value's tab; ShowFieldValue only follows visibility and reselects. Both run inside a
 * TBoundRefreshScope, and the strip's event handlers are set aside while tabs are filled or
 * selected. TabIndexChanged is the one write path.
 */
#include "records/dbcontrols/QNDBTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/dbcontrols/BoundStaticControl.h"
#include "records/dbcontrols/FieldShownControl.h"
#include "records/fields/CustomQNField.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"

#include <utility>

namespace {

const TPublishedProperties& DBTabSetExtProperties()
{
    static const TPublishedProperties properties { {
        QNFieldProperty<TQNDBTabSetExt>(),
        Property(u"TabsFromFieldLookUp", &TQNDBTabSetExt::GetTabsFromFieldLookUp,
            &TQNDBTabSetExt::SetTabsFromFieldLookUp).WithDefault(0),
    }, {}, {} };
    return properties;
}

// Whole numbers (2 to 5) and lookups are the values a tab stands for.
bool HoldsTabIndex(const TCustomQNField& field)
{
    // E.g. a type 11 field passes, while a type 6 field (the boolean type) selects no tab and is
    // never written by the strip.
    const Byte type = field.GetDataType();
    return (type >= 2 && type <= 5) || type == 11;
}

// The strip's handlers are put aside for its lifetime: a tab that a refresh
// selects is no user's choice.
class THandlersAside {
public:
    // Each handler is moved out and replaced by null, and the destructor puts them back, so they
    // return even when the refill or selection throws.
    explicit THandlersAside(TCustomQNTabSet0& tabs)
        : FTabs(tabs)
        , FBeforeChange(std::exchange(tabs.OnBeforeChange, nullptr))
        , FChange(std::exchange(tabs.OnChange, nullptr))
        , FClick(std::exchange(tabs.OnClick, nullptr))
    {
    }
    ~THandlersAside()
    {
        FTabs.OnBeforeChange = std::move(FBeforeChange);
        FTabs.OnChange = std::move(FChange);
        FTabs.OnClick = std::move(FClick);
    }
    // Not copyable, so exactly one guard restores each set of handlers.
    THandlersAside(const THandlersAside&) = delete;
    THandlersAside& operator=(const THandlersAside&) = delete;

private:
    TCustomQNTabSet0& FTabs;
    TBeforeChangeTabEvent FBeforeChange;
    TChangeTabEvent FChange;
    TNotifyEvent FClick;
};

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBTabSetExt, TQNTabSetExt, DBTabSetExtProperties)

void TQNDBTabSetExt::SetQNField(TQNField0* value)
{
    // When BindShownControl reports that no binding took place, nothing is refreshed.
    if (!BindShownControl(FLink, *this, value)) return;
    ApplyFieldProperties();
    ShowFieldValue();
}

void TQNDBTabSetExt::SetTabsFromFieldLookUp(bool value)
{
    // Stored before the refresh so ApplyFieldProperties sees the new setting; switching off leaves
    // the existing tabs as they are.
    FTabsFromFieldLookUp = value;
    ApplyFieldProperties();
}

void TQNDBTabSetExt::ApplyFieldProperties()
{
    // Skipped while the link forbids refreshing; the scope marks a bound-control refresh for as
    // long as it lives.
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    FollowFieldVisibility(*this, field);
    // Without a field, or with the switch off, only visibility follows and the tabs stay as they
    // are.
    if (!field || !FTabsFromFieldLookUp) return;
    FillTabsFromLookUp(*field);
    // The refill cleared the selection; the value still names its tab.
    SelectTabOfValue(*field);
}

void TQNDBTabSetExt::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    FollowFieldVisibility(*this, field);
    if (field) SelectTabOfValue(*field);
}

void TQNDBTabSetExt::FillTabsFromLookUp(const TCustomQNField& field)
{
    const TCustomLookUp* lookUp = FieldLookUpList(field);
    // A field with no lookup list keeps its current tabs rather than having them cleared.
    if (!lookUp) return;
    const THandlersAside quiet(*this);
    TTabs& tabs = *GetTabs();
    tabs.Clear();
    // Images come before the loop, since each tab checks GetImages to choose between an image
    // index and a glyph.
    SetImages(lookUp->GetImages());
    for (Integer i = 0; i < lookUp->GetCount(); ++i) {
        const TCustomLookUpItem* item = lookUp->GetItem(i);
        // A null item adds no tab, so later tabs sit one position earlier than their items.
        if (!item) continue;
        TTabObject& tab = *tabs.TabObject(tabs.Add(item->GetCaption()));
        tab.SetHint(item->GetHint());
        // An image index below 0, or no image list, falls back to the item's glyph.
        if (item->GetImageIndex() >= 0 && GetImages())
            tab.SetImageIndex(item->GetImageIndex());
        else
            tab.SetGlyph(item->GetGlyph());
        tab.SetEnabled(item->GetEnabled());
    }
}

void TQNDBTabSetExt::SelectTabOfValue(const TCustomQNField& field)
{
    // Fields of other types leave the current tab selected.
    if (!HoldsTabIndex(field)) return;
    // The value names a tab by the field's ValueMode: its position, or its item's id.
    const Integer position = ListPositionOfValue(field, FieldLookUpList(field), GetTabs()->Count());
    if (position < 0) return;
    // With the handlers aside, the selection a refresh makes reaches no user handler.
    const THandlersAside quiet(*this);
    SetTabIndex(position);
}

void TQNDBTabSetExt::TabIndexChanged(Integer tabId)
{
    // The base strip updates first, so GetTabIndex below already reads the new selection.
    inherited::TabIndexChanged(tabId);
    TCustomQNField* field = GetField();
    // Nothing is written when the link forbids storing or the field's type names no tab.
    if (!FLink.MayStore() || !HoldsTabIndex(*field)) return;
    // The storing scope covers whichever of the three writes below runs.
    const TBoundFieldLink::TStoringScope storing(FLink);
    // The id the strip hands: a tab whose id is below 0 stands for no value.
    if (tabId < 0)
        field->Clear();
    else if (const TCustomLookUp* lookUp = FieldLookUpList(*field); lookUp && field->GetValueMode() == vmItemId)
        StoreListPosition(*field, lookUp, GetTabIndex());
    else
        field->SetValue(Variant(tabId));
}

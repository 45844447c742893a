/*
 * Publishes the designer properties of the lookup combo over a lookup list and links the combo to
 * that list. Setting a lookup joins its client list and rebuilds the strings, and the edit entry
 * exists only when the lookup offers one. Item drawing goes to the lookup first, when the lookup
 * draws its own items. EditItems passes the lookup a pick handler that goes through
 * ApplyLookUpText and then shows the chosen text again. It clears LastText first, so that an empty
 * LastText after the call means nothing was picked.
 */
#include "records/lookups/LookUpComboBox0.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ControlProperties.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/ListControlProperties.h"
#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "tools/text/TextUtils.h"

const TPublishedProperties& TLookUpComboBox0::ClassProperties()
{
    using C = TLookUpComboBox0;
    // The table is built once by this lambda on the first call, and every later call returns the
    // same object; entries keep the order in which they are pushed.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        auto& list = all.Properties;
        for (TPropertyInfo& info : ControlAppearanceProperties()) list.push_back(std::move(info));
        PublishControlProperties(list, { u"DragCursor", u"DragKind", u"DragMode" });
        list.push_back(Property(u"DropDownCount", &C::GetDropDownCount, &C::SetDropDownCount).WithDefault(8));
        PublishControlProperties(list, { u"ImeMode", u"ImeName" });
        list.push_back(Property(u"ItemHeight", &C::GetItemHeight, &C::SetItemHeight));
        list.push_back(Property(u"MaxLength", &C::GetMaxLength, &C::SetMaxLength).WithDefault(0));
        PublishControlProperties(list, { u"ParentCtl3D" });
        // The combo's text is stored, not its caption: they are one text.
        list.push_back(Property(u"Caption", &TControl::GetCaption, &TControl::SetCaption).StoredWhen(NeverStoredControlText));
        list.push_back(Property(u"Text", &TControl::GetText, &TControl::SetText));
        list.push_back(EventProperty<C>(u"OnChange", &TCustomComboBox::OnChange, &C::OnChangeMethod));
        list.push_back(EventProperty<C>(u"OnClick", &TControl::OnClick, &C::OnClickMethod));
        PublishControlProperties(list, { u"OnContextPopup" });
        list.push_back(EventProperty<C>(u"OnDblClick", &TControl::OnDblClick, &C::OnDblClickMethod));
        PublishControlProperties(list, { u"OnDragDrop", u"OnDragOver" });
        // The static_cast turns the base's member pointer into one of C, so this event property is
        // typed on C like the others.
        list.push_back(TypedEventProperty(u"OnDrawItem", static_cast<TDrawItemEvent C::*>(&TCustomComboBox::OnDrawItem), &C::OnDrawItemMethod));
        list.push_back(EventProperty<C>(u"OnDropDown", &TCustomComboBox::OnDropDown, &C::OnDropDownMethod));
        PublishControlProperties(list, { u"OnEndDock", u"OnEndDrag" });
        AddEntryEvents<C>(list);
        list.push_back(TypedEventProperty(u"OnMeasureItem", static_cast<TMeasureItemEvent C::*>(&TCustomComboBox::OnMeasureItem), &C::OnMeasureItemMethod));
        PublishControlProperties(list, { u"OnStartDock", u"OnStartDrag" });
        list.push_back(Property(u"ReadOnly", &C::GetReadOnly, &C::SetReadOnly));
        return all;
    }();
    return properties;
}

void TLookUpComboBox0::SetLookUp(TCustomLookUp* value)
{
    JoinLookUp(value);
    // This runs even when JoinLookUp changed nothing because the lookup is the same, so setting
    // the lookup again still refreshes the strings.
    UpdateItems();
}

// Without a lookup there is no edit entry, so the answer is false.
bool TLookUpComboBox0::GetAddEditItem() const { return GetLookUp() && GetLookUp()->GetAddEditItem(); }

void TLookUpComboBox0::EditItems(bool)
{
    if (TCustomLookUp* lookUp = GetLookUp()) {
        // The old text is kept so that a lookup that picks nothing leaves the text unchanged.
        // Clearing LastText lets the check after the call see whether the pick left a text in it.
        const String old = GetText();
        LastText.clear();
        lookUp->EditItems(this, [this](TObject* sender, const String& newText, const String& textPrefix) {
            ApplyLookUpText(sender, newText, textPrefix);
        });
        if (LastText.empty()) LastText = old;
        ShowText(LastText);
    }
    // This also runs without a lookup, so on return LastText always matches the text shown.
    LastText = GetText();
}

void TLookUpComboBox0::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    // A lookup that draws its own items takes the whole item with a margin of 2, and the base
    // drawing is skipped.
    if (DrawnByLookUp(index, 2, rect, state)) return;
    TRect itemRect = rect;
    // Picture styles grow the rect by 1 on the top, left and bottom but not on the right. For
    // example, (10,20,110,40) becomes (9,19,111,41) and then (9,19,110,41).
    if (IsPictureStyle(GetDisplayStyle())) {
        itemRect = Inflated(itemRect, 1);
        itemRect.Right -= 1;
    }
    inherited::DrawItem(index, itemRect, state);
}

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

namespace {

const TPublishedProperties& LookUpComboBox0Properties()
{
    using C = TLookUpComboBox0;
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

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUpComboBox0, TCustomLookUpComboBox, LookUpComboBox0Properties)

TLookUpComboBox0::~TLookUpComboBox0()
{
    if (FLookUp) FLookUp->RemoveClient(this);
}

void TLookUpComboBox0::SetLookUp(TCustomLookUp* value)
{
    if (value != FLookUp) SwitchLookUp(*this, FLookUp, value);
    UpdateItems();
}

// The captions of a list that is gone would select nothing.
void TLookUpComboBox0::LookUpDestroying(TCustomLookUp* lookUp)
{
    if (lookUp != FLookUp) return;
    FLookUp = nullptr;
    UpdateItems();
}

void TLookUpComboBox0::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FLookUp) FLookUp = nullptr;
}

bool TLookUpComboBox0::GetAddEditItem() const { return FLookUp && FLookUp->GetAddEditItem(); }

Integer TLookUpComboBox0::GetPictureWidth() const
{
    if (StoredPictureWidth() < 1 && FLookUp) return FLookUp->StoredPictureWidth();
    return inherited::GetPictureWidth();
}

Integer TLookUpComboBox0::GetItemCount() const { return FLookUp ? FLookUp->GetCount() : 0; }

String TLookUpComboBox0::GetItemCaption(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? RemoveAmpersands(item->GetCaption()) : inherited::GetItemCaption(index);
}

String TLookUpComboBox0::GetItemHint(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetHint() : inherited::GetItemHint(index);
}

TBitmap* TLookUpComboBox0::GetItemGlyph(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetGlyph() : inherited::GetItemGlyph(index);
}

TBitmap* TLookUpComboBox0::GetItemPicture(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? dynamic_cast<TBitmap*>(item->GetPicture()) : inherited::GetItemPicture(index);
}

String TLookUpComboBox0::GetItemIdStr(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetIdStr() : inherited::GetItemIdStr(index);
}

Integer TLookUpComboBox0::GetItemId(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetId() : inherited::GetItemId(index);
}

bool TLookUpComboBox0::IsItemEnabled(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    if (!item) return inherited::IsItemEnabled(index);
    return GetEnabled() && item->GetEnabled();
}

void TLookUpComboBox0::EditItems(bool)
{
    if (FLookUp) {
        const String old = GetText();
        LastText.clear();
        FLookUp->EditItems(this, [this](TObject* sender, const String& newText, const String& textPrefix) {
            ApplyLookUpText(sender, newText, textPrefix);
        });
        if (LastText.empty()) LastText = old;
        ShowText(LastText);
    }
    LastText = GetText();
}

void TLookUpComboBox0::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    if (FLookUp && FLookUp->GetDrawStyle() == ldsLookUpDraw) {
        UpdateTextFlags(Canvas());
        FLookUp->DrawItem(this, Canvas(), GetDisplayStyle(), index, 2, Inflated(rect, -2), GetAlignment(), state,
            GetPictureWidth());
        return;
    }
    TRect itemRect = rect;
    if (IsPictureStyle(GetDisplayStyle())) {
        itemRect = Inflated(itemRect, 1);
        itemRect.Right -= 1;
    }
    inherited::DrawItem(index, itemRect, state);
}

void TLookUpComboBox0::MeasureItem(Integer index, Integer& height)
{
    if (OnMeasureItem) {
        OnMeasureItem(this, index, height);
        return;
    }
    if (FLookUp && !IsDesigning())
        MeasureLookUpControlItem(*this, *FLookUp, GetDisplayStyle(), index, GetPictureWidth(), GetItemHeight(), height);
}

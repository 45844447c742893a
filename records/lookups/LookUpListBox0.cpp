#include "records/lookups/LookUpListBox0.h"

#include "controls/lists/ItemColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ControlProperties.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/ListControlProperties.h"
#include "records/lookups/LookUpControlItems.h"
#include "tools/text/TextUtils.h"

namespace {

const TPublishedProperties& LookUpListBox0Properties()
{
    using C = TLookUpListBox0;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        auto& list = all.Properties;
        AddListBoxProperties<C>(list);
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUpListBox0, TCustomLookUpListBox, LookUpListBox0Properties)

TLookUpListBox0::~TLookUpListBox0()
{
    if (FLookUp) FLookUp->RemoveClient(this);
}

void TLookUpListBox0::SetLookUp(TCustomLookUp* value)
{
    if (value == FLookUp) return;
    SwitchLookUp(*this, FLookUp, value);
    UpdateItems();
}

// The captions of a list that is gone would select nothing.
void TLookUpListBox0::LookUpDestroying(TCustomLookUp* lookUp)
{
    if (lookUp != FLookUp) return;
    FLookUp = nullptr;
    UpdateItems();
}

void TLookUpListBox0::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FLookUp) FLookUp = nullptr;
}

Integer TLookUpListBox0::GetPictureWidth() const
{
    if (StoredPictureWidth() < 1 && FLookUp) return FLookUp->StoredPictureWidth();
    return inherited::GetPictureWidth();
}

Integer TLookUpListBox0::GetItemCount() const { return FLookUp ? FLookUp->GetCount() : 0; }

String TLookUpListBox0::GetItemCaption(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? RemoveAmpersands(item->GetCaption()) : inherited::GetItemCaption(index);
}

String TLookUpListBox0::GetItemHint(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetHint() : inherited::GetItemHint(index);
}

TBitmap* TLookUpListBox0::GetItemGlyph(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetGlyph() : inherited::GetItemGlyph(index);
}

TBitmap* TLookUpListBox0::GetItemPicture(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? dynamic_cast<TBitmap*>(item->GetPicture()) : inherited::GetItemPicture(index);
}

String TLookUpListBox0::GetItemIdStr(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetIdStr() : inherited::GetItemIdStr(index);
}

Integer TLookUpListBox0::GetItemId(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetId() : inherited::GetItemId(index);
}

bool TLookUpListBox0::IsItemEnabled(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    if (!item) return inherited::IsItemEnabled(index);
    return GetEnabled() && item->GetEnabled();
}

void TLookUpListBox0::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    TCanvas& canvas = Canvas();
    if (!IsItemEnabled(index)) state.Include(odDisabled);
    if (state.Contains(odDisabled)) canvas.Brush().SetColor(GetItemBackColor(false, true, false));
    canvas.FillRect(rect);
    if (FLookUp && FLookUp->GetDrawStyle() == ldsLookUpDraw) {
        UpdateTextFlags(canvas);
        FLookUp->DrawItem(this, canvas, GetDisplayStyle(), index, GetItemSpacing(), Inflated(rect, -2), GetAlignment(),
            state, GetPictureWidth());
        return;
    }
    inherited::DrawItem(index, rect, state);
}

void TLookUpListBox0::MeasureItem(Integer index, Integer& height)
{
    if (OnMeasureItem) {
        OnMeasureItem(this, index, height);
        return;
    }
    if (FLookUp && !IsDesigning())
        MeasureLookUpControlItem(*this, *FLookUp, GetDisplayStyle(), index, GetPictureWidth(), GetItemHeight(), height);
}

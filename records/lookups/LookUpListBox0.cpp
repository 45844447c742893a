/*
 * Publishes the list box properties, connects the box to a lookup and draws its items. Changing
 * the lookup joins the new one and rebuilds the strings. Drawing marks disabled items and lets the
 * lookup draw first, falling back to the base drawer.
 */
#include "records/lookups/LookUpListBox0.h"

#include "controls/lists/ItemColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ControlProperties.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/ListControlProperties.h"
#include "records/lookups/LookUpControlItems.h"
#include "tools/text/TextUtils.h"

const TPublishedProperties& TLookUpListBox0::ClassProperties()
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

void TLookUpListBox0::SetLookUp(TCustomLookUp* value)
{
    // The same lookup neither joins again nor rebuilds.
    if (value == GetLookUp()) return;
    JoinLookUp(value);
    UpdateItems();
}

void TLookUpListBox0::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    TCanvas& canvas = Canvas();
    // An item the accessor disables is drawn as disabled, and the lookup and the base drawer are
    // told so too.
    if (!IsItemEnabled(index)) state.Include(odDisabled);
    // The brush is set before the fill, so a disabled cell's background takes the disabled colour.
    if (state.Contains(odDisabled)) canvas.Brush().SetColor(GetItemBackColor(false, true, false));
    canvas.FillRect(rect);
    // True means the lookup has drawn the cell, so the base drawer is skipped.
    if (DrawnByLookUp(index, GetItemSpacing(), rect, state)) return;
    inherited::DrawItem(index, rect, state);
}

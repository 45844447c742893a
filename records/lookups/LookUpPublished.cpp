/*
 * Builds the published property list of TLookUp once, on first use, and registers TLookUp0 and
 * TLookUp with the class system.
 */
#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/ImageList.h"
#include "records/lookups/CustomLookUpGroup.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpProperties.h"

namespace {

const TPublishedProperties& LookUpProperties()
{
    // A function-local static initialised by a lambda runs once, even with concurrent first calls.
    static const TPublishedProperties properties = [] {
        using L = TLookUp;
        TPublishedProperties all;
        auto& list = all.Properties;
        // Published without a default, so always stored.
        list.push_back(Property(u"AddEditItem", &L::GetAddEditItem, &L::SetAddEditItem));
        list.push_back(ReferenceProperty(u"Images", &L::GetImages, &L::SetImages));
        list.push_back(ReferenceProperty(u"PicturesCat", &L::GetPicturesCat, &L::SetPicturesCat));
        list.push_back(ObjectProperty(u"Items", &L::GetItems));
        // WithNames gives the stored enumeration names, and dsCaptionGlyph is not stored.
        list.push_back(Property(u"DisplayStyle", &L::GetDisplayStyle, &L::SetDisplayStyle)
                           .WithNames(DisplayStyleNames())
                           .WithDefault(dsCaptionGlyph));
        list.push_back(TypedEventProperty(u"OnEditItems", &L::OnEditItems, &L::OnEditItemsMethod));
        list.push_back(ReferenceProperty(u"LookUpGroup", &L::GetLookUpGroup, &L::SetLookUpGroup));
        // After Items, so that a stored method sorts the items just read.
        list.push_back(Property(u"RuntimeSortMethod", &L::GetRuntimeSortMethod, &L::SetRuntimeSortMethod)
                           .WithNames({ u"lsNoSort", u"lsSortById", u"lsSortByIdStr", u"lsSortByCaption",
                               u"lsSortByHint" })
                           .WithDefault(lsNoSort));
        return all;
    }();
    return properties;
}

} // namespace

// TLookUp0 is defined with no property list of its own; only TLookUp publishes LookUpProperties.
KELVO_DEFINE_CLASS(TLookUp0, TCustomLookUp)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUp, TLookUp0, LookUpProperties)

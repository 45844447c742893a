/*
 * Builds the table of properties and events that TCustomLookUp publishes, and the list of display
 * style names used by the lookup combo box. The table is made once, inside a function-local
 * static, and every later call returns that same object. Most entries bind a name to a field or to
 * a getter and setter pair, some with a default or with names for enum values. Two entries are
 * made by hand: a component reference with cast accessors, and a string property that reads empty
 * and drops what is written to it.
 */
#include "platform/classes/PublishedEvents.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUpProperties.h"

namespace {

// Reads as empty and keeps nothing: design notes in form resources.
String NoDocumentation(const TPersistent&) { return {}; }

const TPublishedProperties& CustomLookUpProperties()
{
    // The lambda runs only on the first call; C++ makes the initialization of a function-local
    // static happen once even when several threads call.
    static const TPublishedProperties properties = [] {
        using L = TCustomLookUp;
        TPublishedProperties all;
        auto& list = all.Properties;
        list.push_back(Property(u"Caption", &L::Caption));
        list.push_back(Property(u"Hint", &L::Hint));
        list.push_back(Property(u"ImageIndex", &L::ImageIndex).WithDefault(-1));
        // DrawStyle is streamed under these two names, and ldsStandard is its default.
        list.push_back(Property(u"DrawStyle", &L::GetDrawStyle, &L::SetDrawStyle)
                           .WithNames({ u"ldsStandard", u"ldsLookUpDraw" })
                           .WithDefault(ldsStandard));
        list.push_back(TypedEventProperty(u"OnMeasureItem", &L::OnMeasureItem, &L::OnMeasureItemMethod));
        list.push_back(TypedEventProperty(u"OnDrawItem", &L::OnDrawItem, &L::OnDrawItemMethod));
        list.push_back(TypedEventProperty(u"OnGetPicture", &L::OnGetPicture, &L::OnGetPictureMethod));
        list.push_back(TypedEventProperty(u"OnGetGlyph", &L::OnGetGlyph, &L::OnGetGlyphMethod));
        list.push_back(TypedEventProperty(u"OnUpdateItems", &L::OnUpdateItems, &L::OnUpdateItemsMethod));
        list.push_back(TypedEventProperty(u"OnBeforeLookUpSetText", &L::OnBeforeLookUpSetText,
            &L::OnBeforeLookUpSetTextMethod));
        // Published without a default, so always stored.
        list.push_back(Property(u"Columns", &L::Columns));
        list.push_back(Property(u"SlimRows", &L::GetSlimRows, &L::SetSlimRows).WithDefault(0));
        list.push_back(Property(u"PictureWidth", &L::StoredPictureWidth, &L::SetPictureWidth).WithDefault(0));
        list.push_back(Property(u"ItemHeight", &L::StoredItemHeight, &L::SetItemHeight).WithDefault(0));
        // The value is a reference to another lookup component, read and written through the
        // getter and setter pair.
        list.push_back(ReferenceProperty(u"NextLookUp", &L::GetNextLookUp, &L::SetNextLookUp));
        TPropertyInfo columnsRecord;
        columnsRecord.Name = u"QNDBColumnsRecord";
        columnsRecord.Kind = TPropertyKind::pkComponent;
        // The static_cast assumes the persistent object is a TCustomLookUp, which holds only while
        // this table is used for that class and its descendants.
        columnsRecord.GetComponent = [](const TPersistent& p) {
            return static_cast<const L&>(p).GetQNDBColumnsRecord();
        };
        columnsRecord.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<L&>(p).SetQNDBColumnsRecord(c); };
        list.push_back(std::move(columnsRecord));
        TPropertyInfo documentation;
        documentation.Name = u"_Documentation";
        documentation.Kind = TPropertyKind::pkString;
        documentation.GetString = &NoDocumentation;
        // The setter ignores its value, so a resource that carries _Documentation still loads, but
        // nothing is kept on the object.
        documentation.SetString = [](TPersistent&, const String&) {};
        list.push_back(std::move(documentation));
        return all;
    }();
    return properties;
}

} // namespace

// Registers TCustomLookUp with TComponent as its parent class and CustomLookUpProperties as its
// published table.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomLookUp, TComponent, CustomLookUpProperties)

const std::vector<String>& DisplayStyleNames()
{
    // There are eleven names, built once. The combo box's DisplayStyle property uses them to
    // stream TDisplayStyle by name.
    static const std::vector<String> names { u"dsCaption", u"dsGlyph", u"dsCaptionGlyph", u"dsIdStr",
        u"dsIdStrGlyph", u"dsId", u"dsIdGlyph", u"dsPicture", u"dsCaptionPicture", u"dsIdStrPicture",
        u"dsIdPicture" };
    return names;
}

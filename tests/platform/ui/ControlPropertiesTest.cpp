/*
 * Checks that PublishControlProperties builds a class's published property list from a list of
 * names. The test class gets its list from a function-local static that publishes three names. The
 * tests read those names back through the RTTI helpers, set DragCursor through SetPropValue, and
 * expect EPropertyError for a name outside the accepted set.
 */
#include "platform/ui/ControlProperties.h"

#include "platform/ui/Controls.h"

#include <gtest/gtest.h>

namespace {

class TPublishingControl : public TWinControl {
    KELVO_CLASS(TPublishingControl, TWinControl)
    explicit TPublishingControl(TComponent* owner) : TWinControl(owner) {}
};

const TPublishedProperties& PublishingProperties()
{
    // Built once, on the first call; KELVO_DEFINE_CLASS_WITH_PROPERTIES below takes this function
    // as the source of the class's published list.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        PublishControlProperties(all.Properties, { u"DragCursor", u"Align", u"OnStartDrag" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TPublishingControl, TWinControl, PublishingProperties)

namespace {

TEST(ControlProperties, AClassPublishesTheNamedOnesInItsOrder)
{
    std::vector<String> names;
    // The full list can hold other properties too, so only the three names are kept; their
    // relative order must match the order given to PublishControlProperties.
    for (const TPropertyInfo* info : GetPropertyList(TPublishingControl::ClassInfo()))
        if (info->Name == u"DragCursor" || info->Name == u"Align" || info->Name == u"OnStartDrag") names.push_back(info->Name);
    EXPECT_EQ(names, (std::vector<String> { u"DragCursor", u"Align", u"OnStartDrag" }));
    TPublishingControl control(nullptr);
    // DragMode was not named, so it stays unpublished.
    EXPECT_FALSE(IsPublishedProp(control, u"DragMode"));
}

TEST(ControlProperties, TheDragCursorTakesACursorNameOrANumber)
{
    TPublishingControl control(nullptr);
    SetPropValue(control, u"DragCursor", Variant(String(u"crHandPoint")));
    EXPECT_EQ(control.DragCursor, crHandPoint);
    SetPropValue(control, u"DragCursor", Variant(Integer(5)));
    EXPECT_EQ(control.DragCursor, 5);
    // An unknown cursor name throws and leaves the previous value, 5, in place.
    EXPECT_ANY_THROW(SetPropValue(control, u"DragCursor", Variant(String(u"crNoSuchCursor"))));
    EXPECT_EQ(control.DragCursor, 5);
}

TEST(ControlProperties, ANameTheControlsDoNotKeepIsRefused)
{
    std::vector<TPropertyInfo> list;
    // DragImages is not among the names PublishControlProperties accepts, so the whole call
    // throws.
    EXPECT_THROW(PublishControlProperties(list, { u"Align", u"DragImages" }), EPropertyError);
}

} // namespace

/*
 * Tests the per-tab object. An image index and a glyph exclude each other, and the glyph is held
 * as the tab's own copy. SetHint rewrites the entry text in the owning list. A separator is a
 * disabled tab whose second text is a dash.
 */
#include "controls/tabs/TabObject.h"

#include "controls/tabs/Tabs.h"
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TabObjectTest, GlyphAndImageIndexExcludeEachOther)
{
    TTabs tabs;
    tabs.Add(u"A");
    TTabObject& tab = *tabs.TabObject(0);
    tab.SetImageIndex(3);
    TBitmap glyph(8, 8);
    tab.SetGlyph(&glyph);
    // Setting a glyph resets the image index to -1.
    EXPECT_EQ(tab.GetImageIndex(), -1);
    ASSERT_NE(tab.GetGlyph(), nullptr);
    EXPECT_NE(tab.GetGlyph(), &glyph) << "a copy of its own";
    // Resizing the original leaves the tab's copy 8 wide.
    glyph.SetSize(2, 2);
    EXPECT_EQ(tab.GetGlyph()->GetWidth(), 8);

    // As a stored record can leave it: an image index and a glyph together.
    tab.LoadStored(true, 2, std::make_unique<TBitmap>(4, 4));
    // Even an out-of-range index clears the glyph, and -5 is stored as -1.
    tab.SetImageIndex(-5);
    EXPECT_EQ(tab.GetImageIndex(), -1);
    EXPECT_EQ(tab.GetGlyph(), nullptr);

    tab.SetGlyph(&glyph);
    tab.SetGlyph(nullptr);
    EXPECT_EQ(tab.GetGlyph(), nullptr);
}

TEST(TabObjectTest, SetHintRewritesTheEntry)
{
    TTabs tabs;
    tabs.Add(u"Dane|stara");
    tabs.TabObject(0)->SetHint(u"nowa");
    EXPECT_EQ(tabs.Strings(0), u"Dane|nowa");
    tabs.TabObject(0)->SetHint(u"");
    // An empty hint still leaves the bar in the text.
    EXPECT_EQ(tabs.Strings(0), u"Dane|");
}

TEST(TabObjectTest, ASeparatorIsADisabledTabWithADash)
{
    // A free-standing object in no list, so the test needs only its fields.
    TTabObject tab;
    tab.SecondText = u"-";
    EXPECT_FALSE(tab.IsSeparator());
    tab.SetEnabled(false);
    EXPECT_TRUE(tab.IsSeparator());
}

} // namespace

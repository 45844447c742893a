/*
 * Table-driven checks of two helpers for grouped items. ParseGroupItem splits one item line into
 * caption, enabled flag and hint. GroupItemRects lays a number of items out in columns inside a
 * group of given size. Each case carries a name, and the last argument of each instantiation turns
 * that name into the test's name.
 */
#include "controls/checks/GroupItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GroupItemCase {
    std::string Name;
    String Line;
    String Caption;
    bool Enabled;
    String Hint;
};

class GroupItemTextTest : public ::testing::TestWithParam<GroupItemCase> {};

TEST_P(GroupItemTextTest, CaptionEnabledAndHint)
{
    const GroupItemCase& c = GetParam();
    const TGroupItemText item = ParseGroupItem(c.Line);
    EXPECT_EQ(item.Caption, c.Caption);
    EXPECT_EQ(item.Enabled, c.Enabled);
    EXPECT_EQ(item.Hint, c.Hint);
}

// A leading %- disables the item and is removed from the caption. The line is split at its first
// bar only, and the hint is trimmed. So A%-B|c|d keeps the mark in the caption and gives the hint
// c|d. Without a bar, the whole line, mark included, is also the hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupItemTextTest,
    ::testing::Values(GroupItemCase { "CaptionAndHint", u"Jeden| pierwszy ", u"Jeden", true, u"pierwszy" },
                      GroupItemCase { "DisabledItem", u"%-Zero|explanation", u"Zero", false, u"explanation" },
                      GroupItemCase { "NoBarIsCaptionAndHint", u"Dwa", u"Dwa", true, u"Dwa" },
                      GroupItemCase { "DisabledWithoutBarKeepsTheMarkInTheHint", u"%-Trzy", u"Trzy", false, u"%-Trzy" },
                      GroupItemCase { "MarkAfterTheStartIsText", u"A%-B|c|d", u"A%-B", true, u"c|d" },
                      GroupItemCase { "EmptyLine", u"", u"", true, u"" }),
    [](const auto& info) { return info.param.Name; });

struct GroupLayoutCase {
    std::string Name;
    Integer Count;
    Integer Columns;
    Integer Width;
    Integer Height;
    Integer TextHeight;
    std::vector<TRect> Expected;
};

class GroupLayoutTest : public ::testing::TestWithParam<GroupLayoutCase> {};

TEST_P(GroupLayoutTest, ItemRectangles)
{
    const GroupLayoutCase& c = GetParam();
    // Items fill a column from top to bottom before the next column starts. For five items in two
    // columns: rows = 3, row height = 100 div 3 = 33 and first top = 0 + 15 + 1 = 16. Items 0 to 2
    // sit at left 8, and item 3 starts again at top 16 with left 108.
    EXPECT_EQ(GroupItemRects(c.Count, c.Columns, c.Width, c.Height, c.TextHeight), c.Expected);
}

// Worked by hand: rows = (count + columns - 1) div columns, column width =
// (Width - 10) div columns, H = Height - text height - 5, row height = H div rows,
// first top = (H mod rows) div 2 + text height + 1, left = column x width + 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupLayoutTest,
    ::testing::Values(
        GroupLayoutCase { "FiveInTwoColumns", 5, 2, 210, 120, 15, {
            { 8, 16, 108, 49 }, { 8, 49, 108, 82 }, { 8, 82, 108, 115 },
            { 108, 16, 208, 49 }, { 108, 49, 208, 82 } } },
        GroupLayoutCase { "OneColumnSplitsTheRemainderAboveAndBelow", 3, 1, 110, 62, 13, {
            { 8, 15, 108, 29 }, { 8, 29, 108, 43 }, { 8, 43, 108, 57 } } },
        GroupLayoutCase { "MoreColumnsThanItems", 2, 4, 90, 40, 13, { { 8, 14, 28, 36 }, { 28, 14, 48, 36 } } },
        GroupLayoutCase { "NoItems", 0, 2, 100, 100, 13, {} }),
    [](const auto& info) { return info.param.Name; });

} // namespace

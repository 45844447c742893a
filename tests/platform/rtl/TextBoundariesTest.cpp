#include "platform/rtl/TextBoundaries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TBoundaryCase {
    const char* Name;
    String Text;
    // For each position 0..length: the start before, the end after, the boundary at or before.
    std::vector<Integer> StartBefore, EndAfter, AtOrBefore;
};

// U+1F600 is a surrogate pair, U+0301 a combining mark, U+1F44D U+1F3FD an emoji with its skin tone.
const TBoundaryCase kBoundaryCases[] = {
    { "plain letters", u"ab", { 0, 0, 1 }, { 1, 2, 2 }, { 0, 1, 2 } },
    { "a surrogate pair", u"a\U0001F600b", { 0, 0, 1, 1, 3 }, { 1, 3, 3, 4, 4 }, { 0, 1, 1, 3, 4 } },
    { "a letter with its mark", u"e\u0301x", { 0, 0, 0, 2 }, { 2, 2, 3, 3 }, { 0, 0, 2, 3 } },
    { "an emoji with a modifier", u"\U0001F44D\U0001F3FD", { 0, 0, 0, 0, 0 }, { 4, 4, 4, 4, 4 }, { 0, 0, 0, 0, 4 } },
    { "a lone high surrogate", u"a\xD83D", { 0, 0, 1 }, { 1, 2, 2 }, { 0, 1, 2 } },
};

TEST(TextBoundariesTest, ACaretStandsOnlyBetweenWholeCharacters)
{
    for (const TBoundaryCase& c : kBoundaryCases) {
        SCOPED_TRACE(c.Name);
        std::vector<Integer> startBefore, endAfter, atOrBefore;
        for (Integer position = 0; position <= static_cast<Integer>(c.Text.size()); ++position) {
            startBefore.push_back(CharacterStartBefore(c.Text, position));
            endAfter.push_back(CharacterEndAfter(c.Text, position));
            atOrBefore.push_back(CharacterBoundaryAtOrBefore(c.Text, position));
        }
        EXPECT_EQ(startBefore, c.StartBefore);
        EXPECT_EQ(endAfter, c.EndAfter);
        EXPECT_EQ(atOrBefore, c.AtOrBefore);
    }
}

TEST(TextBoundariesTest, PositionsOutOfRangeAreBroughtIntoTheText)
{
    const String text = u"a\U0001F600";
    EXPECT_EQ(CharacterStartBefore(text, 99), 1);
    EXPECT_EQ(CharacterEndAfter(text, -5), 1);
    EXPECT_EQ(CharacterBoundaryAtOrBefore(text, 99), 3);
    EXPECT_EQ(CharacterStartBefore(u"", 0), 0);
    EXPECT_EQ(CharacterEndAfter(u"", 0), 0);
}

TEST(TextBoundariesTest, TheNearestBoundaryFollowsTheX)
{
    // "e" and its mark share X 10: a click at 9 or 11 goes after the mark, one at 2 before the letter.
    const String text = u"e\u0301x";
    const auto xOf = [](Integer position) { return std::vector<Integer> { 0, 10, 10, 20 }[static_cast<std::size_t>(position)]; };
    EXPECT_EQ(NearestCharacterBoundary(text, 1, 9, xOf), 2);
    EXPECT_EQ(NearestCharacterBoundary(text, 1, 2, xOf), 0);
    EXPECT_EQ(NearestCharacterBoundary(text, 1, 5, xOf), 0) << "equally near: the start";
    EXPECT_EQ(NearestCharacterBoundary(text, 3, 19, xOf), 3) << "a boundary stays";
}

} // namespace

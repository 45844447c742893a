/*
 * Tests the splitting of a tab entry's text into caption, second text and enabled state, and the
 * building of that text back. The caption is the text before the first bar and the second text is
 * everything after it. A "¤N" mark makes the tab disabled, and everything from the mark on is
 * dropped.
 */
#include "controls/tabs/TabEntryText.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EntryCase {
    std::string Name;
    String Text;
    String Caption;
    String SecondText;
    bool Enabled;
};

class TabEntryTextTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TabEntryTextTest, SplitsIntoCaptionSecondTextAndState)
{
    const EntryCase& c = GetParam();
    const TTabEntryParts parts = ParseTabEntryText(c.Text);
    // The source text, converted to UTF-8, is printed with any failure.
    EXPECT_EQ(parts.Caption, c.Caption) << StringToUtf8(c.Text);
    EXPECT_EQ(parts.SecondText, c.SecondText) << StringToUtf8(c.Text);
    EXPECT_EQ(parts.Enabled, c.Enabled) << StringToUtf8(c.Text);
}

INSTANTIATE_TEST_SUITE_P(Entries, TabEntryTextTest,
    ::testing::Values(EntryCase { "CaptionOnly", u"Dane", u"Dane", u"", true },
        EntryCase { "CaptionAndHint", u"Dane|Dane ogólne", u"Dane", u"Dane ogólne", true },
        EntryCase { "DisabledWithHint", u"Dane|Opis\u00A4N", u"Dane", u"Opis", false },
        // Everything from the "¤" on goes first, the hint with it.
        EntryCase { "MarkBeforeTheBar", u"Dane\u00A4N|Opis", u"Dane", u"", false },
        EntryCase { "SecondBarStaysInTheHint", u"A|b|c", u"A", u"b|c", true },
        EntryCase { "Separator", u"|-\u00A4N", u"", u"-", false },
        EntryCase { "Empty", u"", u"", u"", true },
        EntryCase { "MultiLineCaption", u"Pierwsza\r\nDruga|x", u"Pierwsza\r\nDruga", u"x", true }),
    [](const auto& info) { return info.param.Name; });

TEST(TabEntryTextBuild, WritesTheBarOnlyForASecondTextThatIsNotBlank)
{
    EXPECT_EQ(BuildTabEntryText({ u"Dane", u"Opis", true }), u"Dane|Opis");
    // A second text of only spaces counts as blank, so neither the bar nor the spaces are written.
    EXPECT_EQ(BuildTabEntryText({ u"Dane", u"  ", true }), u"Dane");
    EXPECT_EQ(BuildTabEntryText({ u"Dane", u"", false }), u"Dane\u00A4N");
    // A separator: an empty caption, a dash as the second text, and the disabled mark.
    EXPECT_EQ(BuildTabEntryText({ u"", u"-", false }), u"|-\u00A4N");
}

} // namespace

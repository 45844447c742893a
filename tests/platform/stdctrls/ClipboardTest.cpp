/*
 * Checks the clipboard object that Clipboard() returns. Text set on it is readable in every text
 * format but not as a bitmap, Clear removes it, empty text still counts as text, and text stops at
 * an embedded null. Open and Close calls nest. Each test starts and ends with a cleared clipboard,
 * so no test sees text left by another.
 */
#include "platform/stdctrls/Clipboard.h"

#include <gtest/gtest.h>

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    // Clearing both before and after each test keeps text from one test out of the next, since
    // every test reaches the same object through Clipboard().
    void SetUp() override { Clipboard().Clear(); }
    void TearDown() override { Clipboard().Clear(); }
};

TEST_F(ClipboardTest, TextIsOfferedInEveryTextFormatAndNoOther)
{
    EXPECT_FALSE(Clipboard().HasFormat(CF_UNICODETEXT)) << "a cleared clipboard holds nothing";
    Clipboard().SetAsText(u"Zażółć");

    struct TFormatCase {
        Word Format;
        bool Offered;
    };
    // CF_BITMAP is the negative case: setting text must not make the clipboard claim a non-text
    // format.
    for (const TFormatCase& format : { TFormatCase { CF_TEXT, true }, TFormatCase { CF_OEMTEXT, true },
                                       TFormatCase { CF_UNICODETEXT, true }, TFormatCase { CF_BITMAP, false } })
        EXPECT_EQ(Clipboard().HasFormat(format.Format), format.Offered) << "format " << format.Format;
    EXPECT_EQ(Clipboard().GetAsText(), u"Zażółć");
}

TEST_F(ClipboardTest, ClearTakesTheTextAway)
{
    Clipboard().SetAsText(u"abc");
    Clipboard().Clear();
    EXPECT_FALSE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().GetAsText(), u"");
}

TEST_F(ClipboardTest, EmptyTextIsStillText)
{
    Clipboard().SetAsText(u"");
    EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(Clipboard().GetAsText(), u"");
}

TEST_F(ClipboardTest, TextEndsAtTheFirstNullCharacter)
{
    // The explicit length 5 puts the null and "cd" into the String itself, so the cut to "ab" is
    // made by the clipboard and not by the String constructor.
    Clipboard().SetAsText(String(u"ab\0cd", 5));
    EXPECT_EQ(Clipboard().GetAsText(), u"ab");
}

TEST_F(ClipboardTest, OpenAndCloseNestAndAnExtraCloseIsHarmless)
{
    TClipboard& clipboard = Clipboard();
    clipboard.Open();
    clipboard.Open();
    clipboard.SetAsText(u"x");
    clipboard.Close();
    EXPECT_TRUE(clipboard.IsOpen()) << "one Open is still unmatched";
    clipboard.Close();
    EXPECT_FALSE(clipboard.IsOpen());
    // A Close with no Open left to match must leave the clipboard closed and the text in place.
    clipboard.Close();
    EXPECT_FALSE(clipboard.IsOpen());
    EXPECT_EQ(clipboard.GetAsText(), u"x");
}

} // namespace

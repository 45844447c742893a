#include "platform/rtl/CaseMapping.h"

#include "platform/rtl/Locale.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseMappingTest, AsciiCaseLeavesOtherLettersAlone)
{
    EXPECT_EQ(UpperCase(u"abz ąłż AZ"), u"ABZ ąłż AZ");
    EXPECT_EQ(LowerCase(u"ABZ ĄŁŻ az"), u"abz ĄŁŻ az");
}

TEST(CaseMappingTest, AnsiCaseMapsPolishLetters)
{
    EXPECT_EQ(AnsiUpperCase(u"zażółć gęślą jaźń"), u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(AnsiLowerCase(u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), u"zażółć gęślą jaźń");
    EXPECT_EQ(AnsiUpperChar(u'ł'), u'Ł');
    EXPECT_EQ(AnsiLowerChar(u'Ą'), u'ą');
    EXPECT_EQ(AnsiUpperChar(u'7'), u'7');
}

TEST(CaseMappingTest, AnsiCaseNeverChangesTheLength)
{
    // Full case mapping would give "SS", "ΐ" three code points and the ligature "FI".
    EXPECT_EQ(AnsiUpperCase(u"straße"), u"STRAßE");
    EXPECT_EQ(AnsiUpperCase(u"\u0390"), u"\u0390");
    EXPECT_EQ(AnsiUpperCase(u"\uFB01"), u"\uFB01");
    // A supplementary letter (Deseret) has a case partner, but surrogates are left alone.
    EXPECT_EQ(AnsiUpperCase(u"\U00010428x"), u"\U00010428X");
    EXPECT_EQ(AnsiLowerCase(u"\U00010400X"), u"\U00010400x");
}

TEST(CaseMappingTest, OrdinalComparison)
{
    EXPECT_LT(CompareStr(u"B", u"a"), 0);
    EXPECT_LT(CompareStr(u"ab", u"abc"), 0);
    EXPECT_GT(CompareStr(u"abc", u"ab"), 0);
    EXPECT_EQ(CompareStr(u"ą", u"ą"), 0);
    EXPECT_GT(CompareStr(u"ą", u"b"), 0);
    EXPECT_TRUE(SameStr(u"abc", u"abc"));
    EXPECT_FALSE(SameStr(u"abc", u"ABC"));
}

TEST(CaseMappingTest, CompareTextFoldsToUpperCaseFirst)
{
    EXPECT_EQ(CompareText(u"abc", u"ABC"), 0);
    EXPECT_LT(CompareText(u"abc", u"ABD"), 0);
    EXPECT_LT(CompareText(u"ab", u"ABC"), 0);
    // Folding to upper case puts letters before "_" (0x5F); folding to lower would not.
    EXPECT_LT(CompareText(u"a", u"_"), 0);
    EXPECT_TRUE(SameText(u"Kelvo", u"KELVO"));
    EXPECT_FALSE(SameText(u"ą", u"Ą"));
    EXPECT_FALSE(SameText(u"ab", u"abc"));
}

// Runs each test under a chosen user locale and restores the previous one.
class CollationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedLocale = UserLocale();
        SetUserLocale("pl_PL");
    }
    void TearDown() override { SetUserLocale(FSavedLocale); }

private:
    std::string FSavedLocale;
};

TEST_F(CollationTest, PolishLettersSortAfterTheirBaseLetters)
{
    const char16_t* ordered[] = { u"a", u"ą", u"b", u"c", u"ć", u"d", u"l", u"ł", u"m",
                                  u"o", u"ó", u"p", u"s", u"ś", u"t", u"z", u"ź", u"ż" };
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        const StringView lower = ordered[i];
        const StringView higher = ordered[i + 1];
        EXPECT_LT(AnsiCompareStr(lower, higher), 0) << i;
        EXPECT_GT(AnsiCompareStr(higher, lower), 0) << i;
        EXPECT_LT(AnsiCompareText(lower, higher), 0) << i;
    }
    // "ą" is a letter of its own in Polish, so every "a..." word comes first.
    EXPECT_LT(AnsiCompareStr(u"azot", u"ąb"), 0);
}

TEST_F(CollationTest, CaseCountsOnlyWithCompareStr)
{
    EXPECT_NE(AnsiCompareStr(u"łódź", u"ŁÓDŹ"), 0);
    EXPECT_FALSE(AnsiSameStr(u"łódź", u"ŁÓDŹ"));
    EXPECT_EQ(AnsiCompareText(u"łódź", u"ŁÓDŹ"), 0);
    EXPECT_TRUE(AnsiSameText(u"łódź", u"ŁÓDŹ"));
    EXPECT_TRUE(AnsiSameStr(u"łódź", u"łódź"));
    // Case decides only between otherwise equal texts.
    EXPECT_LT(AnsiCompareStr(u"Ab", u"ac"), 0);
    EXPECT_FALSE(AnsiSameText(u"lodz", u"łódź"));
}

TEST_F(CollationTest, ChangingTheLocaleChangesTheOrder)
{
    EXPECT_LT(AnsiCompareStr(u"az", u"ą"), 0);
    SetUserLocale("en_US");
    // Without Polish rules "ą" is an accented "a" and sorts with it.
    EXPECT_GT(AnsiCompareStr(u"az", u"ą"), 0);
    EXPECT_GT(AnsiCompareText(u"az", u"ą"), 0);
    SetUserLocale("pl_PL");
    EXPECT_LT(AnsiCompareText(u"az", u"ą"), 0);
}

} // namespace

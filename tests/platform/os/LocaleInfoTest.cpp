#include "platform/os/LocaleInfo.h"

#include "platform/rtl/Locale.h"

#include <gtest/gtest.h>

namespace {

class LocaleInfoTest : public ::testing::Test {
protected:
    void SetUp() override { FSavedLocale = UserLocale(); }
    void TearDown() override
    {
        ResetLocaleInfoOverrides();
        SetUserLocale(FSavedLocale);
    }

private:
    std::string FSavedLocale;
};

TEST_F(LocaleInfoTest, SeparatorsFollowTheUserLocale)
{
    struct Case {
        const char* Locale;
        Cardinal LcType;
        String Expected;
    };
    const Case cases[] = {
        { "pl_PL", LOCALE_SDECIMAL, u"," },
        { "pl_PL", LOCALE_STHOUSAND, u"\u00A0" },
        { "en_US", LOCALE_SDECIMAL, u"." },
        { "en_US", LOCALE_STHOUSAND, u"," },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " lcType " + std::to_string(c.LcType));
        SetUserLocale(c.Locale);
        EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, c.LcType), c.Expected);
        EXPECT_EQ(GetLocaleInfo(LOCALE_SYSTEM_DEFAULT, c.LcType), c.Expected);
    }
}

TEST_F(LocaleInfoTest, UnknownLocaleOrKindGivesEmpty)
{
    SetUserLocale("pl_PL");

    EXPECT_EQ(GetLocaleInfo(0x0415, LOCALE_SDECIMAL), u"");
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0x1234), u"");
}

TEST_F(LocaleInfoTest, OverrideAnswersInsteadOfTheLocaleUntilRemoved)
{
    SetUserLocale("en_US");

    SetLocaleInfoOverride(LOCALE_SDECIMAL, u",");
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u",");
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND), u",") << "other kinds keep the locale's answer";

    SetLocaleInfoOverride(LOCALE_SDECIMAL, String());
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u"") << "an empty override is an answer too";

    SetLocaleInfoOverride(LOCALE_SDECIMAL, std::nullopt);
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u".");
}

TEST_F(LocaleInfoTest, ResetRemovesEveryOverride)
{
    SetUserLocale("en_US");
    SetLocaleInfoOverride(LOCALE_SDECIMAL, u"#");
    SetLocaleInfoOverride(LOCALE_STHOUSAND, u"#");

    ResetLocaleInfoOverrides();

    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u".");
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND), u",");
}

} // namespace

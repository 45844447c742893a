#include "platform/rtl/FormatSettings.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

namespace {

// Puts the user locale and the program-wide settings back after each test.
class FormatSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { FSavedLocale = UserLocale(); }
    void TearDown() override
    {
        SetUserLocale(FSavedLocale);
        ResetFormatSettings();
    }

    // The settings the start-up code leaves.
    static TFormatSettings StartUpSettings()
    {
        TFormatSettings settings;
        settings.DateSeparator = u'.';
        settings.ShortDateFormat = u"dd.mm.yyyy";
        return settings;
    }

private:
    std::string FSavedLocale;
};

TEST_F(FormatSettingsTest, LocaleSuppliesTheSeparatorsOverPolishDefaults)
{
    SetUserLocale("pl_PL");
    const TFormatSettings polish = LocaleFormatSettings();
    EXPECT_EQ(polish.DecimalSeparator, u',');
    EXPECT_EQ(polish.ThousandSeparator, u'\u00A0');
    EXPECT_EQ(polish.CurrencyString, u"z\u0142");
    EXPECT_EQ(polish.CurrencyFormat, 3);
    EXPECT_EQ(polish.NegCurrFormat, 8);
    EXPECT_EQ(polish.CurrencyDecimals, 2);

    SetUserLocale("en_US");
    const TFormatSettings english = LocaleFormatSettings();
    EXPECT_EQ(english.DecimalSeparator, u'.');
    EXPECT_EQ(english.ThousandSeparator, u',');
}

TEST_F(FormatSettingsTest, ProgramSettingsAreBuiltOnceAndRebuiltOnReset)
{
    SetUserLocale("pl_PL");
    ResetFormatSettings();
    FormatSettings().DateSeparator = u'.';
    // A locale change alone does not touch settings already built.
    SetUserLocale("en_US");
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(FormatSettings().DateSeparator, u'.');

    ResetFormatSettings();
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(FormatSettings().DateSeparator, u'-');
}

TEST_F(FormatSettingsTest, InvariantSettingsDoNotFollowTheLocale)
{
    SetUserLocale("pl_PL");
    const TFormatSettings invariant = InvariantFormatSettings();
    EXPECT_EQ(invariant.DecimalSeparator, u'.');
    EXPECT_EQ(invariant.ThousandSeparator, u',');
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5), invariant), u"03/05/2024");
}

struct DateCase {
    Word Year, Month, Day;
    TDateTime Serial;
};

TEST(DateTest, EncodeAndDecodeCountDaysFrom30December1899)
{
    const DateCase cases[] = {
        { 1899, 12, 30, 0 },     { 1899, 12, 29, -1 },     { 1900, 1, 1, 2 },      { 1970, 1, 1, 25569 },
        { 2000, 2, 29, 36585 },  { 2024, 3, 5, 45356 },    { 1, 1, 1, -693593 },   { 9999, 12, 31, 2958465 },
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + "-" + std::to_string(c.Day));
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Serial);
        // Before day 0 the time of day is still a fraction added away from zero.
        const TDateTime withTime = c.Serial < 0 ? c.Serial - 0.75 : c.Serial + 0.75;
        Word year = 0, month = 0, day = 0;
        DecodeDate(withTime, year, month, day);
        EXPECT_EQ(year, c.Year);
        EXPECT_EQ(month, c.Month);
        EXPECT_EQ(day, c.Day);
    }
}

TEST(DateTest, DecodeInvertsEncodeOverTheWholeRange)
{
    for (Integer serial = -693593; serial <= 2958465; serial += 997) {
        Word year = 0, month = 0, day = 0;
        DecodeDate(serial, year, month, day);
        ASSERT_EQ(EncodeDate(year, month, day), serial) << serial;
    }
}

TEST(DateTest, DatesThatDoNotExistAreRefused)
{
    const DateCase cases[] = {
        { 2023, 2, 29, 0 }, { 1900, 2, 29, 0 }, { 2024, 4, 31, 0 }, { 2024, 13, 1, 0 },
        { 2024, 0, 1, 0 },  { 2024, 1, 0, 0 },  { 0, 1, 1, 0 },     { 10000, 1, 1, 0 },
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + "-" + std::to_string(c.Day));
        TDateTime date = 123;
        EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, c.Day, date));
        EXPECT_EQ(date, 123);
        EXPECT_THROW(EncodeDate(c.Year, c.Month, c.Day), EConvertError);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
}

TEST(DateTest, DecodeOutsideTheYearRangeGivesZeros)
{
    for (TDateTime date : { -693594.0, 2958466.0, 1E300, std::nan("") }) {
        Word year = 1, month = 1, day = 1;
        DecodeDate(date, year, month, day);
        EXPECT_EQ(year + month + day, 0) << date;
    }
}

TEST(DateTest, TodayAndNowFollowTheLocalClock)
{
    const TDateTime now = Now();
    const TDateTime today = Date();
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_GE(now - today, -1.0 / 86400); // the day may turn between the two calls
    EXPECT_LT(now - today, 1.0);

    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    Word year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    EXPECT_EQ(year, local.tm_year + 1900);
    EXPECT_EQ(month, local.tm_mon + 1);
}

TEST_F(FormatSettingsTest, DateToStrFollowsTheStartUpFormat)
{
    FormatSettings() = StartUpSettings();
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), u"05.03.2024");
    EXPECT_EQ(DateToStr(EncodeDate(1, 1, 1)), u"01.01.0001");
}

struct FormatDateCase {
    const char16_t* Format;
    const char16_t* Expected;
};

TEST_F(FormatSettingsTest, FormatDateTimeTokens)
{
    const TFormatSettings settings = StartUpSettings();
    const TDateTime date = EncodeDate(2024, 3, 5);
    const FormatDateCase cases[] = {
        { u"d/m/yy", u"5.3.24" },
        { u"dd/mm/yyyy", u"05.03.2024" },
        { u"DD-MM-YYYY", u"05-03-2024" },
        { u"y", u"24" },
        { u"yyy", u"2024" },
        { u"yyyy 'dd' \"mm\"", u"2024 dd mm" },
        { u"d 'unclosed", u"5 unclosed" },
        { u"dd.mm.yyyy r.", u"05.03.2024 r." },
        { u"", u"" },
    };
    for (const FormatDateCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format));
        EXPECT_EQ(FormatDateTime(c.Format, date, settings), c.Expected);
    }
    EXPECT_EQ(FormatDateTime(u"d.m.yy", EncodeDate(2007, 11, 23), settings), u"23.11.07");
}

TEST_F(FormatSettingsTest, FormatDateTimeRefusesNameTokens)
{
    for (const char16_t* format : { u"ddd", u"dddd", u"d mmm yyyy", u"mmmm" }) {
        SCOPED_TRACE(StringToUtf8(format));
        EXPECT_THROW(FormatDateTime(format, 45356, StartUpSettings()), EConvertError);
    }
}

struct ParseDateCase {
    const char16_t* Text;
    Word Year, Month, Day;
};

TEST_F(FormatSettingsTest, StrToDateReadsTheShortDateOrder)
{
    Word thisYear = 0, month = 0, day = 0;
    DecodeDate(Date(), thisYear, month, day);
    const TFormatSettings settings = StartUpSettings();
    const ParseDateCase cases[] = {
        { u"05.03.2024", 2024, 3, 5 },
        { u"5.3.2024", 2024, 3, 5 },
        { u"  5.3.2024 ", 2024, 3, 5 },
        { u"5.3", thisYear, 3, 5 },
        { u"29.02.2000", 2000, 2, 29 },
        { u"1.1.0024", 24, 1, 1 }, // four digits are the year as written
    };
    for (const ParseDateCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Text));
        EXPECT_EQ(StrToDate(c.Text, settings), EncodeDate(c.Year, c.Month, c.Day));
    }

    TFormatSettings iso = settings;
    iso.DateSeparator = u'-';
    iso.ShortDateFormat = u"yyyy-mm-dd";
    EXPECT_EQ(StrToDate(u"2024-03-05", iso), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(u"03-05", iso), EncodeDate(thisYear, 3, 5));
    TFormatSettings american = settings;
    american.DateSeparator = u'/';
    american.ShortDateFormat = u"m/d/yyyy";
    EXPECT_EQ(StrToDate(u"3/5/2024", american), EncodeDate(2024, 3, 5));
}

TEST_F(FormatSettingsTest, TwoDigitYearsFallInTheCenturyWindow)
{
    Word thisYear = 0, month = 0, day = 0;
    DecodeDate(Date(), thisYear, month, day);
    TFormatSettings settings = StartUpSettings();
    const Integer windowStart = thisYear - settings.TwoDigitYearCenturyWindow;

    TDateTime date = 0;
    // The window's first year reads as itself, the year before it a century later.
    ASSERT_TRUE(TryStrToDate(u"1.1." + Str(std::to_string(windowStart % 100)), date, settings));
    DecodeDate(date, thisYear, month, day);
    EXPECT_EQ(thisYear, windowStart);
    ASSERT_TRUE(TryStrToDate(u"1.1." + Str(std::to_string((windowStart + 99) % 100)), date, settings));
    DecodeDate(date, thisYear, month, day);
    EXPECT_EQ(thisYear, windowStart + 99);
}

TEST_F(FormatSettingsTest, StrToDateRefusesBadTexts)
{
    const TFormatSettings settings = StartUpSettings();
    for (const char16_t* text :
         { u"", u"   ", u"31.02.2024", u"05.03.2024x", u"05..2024", u"1.2.3.4", u"5", u"5.", u"05/03/2024", u"a.b.c",
           u"5.13.2024", u"1.1.12345", u"1.\t1.2024" }) {
        SCOPED_TRACE(StringToUtf8(text));
        TDateTime date = 7;
        EXPECT_FALSE(TryStrToDate(text, date, settings));
        EXPECT_EQ(date, 7);
    }
    try {
        StrToDate(u"32.01.2024", settings);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'32.01.2024' is not a valid date");
    }
}

} // namespace

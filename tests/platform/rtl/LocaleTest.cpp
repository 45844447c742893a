#include "platform/rtl/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

const char* const kLocaleVariables[] = { "LC_ALL", "LC_NUMERIC", "LC_COLLATE", "LANG" };

// Clears the locale variables for a test and puts back what was there, together
// with the user locale.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedLocale = UserLocale();
        for (std::size_t i = 0; i < std::size(kLocaleVariables); ++i) {
            const char* value = std::getenv(kLocaleVariables[i]);
            if (value != nullptr) FSavedVariables[i] = value;
            ::unsetenv(kLocaleVariables[i]);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kLocaleVariables); ++i) {
            if (FSavedVariables[i]) ::setenv(kLocaleVariables[i], FSavedVariables[i]->c_str(), 1);
            else ::unsetenv(kLocaleVariables[i]);
        }
        SetUserLocale(FSavedLocale);
    }

private:
    std::string FSavedLocale;
    std::optional<std::string> FSavedVariables[std::size(kLocaleVariables)];
};

struct EnvironmentCase {
    const char* Name;
    const char* LcAll;
    const char* LcNumeric;
    const char* LcCollate;
    const char* Lang;
    const char* Expected;
};

TEST_F(LocaleTest, LocaleComesFromTheFirstVariableSet)
{
    const EnvironmentCase cases[] = {
        { "nothing set", nullptr, nullptr, nullptr, nullptr, "pl_PL" },
        { "LANG with encoding", nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE" },
        { "modifier stripped", nullptr, nullptr, nullptr, "sr_RS@latin", "sr_RS" },
        { "encoding and modifier", nullptr, nullptr, nullptr, "ca_ES.UTF-8@valencia", "ca_ES" },
        { "LC_ALL wins", "en_GB.UTF-8", "de_DE", "fr_FR", "cs_CZ", "en_GB" },
        { "LC_NUMERIC before LANG", nullptr, "de_DE.UTF-8", nullptr, "cs_CZ", "de_DE" },
        { "LC_COLLATE before LANG", nullptr, nullptr, "fr_FR", "cs_CZ", "fr_FR" },
        { "empty variable is skipped", "", nullptr, nullptr, "en_US.UTF-8", "en_US" },
        { "C gives the default", nullptr, nullptr, nullptr, "C", "pl_PL" },
        { "C.UTF-8 gives the default", nullptr, nullptr, nullptr, "C.UTF-8", "pl_PL" },
        { "POSIX in LC_ALL hides LANG", "POSIX", nullptr, nullptr, "en_US.UTF-8", "pl_PL" },
    };
    for (const EnvironmentCase& c : cases) {
        const char* values[] = { c.LcAll, c.LcNumeric, c.LcCollate, c.Lang };
        for (std::size_t i = 0; i < std::size(kLocaleVariables); ++i) {
            if (values[i] != nullptr) ::setenv(kLocaleVariables[i], values[i], 1);
            else ::unsetenv(kLocaleVariables[i]);
        }
        EXPECT_EQ(UserLocaleFromEnvironment(), c.Expected) << c.Name;
    }
}

TEST_F(LocaleTest, SetUserLocaleReducesPosixNames)
{
    SetUserLocale("en_US.UTF-8");
    EXPECT_EQ(UserLocale(), "en_US");
    SetUserLocale("C");
    EXPECT_EQ(UserLocale(), "pl_PL");
    SetUserLocale("");
    EXPECT_EQ(UserLocale(), "pl_PL");
}

TEST_F(LocaleTest, SeparatorsFollowTheUserLocale)
{
    SetUserLocale("pl_PL");
    EXPECT_EQ(UserLocaleDecimalSeparator(), u",");
    EXPECT_EQ(UserLocaleThousandSeparator(), u"\u00A0");
    SetUserLocale("en_US");
    EXPECT_EQ(UserLocaleDecimalSeparator(), u".");
    EXPECT_EQ(UserLocaleThousandSeparator(), u",");
    SetUserLocale("de_DE");
    EXPECT_EQ(UserLocaleDecimalSeparator(), u",");
    EXPECT_EQ(UserLocaleThousandSeparator(), u".");
}

} // namespace

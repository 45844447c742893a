#include "platform/os/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class EnvironmentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("KELVO_ENV_TEST");
        unsetenv("KELVO_ENV_TEST_B");
    }
};

TEST_F(EnvironmentTest, SetReadAndUnsetRoundTripUnicode)
{
    ASSERT_TRUE(SetEnvironmentVariable(u"KELVO_ENV_TEST", u"Zażółć gęślą jaźń"));
    EXPECT_STREQ(std::getenv("KELVO_ENV_TEST"), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84");
    EXPECT_EQ(GetEnvironmentVariable(u"KELVO_ENV_TEST"), u"Zażółć gęślą jaźń");

    ASSERT_TRUE(UnsetEnvironmentVariable(u"KELVO_ENV_TEST"));
    EXPECT_EQ(GetEnvironmentVariable(u"KELVO_ENV_TEST"), u"");
    EXPECT_EQ(std::getenv("KELVO_ENV_TEST"), nullptr);
}

TEST_F(EnvironmentTest, InvalidNamesAreNeverSetAndReadAsUnset)
{
    // "KELVO_ENV_TEST=B" must not find the variable KELVO_ENV_TEST holding "B=C".
    setenv("KELVO_ENV_TEST", "B=C", 1);
    const StringView names[] = { u"", u"KELVO_ENV_TEST=B", StringView(u"KELVO_ENV_TEST\0B", 16) };
    for (StringView name : names) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(GetEnvironmentVariable(name), u"");
        EXPECT_FALSE(SetEnvironmentVariable(name, u"x"));
        EXPECT_FALSE(UnsetEnvironmentVariable(name));
    }
    EXPECT_STREQ(std::getenv("KELVO_ENV_TEST"), "B=C");
}

TEST_F(EnvironmentTest, ValueWithNulIsRefusedAndTheOldValueStays)
{
    ASSERT_TRUE(SetEnvironmentVariable(u"KELVO_ENV_TEST_B", u"old"));

    EXPECT_FALSE(SetEnvironmentVariable(u"KELVO_ENV_TEST_B", StringView(u"ne\0w", 4)));
    EXPECT_EQ(GetEnvironmentVariable(u"KELVO_ENV_TEST_B"), u"old");
}

} // namespace

/*
 * Tests that SwitchValue matches a switch only as a whole command-line argument, ignoring case,
 * and returns the text after one separator character, and that GetEnvVar returns whole environment
 * values. Each row installs its arguments through SetCommandLine, and the fixture's TearDown
 * empties the command line so later tests never see them.
 */
#include "tools/startup/CommandLineSwitches.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Environment.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CommandLineSwitches : public ::testing::Test {
protected:
    void TearDown() override { SetCommandLine(std::vector<String> {}); }
};

} // namespace

TEST_F(CommandLineSwitches, ValueFollowsTheSwitchAndOneSeparator)
{
    struct TCase {
        const char* Name;
        std::vector<String> Arguments;
        String Switch;
        std::optional<String> Expected; // nothing: not found
    };
    // In these rows ':' and '=' are the separators that yield a value. A '.', '_', '-', digit,
    // letter or '/' right after the switch means the argument does not match at all.
    const TCase cases[] = {
        { "value after a colon", { u"/S:c:\\temp\\log.txt" }, u"/S", u"c:\\temp\\log.txt" },
        { "switch alone has an empty value", { u"/s" }, u"/S", u"" },
        { "case is ignored on both sides", { u"/eb" }, u"/EB", u"" },
        { "the first matching argument wins", { u"-x", u"/S=a", u"/S=b" }, u"/s", u"a" },
        { "contained inside an argument", { u"x/Sfoo" }, u"/S", std::nullopt },
        { "a path starting with the switch", { u"/srv/projekty/plan.dat" }, u"/S", std::nullopt },
        { "a file named like the switch", { u"/s.log", u"/s_x", u"/s-1", u"/s2", u"/sąd" }, u"/S", std::nullopt },
        { "a folder named like the switch", { u"/s/log.txt" }, u"/S", std::nullopt },
        { "the path stays a value", { u"/srv/a.dat", u"/S:/srv/run.log" }, u"/S", u"/srv/run.log" },
        { "absent switch", { u"/T:1", u"S" }, u"/S", std::nullopt },
        { "no arguments", {}, u"/S", std::nullopt },
        // ParamStr(0), the executable's path, is not an argument.
        { "program path is not scanned", {}, u"test_tools", std::nullopt },
        { "empty switch matches nothing", { u"/S" }, u"", std::nullopt },
    };
    for (const TCase& row : cases) {
        SetCommandLine(row.Arguments);
        // The sentinel shows that a miss leaves the out value alone and that a hit overwrites it,
        // even with an empty string.
        String value = u"unchanged";
        const bool found = SwitchValue(row.Switch, value);
        EXPECT_EQ(found, row.Expected.has_value()) << row.Name;
        EXPECT_EQ(value, row.Expected.value_or(u"unchanged")) << row.Name;
    }
}

TEST(GetEnvVar, ReadsWholeValuesAndUnsetVariablesAsEmpty)
{
    const String name = u"KELVO_TEST_GET_ENV_VAR";
    const String longValue(1500, u'x'); // longer than the platform's 1000-character buffer
    ASSERT_TRUE(SetEnvironmentVariable(name, longValue));
    EXPECT_EQ(GetEnvVar(name), longValue);

    // A non-ASCII value checks that such characters come back unchanged.
    ASSERT_TRUE(SetEnvironmentVariable(name, u"zażółć"));
    EXPECT_EQ(GetEnvVar(name), u"zażółć");

    // An unset variable reads as an empty string rather than failing.
    ASSERT_TRUE(UnsetEnvironmentVariable(name));
    EXPECT_EQ(GetEnvVar(name), u"");
}

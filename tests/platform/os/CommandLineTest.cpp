#include "platform/os/CommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void TearDown() override { SetCommandLine(std::vector<String> {}); }
};

TEST_F(CommandLineTest, ArgumentsAreNumberedFromOneAndOutOfRangeGivesEmpty)
{
    SetCommandLine({ u"/S:c:\\temp\\a.log", u"second" });

    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(1), u"/S:c:\\temp\\a.log");
    EXPECT_EQ(ParamStr(2), u"second");
    EXPECT_EQ(ParamStr(3), u"");
    EXPECT_EQ(ParamStr(-1), u"");
}

TEST_F(CommandLineTest, ParamStrZeroIsTheExecutablePathWhateverArgvZeroSays)
{
    std::string program = "renamed-program";
    std::string argument = "x";
    char* argv[] = { program.data(), argument.data() };
    SetCommandLine(2, argv);

    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(ParamStr(0), ExeFileName());
}

TEST_F(CommandLineTest, ArgvIsReadAsUtf8)
{
    std::string program = "p";
    std::string polish = "/S:\xC5\x82\xC3\xB3" "d\xC5\xBA.log"; // "/S:łódź.log"
    std::string broken = "a\xFF" "b";
    char* argv[] = { program.data(), polish.data(), broken.data() };
    SetCommandLine(3, argv);

    EXPECT_EQ(ParamStr(1), u"/S:\u0142\u00F3d\u017A.log");
    EXPECT_EQ(ParamStr(2), u"a\uFFFDb");
}

TEST_F(CommandLineTest, ExeFileNameIsTheFullPathOfThisTestProgram)
{
    const String path = ExeFileName();

    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), u'/');
    EXPECT_TRUE(path.ends_with(u"/test_platform_os")) << std::string(path.begin(), path.end());
}

} // namespace

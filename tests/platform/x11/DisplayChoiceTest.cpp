/*
 * Tests how the display backend is chosen. ChooseDisplayKind takes the display and headless values
 * as given. The table shows that an unset or empty display means headless, and that any headless
 * value other than empty or "0" forces headless. InstallDisplayBackend reads both from the
 * environment; TScopedEnvironment sets them for each test's length, and DISPLAY points at a
 * display the tests expect no server on.
 */
#include "platform/x11/DisplayChoice.h"

#include "platform/ui/DisplayBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// One row of the table; a nullptr field stands for an unset variable.
struct TChoiceCase {
    const char* Name;
    const char* Display;
    const char* Headless;
    TDisplayKind Kind;
};

TEST(DisplayChoiceTest, DisplayAndHeadlessSettingChooseTheBackend)
{
    const TChoiceCase cases[] = {
        { "nothing set", nullptr, nullptr, TDisplayKind::Headless },
        { "a display", ":0", nullptr, TDisplayKind::X11 },
        { "an empty display", "", nullptr, TDisplayKind::Headless },
        { "headless forced", ":0", "1", TDisplayKind::Headless },
        { "headless forced by any other value", ":0", "yes", TDisplayKind::Headless },
        { "headless 0 is not forced", ":0", "0", TDisplayKind::X11 },
        { "headless empty is not forced", ":0", "", TDisplayKind::X11 },
        { "headless without display", nullptr, "1", TDisplayKind::Headless },
    };
    for (const TChoiceCase& c : cases)
        EXPECT_EQ(ChooseDisplayKind(c.Display, c.Headless), c.Kind) << c.Name;
}

// Sets an environment variable for the length of a test.
class TScopedEnvironment {
public:
    // Keeps the earlier value first, or nothing when the variable was unset, then sets the new
    // value; nullptr unsets it.
    TScopedEnvironment(const char* name, const char* value)
        : FName(name)
    {
        if (const char* old = std::getenv(name)) FOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back the earlier value, or unsets the variable if it had none.
    ~TScopedEnvironment()
    {
        if (FOld)
            setenv(FName.c_str(), FOld->c_str(), 1);
        else
            unsetenv(FName.c_str());
    }

private:
    std::string FName;
    std::optional<std::string> FOld;
};

class InstallDisplayBackendTest : public ::testing::Test {
protected:
    // Hands nullptr to SetDisplayBackend after each test, so the backend installed here is not
    // left for the next test.
    void TearDown() override { SetDisplayBackend(nullptr); }
};

TEST_F(InstallDisplayBackendTest, AnUnreachableServerLeavesTheProgramHeadless)
{
    const TScopedEnvironment display("DISPLAY", ":4711");
    const TScopedEnvironment headless("KELVO_HEADLESS", nullptr);
    EXPECT_EQ(InstallDisplayBackend(), TDisplayKind::Headless);
    EXPECT_FALSE(DisplayBackend().Interactive());
}

TEST_F(InstallDisplayBackendTest, ForcedHeadlessDoesNotTryTheServer)
{
    const TScopedEnvironment display("DISPLAY", ":4711");
    const TScopedEnvironment headless("KELVO_HEADLESS", "1");
    EXPECT_EQ(InstallDisplayBackend(), TDisplayKind::Headless);
    EXPECT_FALSE(DisplayBackend().Interactive());
}

} // namespace

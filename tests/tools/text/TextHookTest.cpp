/*
 * Tests the hint text hook. The default hook returns its text unchanged, and the unit
 * initialisation installs it only when no hook is set yet. Finalisation clears the hook, and with
 * no hook HintHookText returns the text as it is.
 */
#include "tools/text/TextHook.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends without a hook, as before the unit initialisations.
class TextHookTest : public ::testing::Test {
protected:
    void SetUp() override { HintTextHook = nullptr; }
    void TearDown() override { HintTextHook = nullptr; }
};

// Maps "@$1" to a caption|hint pair and leaves any other text unchanged.
void Resolver(const String& text, String& result) { result = text == u"@$1" ? u"Pole|Opis pola" : text; }

TEST_F(TextHookTest, TheDefaultHookGivesTheTextUnchanged)
{
    String result = u"old";
    DefaultTextHook(u" a|b ", result);
    EXPECT_EQ(result, u" a|b ");
}

TEST_F(TextHookTest, TheUnitInitialisationSetsTheDefaultOnlyWhenNoHookIsSet)
{
    InitializeTextHookUnit();
    EXPECT_EQ(HintHookText(u"@$1"), u"@$1");

    HintTextHook = &Resolver;
    InitializeTextHookUnit();
    EXPECT_EQ(HintHookText(u"@$1"), u"Pole|Opis pola") << "the resolver installed earlier stays";

    FinalizeTextHookUnit();
    EXPECT_FALSE(HintTextHook);
}

TEST_F(TextHookTest, WithoutAHookTheTextIsShownAsItIs)
{
    EXPECT_EQ(HintHookText(u"a|b"), u"a|b");
}

} // namespace

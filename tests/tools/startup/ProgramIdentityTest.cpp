/*
 * Tests that FitTo15 trims surrounding blanks and control characters, upper-cases the rest
 * including Polish letters, and pads with blanks or cuts to exactly fifteen characters.
 */
#include "tools/startup/ProgramIdentity.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* Name;
    String Input;
    String Expected;
};

// Inner blanks survive the trimming, and empty or all-blank input still yields fifteen blanks.
const FitCase kFitCases[] = {
    { "two letters between blanks", u" ab ", u"AB             " },
    { "blank text", u"   ", u"               " },
    { "empty text", u"", u"               " },
    { "exactly fifteen", u"abcdefghijklmno", u"ABCDEFGHIJKLMNO" },
    { "twenty characters cut after trimming", u"  abcdefghijklmnopqrst", u"ABCDEFGHIJKLMNO" },
    { "control characters trimmed", u"\t\r\nkvt_71\n", u"KVT_71         " },
    { "Polish letters upper-cased", u"łódź", u"ŁÓDŹ           " },
    { "inner blanks kept", u"torvek 7.2", u"TORVEK 7.2     " },
};

TEST(FitTo15, UpperCasesTrimsAndFitsToFifteen)
{
    for (const FitCase& c : kFitCases)
        EXPECT_EQ(FitTo15(c.Input), c.Expected) << c.Name;
}

} // namespace

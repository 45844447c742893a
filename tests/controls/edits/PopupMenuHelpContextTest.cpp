/*
 * Checks that HelpContextOfLiveId passes an id through unchanged while it fits a non-negative
 * Integer, and gives 0 for ids of 0x80000000 and above.
 */
#include "controls/edits/PopupMenuHelpContext.h"

#include <gtest/gtest.h>

namespace {

TEST(PopupMenuHelpContextTest, AnIdBeyondTheHelpContextsRangeGivesZero)
{
    struct TCase {
        TLiveObjectId Id;
        Integer HelpContext;
    };
    const TCase cases[] = {
        { 1, 1 },
        { 0x7FFFFFFF, 0x7FFFFFFF },
        { 0x80000000, 0 },
        { TLiveObjectId { 1 } << 40, 0 },
    };
    for (const TCase& c : cases) EXPECT_EQ(HelpContextOfLiveId(c.Id), c.HelpContext) << c.Id;
}

} // namespace

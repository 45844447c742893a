/*
 * Checks that EndUpdate without a matching BeginUpdate never pushes the nesting count below zero.
 */
#include "records/fields/RefreshNesting.h"

#include <gtest/gtest.h>

namespace {

TEST(RefreshNestingTest, AnEndWithoutABeginLeavesTheCountAtZero)
{
    ResetRefreshNesting();
    EndUpdate();
    EndUpdate();
    BeginUpdate();
    EXPECT_TRUE(IsUpdating());
    EndUpdate();
    EXPECT_FALSE(IsUpdating());
}

} // namespace

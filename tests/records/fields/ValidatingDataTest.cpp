/*
 * Checks how a lease of validating data picks its instance: the fixture creates the shared
 * instance before each test and frees it after. A lease takes that instance while nobody holds it,
 * and otherwise gets one of its own, which is also marked in use.
 */
#include "records/fields/ValidatingData.h"

#include <gtest/gtest.h>

namespace {

class ValidatingDataTest : public ::testing::Test {
protected:
    void SetUp() override { CreateSharedValidatingData(); }
    void TearDown() override { FreeSharedValidatingData(); }
};

} // namespace

TEST_F(ValidatingDataTest, LeaseTakesTheSharedInstanceWhileFreeAndANewOneOtherwise)
{
    TValidatingData* shared = nullptr;
    {
        TValidatingDataLease first;
        ASSERT_TRUE(first.IsShared());
        shared = first.Data();
        EXPECT_TRUE(shared->InUse);
        // Sets two facts so that a later lease can show they do not outlive the release.
        shared->DefaultKnown = shared->Flags[3] = true;
        {
            TValidatingDataLease nested;
            EXPECT_FALSE(nested.IsShared());
            EXPECT_NE(nested.Data(), shared);
            EXPECT_TRUE(nested.Data()->InUse);
        }
        // The nested lease leaves the shared instance taken and its facts alone.
        EXPECT_TRUE(shared->InUse);
        EXPECT_TRUE(shared->DefaultKnown);
    }
    EXPECT_FALSE(shared->InUse);

    // A lease taken after the first one closed gets the same shared object, with both facts back
    // to false.
    TValidatingDataLease again;
    EXPECT_EQ(again.Data(), shared);
    EXPECT_FALSE(again.Data()->DefaultKnown);
    EXPECT_FALSE(again.Data()->Flags[3]);
}

TEST_F(ValidatingDataTest, WithoutTheSharedInstanceEveryLeaseHasItsOwn)
{
    FreeSharedValidatingData();
    TValidatingDataLease lease;
    EXPECT_FALSE(lease.IsShared());
    EXPECT_TRUE(lease.Data()->InUse);
    EXPECT_FALSE(lease.Data()->DefaultKnown);
}

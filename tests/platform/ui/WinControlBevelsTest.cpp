#include "platform/ui/Controls.h"

#include <gtest/gtest.h>

namespace {

TEST(WinControlCtl3D, AChildFollowsItsParentsCtl3DUntilItSetsItsOwn)
{
    TWinControl parent(nullptr);
    auto* child = new TWinControl(nullptr);
    auto* grandChild = new TWinControl(nullptr);
    parent.SetCtl3D(false);
    child->SetParent(&parent);
    grandChild->SetParent(child);
    EXPECT_FALSE(child->GetCtl3D()) << "taken on joining the parent";
    EXPECT_FALSE(grandChild->GetCtl3D());
    EXPECT_TRUE(child->GetParentCtl3D());

    parent.SetCtl3D(true);
    EXPECT_TRUE(child->GetCtl3D());
    EXPECT_TRUE(grandChild->GetCtl3D()) << "down the whole chain";

    child->SetCtl3D(false);
    EXPECT_FALSE(child->GetParentCtl3D());
    parent.SetCtl3D(false);
    parent.SetCtl3D(true);
    EXPECT_FALSE(child->GetCtl3D()) << "its own value stays";
    EXPECT_FALSE(grandChild->GetCtl3D()) << "the grandchild follows its own parent";

    child->SetParentCtl3D(true);
    EXPECT_TRUE(child->GetCtl3D());
    EXPECT_TRUE(grandChild->GetCtl3D());
}

} // namespace

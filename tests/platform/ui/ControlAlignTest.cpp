#include "platform/ui/Controls.h"
#include "platform/ui/GraphicControl.h"

#include "CaseName.h"
#include "ShownFormFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Show(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom);
}

struct TChild {
    TAlign Align;
    TRect Bounds;
};

struct TAlignCase {
    std::string Name;
    std::vector<TChild> Children;
    std::vector<TRect> Expected;
};

// A 200 x 100 parent with no frame, whose children are added in the given order.
class ControlAlign : public ::testing::TestWithParam<TAlignCase> {
protected:
    ControlAlign() { Parent.SetBounds(0, 0, 200, 100); }

    TControl* AddChild(TAlign align, const TRect& bounds)
    {
        auto* child = new TGraphicControl(nullptr);
        child->SetBoundsRect(bounds);
        child->SetParent(&Parent);
        child->SetAlign(align);
        return child;
    }

    void ExpectBounds(const std::vector<TControl*>& children, const std::vector<TRect>& expected)
    {
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(Show(children[i]->GetBoundsRect()), Show(expected[i])) << "child " << i;
    }

    TWinControl Parent { nullptr };
};

TEST_P(ControlAlign, PlacesTheChildrenAlongTheSidesInTheirOrder)
{
    // All at once, as a resource brings them.
    std::vector<TControl*> children;
    Parent.DisableAlign();
    for (const TChild& child : GetParam().Children) children.push_back(AddChild(child.Align, child.Bounds));
    Parent.EnableAlign();
    ExpectBounds(children, GetParam().Expected);
}

const TAlignCase kAlignCases[] = {
    { "TopKeepsItsHeightAndTakesTheWidth", { { alTop, Rect(30, 40, 60, 60) } }, { Rect(0, 0, 200, 20) } },
    { "BottomStandsOnTheFloor", { { alBottom, Rect(0, 0, 10, 25) } }, { Rect(0, 75, 200, 100) } },
    { "LeftAndRightTakeTheHeight", { { alLeft, Rect(5, 5, 35, 10) }, { alRight, Rect(5, 5, 45, 10) } },
      { Rect(0, 0, 30, 100), Rect(160, 0, 200, 100) } },
    { "ClientFillsWhatTheSidesLeave",
      { { alClient, Rect(0, 0, 1, 1) }, { alLeft, Rect(0, 0, 30, 1) }, { alTop, Rect(0, 0, 1, 10) },
        { alBottom, Rect(0, 0, 1, 15) }, { alRight, Rect(0, 0, 20, 1) } },
      { Rect(30, 10, 180, 85), Rect(0, 10, 30, 85), Rect(0, 0, 200, 10), Rect(0, 85, 200, 100), Rect(180, 10, 200, 85) } },
    { "TopsStackInTheOrderOfTheirTops",
      { { alTop, Rect(0, 50, 1, 60) }, { alTop, Rect(0, 5, 1, 25) } }, { Rect(0, 20, 200, 30), Rect(0, 0, 200, 20) } },
    { "BottomsStackFromTheLowestUp",
      { { alBottom, Rect(0, 10, 1, 20) }, { alBottom, Rect(0, 80, 1, 90) } },
      { Rect(0, 80, 200, 90), Rect(0, 90, 200, 100) } },
    { "NoneKeepsItsBounds", { { alNone, Rect(7, 8, 9, 10) }, { alTop, Rect(0, 0, 1, 10) } },
      { Rect(7, 8, 9, 10), Rect(0, 0, 200, 10) } },
    { "TooManySidesLeaveTheClientNothing", { { alLeft, Rect(0, 0, 150, 1) }, { alRight, Rect(0, 0, 100, 1) }, { alClient, Rect(0, 0, 1, 1) } },
      { Rect(0, 0, 150, 100), Rect(100, 0, 200, 100), Rect(150, 0, 150, 100) } },
};

INSTANTIATE_TEST_SUITE_P(Cases, ControlAlign, ::testing::ValuesIn(kAlignCases), CaseName());

class ControlRealign : public ControlAlign {};

TEST_F(ControlRealign, FollowsTheParentsNewSize)
{
    TControl* top = AddChild(alTop, Rect(0, 0, 1, 10));
    TControl* client = AddChild(alClient, Rect(0, 0, 1, 1));
    TControl* right = AddChild(alRight, Rect(0, 0, 40, 1));
    Parent.SetBounds(0, 0, 300, 150);
    ExpectBounds({ top, client, right }, { Rect(0, 0, 300, 10), Rect(0, 10, 260, 150), Rect(260, 10, 300, 150) });
}

TEST_F(ControlRealign, AHiddenChildGivesUpItsPlaceAndTakesItBackWhenShown)
{
    TControl* first = AddChild(alTop, Rect(0, 0, 1, 10));
    TControl* second = AddChild(alTop, Rect(0, 10, 1, 30));
    TControl* client = AddChild(alClient, Rect(0, 0, 1, 1));
    first->Hide();
    ExpectBounds({ second, client }, { Rect(0, 0, 200, 20), Rect(0, 20, 200, 100) });
    // Shown again, it ties with Second at the top and goes first, as the one that asked.
    first->Show();
    ExpectBounds({ first, second, client }, { Rect(0, 0, 200, 10), Rect(0, 10, 200, 30), Rect(0, 30, 200, 100) });
}

TEST_F(ControlRealign, ResizingAnAlignedChildMovesTheOthers)
{
    TControl* left = AddChild(alLeft, Rect(0, 0, 30, 1));
    TControl* client = AddChild(alClient, Rect(0, 0, 1, 1));
    left->SetWidth(50);
    left->SetHeight(10); // across its side the parent decides
    ExpectBounds({ left, client }, { Rect(0, 0, 50, 100), Rect(50, 0, 200, 100) });
}

TEST_F(ControlRealign, AChangedAlignPlacesTheChildAnewAndAlNoneLetsItGo)
{
    TControl* child = AddChild(alLeft, Rect(0, 0, 30, 10));
    child->SetAlign(alRight);
    EXPECT_EQ(Show(child->GetBoundsRect()), Show(Rect(170, 0, 200, 100)));
    child->SetAlign(alNone);
    Parent.SetBounds(0, 0, 300, 300);
    EXPECT_EQ(Show(child->GetBoundsRect()), Show(Rect(170, 0, 200, 100))) << "it keeps where alignment left it";
}

TEST_F(ControlRealign, WaitsWhileDisabledAndRunsOnceAtTheEnd)
{
    Parent.DisableAlign();
    Parent.DisableAlign();
    TControl* top = AddChild(alTop, Rect(5, 5, 10, 15));
    EXPECT_EQ(Show(top->GetBoundsRect()), Show(Rect(5, 5, 10, 15)));
    Parent.EnableAlign();
    EXPECT_TRUE(Parent.AlignDisabled());
    EXPECT_EQ(Show(top->GetBoundsRect()), Show(Rect(5, 5, 10, 15))) << "still nested";
    Parent.EnableAlign();
    EXPECT_FALSE(Parent.AlignDisabled());
    EXPECT_EQ(Show(top->GetBoundsRect()), Show(Rect(0, 0, 200, 10)));
}

TEST_F(ControlRealign, ALeavingChildGivesBackItsSide)
{
    auto top = std::unique_ptr<TControl>(AddChild(alTop, Rect(0, 0, 1, 10)));
    TControl* client = AddChild(alClient, Rect(0, 0, 1, 1));
    top->SetParent(nullptr);
    EXPECT_EQ(Show(client->GetBoundsRect()), Show(Rect(0, 0, 200, 100)));
}

TEST_F(ControlRealign, AnchoredChildrenFollowThePartAlignmentLeavesThemAlone)
{
    TControl* top = AddChild(alTop, Rect(0, 0, 1, 10));
    top->SetAnchors({ akLeft, akBottom }); // ignored while aligned
    TControl* anchored = AddChild(alNone, Rect(150, 60, 190, 90));
    anchored->SetAnchors({ akRight, akBottom });
    Parent.SetBounds(0, 0, 250, 120);
    ExpectBounds({ top, anchored }, { Rect(0, 0, 250, 10), Rect(200, 80, 240, 110) });
}

} // namespace

namespace {

class FormAlign : public ShownFormFixture {};

TEST_F(FormAlign, AChildFillsTheFormsClientAreaOnceTheWindowsFrameIsKnown)
{
    auto* client = Add<TGraphicControl>(Rect(0, 0, 10, 10));
    client->SetAlign(alClient);
    FForm->Show();
    EXPECT_EQ(Show(client->GetBoundsRect()), Show(FForm->GetClientRect())) << "the caption bar is not client area";
    FForm->SetBounds(100, 100, 400, 250);
    EXPECT_EQ(Show(client->GetBoundsRect()), Show(FForm->GetClientRect()));
}

} // namespace

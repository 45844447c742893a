#include "ShownFormFixture.h"

#include "CaseName.h"

#include "platform/ui/CustomControl.h"
#include "platform/ui/DragObject.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Log = std::vector<std::string>;

std::string At(Integer x, Integer y) { return std::to_string(x) + "," + std::to_string(y); }

// A dockable control at (10, 10), 40 x 20, and a dock site at (100, 50), 150 x 100.
class ControlDocking : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        Site = Add<TCustomControl>(Rect(100, 50, 250, 150));
        Site->SetName(u"Site");
        Site->DockSite = true;
        Dockable = Add<TCustomControl>(Rect(10, 10, 50, 30));
        Dockable->DragKind = dkDock;
        Dockable->OnStartDock = [this](TObject*, TDragDockObject*& object) { FLog.push_back(object ? "start own" : "start"); };
        Dockable->OnEndDock = [this](TObject*, TObject* target, Integer x, Integer y) {
            FLog.push_back(std::string("end ") + (target == Site ? "in site " : target ? "in other " : "nowhere ") + At(x, y));
        };
        Site->OnDockDrop = [this](TObject*, TDragDockObject* source, Integer x, Integer y) {
            FLog.push_back("dock drop " + At(x, y) + (source->Control == Dockable ? " of dockable" : ""));
        };
        FForm->Show();
    }

    void TearDown() override
    {
        CancelDrag();
        ShownFormFixture::TearDown();
    }

    // Takes the control at (5, 5) of it and carries it to Point of the form.
    void DragTo(TPoint point)
    {
        InjectMouseMove(Dockable->ClientToScreen({ 5, 5 }));
        Dockable->BeginDrag(true);
        InjectMouseMove(FForm->ClientToScreen(point));
        Application->ProcessMessages();
    }

    TCustomControl* Site { nullptr };
    TCustomControl* Dockable { nullptr };
};

TEST_F(ControlDocking, ADropOnADockSiteMovesTheControlIntoIt)
{
    DragTo({ 130, 70 });
    EXPECT_EQ(GetCursor(), Screen->Cursors(crDefault)) << "over a site that takes it";
    Release(*FForm, { 130, 70 });
    EXPECT_EQ(FLog, (Log { "start", "dock drop 30,20 of dockable", "end in site 30,20" }));
    EXPECT_EQ(Dockable->GetParent(), Site);
    EXPECT_EQ(Dockable->GetBoundsRect(), Rect(25, 15, 65, 35)) << "held where the mouse took it";
}

TEST_F(ControlDocking, TheSitesDropAlignPlacesTheControl)
{
    Site->OnDockOver = [](TObject*, TDragDockObject* source, Integer, Integer, TDragState, bool&) { source->DropAlign = alClient; };
    DragTo({ 130, 70 });
    Release(*FForm, { 130, 70 });
    EXPECT_EQ(Dockable->GetParent(), Site);
    EXPECT_EQ(Dockable->GetAlign(), alClient);
    EXPECT_EQ(Dockable->GetBoundsRect(), Site->GetClientRect());
}

struct TNoDockCase {
    std::string Name;
    TPoint DropAt;
    bool SiteRefuses;
};

class ControlNotDocked : public ControlDocking, public ::testing::WithParamInterface<TNoDockCase> {};

TEST_P(ControlNotDocked, TheControlStaysWhereItWas)
{
    if (GetParam().SiteRefuses)
        Site->OnDockOver = [](TObject*, TDragDockObject*, Integer, Integer, TDragState, bool& accept) { accept = false; };
    DragTo(GetParam().DropAt);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crNoDrop));
    Release(*FForm, GetParam().DropAt);
    EXPECT_EQ(FLog, (Log { "start", "end nowhere 0,0" }));
    EXPECT_EQ(Dockable->GetParent(), FForm);
    EXPECT_EQ(Dockable->GetBoundsRect(), Rect(10, 10, 50, 30));
}

const TNoDockCase kNoDockCases[] = {
    { "OutsideEverySite", { 60, 150 }, false },
    { "OnASiteThatRefuses", { 130, 70 }, true },
};

INSTANTIATE_TEST_SUITE_P(Cases, ControlNotDocked, ::testing::ValuesIn(kNoDockCases), CaseName());

TEST_F(ControlDocking, AControlCannotDockIntoItself)
{
    Dockable->DockSite = true;
    InjectMouseMove(Dockable->ClientToScreen({ 5, 5 }));
    Dockable->BeginDrag(false, 0);
    InjectMouseMove(Dockable->ClientToScreen({ 6, 6 }));
    Application->ProcessMessages();
    EXPECT_EQ(DragObject()->DragTarget, nullptr);
}

TEST_F(ControlDocking, ADockSiteInsideAnotherIsTheOneUnderTheMouse)
{
    auto* inner = Add<TCustomControl>(Rect(10, 10, 60, 60), Site);
    inner->DockSite = true;
    auto* plain = Add<TCustomControl>(Rect(70, 10, 120, 60), Site);
    DragTo({ 100 + 20, 50 + 20 });
    EXPECT_EQ(DragObject()->DragTarget, inner);
    InjectMouseMove(plain->ClientToScreen({ 5, 5 }));
    Application->ProcessMessages();
    EXPECT_EQ(DragObject()->DragTarget, Site) << "a plain control gives the drop to the site around it";
}

} // namespace

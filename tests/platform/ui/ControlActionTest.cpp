#include "ShownFormFixture.h"

#include "platform/ui/ActnList.h"
#include "platform/ui/GraphicControl.h"

#include <gtest/gtest.h>

namespace {

// An action whose reading the test stands in for.
class TReadAction : public TAction {
public:
    using TAction::TAction;
    using TComponent::SetComponentState;
};

// A control on the shown form and an action of the form that counts its runs.
class ControlActionTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FControl = Add<TGraphicControl>(Rect(10, 10, 110, 40));
        FAction = new TReadAction(FForm);
        FAction->Caption = u"Zapisz";
        FAction->Hint = u"Zapisuje plik";
        FAction->OnExecute = [this](TObject* sender) { FRuns.push_back(sender); };
        FForm->Show();
    }

    TGraphicControl* FControl { nullptr };
    TReadAction* FAction { nullptr };
    std::vector<TObject*> FRuns;
};

TEST_F(ControlActionTest, AnAssignedActionHandsItsStateToTheControl)
{
    FControl->SetCaption(u"Stary");
    FControl->Hint = u"Stara podpowiedź";
    FAction->Enabled = false;
    FControl->SetAction(FAction);
    EXPECT_EQ(FControl->GetAction(), FAction);
    EXPECT_EQ(FControl->GetCaption(), u"Zapisz");
    EXPECT_EQ(FControl->Hint, u"Zapisuje plik");
    EXPECT_FALSE(FControl->GetEnabled());
    EXPECT_TRUE(FControl->GetVisible());

    // Later changes stay with the action.
    FAction->Caption = u"Zapisz jako";
    EXPECT_EQ(FControl->GetCaption(), u"Zapisz");
}

TEST_F(ControlActionTest, AnActionBeingReadLeavesWhatTheControlAlreadyHas)
{
    FControl->SetCaption(u"Zapisany");
    FAction->Visible = false;
    FAction->SetComponentState(TComponentStateFlag::csLoading, true);
    FControl->SetAction(FAction);
    FAction->SetComponentState(TComponentStateFlag::csLoading, false);
    EXPECT_EQ(FControl->GetCaption(), u"Zapisany");
    EXPECT_EQ(FControl->Hint, u"Zapisuje plik") << "an empty hint takes the action's";
    EXPECT_FALSE(FControl->GetVisible()) << "a control at its starting state takes the action's";
}

TEST_F(ControlActionTest, AClickRunsTheActionUnlessTheControlHasItsOwnHandler)
{
    FControl->SetAction(FAction);
    ClickAt(*FControl, { 5, 5 });
    EXPECT_EQ(FRuns, (std::vector<TObject*> { FAction }));

    FAction->Enabled = false;
    ClickAt(*FControl, { 5, 5 });
    EXPECT_EQ(FRuns.size(), 1u) << "a disabled action does not run";

    FAction->Enabled = true;
    Integer ownClicks = 0;
    FControl->OnClick = [&](TObject*) { ++ownClicks; };
    ClickAt(*FControl, { 5, 5 });
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(FRuns.size(), 1u);
}

TEST_F(ControlActionTest, TheControlForgetsAFreedActionAndNoneRunsWhileDesigning)
{
    FControl->SetAction(FAction);
    FControl->SetDesigning(true);
    ClickAt(*FControl, { 5, 5 });
    FControl->SetDesigning(false);
    EXPECT_TRUE(FRuns.empty());

    delete FAction;
    EXPECT_EQ(FControl->GetAction(), nullptr);
    ClickAt(*FControl, { 5, 5 });
    EXPECT_TRUE(FRuns.empty());
}

} // namespace

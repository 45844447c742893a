/*
 * Tests how the strip selects tabs. TabIndex maps between ids and positions, and selection skips
 * disabled tabs. OnBeforeChange can veto a change or redirect it with ESetTabError, and any other
 * exception rolls back both the tab and a linked notebook. A disabled strip selects nothing, a
 * freed notebook is forgotten, and an OnChange handler may delete its own tab. The fixture gives
 * four 30-wide tabs and records the id from every OnChange in FChanges.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "platform/stdctrls/Notebooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TabSelectionTest : public TabSetFixture {
protected:
    void SetUp() override
    {
        TabSetFixture::SetUp();
        FStrip = NewStrip({ 30, 30, 30, 30 });
        FStrip->OnChange = [this](TObject*, Integer id) { FChanges.push_back(id); };
    }

    // Three pages for four tabs, linked one way only.
    TNotebook* LinkNotebook()
    {
        auto* notebook = Add<TNotebook>(Rect(10, 40, 200, 150));
        for (const char16_t* page : { u"P1", u"P2", u"P3" }) notebook->Pages().Add(page);
        FStrip->SetLinkedControl(notebook);
        return notebook;
    }

    TQNTabSetExt* FStrip { nullptr };
    std::vector<Integer> FChanges;
};

TEST_F(TabSelectionTest, TabIndexSpeaksInIds)
{
    TTabs& tabs = *FStrip->GetTabs();
    tabs.TabObject(0)->Id = 10;
    tabs.TabObject(1)->Id = 11;
    tabs.TabObject(2)->Id = -1;
    tabs.TabObject(3)->Id = 13;
    // Id 13 belongs to the tab at position 3.
    FStrip->SetTabIndex(13);
    EXPECT_EQ(FStrip->CurrentPosition(), 3);
    EXPECT_EQ(FStrip->GetTabIndex(), 13);
    // The tab at position 2 has id -1, so GetTabIndex reports its position.
    FStrip->SetTabIndex(2);
    EXPECT_EQ(FStrip->CurrentPosition(), 2) << "no tab has id 2: it is taken as a position";
    EXPECT_EQ(FStrip->GetTabIndex(), 2) << "a tab without id answers its position";
    FStrip->SetTabIndex(-5);
    EXPECT_EQ(FStrip->CurrentPosition(), 2) << "below 0 selects nothing";
    // Both values select position 3, so only the first one changes anything and fires OnChange.
    for (Integer pastTheEnd : { 4, 99 }) {
        FStrip->SetTabIndex(pastTheEnd);
        EXPECT_EQ(FStrip->CurrentPosition(), 3) << "past the last tab: the last position, " << pastTheEnd;
    }
    // Traced: 13 for position 3, then -1 (the id of position 2, as OnChange hears it), then 13
    // again for the value 4. The value 99 adds nothing because position 3 is already current.
    EXPECT_EQ(FChanges, (std::vector<Integer> { 13, -1, 13 }));
}

struct DisabledCase {
    std::string Name;
    std::vector<bool> Enabled;
    Integer Select;
    Integer Expected;
};

class TabSelectionOfDisabledTest : public TabSetFixture, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(TabSelectionOfDisabledTest, SelectsTheNearestEnabledTab)
{
    const DisabledCase& c = GetParam();
    auto* strip = NewStrip({});
    for (std::size_t i = 0; i < c.Enabled.size(); ++i) {
        strip->GetTabs()->Add(u"T");
        strip->GetTabs()->TabObject(static_cast<Integer>(i))->SetEnabled(c.Enabled[i]);
    }
    // SelectTab takes a position, not an id.
    strip->SelectTab(c.Select);
    EXPECT_EQ(strip->CurrentPosition(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabSelectionOfDisabledTest,
    ::testing::Values(DisabledCase { "LooksTowardsTheEndFirst", { true, false, false, true }, 1, 3 },
        DisabledCase { "ThenTowardsTheStart", { true, false, false }, 1, 0 },
        DisabledCase { "TheLastLooksBack", { true, true, false }, 2, 1 },
        DisabledCase { "PastTheEndIsTheLast", { true, true, true }, 7, 2 },
        DisabledCase { "BelowZeroIsTheFirst", { false, true, true }, -3, 1 },
        DisabledCase { "AnOnlyTabThatIsDisabled", { false }, 0, -1 },
        DisabledCase { "NoTabEnabled", { false, false, false }, 1, -1 }),
    [](const auto& info) { return info.param.Name; });

TEST_F(TabSelectionTest, ARefusedChangeKeepsTabAndPage)
{
    TNotebook* notebook = LinkNotebook();
    FStrip->SetTabIndex(1);
    EXPECT_EQ(notebook->GetPageIndex(), 1);
    FChanges.clear();
    std::vector<Integer> asked;
    FStrip->OnBeforeChange = [&asked](TObject*, Integer tab, bool& allow) {
        asked.push_back(tab);
        allow = false;
    };
    FStrip->SetTabIndex(3);
    EXPECT_EQ(FStrip->CurrentPosition(), 1);
    EXPECT_EQ(notebook->GetPageIndex(), 1);
    EXPECT_TRUE(FChanges.empty());
    // The handler hears 3 once; with default ids the id equals the position.
    EXPECT_EQ(asked, std::vector<Integer> { 3 });
}

TEST_F(TabSelectionTest, AHandlerRedirectsWithASetTabError)
{
    FStrip->SetTabIndex(0);
    FChanges.clear();
    Integer redirectTo = 2;
    // Throwing ESetTabError with a tab number moves the selection to that tab, and OnChange stays
    // silent.
    FStrip->OnBeforeChange = [&redirectTo](TObject*, Integer, bool&) { throw ESetTabError(u"inna", redirectTo); };
    FStrip->SetTabIndex(3);
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
    EXPECT_TRUE(FChanges.empty());

    // A redirection to no tab of the strip selects nothing.
    for (Integer outside : { 4, -1, 1000 }) {
        redirectTo = outside;
        FStrip->SetTabIndex(0);
        EXPECT_EQ(FStrip->CurrentPosition(), 2) << outside;
    }
}

TEST_F(TabSelectionTest, AnyOtherErrorRestoresTabAndPage)
{
    TNotebook* notebook = LinkNotebook();
    FStrip->SetTabIndex(1);
    // The exception is thrown after the change and is caught by the strip, which puts both the tab
    // and the page back to 1.
    FStrip->OnChange = [](TObject*, Integer) { throw EConvertError(u"zły"); };
    EXPECT_NO_THROW(FStrip->SetTabIndex(3));
    EXPECT_EQ(FStrip->CurrentPosition(), 1);
    EXPECT_EQ(notebook->GetPageIndex(), 1);
}

TEST_F(TabSelectionTest, ADisabledStripSelectsNothing)
{
    FStrip->SetEnabled(false);
    FStrip->SetTabIndex(2);
    EXPECT_EQ(FStrip->CurrentPosition(), -1);
}

TEST_F(TabSelectionTest, TheLinkedNotebookForgetsNothingWhenItGoes)
{
    TNotebook* notebook = LinkNotebook();
    delete notebook;
    // Deleting the notebook clears the strip's link, and selecting then still works.
    EXPECT_EQ(FStrip->GetLinkedControl(), nullptr);
    FStrip->SetTabIndex(2);
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
}

// OnChange that deletes the tab it was told of: the strip's reselection is the
// one that stands, and the notebook shows the page of the tab then selected.
TEST_F(TabSelectionTest, AChangeHandlerThatDeletesItsTabLeavesTheNextOneSelected)
{
    TNotebook* notebook = LinkNotebook();
    FStrip->SetTabIndex(0);
    FChanges.clear();
    Integer clicks = 0;
    FStrip->OnClick = [&clicks](TObject*) { ++clicks; };
    FStrip->OnChange = [this](TObject*, Integer id) {
        FChanges.push_back(id);
        if (id == 1) FStrip->GetTabs()->Delete(FStrip->GetTabs()->IndexOfTabId(1));
    };

    FStrip->SetTabIndex(1);

    // Traced: deleting the current tab at position 1 moves the tab with id 2 into position 1. The
    // strip reselects it and fires 2, and the notebook follows to page 2.
    EXPECT_EQ(FChanges, (std::vector<Integer> { 1, 2 }));
    EXPECT_EQ(FStrip->GetTabIndex(), 2);
    EXPECT_EQ(notebook->GetPageIndex(), 2);
    // The reselection's click and the deletion's own, as deleting the current tab gives.
    EXPECT_EQ(clicks, 2);
}

} // namespace

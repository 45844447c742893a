#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<Integer> IdsOf(TTabs& tabs)
{
    std::vector<Integer> ids;
    for (Integer i = 0; i < tabs.Count(); ++i) ids.push_back(tabs.TabObject(i)->Id);
    return ids;
}

struct IdCase {
    std::string Name;
    std::function<void(TTabs&)> Change;
    std::vector<Integer> Ids;
};

class TabIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(TabIdTest, IdsFollowAddsAndDeletes)
{
    TTabs tabs;
    for (const char16_t* caption : { u"A", u"B", u"C" }) tabs.Add(caption);
    GetParam().Change(tabs);
    EXPECT_EQ(IdsOf(tabs), GetParam().Ids);
}

INSTANTIATE_TEST_SUITE_P(Changes, TabIdTest,
    ::testing::Values(IdCase { "ThreeAdds", [](TTabs&) {}, { 0, 1, 2 } },
        IdCase { "AddAfterDeleteTakesTheFreedId", [](TTabs& t) { t.Delete(1); t.Add(u"D"); }, { 0, 2, 1 } },
        IdCase { "AddAfterDeletingTheLast", [](TTabs& t) { t.Delete(2); t.Add(u"D"); }, { 0, 1, 2 } },
        IdCase { "InsertCarriesTheNewObjectsId", [](TTabs& t) { t.Insert(1, u"X"); }, { 0, -1, 1, 2 } },
        IdCase { "AddSkipsEveryUsedId", [](TTabs& t) { t.Delete(0); t.Add(u"D"); t.Add(u"E"); }, { 1, 2, 0, 3 } },
        IdCase { "AddSeesAnIdWrittenBetweenAdds", [](TTabs& t) { t.TabObject(0)->Id = 3; t.Add(u"D"); t.Add(u"E"); },
            { 3, 1, 2, 0, 4 } },
        IdCase { "AddSeesAnIdFreedByAWrite", [](TTabs& t) { t.TabObject(1)->Id = 7; t.Add(u"D"); }, { 0, 7, 2, 1 } },
        IdCase { "AddSeesHighIdsOnceTheRunReachesThem",
            [](TTabs& t) {
                t.TabObject(2)->Id = 10;
                for (const char16_t* caption : { u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L" })
                    t.Add(caption);
            },
            { 0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11 } },
        IdCase { "AddAfterClear", [](TTabs& t) { t.Clear(); t.Add(u"D"); }, { 0 } },
        IdCase { "ObjectsOfAnotherListAreNotShared",
            [](TTabs& t) {
                TTabs other;
                other.Add(u"Z");
                t.AddStrings(&other);
                EXPECT_NE(t.Objects(3), other.Objects(0));
            },
            { 0, 1, 2, 3 } }),
    [](const auto& info) { return info.param.Name; });

TEST(TabsLookup, AnUnknownIdIsAPositionOnlyWithinTheList)
{
    TTabs tabs;
    for (const char16_t* caption : { u"A", u"B", u"C" }) tabs.Add(caption);
    tabs.TabObject(0)->Id = 10;
    tabs.TabObject(1)->Id = 11;
    tabs.TabObject(2)->Id = 12;
    EXPECT_EQ(tabs.GetTabObjectById(11), tabs.TabObject(1));
    EXPECT_EQ(tabs.GetTabObjectById(2), tabs.TabObject(2)) << "no tab has id 2, so it is a position";
    EXPECT_EQ(tabs.GetTabObjectById(3), nullptr);
    EXPECT_EQ(tabs.GetTabObjectById(-1), nullptr);
    EXPECT_EQ(tabs.GetTabObjectById(1000000), nullptr);
}

TEST(TabsTexts, CaptionAndHintOfEntriesAndOfPositionsOutside)
{
    TTabs tabs;
    tabs.Add(u"Dane|  Dane ogólne ");
    tabs.Add(u"Wyniki");
    EXPECT_EQ(tabs.GetTabCaption(0), u"Dane");
    EXPECT_EQ(tabs.GetTabHint(0), u"Dane ogólne");
    EXPECT_EQ(tabs.GetTabHint(1), u"Wyniki") << "no second text: the caption";
    EXPECT_EQ(tabs.GetTabCaption(2), u"");
    EXPECT_EQ(tabs.GetTabHint(-1), u"");
}

// The list as the strip's: deletes reselect, inserts keep the current tab.
class TabsOfStripTest : public TabSetFixture {
protected:
    void SetUp() override
    {
        TabSetFixture::SetUp();
        FStrip = NewStrip({ 30, 30, 30, 30 });
        FStrip->OnClick = [this](TObject*) { ++FClicks; };
        FStrip->OnChange = [this](TObject*, Integer id) { FChanges.push_back(id); };
    }

    TQNTabSetExt* FStrip { nullptr };
    Integer FClicks { 0 };
    std::vector<Integer> FChanges;
};

TEST_F(TabsOfStripTest, DeletingTheCurrentTabSelectsTheOneInItsPlace)
{
    FStrip->SetTabIndex(3);
    FClicks = 0;
    FChanges.clear();
    FStrip->GetTabs()->Delete(3);
    EXPECT_EQ(FStrip->CurrentPosition(), 2) << "past the end: the last tab";
    EXPECT_EQ(FChanges, std::vector<Integer> { 2 });
    EXPECT_EQ(FClicks, 2) << "once for the selection, once for the deleted current tab";

    FStrip->SetTabIndex(0);
    FClicks = 0;
    FStrip->GetTabs()->Delete(2);
    EXPECT_EQ(FStrip->CurrentPosition(), 0);
    EXPECT_EQ(FClicks, 1) << "the reselection's only: the deleted tab was not the current one";
}

TEST_F(TabsOfStripTest, DeletingATabBeforeTheCurrentOneKeepsTheSelectedTab)
{
    FStrip->SetTabIndex(2);
    FClicks = 0;
    FChanges.clear();
    FStrip->GetTabs()->Delete(0);
    EXPECT_EQ(FStrip->CurrentPosition(), 1);
    EXPECT_EQ(FStrip->GetTabIndex(), 2) << "still the tab with id 2";
    EXPECT_TRUE(FChanges.empty());
    EXPECT_EQ(FClicks, 0);
}

TEST_F(TabsOfStripTest, InsertingBeforeTheCurrentTabMovesItUp)
{
    FStrip->SetTabIndex(1);
    FStrip->GetTabs()->Insert(0, u"Nowa");
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
    EXPECT_EQ(FStrip->GetTabIndex(), 1) << "still the tab with id 1";
    FStrip->GetTabs()->Insert(3, u"Za");
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
}

TEST_F(TabsOfStripTest, ANewTabObjectMayComeFromTheStrip)
{
    FStrip->OnGetNewTabObject = [](TObject*, Integer index, TTabObject*& tab) {
        tab = new TTabObject();
        tab->Id = 100 + index;
    };
    FStrip->GetTabs()->Insert(1, u"Nowa");
    TTabObject* tab = FStrip->GetTabs()->TabObject(1);
    EXPECT_EQ(tab->Id, 101);
    EXPECT_EQ(tab->Owner, FStrip->GetTabs());
}

TEST_F(TabsOfStripTest, ClearLeavesNoCurrentTab)
{
    FStrip->SetTabIndex(2);
    FStrip->GetTabs()->Clear();
    EXPECT_EQ(FStrip->CurrentPosition(), -1);
    EXPECT_EQ(FStrip->GetTabIndex(), -1);
}

TEST_F(TabsOfStripTest, AddingStringsSwitchesTheRedrawOffAround)
{
    Paint();
    std::vector<WPARAM> redraws;
    const TWndMethod original = FStrip->WindowProc;
    FStrip->WindowProc = [&](TMessage& message) {
        if (message.Msg == WM_SETREDRAW) redraws.push_back(message.WParam);
        original(message);
    };
    TStringList more;
    more.Add(u"X");
    more.Add(u"Y");
    FStrip->GetTabs()->AddStrings(&more);
    FStrip->WindowProc = original;
    EXPECT_EQ(redraws, (std::vector<WPARAM> { 0, 1 }));
    EXPECT_EQ(FStrip->GetTabs()->Count(), 6);
}

} // namespace

#include "records/dbcontrols/QNDBTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// A strip over the colour field with the tabs made from the colour list (ids
// 12, 3, 7); the field keeps its own value mode. It counts what its handlers hear.
class QNDBTabSetExtTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        if (const auto* modes = dynamic_cast<const ::testing::WithParamInterface<TValueMode>*>(this))
            Colour->SetValueMode(modes->GetParam());
        Strip = Add<TQNDBTabSetExt>({ 10, 60, 300, 85 });
        Strip->SetTabsFromFieldLookUp(true);
        Strip->SetQNField(Colour);
        Strip->OnChange = [this](TObject*, Integer) { ++Heard; };
        Strip->OnBeforeChange = [this](TObject*, Integer, bool&) { ++Heard; };
        Strip->OnClick = [this](TObject*) { ++Heard; };
    }

    void ClickTab(Integer position)
    {
        ShowAndFocus(*FOther);
        TRect r;
        Strip->GetTabRect(position, r);
        ClickAt(*Strip, { (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 });
    }

    // The field's value for the tab at Position.
    Integer ValueOf(Integer position) const
    {
        static constexpr Integer ids[] = { 12, 3, 7 };
        return Colour->GetValueMode() == vmItemIndex ? position : ids[position];
    }

    TQNDBTabSetExt* Strip { nullptr };
    Integer Heard { 0 };
};

// Every value mode a lookup field takes.
class QNDBTabSetExtModesTest : public QNDBTabSetExtTest, public ::testing::WithParamInterface<TValueMode> {};

INSTANTIATE_TEST_SUITE_P(Modes, QNDBTabSetExtModesTest, ::testing::Values(vmItemIndex, vmItemId),
    [](const ::testing::TestParamInfo<TValueMode>& info) {
        return std::string(info.param == vmItemIndex ? "ItemIndex" : "ItemId");
    });

TEST_F(QNDBTabSetExtTest, TheTabsAreTheItemsOfTheFieldsLookUp)
{
    TTabs& tabs = *Strip->GetTabs();
    ASSERT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.GetTabCaption(0), u"Czerwony");
    EXPECT_EQ(tabs.GetTabHint(1), u"trawiasty");
    EXPECT_TRUE(tabs.TabObject(2)->GetEnabled());
    Strip->SetTabsFromFieldLookUp(false);
    EXPECT_EQ(tabs.Count(), 3) << "switched off, the tabs stay as they are";
}

TEST_P(QNDBTabSetExtModesTest, TheFieldsValueSelectsItsTab)
{
    struct TCase {
        const char* Name;
        Integer Start;
        std::function<void()> Set;
        Integer Selected;
    };
    const TCase cases[] = {
        { "Position", 0, [this] { Colour->SetAsInteger(ValueOf(2)); }, 2 },
        { "FirstTab", 2, [this] { Colour->SetAsInteger(ValueOf(0)); }, 0 },
        { "BeyondTheTabs", 1, [this] { Colour->SetAsInteger(5); }, 1 },
        { "NoValue", 1, [this] { Colour->Clear(); }, 1 },
        { "NotANumberField", 1, [this] { Strip->SetQNField(City); City->SetText(u"2"); }, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Strip->SetQNField(Colour);
        Colour->SetAsInteger(ValueOf(c.Start));
        ASSERT_EQ(Strip->GetTabIndex(), c.Start);
        c.Set();
        EXPECT_EQ(Strip->GetTabIndex(), c.Selected);
    }
}

// A property refresh makes the tabs anew; the value keeps its tab selected.
TEST_P(QNDBTabSetExtModesTest, APropertyRefreshKeepsTheTabOfTheValue)
{
    const std::pair<const char*, std::function<void()>> refreshes[] = {
        { "caption", [this] { Colour->SetCaption(u"Barwa"); } },
        { "disabled", [this] { Colour->SetEnabled(false); } },
        { "enabled", [this] { Colour->SetEnabled(true); } },
    };
    Colour->SetAsInteger(ValueOf(1));
    Changes.clear();
    for (const auto& [name, refresh] : refreshes) {
        SCOPED_TRACE(name);
        refresh();
        EXPECT_EQ(Strip->GetTabIndex(), 1);
        EXPECT_EQ(Colour->GetAsInteger(), ValueOf(1));
    }
    EXPECT_EQ(Changes[Colour], 0) << "nothing written back";
    EXPECT_EQ(Heard, 0);
}

// The refresh sets TabIndex, whose change hook writes back: the guard keeps it
// from storing, and the strip's handlers hear nothing of it. A disabled tab
// makes the strip select its neighbour, which must not become the value.
TEST_P(QNDBTabSetExtModesTest, ARefreshSelectsWithoutWritingBackOrTellingTheHandlers)
{
    Strip->GetTabs()->TabObject(2)->SetEnabled(false);
    Changes.clear();
    Colour->SetAsInteger(ValueOf(0));
    Colour->SetAsInteger(ValueOf(2));
    EXPECT_EQ(Strip->GetTabIndex(), 1);
    EXPECT_EQ(Colour->GetAsInteger(), ValueOf(2));
    EXPECT_EQ(Changes[Colour], 2) << "the two values set, nothing written back";
    EXPECT_EQ(Heard, 0);
}

TEST_P(QNDBTabSetExtModesTest, SelectingATabWritesItsValue)
{
    Colour->SetAsInteger(ValueOf(0));
    Changes.clear();
    ClickTab(2);
    EXPECT_EQ(Strip->GetTabIndex(), 2);
    EXPECT_EQ(Colour->GetAsInteger(), ValueOf(2));
    EXPECT_EQ(Changes[Colour], 1);
    EXPECT_GT(Heard, 0) << "the user's choice reaches the handlers";
}

TEST_P(QNDBTabSetExtModesTest, ATabWhoseIdIsMinusOneClearsTheField)
{
    Colour->SetAsInteger(ValueOf(0));
    Strip->GetTabs()->TabObject(1)->Id = -1;
    Changes.clear();
    ClickTab(1);
    EXPECT_TRUE(Colour->IsNull());
    EXPECT_EQ(Changes[Colour], 1);
    // The strip's own setter still takes no value below 0.
    Strip->SetTabIndex(-5);
    EXPECT_EQ(Strip->GetTabIndex(), 1);
}

TEST_F(QNDBTabSetExtTest, OnlyWholeNumbersAndLookUpsAreWritten)
{
    City->SetText(u"Kielce");
    Strip->SetQNField(City);
    Changes.clear();
    ClickTab(1);
    EXPECT_EQ(Strip->GetTabIndex(), 1);
    EXPECT_EQ(City->GetText(), u"Kielce");
    EXPECT_EQ(Changes[City], 0);
}

} // namespace

/*
 * Runs the same checks on both bound check boxes, TQNDBCheckBox and TQNDBExtCheckBox, each bound
 * to the boolean field Flag. SetUp binds the box, counts its OnClick, shows the form and processes
 * messages, so the box has a window before any click. The tests cover the mark following the
 * field, the order of change events on a click, read-only and deferred write-back, refusal of a
 * field of another class, the look taken from the field and the step within a group of fields.
 */
#include "records/dbcontrols/CustomQNDBCheckBox.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What both bound check boxes do, run for each of them.
template <typename T>
class CustomQNDBCheckBoxTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        Box = Bound<T>(Flag);
        // Clicks counts OnClick, which a change of Checked in code also fires.
        Box->OnClick = [this](TObject*) { ++Clicks; };
        FForm->Show();
        // Processing messages lets the shown form create its windows, so the clicks below have
        // something to hit.
        Application->ProcessMessages();
    }

    // Clicks 5 pixels in from the left edge at half the box's height.
    void ClickBox() { ClickAt(*Box, { 5, Box->GetHeight() / 2 }); }

    T* Box { nullptr };
    Integer Clicks { 0 };
};

using BoundCheckBoxes = ::testing::Types<TQNDBCheckBox, TQNDBExtCheckBox>;
TYPED_TEST_SUITE(CustomQNDBCheckBoxTest, BoundCheckBoxes);

// A refresh that changes the mark fires OnClick, as any change of Checked in code
// does; a refresh that keeps it fires nothing.
TYPED_TEST(CustomQNDBCheckBoxTest, TheMarkFollowsTheFieldAndARefreshClicksOnlyOnAChange)
{
    const struct {
        bool value;
        Integer clicks;
    } cases[] = { { true, 1 }, { false, 2 }, { true, 3 } };
    for (const auto& c : cases) {
        this->Flag->SetAsBoolean(c.value);
        EXPECT_EQ(this->Box->GetChecked(), c.value);
        EXPECT_EQ(this->Clicks, c.clicks);
    }
    this->Flag->RefreshControls(false, false, false);
    EXPECT_EQ(this->Clicks, 3);
    // The three changes are those made by SetAsBoolean; the refresh adds none.
    EXPECT_EQ(this->Changes[this->Flag], 3) << "a refresh writes nothing back";
    EXPECT_TRUE(this->Box->GetVisible());
    EXPECT_EQ(this->Box->GetCaption(), u"Ogrzewanie");
    // Sized to the field's caption, though it was set before the box had a window.
    EXPECT_GT(this->Box->GetWidth(), this->Box->GlyphSize().cx + 30);
}

TYPED_TEST(CustomQNDBCheckBoxTest, AClickChangesTheFieldBeforeOnChangeReportsIt)
{
    std::vector<std::string> order;
    this->Flag->OnChange = [&](TCustomQNField* field) {
        order.push_back(field->GetAsBoolean() ? "field true" : "field false");
    };
    this->Box->OnChange = [&](TObject* sender, bool checked) {
        EXPECT_EQ(sender, this->Box);
        order.push_back(checked ? "box true" : "box false");
    };
    this->ClickBox();
    EXPECT_TRUE(this->Flag->GetAsBoolean());
    // The field is written first, so its OnChange already sees true when the box's OnChange
    // reports it.
    EXPECT_EQ(order, (std::vector<std::string> { "field true", "box true" }));
    EXPECT_EQ(this->Clicks, 1);
    ASSERT_TRUE(this->Box->OnChange);
}

TYPED_TEST(CustomQNDBCheckBoxTest, AReadOnlyFieldKeepsItsStateYetOnChangeFires)
{
    this->Flag->SetReadOnly(true);
    EXPECT_TRUE(this->Box->GetReadOnly());
    Integer reported = 0;
    // Weighted so a report of checked adds 10; a total of 1 means exactly one report, of
    // unchecked.
    this->Box->OnChange = [&](TObject*, bool checked) { reported += checked ? 10 : 1; };
    this->ClickBox();
    EXPECT_FALSE(this->Box->GetChecked());
    EXPECT_FALSE(this->Flag->GetAsBoolean());
    EXPECT_EQ(reported, 1);
}

TYPED_TEST(CustomQNDBCheckBoxTest, WithoutWriteAfterClickTheFieldStays)
{
    // With write-back after a click off, the mark changes but the field waits for StoreToField.
    this->Box->SetFieldDataAfterClick = false;
    this->ClickBox();
    EXPECT_TRUE(this->Box->GetChecked());
    EXPECT_FALSE(this->Flag->GetAsBoolean());
    this->Box->StoreToField();
    EXPECT_TRUE(this->Flag->GetAsBoolean());
}

TYPED_TEST(CustomQNDBCheckBoxTest, OnlyABooleanFieldBinds)
{
    this->Box->SetQNField(this->City);
    ASSERT_EQ(this->Boxes.Boxes.size(), 1u);
    EXPECT_EQ(this->Boxes.Boxes[0].Text, u"Wrong field type");
    // The refused field leaves the binding and hint on Flag as they were.
    EXPECT_EQ(this->Box->GetQNField(), this->Flag);
    EXPECT_EQ(this->Box->Hint, BoundControlHint(this->Flag));
    // Unbinding with nil raises no second box but hides the box and clears its hint.
    this->Box->SetQNField(nullptr);
    EXPECT_FALSE(this->Box->GetVisible());
    EXPECT_TRUE(this->Box->Hint.empty());
    EXPECT_EQ(this->Boxes.Boxes.size(), 1u);
}

TYPED_TEST(CustomQNDBCheckBoxTest, TheBoxTakesTheFieldsLook)
{
    this->Flag->SetBackGroundColor(clAqua);
    this->Flag->SetEnabled(false);
    EXPECT_EQ(this->Box->GetColor(), clAqua);
    EXPECT_FALSE(this->Box->GetEnabled());
    this->Flag->SetVisible(false);
    EXPECT_FALSE(this->Box->GetVisible());
}

TYPED_TEST(CustomQNDBCheckBoxTest, BoxesOfOneGroupOfFieldsFollowTheGroupStep)
{
    auto* other = new TDataBooleanField(this->Flag->GetOwner());
    other->SetName(u"Klima");
    // The second field joins the same record as Flag, and both get group index 1.
    other->SetRecord(As<TQNDBRecord0>(this->FData->FindComponent(u"Rec")));
    other->GroupIndex = 1;
    this->Flag->GroupIndex = 1;
    // The template keyword is needed because Bound comes from a dependent base.
    auto* otherBox = this->template Bound<TypeParam>(other, { 10, 40, 150, 65 });
    this->Flag->SetAsBoolean(true);
    this->ClickAt(*otherBox, { 5, otherBox->GetHeight() / 2 });
    EXPECT_TRUE(other->GetAsBoolean());
    EXPECT_TRUE(otherBox->GetChecked());
    EXPECT_FALSE(this->Flag->GetAsBoolean());
    EXPECT_FALSE(this->Box->GetChecked());
    // Setting Flag true checks Box (1 click); clicking the other box clears Flag through the group
    // and unchecks Box (2 clicks).
    EXPECT_EQ(this->Clicks, 2) << "both refreshes changed the box's mark";
}

} // namespace

#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/FieldHintResolver.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

using BoundFieldLinkTest = BoundControlsFixture;

// Every bound control writes back on each change of its text; a value or
// property refresh of the field must still leave the field as it was.
TEST_F(BoundFieldLinkTest, ARefreshNeverWritesBackAndFiresOnChangeOnlyForANewText)
{
    Notes->SetText(u"pierwsza¶druga");
    auto* edit = Bound<TQNDBEdit>(Notes);
    auto* memo = Bound<TQNDBMemo>(Notes, { 10, 40, 150, 100 });
    edit->SetFieldDataOnChange = true;
    memo->SetFieldDataOnChange = true;
    Integer userChanges = 0;
    edit->OnChange = [&](TObject*) { ++userChanges; };
    memo->OnChange = [&](TObject*) { ++userChanges; };
    Changes[Notes] = 0;

    const std::function<void()> refreshes[] = {
        [this] { Notes->RefreshControls(false, false, false); },
        [this] { Notes->RefreshControls(true, false, false); },
        [this] { Notes->SetCaption(u"Uwagi dodatkowe"); },
        [this] { Notes->SetEnabled(false); },
    };
    for (const auto& refresh : refreshes) refresh();
    EXPECT_EQ(Changes[Notes], 0);
    EXPECT_EQ(userChanges, 0);
    EXPECT_EQ(Notes->GetText(), u"pierwsza¶druga");
    EXPECT_EQ(memo->GetLines()->Count(), 2);

    // A value change fires once, and the controls follow without writing their
    // display text (trailing blanks removed) back; each hears that its text changed.
    Notes->SetEnabled(true);
    Notes->SetText(u"trzecia¶czwarta  ");
    EXPECT_EQ(Changes[Notes], 1);
    EXPECT_EQ(userChanges, 2);
    EXPECT_EQ(Notes->GetText(), u"trzecia¶czwarta  ");
    EXPECT_EQ(memo->GetText(), u"trzecia\r\nczwarta");
    EXPECT_FALSE(BoundControlsRefreshing());
}

TEST_F(BoundFieldLinkTest, BindingTheSameFieldAgainDoesNothing)
{
    TQNDBEdit* edit = Bound<TQNDBEdit>(City);
    edit->SetText(u"wpisane");
    edit->SetQNField(City);
    EXPECT_EQ(edit->GetText(), u"wpisane");
    EXPECT_EQ(City->Controls().size(), 1u);
}

TEST_F(BoundFieldLinkTest, TheHintNamesTheLiveField)
{
    String shown;
    ExpandFieldHintText(BoundControlHint(City), shown);
    EXPECT_EQ(shown, u"Miasto");
    EXPECT_EQ(BoundControlHint(nullptr), u"");
}

} // namespace

namespace {

bool IsBooleanField(const TQNField0& field) { return dynamic_cast<const TCustomBooleanField*>(&field) != nullptr; }

TEST_F(BoundFieldLinkTest, AFieldOfAnotherClassIsRefusedWithABoxAndTheBindingStays)
{
    TFakeBoundControl control;
    {
        TBoundFieldLink link(control);
        EXPECT_TRUE(link.Bind(Flag, &IsBooleanField, WrongFieldTypeText));
        EXPECT_FALSE(link.Bind(City, &IsBooleanField, WrongFieldTypeText));
        ASSERT_EQ(Boxes.Boxes.size(), 1u);
        EXPECT_EQ(Boxes.Boxes[0].Text, u"Wrong field type");
        EXPECT_EQ(link.QNField(), Flag);
        EXPECT_TRUE(link.Bind(nullptr, &IsBooleanField, WrongFieldTypeText));
        EXPECT_TRUE(link.Bind(Flag, &IsBooleanField, WrongFieldTypeText));
    }
    // The link left the field's list when it went.
    EXPECT_TRUE(Flag->Controls().empty());
}

} // namespace

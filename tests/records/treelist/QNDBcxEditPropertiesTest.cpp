/*
 * Checks the properties objects of the record-bound tree-list editors. Assign between two objects
 * of the same class copies the bound field together with the inherited settings, and reports a
 * single change. Assign from any other class takes only the inherited settings and keeps the
 * field. A field that is deleted reads back as null in both the original and a copy. Each test
 * builds its objects on the stack and compares getters after Assign.
 */
#include "tests/records/RecordFixture.h"

#include "records/treelist/QNDBcxButtonEdit.h"

namespace {

class EditPropertiesTest : public RecordFixture {};

// Counts the change reports of a properties object.
template <typename T>
struct TWatched {
    // The handler captures this, so a TWatched must stay where it was built while its handler can
    // fire; each report adds one to Changes.
    TWatched() { Properties.OnPropertiesChanged = [this](TObject*) { ++Changes; }; }
    T Properties;
    Integer Changes { 0 };
};

TEST_F(EditPropertiesTest, AssignFromTheSameClassCopiesTheFieldInOneUpdate)
{
    TQNDBcxEditProperties source;
    source.SetField(Name);
    source.SetReadOnly(true);
    source.SetMaxLength(8);
    TWatched<TQNDBcxEditProperties> target;
    // Three settings differ between source and target, so a count of one afterwards shows that
    // Assign batches them into a single update.
    target.Properties.Assign(&source);
    EXPECT_EQ(target.Properties.GetField(), Name);
    EXPECT_TRUE(target.Properties.GetReadOnly());
    EXPECT_EQ(target.Properties.GetMaxLength(), 8);
    EXPECT_EQ(target.Changes, 1);
}

// The check-box and spin variants each copy the field too, and the spin one also keeps its own
// setting, the maximum value.
TEST_F(EditPropertiesTest, EachClassCarriesItsField)
{
    TQNDBcxCheckBoxProperties checkBox;
    checkBox.SetField(City);
    TQNDBcxCheckBoxProperties checkBoxCopy;
    checkBoxCopy.Assign(&checkBox);
    EXPECT_EQ(checkBoxCopy.GetField(), City);
    TQNDBcxSpinEditProperties spin;
    spin.SetField(City);
    spin.SetMaxValue(9);
    TQNDBcxSpinEditProperties spinCopy;
    spinCopy.Assign(&spin);
    EXPECT_EQ(spinCopy.GetField(), City);
    EXPECT_EQ(spinCopy.GetMaxValue(), 9);
}

// From another class only the pack's settings come over; the field stays.
TEST_F(EditPropertiesTest, AssignFromAnotherClassLeavesTheField)
{
    TcxCustomButtonEditProperties plain;
    plain.SetReadOnly(true);
    TQNDBcxEditProperties target;
    target.SetField(Name);
    // The base button class has no field, so only ReadOnly comes over and Name stays bound.
    target.Assign(&plain);
    EXPECT_TRUE(target.GetReadOnly());
    EXPECT_EQ(target.GetField(), Name);
    TQNDBcxSpinEditProperties spin;
    spin.SetField(City);
    // A spin properties object is another class as well, so its City does not replace Name.
    target.Assign(&spin);
    EXPECT_EQ(target.GetField(), Name);
}

TEST_F(EditPropertiesTest, AFreedFieldReadsAsNone)
{
    TQNDBcxEditProperties properties;
    properties.SetField(Name);
    TQNDBcxEditProperties copy;
    copy.Assign(&properties);
    // The copy and the original both read null afterwards, so each holder lets go of the freed
    // field, not only the first one bound to it.
    delete Name;
    EXPECT_EQ(properties.GetField(), nullptr);
    EXPECT_EQ(copy.GetField(), nullptr);
}

TEST_F(EditPropertiesTest, TheButtonPropertiesOpenTheFieldsButtonEditor)
{
    // The addresses of the class infos are compared, so only the exact button editor class passes,
    // not a subclass of it.
    EXPECT_EQ(&TQNDBcxEditProperties().GetContainerClass(), &TQNDBcxButtonEdit::ClassInfo());
}

} // namespace

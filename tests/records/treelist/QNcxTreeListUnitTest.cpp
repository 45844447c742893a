/*
 * Checks the start-up and shut-down of the record units. InitializeRecordUnits registers three
 * classes by name and the three editor properties classes with their descriptions, and it creates
 * the shared check-box, button and spin repository items. FinalizeRecordUnits undoes all of this,
 * so the lookups and the shared items read null again.
 */
#include "tests/tools/startup/ProgramFixture.h"

#include "platform/pack/editors/cxEditRegistry.h"
#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "records/treelist/QNcxTreeList.h"

namespace {

class TreeListUnitTest : public ProgramFixture {};

TEST_F(TreeListUnitTest, StartUpRegistersTheClassesAndTheEditorsWithTheirDescriptions)
{
    InitializeRecordUnits();
    // Each class must be found by its name string in the class registry.
    for (const char16_t* name : { u"TQNDBcxEditRepositoryButtonItem", u"TQNcxEditRepositoryCheckBoxItem", u"TQNcxTreeListColumn" })
        EXPECT_NE(GetClass(name), nullptr) << StringToUtf8(name);
    struct TCase {
        const TClassInfo& Properties;
        const char16_t* Description;
    };
    const TCase cases[] = {
        { TQNDBcxEditProperties::ClassInfo(), u"QNDBEdit|Represents an QNDB edit control with embedded buttons" },
        { TQNDBcxCheckBoxProperties::ClassInfo(), u"QNDBCheckBox|Represents a QNDB check box control that allows selecting an option" },
        { TQNDBcxSpinEditProperties::ClassInfo(), u"QNDBSpinEdit|Represents a QNDB spin edit control" },
    };
    for (const TCase& c : cases) {
        // The entry is found by class info, and its description must match the whole stored text,
        // including the part before the bar.
        const TcxRegisteredEditProperties::TEntry* entry = GetRegisteredEditProperties().Find(c.Properties);
        ASSERT_NE(entry, nullptr) << StringToUtf8(c.Properties.Name);
        EXPECT_EQ(entry->Description, c.Description);
    }
    FinalizeRecordUnits();
    EXPECT_EQ(GetClass(u"TQNcxTreeListColumn"), nullptr);
    EXPECT_EQ(GetRegisteredEditProperties().Find(TQNDBcxEditProperties::ClassInfo()), nullptr);
}

TEST_F(TreeListUnitTest, TheSharedItemsLiveFromStartUpToExit)
{
    // No item exists before start-up, so this fixture does not start the units itself.
    EXPECT_EQ(SharedButtonItem(), nullptr);
    InitializeRecordUnits();
    ASSERT_NE(SharedCheckBoxItem(), nullptr);
    ASSERT_NE(SharedButtonItem(), nullptr);
    ASSERT_NE(SharedSpinItem(), nullptr);
    // The check-box item has no owner, so only the shut-down frees it.
    EXPECT_EQ(SharedCheckBoxItem()->Owner(), nullptr);
    EXPECT_EQ(&SharedCheckBoxItem()->GetProperties()->ClassType(), &TQNDBcxCheckBoxProperties::ClassInfo());
    // The button item is checked through the properties class it declares, not through an
    // instance.
    EXPECT_EQ(&SharedButtonItem()->GetPropertiesClass(), &TQNDBcxEditProperties::ClassInfo());
    EXPECT_EQ(&SharedSpinItem()->GetProperties()->ClassType(), &TQNDBcxSpinEditProperties::ClassInfo());
    FinalizeRecordUnits();
    EXPECT_EQ(SharedCheckBoxItem(), nullptr);
    EXPECT_EQ(SharedSpinItem(), nullptr);
}

} // namespace

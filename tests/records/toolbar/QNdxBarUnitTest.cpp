/*
 * Checks that initializing the QNdxBar unit makes TQNdxBarHintWindow the bar manager's hint window
 * class. It also registers each of the three item classes with its control class, offers it in the
 * designer and makes it findable by name for reading forms. Finalizing is checked to undo these
 * steps and leave no pull-down timer behind. A second test checks that the unit is listed among
 * the record units. The first test changes global registrations, so its initialize and finalize
 * calls must stay paired.
 */
#include "records/toolbar/QNdxBar.h"

#include "platform/pack/bars/dxBarManager.h"
#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "records/toolbar/PullDownBarState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(QNdxBarUnit, TheUnitInstallsTheHintWindowAndTheItemsAndTakesThemBack)
{
    InitializeQNdxBarUnit();
    EXPECT_EQ(&TdxBarManager::HintWindowClass(), &TQNdxBarHintWindow::ClassInfo());
    // Right after initializing, no pull-down control is current.
    EXPECT_EQ(CurrentPullDownControl(), nullptr);
    const std::pair<const TClassInfo*, const TClassInfo*> items[] = {
        { &TdxPullDownBarButton::ClassInfo(), &TdxPullDownBarButtonControl::ClassInfo() },
        { &TdxPullDown2BarButton::ClassInfo(), &TdxPullDown2BarButtonControl::ClassInfo() },
        { &TQndxBarLookupCombo::ClassInfo(), &TQndxBarLookupComboControl::ClassInfo() },
    };
    const std::vector<const TClassInfo*> designer = TdxBarManager::DesignerItemClasses();
    for (const auto& [item, control] : items) {
        // The ASSERT stops before the next line dereferences a missing control class.
        ASSERT_NE(TdxBarManager::ControlClassOf(*item), nullptr) << StringToUtf8(item->ClassName());
        EXPECT_EQ(TdxBarManager::ControlClassOf(*item)->Info, control);
        EXPECT_NE(std::find(designer.begin(), designer.end(), item), designer.end()) << "offered by the designer";
        EXPECT_EQ(GetClass(item->Name), item) << "read from forms";
    }

    FinalizeQNdxBarUnit();
    // After finalizing, the platform's hint window is back, and the combo is unregistered both as
    // a bar item and by name.
    EXPECT_EQ(&TdxBarManager::HintWindowClass(), &TdxBarHintWindow::ClassInfo());
    EXPECT_EQ(TdxBarManager::ControlClassOf(TQndxBarLookupCombo::ClassInfo()), nullptr);
    EXPECT_EQ(GetClass(u"TQndxBarLookupCombo"), nullptr);
    EXPECT_EQ(PullDownTimer(), nullptr);
}

TEST(QNdxBarUnit, IsOneOfTheRecordUnits)
{
    const auto units = RecordUnits();
    // Compares the names by content through string_view, not by pointer.
    EXPECT_NE(std::find_if(units.begin(), units.end(), [](const TProgramUnit& unit) {
        return std::string_view(unit.Name) == "QNdxBar";
    }), units.end());
}

} // namespace

/*
 * Tests the page-control painter registry: the pack's own painters found for their styles, a class
 * registered later for a style taking over until it is unregistered, and the tabs painter used for
 * a style with no painter. Version rises on each change to the registry, and the control asks for
 * its painter again when it sees that the registry changed.
 */
#include "tests/platform/pack/PageControlFixture.h"

#include "platform/pack/pagecontrol/cxPCPainterRegistry.h"

#include <gtest/gtest.h>

namespace {

// A second painter of the ultra-flat style, as another unit would register one.
class TOtherFlatPainter : public TcxPCUltraFlatPainter {
    KELVO_CLASS(TOtherFlatPainter, TcxPCUltraFlatPainter)
    using TcxPCUltraFlatPainter::TcxPCUltraFlatPainter;
};

// Built once as a function-local static, so register and unregister receive the same object and
// lookups can be compared by address.
const TcxPCPainterClass& OtherFlatPainterClass()
{
    static const TcxPCPainterClass painterClass { TOtherFlatPainter::ClassInfo(), cxPCUltraFlatStyle,
        &CreatePCPainter<TOtherFlatPainter> };
    return painterClass;
}

} // namespace

KELVO_DEFINE_CLASS(TOtherFlatPainter, TcxPCUltraFlatPainter)

namespace {

using cxPCPainterRegistryTest = PageControlFixture;

TEST_F(cxPCPainterRegistryTest, ThePackRegistersItsOwnPaintersOnFirstUse)
{
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(cxPCTabsStyle), &TcxPCTabsPainter::PainterClass());
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(cxPCUltraFlatStyle), &TcxPCUltraFlatPainter::PainterClass());
    // No painter class is registered for style 77, so the lookup gives null.
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(77), nullptr);
}

TEST_F(cxPCPainterRegistryTest, TheLastClassOfAStylePaintsUntilItIsUnregistered)
{
    TcxPCPainterRegistry& registry = PCPainterRegistry();
    FPages->GetProperties()->SetStyle(cxPCUltraFlatStyle);
    EXPECT_TRUE(FPages->Painter().Is<TcxPCUltraFlatPainter>());

    const Cardinal before = registry.Version();
    registry.RegisterPainter(OtherFlatPainterClass());
    EXPECT_GT(registry.Version(), before);
    EXPECT_EQ(registry.GetPainterClass(cxPCUltraFlatStyle), &OtherFlatPainterClass());
    EXPECT_TRUE(FPages->Painter().Is<TOtherFlatPainter>()) << "a control asks again after the registry changed";
    EXPECT_EQ(registry.GetPainterClass(cxPCTabsStyle), &TcxPCTabsPainter::PainterClass()) << "other styles keep theirs";

    registry.UnregisterPainter(OtherFlatPainterClass());
    const Cardinal after = registry.Version();
    // The class is already gone, so this call changes nothing and Version stays put.
    registry.UnregisterPainter(OtherFlatPainterClass());
    EXPECT_EQ(registry.Version(), after) << "a class that is not registered is ignored";
    // ClassType is compared exactly, so the control must hold the pack's own ultra-flat painter
    // again, not a subclass of it.
    EXPECT_EQ(&FPages->Painter().ClassType(), &TcxPCUltraFlatPainter::ClassInfo());
}

TEST_F(cxPCPainterRegistryTest, AStyleWithoutAPainterGetsTheTabsPainter)
{
    FPages->GetProperties()->SetStyle(77);
    // The fallback painter is still bound to this control.
    EXPECT_EQ(&FPages->Painter().ClassType(), &TcxPCTabsPainter::ClassInfo());
    EXPECT_EQ(&FPages->Painter().Control(), FPages);
}

} // namespace

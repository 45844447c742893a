/*
 * Checks the objects the tools unit sets up at start: a bold 10-point Courier New editor font with
 * the East European charset, an empty drag image list with no owner, and a current control pointer
 * that start-up leaves null. It also checks that finalisation nulls both objects and that a later
 * initialisation makes them again. The tests assert the objects exist before calling anything, so
 * ProgramFixture must have run the initialisation already.
 */
#include "tools/startup/ToolsUnit.h"

#include "ProgramFixture.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "tools/startup/CurrentControl.h"

namespace {

using ToolsUnitTest = ProgramFixture;

TEST_F(ToolsUnitTest, EditorFontIsBoldCourierForCentralEurope)
{
    ASSERT_NE(EditorFont, nullptr);
    EXPECT_EQ(EditorFont->GetName(), u"Courier New");
    EXPECT_EQ(EditorFont->GetSize(), 10);
    EXPECT_EQ(EditorFont->GetStyle(), TFontStyles { fsBold });
    EXPECT_EQ(EditorFont->GetCharset(), EASTEUROPE_CHARSET);
}

TEST_F(ToolsUnitTest, DragImageListStartsEmpty)
{
    ASSERT_NE(DragImageList, nullptr);
    EXPECT_EQ(DragImageList->Count(), 0);
    EXPECT_EQ(DragImageList->Owner(), nullptr);
}

TEST_F(ToolsUnitTest, StartUpForgetsTheCurrentControl)
{
    TComponent stray(nullptr);
    CurrentControl = &stray;
    // Finalisation comes first because the fixture has already initialised the unit; after the
    // pair, the pointer must no longer point at the stack object.
    FinalizeToolsUnit();
    InitializeToolsUnit();
    EXPECT_EQ(CurrentControl, nullptr);
}

// A second start after a finalisation makes fresh objects, and the finalisation
// leaves nothing behind.
TEST_F(ToolsUnitTest, FinalisationFreesWhatTheInitialisationMade)
{
    FinalizeToolsUnit();
    EXPECT_EQ(EditorFont, nullptr);
    EXPECT_EQ(DragImageList, nullptr);
    InitializeToolsUnit();
    EXPECT_NE(EditorFont, nullptr);
    EXPECT_NE(DragImageList, nullptr);
}

} // namespace

/*
 * Tests the bound check box. With FieldCaption off, a caption set on the box survives a change of
 * the field's caption, and switching the option on takes the field's caption. Focusing and leaving
 * the box each fire the field's enter and exit event once.
 */
#include "records/QNDBCheckBox.h"

#include "tests/records/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class QNDBCheckBoxTest : public BoundControlsFixture {};

TEST_F(QNDBCheckBoxTest, WithoutFieldCaptionTheGivenCaptionStays)
{
    auto* box = Add<TQNDBCheckBox>({ 10, 10, 150, 35 });
    box->SetCaption(u"Własny podpis");
    box->SetFieldCaption(false);
    box->SetQNField(Flag);
    Flag->SetCaption(u"Nowy");
    EXPECT_EQ(box->GetCaption(), u"Własny podpis");
    box->SetFieldCaption(true);
    EXPECT_EQ(box->GetCaption(), u"Nowy");
}

TEST_F(QNDBCheckBoxTest, EnteringAndLeavingFireTheFieldsControlEvents)
{
    auto* box = Bound<TQNDBCheckBox>(Flag);
    Integer enters = 0;
    Integer exits = 0;
    // Adds one only when the event names this box, so events for other controls do not count.
    Flag->OnControlEnter = [&](TQNField0*, TControl* control) { enters += control == box; };
    Flag->OnControlExit = [&](TQNField0*, TControl* control) { exits += control == box; };
    ShowAndFocus(*box);
    Leave();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Entering and leaving alone do not turn the flag on.
    EXPECT_FALSE(Flag->GetAsBoolean());
}

} // namespace

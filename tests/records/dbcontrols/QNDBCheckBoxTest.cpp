/*
 * Checks a bound check box's caption option, its enter and exit events through the field, and how
 * both check box classes react to unbinding while designing and at run time. The shared loop uses
 * the common base TCustomQNDBCheckBox.
 */
#include "records/dbcontrols/QNDBCheckBox.h"

#include "records/dbcontrols/QNDBExtCheckBox.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class QNDBCheckBoxTest : public BoundControlsFixture {};

TEST_F(QNDBCheckBoxTest, WithoutFieldCaptionTheGivenCaptionStays)
{
    auto* box = Add<TQNDBCheckBox>({ 10, 10, 150, 35 });
    box->SetCaption(u"Własny podpis");
    // With the option off before binding, the field's later caption change must not reach the box;
    // turning it on takes the field's caption at once.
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
    // Adds one only when the event names this box, so events from other controls are not counted.
    Flag->OnControlEnter = [&](TQNField0*, TControl* control) { enters += control == box; };
    Flag->OnControlExit = [&](TQNField0*, TControl* control) { exits += control == box; };
    ShowAndFocus(*box);
    Leave();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Entering and leaving without a toggle leaves the flag unchanged.
    EXPECT_FALSE(Flag->GetAsBoolean());
}

// Unbound while designing, both bound check boxes empty their caption, clear
// their mark and help context; at run time an unbound one hides.
TEST_F(QNDBCheckBoxTest, UnboundTheBoxesAreClearedWhileDesigningAndHiddenAtRunTime)
{
    const std::vector<TCustomQNDBCheckBox*> boxes = { Add<TQNDBCheckBox>({ 10, 10, 150, 35 }),
        Add<TQNDBExtCheckBox>({ 10, 40, 150, 65 }) };
    FForm->Show();
    for (TCustomQNDBCheckBox* box : boxes) {
        const std::string name = StringToUtf8(box->ClassName());
        // Reset at the start of every pass, since the run-time step leaves the box checked.
        Flag->SetAsBoolean(true);
        Flag->HelpContext = 77;
        box->SetQNField(Flag);
        EXPECT_TRUE(box->GetChecked() && box->GetVisible()) << name;
        EXPECT_EQ(box->HelpContext, 77) << name;

        box->SetDesigning(true);
        box->SetQNField(nullptr);
        EXPECT_EQ(box->GetCaption(), u"") << name;
        EXPECT_FALSE(box->GetChecked()) << name;
        EXPECT_EQ(box->HelpContext, 0) << name;
        EXPECT_TRUE(box->GetVisible()) << name;

        box->SetDesigning(false);
        // Bound again before unbinding, so the run-time unbinding starts from a bound box.
        box->SetQNField(Flag);
        box->SetQNField(nullptr);
        EXPECT_FALSE(box->GetVisible()) << name;
        EXPECT_TRUE(box->GetChecked()) << name << ": at run time only hidden";
    }
}

} // namespace

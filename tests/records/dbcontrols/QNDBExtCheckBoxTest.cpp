/*
 * Checks that a bound extended check box takes its caption and font colour from Flag over its own,
 * and that entering and leaving it fires neither of the field's control events.
 */
#include "records/dbcontrols/QNDBExtCheckBox.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class QNDBExtCheckBoxTest : public BoundControlsFixture {};

TEST_F(QNDBExtCheckBoxTest, TheCaptionAndFontColourAreTheFieldsAndNoControlEventFires)
{
    auto* box = Add<TQNDBExtCheckBox>({ 10, 10, 150, 35 });
    box->SetCaption(u"Własny podpis");
    box->SetQNField(Flag);
    EXPECT_EQ(box->GetCaption(), u"Ogrzewanie");
    const struct {
        TColor fieldColor;
        TColor shown;
    } cases[] = { { clMaroon, clMaroon }, { clNone, clWindowText } };
    for (const auto& c : cases) {
        Flag->SetFontColor(c.fieldColor);
        EXPECT_EQ(box->GetFont().GetColor(), c.shown);
    }
    Integer events = 0;
    Flag->OnControlEnter = [&](TQNField0*, TControl*) { ++events; };
    Flag->OnControlExit = [&](TQNField0*, TControl*) { ++events; };
    ShowAndFocus(*box);
    Leave();
    EXPECT_EQ(events, 0);
}

} // namespace

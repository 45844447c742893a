/*
 * Checks that a check box group accepts none of the fixture's fields, reporting each refusal once
 * in a message box and staying unbound.
 */
#include "records/dbcontrols/QNDBCheckBoxGroup.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class QNDBCheckBoxGroupTest : public BoundControlsFixture {};

TEST_F(QNDBCheckBoxGroupTest, EveryFieldIsRefusedAndTheGroupStaysUnbound)
{
    auto* group = Add<TQNDBCheckBoxGroup>({ 10, 10, 200, 100 });
    // Unbinding with null must raise no message at all.
    group->SetQNField(nullptr);
    EXPECT_TRUE(Boxes.Boxes.empty());
    for (TCustomQNField* field : Fields()) {
        // Cleared for each field, so every refusal must add exactly one message.
        Boxes.Boxes.clear();
        group->SetQNField(field);
        ASSERT_EQ(Boxes.Boxes.size(), 1u);
        EXPECT_EQ(Boxes.Boxes[0].Text, u"Not TQNIntegerField0 or TQNFieldContainer field type");
        EXPECT_EQ(group->GetQNField(), nullptr);
        // A refused field keeps no record of the group among its controls.
        EXPECT_TRUE(field->Controls().empty());
    }
}

} // namespace

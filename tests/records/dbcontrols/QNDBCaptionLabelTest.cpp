/*
 * Checks what a caption label shows for a bound or unbound field, both at run time and while
 * designing, and that its width follows the field's caption. A probe subclass exposes the
 * protected text so each case can read it directly.
 */
#include "records/dbcontrols/QNDBCaptionLabel.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// Exists only to make the protected GetLabelText callable from the test.
class TProbeCaptionLabel : public TQNDBCaptionLabel {
public:
    explicit TProbeCaptionLabel(TComponent* owner) : TQNDBCaptionLabel(owner) {}
    using TQNDBCaptionLabel::GetLabelText;
};

using QNDBCaptionLabelTest = BoundControlsFixture;

TEST_F(QNDBCaptionLabelTest, ShowsTheFieldsCaptionOrMarksItsAbsenceWhileDesigning)
{
    struct TCase {
        const char* Name;
        bool Designing;
        bool Bound;
        const char16_t* Caption;
        const char16_t* Shown;
    };
    const TCase cases[] = {
        { "Bound", false, true, u"Miejscowość", u"Miejscowość" },
        { "BoundWhileDesigning", true, true, u"Miejscowość", u"Miejscowość" },
        { "BlankCaptionWhileDesigning", true, true, u" ", u"??" },
        { "UnboundWhileDesigning", true, false, u"Miejscowość", u"??" },
        { "UnboundAtRunTime", false, false, u"Miejscowość", u"" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        City->SetCaption(c.Caption);
        auto* label = Add<TProbeCaptionLabel>({ 10, 10, 100, 30 });
        label->SetDesigning(c.Designing);
        label->SetQNField(c.Bound ? City : nullptr);
        label->ShowFieldValue();
        EXPECT_EQ(label->GetLabelText(), c.Shown);
        // A new label in each case, so no state carries from one case into the next.
        delete label;
    }
}

TEST_F(QNDBCaptionLabelTest, ALongerCaptionWidensTheLabel)
{
    City->SetCaption(u"Gmina");
    auto* label = Bound<TQNDBCaptionLabel>(City);
    const Integer narrow = label->GetWidth();
    City->SetCaption(u"Gmina i powiat ziemski");
    // Only the field's caption changes, so any growth comes from the label following the field.
    EXPECT_GT(label->GetWidth(), narrow);
    EXPECT_TRUE(label->GetVisible());
}

} // namespace

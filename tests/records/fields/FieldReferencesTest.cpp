#include "tests/records/RecordFixture.h"

#include "records/viewformats/QNFieldViewVisibilityFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A field refers to another one in three ways (source, linked field, its
// format's visibility parent). Letting go of one of them leaves the others
// watching, so a freed field is forgotten by all.
struct TFieldReferenceCase {
    const char* Name;
    // Points some of Field's references at Target and lets go of one.
    void (*Refer)(TCustomQNField& field, TCustomQNField& target, TCustomQNField& other);
    // The source the field ends with is Other, not Target.
    bool SourceIsOther { false };
};

class FieldReferencesTest : public RecordFixture, public ::testing::WithParamInterface<TFieldReferenceCase> {};

TEST_P(FieldReferencesTest, AFreedFieldIsForgottenByEveryReference)
{
    Name->SetHasViewFormat(true);
    GetParam().Refer(*Name, *Loose, *City);
    delete Loose;

    EXPECT_EQ(Name->SourceField(), GetParam().SourceIsOther ? City : nullptr);
    EXPECT_EQ(Name->LinkedQNField(), nullptr);
    EXPECT_EQ(Name->GetViewFormat()->GetVisiblityParentQNField(), nullptr);
    EXPECT_TRUE(Name->IsDisplayed());
}

INSTANTIATE_TEST_SUITE_P(Ways, FieldReferencesTest,
    ::testing::Values(
        TFieldReferenceCase { "LinkedClearedWhileSourceStays",
            [](TCustomQNField& f, TCustomQNField& t, TCustomQNField&) {
                f.SetSourceField(&t);
                f.SetLinkedQNField(&t);
                f.SetLinkedQNField(nullptr);
            } },
        TFieldReferenceCase { "NewSourceWhileVisibilityParentStays",
            [](TCustomQNField& f, TCustomQNField& t, TCustomQNField& o) {
                f.GetViewFormat()->SetVisiblityParentQNField(&t);
                f.SetSourceField(&t);
                f.SetSourceField(&o);
            },
            true },
        TFieldReferenceCase { "SourceClearedWhileVisibilityParentStays",
            [](TCustomQNField& f, TCustomQNField& t, TCustomQNField&) {
                f.SetSourceField(&t);
                f.GetViewFormat()->SetVisiblityParentQNField(&t);
                f.SetSourceField(nullptr);
            } },
        TFieldReferenceCase { "VisibilityParentClearedWhileSourceStays",
            [](TCustomQNField& f, TCustomQNField& t, TCustomQNField&) {
                f.SetSourceField(&t);
                f.GetViewFormat()->SetVisiblityParentQNField(&t);
                f.GetViewFormat()->SetVisiblityParentQNField(nullptr);
            } }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

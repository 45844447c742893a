#include "tests/records/RecordFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A bound control that runs a handler whenever the field calls it.
class TWalkHandlerControl : public TFakeBoundControl {
public:
    void ShowFieldValue() override { Run(); }
    void ApplyFieldProperties() override { Run(); }
    void StoreToField() override { Run(); }

    std::function<void()> OnCalled;
    Integer Calls { 0 };

private:
    void Run()
    {
        ++Calls;
        if (OnCalled) std::exchange(OnCalled, nullptr)();
    }
};

struct TBoundWalk {
    const char* Name;
    std::function<void(TCustomQNField&)> Walk;
};

const TBoundWalk BoundWalks[] = {
    { "RefreshValues", [](TCustomQNField& f) { f.RefreshControls(false, false, true); } },
    { "RefreshProps", [](TCustomQNField& f) { f.RefreshControls(true, false, true); } },
    { "RefreshRecreatingWindows", [](TCustomQNField& f) { f.RefreshControls(false, true, true); } },
    { "WriteBack", [](TCustomQNField& f) { f.SetFieldDataFromControls(); } },
};

class BoundControlWalkTest : public RecordFixture, public ::testing::WithParamInterface<TBoundWalk> {};

} // namespace

// The first control frees the one bound after it: the walk skips the freed one
// and still calls those after it.
TEST_P(BoundControlWalkTest, AControlThatFreesASiblingLeavesTheWalkSound)
{
    auto* first = new TWalkHandlerControl;
    auto* second = new TWalkHandlerControl;
    auto* third = new TWalkHandlerControl;
    for (TWalkHandlerControl* control : { first, second, third }) control->SetQNField(Name);
    first->OnCalled = [&second] { delete std::exchange(second, nullptr); };

    GetParam().Walk(*Name);

    EXPECT_EQ(first->Calls, 1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(third->Calls, 1);
    EXPECT_EQ(Name->Controls().size(), 2u);
    delete first;
    delete third;
}

// A control that frees the record, and with it the field, ends the walk.
TEST_P(BoundControlWalkTest, AControlThatFreesTheRecordEndsTheWalk)
{
    auto* first = new TWalkHandlerControl;
    auto* second = new TWalkHandlerControl;
    first->SetQNField(Name);
    second->SetQNField(Name);
    first->OnCalled = [this] { delete std::exchange(Rec, nullptr); };

    GetParam().Walk(*Name);

    EXPECT_EQ(first->Calls, 1);
    EXPECT_EQ(second->Calls, 0);
    EXPECT_EQ(first->Field, nullptr);
    EXPECT_EQ(second->Field, nullptr);
    delete first;
    delete second;
}

INSTANTIATE_TEST_SUITE_P(Walks, BoundControlWalkTest, ::testing::ValuesIn(BoundWalks),
    [](const ::testing::TestParamInfo<TBoundWalk>& info) { return std::string(info.param.Name); });

#include "tests/records/LookUpControlsFixture.h"

#include "records/lookups/LookUpList.h"
#include "records/lookups/SubLookUp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What runs the list's OnUpdateItems: code, or every drop-down and pop-up.
struct TRefillTrigger {
    const char* Name;
    std::function<void(TLookUp&, TWinControl&)> Run;
};

const TRefillTrigger RefillTriggers[] = {
    { "UpdateItems", [](TLookUp& l, TWinControl&) { l.UpdateItems(); } },
    { "DropDown", [](TLookUp& l, TWinControl& c) { l.DropDown(&c, rsCaption, nullptr); } },
    { "PopupAt", [](TLookUp& l, TWinControl&) { l.PopupAt(10, 10, 100, 20, rsCaption, nullptr); } },
};

class LookUpRefillTest : public LookUpControlsFixture, public ::testing::WithParamInterface<TRefillTrigger> {
protected:
    void ClosePopups()
    {
        for (Integer i = FForm->ComponentCount() - 1; i >= 0; --i)
            if (auto* list = As<TCustomLookUpList>(FForm->Components(i))) delete list;
        Application->ProcessMessages();
    }
};

} // namespace

// The list is refilled in its own OnUpdateItems: the sub-lookup lets go of the
// freed items and both controls show the new captions.
TEST_P(LookUpRefillTest, ClientsOfAListRefilledInOnUpdateItemsShowTheNewItems)
{
    auto* sub = new TSubLookUp(FForm);
    sub->SetLookUp(LookUp);
    sub->AddItemId(1);
    sub->AddItemId(3);
    ASSERT_EQ(sub->GetCount(), 2);
    LookUp->OnUpdateItems = [](TObject* sender) {
        auto* lookUp = As<TLookUp>(sender);
        lookUp->ClearItems();
        lookUp->AddItem(u"Szary", u"S", 1, u"");
        lookUp->AddItem(u"Biały", u"W", 3, u"");
    };

    GetParam().Run(*LookUp, *Combo);

    ASSERT_EQ(sub->GetCount(), 2);
    EXPECT_EQ(sub->GetItem(0)->GetCaption(), u"Szary");
    EXPECT_EQ(sub->GetItem(1)->GetCaption(), u"Biały");
    EXPECT_EQ(Strings(Combo->Items()), (std::vector<String> { u"Szary", u"Biały", u"Edytuj" }));
    EXPECT_EQ(Strings(List->Items()), (std::vector<String> { u"Szary", u"Biały" }));
    LookUp->OnUpdateItems = nullptr;
    ClosePopups();
}

// The handler frees the list itself, or the control it was to open under.
TEST_P(LookUpRefillTest, AnOnUpdateItemsThatFreesTheListOpensNothing)
{
    TLookUp* lookUp = LookUp;
    LookUp->OnUpdateItems = [this](TObject*) { delete std::exchange(LookUp, nullptr); };
    GetParam().Run(*lookUp, *Combo);
    EXPECT_EQ(Combo->GetLookUp(), nullptr);
    ClosePopups();
}

INSTANTIATE_TEST_SUITE_P(Triggers, LookUpRefillTest, ::testing::ValuesIn(RefillTriggers),
    [](const ::testing::TestParamInfo<TRefillTrigger>& info) { return std::string(info.param.Name); });

/*
 * Tests how a record reports changes of its linked object. SetLinkedObject fires OnLinkObject, or
 * OnFLinkObject when the first is unset, and refreshes bound field values for a non-null object.
 * SetLinkedObjectF fires only the F event. The silent and clear setters fire nothing. A change
 * begun inside a handler is ignored. The fixture binds a fake control to Name so that value
 * refreshes can be counted.
 */
#include "tests/records/RecordFixture.h"

#include <string>

namespace {

// Records the link events in order: "L" for OnLinkObject, "F" for OnFLinkObject.
class RecordLink : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        Control.SetQNField(Name);
    }
    void WatchBoth()
    {
        Rec->OnLinkObject = [this](TCustomQNDBRecord*) { Events += 'L'; };
        Rec->OnFLinkObject = [this](TCustomQNDBRecord*) { Events += 'F'; };
    }

    TFakeBoundControl Control;
    std::string Events;
    TObject A, B, C;
};

TEST_F(RecordLink, OnLinkObjectFiresOnceAndTheFieldsRefresh)
{
    WatchBoth();
    Rec->SetLinkedObject(&A);
    // Setting the same object again fires no event and adds no refresh.
    Rec->SetLinkedObject(&A);
    EXPECT_EQ(Events, "L");
    EXPECT_EQ(Rec->LinkedObject(), &A);
    EXPECT_EQ(Control.Values, 1);
}

TEST_F(RecordLink, WithoutOnLinkObjectTheFEventFires)
{
    Rec->OnFLinkObject = [this](TCustomQNDBRecord*) { Events += 'F'; };
    Rec->SetLinkedObject(&A);
    EXPECT_EQ(Events, "F");
}

TEST_F(RecordLink, LinkingNilFiresButRefreshesNothing)
{
    WatchBoth();
    // Starting from A, set silently, makes the switch to null a real change.
    Rec->SetLinkedObjectSilent(&A);
    Rec->SetLinkedObject(nullptr);
    EXPECT_EQ(Events, "L");
    EXPECT_EQ(Control.Values, 0);
}

TEST_F(RecordLink, SetLinkedObjectFFiresOnlyTheFEventAndRefreshesNothing)
{
    WatchBoth();
    Rec->SetLinkedObjectF(&A);
    EXPECT_EQ(Events, "F");
    EXPECT_EQ(Control.Values, 0);
}

TEST_F(RecordLink, AChangeInsideTheEventIsIgnored)
{
    // All three calls come while the first change is still running, so none of them replaces A.
    Rec->OnLinkObject = [this](TCustomQNDBRecord* sender) {
        Events += 'L';
        sender->SetLinkedObject(&B);
        sender->SetLinkedObjectF(&B);
        sender->ClearLinkedObject(&B);
    };
    Rec->SetLinkedObject(&A);
    EXPECT_EQ(Events, "L");
    EXPECT_EQ(Rec->LinkedObject(), &A);
}

// A silent store inside a change must leave that change guarded.
TEST_F(RecordLink, ASilentStoreInsideAChangeKeepsTheGuard)
{
    Rec->OnLinkObject = [this](TCustomQNDBRecord* sender) {
        Events += 'L';
        // Stops recursion in case the event fires again.
        if (Events.size() > 1) return;
        // The silent store goes through and sets B, but the following SetLinkedObject(&C) is still
        // inside the guarded change and is ignored.
        sender->SetLinkedObjectSilent(&B);
        sender->SetLinkedObject(&C);
    };
    Rec->SetLinkedObject(&A);
    EXPECT_EQ(Events, "L");
    EXPECT_EQ(Rec->LinkedObject(), &B);
}

TEST_F(RecordLink, SilentAndClearStoreWithoutEvents)
{
    WatchBoth();
    Rec->SetLinkedObjectSilent(&A);
    Rec->ClearLinkedObject(&B);
    EXPECT_EQ(Events, "");
    EXPECT_EQ(Rec->LinkedObject(), &B);
    EXPECT_EQ(Control.Values, 0);
}

TEST_F(RecordLink, PopRestoresThePushedObjectThroughTheFEvent)
{
    WatchBoth();
    Rec->SetLinkedObjectSilent(&A);
    Rec->PushLinkedObject();
    Rec->ClearLinkedObject(&B);
    // Popping restores A through the F event.
    Rec->PopLinkedObject();
    EXPECT_EQ(Events, "F");
    EXPECT_EQ(Rec->LinkedObject(), &A);
    // Nothing is left pushed, so this pop links null and fires F again.
    Rec->PopLinkedObject();
    EXPECT_EQ(Events, "FF");
    EXPECT_EQ(Rec->LinkedObject(), nullptr);
}

} // namespace

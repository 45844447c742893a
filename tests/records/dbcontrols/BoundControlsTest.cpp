/*
 * Exercises how a field such as Name or City keeps its list of bound controls, and how it
 * refreshes them, writes back through them and reports their events. It also covers how the record
 * Rec holds refreshes back while BeginUpdate and EndUpdate are nested. Fake controls are bound
 * with SetQNField or RegisterControl and count what reaches them in Values, Props, Stores and
 * Releases.
 */
#include "tests/records/RecordFixture.h"

#include "platform/stdctrls/GroupBoxes.h"
#include "records/fields/RefreshNesting.h"

namespace {

TEST_F(RecordFixture, RegisteringIgnoresNilAndDuplicates)
{
    // The nil registration must add nothing. SetQNField already registers the control, so the
    // direct RegisterControl after it is a duplicate and the list stays at one. Binding nil then
    // takes the control off again.
    TFakeBoundControl control;
    Name->RegisterControl(nullptr);
    control.SetQNField(Name);
    Name->RegisterControl(&control);
    EXPECT_EQ(Name->Controls().size(), 1u);
    control.SetQNField(nullptr);
    EXPECT_TRUE(Name->Controls().empty());
}

TEST_F(RecordFixture, AFreedControlLeavesTheList)
{
    auto* control = new TFakeBoundControl;
    control->SetQNField(Name);
    // With Field cleared, the destructor cannot unregister through the field, so the empty list
    // shows the field drops a freed control on its own.
    control->Field = nullptr; // goes without unregistering
    delete control;
    EXPECT_TRUE(Name->Controls().empty());
}

// A control that stays listed when released is released once and dropped.
TEST_F(RecordFixture, AFreedFieldReleasesEachControlOnce)
{
    TFakeBoundControl stubborn(true);
    TFakeBoundControl plain;
    stubborn.SetQNField(Name);
    plain.SetQNField(Name);
    delete Name;
    EXPECT_EQ(stubborn.Releases, 1);
    EXPECT_EQ(plain.Releases, 1);
    EXPECT_EQ(plain.Field, nullptr);
    // Deleting the field also takes it out of its record, leaving one field there.
    EXPECT_EQ(Rec->GetFieldCount(), 1);
}

TEST_F(RecordFixture, RefreshChoosesValueOrProperties)
{
    TFakeBoundControl control;
    control.SetQNField(Name);
    // The first flag chooses a property refresh over a value refresh, and each call reaches the
    // control exactly once.
    Name->RefreshControls(false, false, false);
    Name->RefreshControls(true, true, false);
    EXPECT_EQ(control.Values, 1);
    EXPECT_EQ(control.Props, 1);
}

TEST_F(RecordFixture, NothingRefreshesWhileUpdatingUnlessForced)
{
    TFakeBoundControl name;
    TFakeBoundControl city;
    name.SetQNField(Name);
    city.SetQNField(City);
    // Two nested updates: the record-wide refresh and the visibility change below reach no control
    // while they are open.
    BeginUpdate();
    BeginUpdate();
    Rec->RefreshFields(-1);
    Rec->SetVisible(false);
    Name->RefreshControls(false, false, false);
    EXPECT_EQ(name.Values, 0);
    // The third flag forces the refresh through even while updating.
    Name->RefreshControls(false, false, true);
    EXPECT_EQ(name.Values, 1);
    EndUpdate();
    // One EndUpdate leaves a depth of one, so City's control still hears nothing.
    Rec->RefreshFields(1);
    EXPECT_EQ(city.Values, 0);
    EndUpdate();
    // One EndUpdate more than BeginUpdate still leaves updating off, and later refreshes get
    // through again.
    EndUpdate();
    EXPECT_FALSE(IsUpdating());
    Rec->RefreshFields(1);
    EXPECT_EQ(city.Values, 1);
    // Across these two calls each control gains exactly one refresh, bringing both counts to 2.
    Rec->RefreshFields(-1);
    Rec->RefreshFields(2);
    EXPECT_EQ(name.Values, 2);
    EXPECT_EQ(city.Values, 2);
}

TEST_F(RecordFixture, RecordSettersRefreshOnChange)
{
    TFakeBoundControl control;
    control.SetQNField(Name);
    // These two setters keep the record's current values and refresh nothing; each of the next
    // three changes a value and refreshes once, giving 3.
    Rec->SetVisible(true);
    Rec->SetBackGroundColor(clNone);
    EXPECT_EQ(control.Values, 0);
    Rec->SetFontColor(clNone);
    Rec->SetBackGroundColor(clRed);
    Rec->SetVisible(false);
    EXPECT_EQ(control.Values, 3);
}

TEST_F(RecordFixture, WriteBackSkipsReadOnlyFieldsAndDisplayControls)
{
    TFakeBoundControl edit;
    TFakeBoundControl label;
    label.SkipWriteBack = true;
    edit.SetQNField(Name);
    label.SetQNField(Name);
    // Only the edit stores here, since the label skips write-back; once the field is read-only,
    // neither control stores.
    Name->SetFieldDataFromControls();
    Name->SetReadOnly(true);
    Name->SetFieldDataFromControls();
    EXPECT_EQ(edit.Stores, 1);
    EXPECT_EQ(label.Stores, 0);
}

TEST_F(RecordFixture, ControlEventsNameTheFieldAndTheControl)
{
    TFakeBoundControl control;
    TQNField0* sender = nullptr;
    TControl* entered = nullptr;
    Integer exits = 0;
    // Entering with no handler set must be a quiet no-op.
    Name->DoControlEnter(&control);
    Name->OnControlEnter = [&](TQNField0* s, TControl* c) { sender = s, entered = c; };
    Name->OnControlExit = [&](TQNField0*, TControl*) { ++exits; };
    Name->DoControlEnter(&control);
    Name->DoControlExit(&control);
    EXPECT_EQ(sender, Name);
    EXPECT_EQ(entered, &control);
    EXPECT_EQ(exits, 1);
}

TEST_F(RecordFixture, TheLinkedFieldIsForgottenWhenFreed)
{
    Name->SetLinkedQNField(City);
    delete City;
    EXPECT_EQ(Name->LinkedQNField(), nullptr);
}

TEST_F(RecordFixture, LinesAndDisplayedRecords)
{
    EXPECT_EQ(Rec->GetLinesCount(), 1);
    // The handler overrides the displayed count while GetLinesCount keeps its own answer.
    Rec->OnGetLinesCount = [](TObject*, Integer& count) { count = 4; };
    EXPECT_EQ(Rec->GetDisplayedLinesCount(), 4);
    Integer index = 1;
    TCustomQNDBRecord* found = nullptr;
    EXPECT_FALSE(Rec->FindDisplayedRecord(index, found));
    EXPECT_TRUE(Rec->FindDisplayedRecord(index, found));
    EXPECT_EQ(found, Rec);
    // A hidden record shows no lines and yields no displayed record.
    Rec->SetVisible(false);
    EXPECT_EQ(Rec->GetDisplayedLinesCount(), 0);
    EXPECT_FALSE(Rec->FindDisplayedRecord(index, found));
}

TEST_F(RecordFixture, ClientsAreListedOnce)
{
    TObject client;
    // A client already listed keeps its index 0 and is not added twice.
    EXPECT_EQ(Rec->AddClient(&client), 0);
    EXPECT_EQ(Rec->AddClient(&client), 0);
    EXPECT_EQ(Rec->Clients().size(), 1u);
    Rec->RemoveClient(&client);
    EXPECT_TRUE(Rec->Clients().empty());
}

TEST_F(RecordFixture, NoWindowedControlNoFocus)
{
    TFakeBoundControl control;
    control.SetQNField(City);
    // The fake control has no window, so there is nothing to focus, either for City's CRC or for a
    // CRC that matches no field.
    EXPECT_EQ(City->FirstWindowedControl(), nullptr);
    EXPECT_FALSE(Rec->FocusFieldControl(City->FullNameCrc()));
    EXPECT_FALSE(Rec->FocusFieldControl(12345));
}

} // namespace

namespace {

TEST_F(RecordFixture, TheFirstWindowedControlIsNoGroupBox)
{
    TFakeBoundControl plain;
    TGroupBox box(nullptr);
    TWinControl edit(nullptr);
    // The group box is registered before the edit yet is passed over.
    Name->RegisterControl(&plain);
    Name->RegisterControl(&box);
    Name->RegisterControl(&edit);
    EXPECT_EQ(Name->FirstWindowedControl(), &edit);
    Name->UnregisterControl(&edit);
    EXPECT_EQ(Name->FirstWindowedControl(), nullptr);
    // These controls were registered directly, so they are taken off before the stack objects go.
    Name->UnregisterControl(&box);
    Name->UnregisterControl(&plain);
}

} // namespace

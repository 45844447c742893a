/*
 * Drives every bound control class through a table of events while each handler of the control,
 * its field and the shared lookup frees one chosen victim. It then checks that no exception
 * escapes the event or reaches Application->OnException. For each event the test calls Restart,
 * Place, Arm, the event itself through a member pointer, and then Settle, in that order. Strike
 * frees at most once per event, guarded by FStruck. Component refs, not the raw pointers, tell
 * afterwards which objects still live. Two fixed tests follow the help path when its handlers free
 * the form or the record.
 */
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include "platform/classes/ComponentRef.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "records/fields/QNDBRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Declared ahead because TTortureEvent stores a pointer to a member of this fixture before the
// class is defined.
class FreeFromHandlersFixture;

// A bound control class: how to make one and which of the form's fields it shows.
struct TTortureClass {
    const char* Name;
    // Creates a control of one class on the form, places it and binds it to the given field;
    // MakeTortured<T> supplies every row's function.
    TControl* (*Make)(TForm* form, TRect bounds, TQNField0* field);
    Integer FieldIndex; // into City, Notes, Flag, Colour
};

template <typename T>
TControl* MakeTortured(TForm* form, TRect bounds, TQNField0* field)
{
    // The form is passed as owner, so a control not freed by a handler goes with the form when
    // Restart deletes it.
    auto* control = new T(form);
    control->SetBoundsRect(bounds);
    control->SetParent(form);
    // Binding comes last, after the control has its bounds and parent, so whatever the binding
    // refreshes acts on a placed control.
    control->SetQNField(field);
    return control;
}

// The enumerators are used as positions in Fields(), both by Place and by ValueInCode's text
// table, so their order must follow that vector.
enum TFieldPick { kCity, kNotes, kFlag, kColour };

// Each Name becomes part of a test name in the instantiation, so names must be unique identifiers;
// the TQNDBEditOnLookUp row reuses TQNDBEdit over the lookup field kColour.
const TTortureClass TorturedClasses[] = {
    { "TQNDBEdit", &MakeTortured<TQNDBEdit>, kCity },
    { "TQNDBEditOnLookUp", &MakeTortured<TQNDBEdit>, kColour },
    { "TQNDBMemo", &MakeTortured<TQNDBMemo>, kNotes },
    { "TQNDBComboBox", &MakeTortured<TQNDBComboBox>, kCity },
    { "TQNDBListBox", &MakeTortured<TQNDBListBox>, kCity },
    { "TQNDBLookUpComboBox", &MakeTortured<TQNDBLookUpComboBox>, kColour },
    { "TQNDBLookUpListBox", &MakeTortured<TQNDBLookUpListBox>, kColour },
    { "TQNDBCheckBox", &MakeTortured<TQNDBCheckBox>, kFlag },
    { "TQNDBExtCheckBox", &MakeTortured<TQNDBExtCheckBox>, kFlag },
    { "TQNDBRadioButton", &MakeTortured<TQNDBRadioButton>, kFlag },
    { "TQNDBRadioGroup", &MakeTortured<TQNDBRadioGroup>, kColour },
    { "TQNDBCheckBoxGroup", &MakeTortured<TQNDBCheckBoxGroup>, kColour },
    { "TQNDBTabSetExt", &MakeTortured<TQNDBTabSetExt>, kColour },
    { "TQNDBTrackBar", &MakeTortured<TQNDBTrackBar>, kCity },
    { "TQNDBBitBtn", &MakeTortured<TQNDBBitBtn>, kFlag },
    { "TQNDBNotebook", &MakeTortured<TQNDBNotebook>, kColour },
    { "TCustomQNDBGroupBox", &MakeTortured<TCustomQNDBGroupBox>, kCity },
    { "TCustomQNDBPanel", &MakeTortured<TCustomQNDBPanel>, kCity },
    { "TQNDBCaptionLabel", &MakeTortured<TQNDBCaptionLabel>, kCity },
    { "TQNDBLabel", &MakeTortured<TQNDBLabel>, kCity },
    { "TQNDBSpeedButton", &MakeTortured<TQNDBSpeedButton>, kFlag },
    { "TQNDBBevel", &MakeTortured<TQNDBBevel>, kCity },
    { "TQNDBShape", &MakeTortured<TQNDBShape>, kCity },
    { "TQNDBImage", &MakeTortured<TQNDBImage>, kCity },
};

// What a handler frees.
enum class TVictim { Sender, Sibling, LookUp, Record, OwnerForm };

// A victim row; Name is the second part of each instantiated test name.
struct TTortureVictim {
    const char* Name;
    TVictim Victim;
};

const TTortureVictim TortureVictims[] = {
    { "Sender", TVictim::Sender },
    { "Sibling", TVictim::Sibling },
    { "LookUp", TVictim::LookUp },
    { "Record", TVictim::Record },
    { "OwnerForm", TVictim::OwnerForm },
};

// An event the class can fire, through injected input or through code.
struct TTortureEvent {
    const char* Name;
    // Called as (this->*Fire)(), so every event runs on the fixture instance of the current test.
    void (FreeFromHandlersFixture::*Fire)();
};

// Holds the per-event state: the picked field, two controls of the same class on it, and refs that
// become null when their objects are freed.
class FreeFromHandlersFixture : public BoundControlsFixture {
public:
    void ValueInCode();
    void Refresh();
    void RefreshProps();
    void LookUpUpdate();
    void Enter();
    void Exit();
    void Typing();
    void HelpKey();
    void HelpInCode();
    void PullDownKey();
    void PullDownInCode();
    void Click();

protected:
    // A fresh form and data for each event; the units stay.
    void Restart()
    {
        // Pending messages are handled before the old form is deleted, so a deferred Release or
        // input from the previous event does not reach objects about to vanish.
        Application->ProcessMessages();
        DrainMessageQueue();
        // FForm may already be null after Settle when the previous event freed the form; deleting
        // null does nothing.
        delete FForm;
        // The data form is rebuilt from kBoundDataForm for every event, because a Record or LookUp
        // victim may have freed part of the previous one.
        FData = std::make_unique<TTestRecordForm>(nullptr);
        ReadResourceText(*FData, kBoundDataForm);
        FindData();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        // A plain edit outside the tested controls: Exit moves focus to it, and LookUpUpdate drops
        // the lookup down on it when the sender has no window.
        FOther = Add<TEdit>({ 10, 150, 150, 175 });
        // Cleared here so that Strike frees a victim once in each event, not once per test.
        FStruck = false;
    }

    // Both controls are of the same class and bound to the same field, so a Sibling victim is
    // another control of the field whose handler is running.
    void Place(const TTortureClass& kind)
    {
        FFieldPicked = Fields()[static_cast<std::size_t>(kind.FieldIndex)];
        FSender = kind.Make(FForm, { 10, 10, 160, 60 }, FFieldPicked);
        FSibling = kind.Make(FForm, { 10, 70, 160, 120 }, FFieldPicked);
        // The refs are the only way the test later learns whether an object lives; FSender and
        // FSibling are never cleared and may dangle.
        FSenderRef.Set(FSender);
        FSiblingRef.Set(FSibling);
        FFormRef.Set(FForm);
        FLookUpRef.Set(Colours);
        FRecordRef.Set(FFieldPicked->Record());
        FFieldRef.Set(FFieldPicked);
        // Shown and pumped so the controls have windows before any focus or injected input.
        FForm->Show();
        Application->ProcessMessages();
    }

    // Every handler of the control, its field and its lookup frees the victim, once.
    void Arm(TVictim victim)
    {
        // Every handler calls the same lambda, so whichever fires first frees the victim, and
        // FStruck makes the rest do nothing.
        const auto strike = [this, victim] { Strike(victim); };
        TCustomQNField* field = FFieldPicked;
        field->OnChange = [strike](TCustomQNField*) { strike(); };
        field->OnControlEnter = [strike](TQNField0*, TControl*) { strike(); };
        field->OnControlExit = [strike](TQNField0*, TControl*) { strike(); };
        field->OnBeforeHelp = [strike](TCustomQNField*, const String&) { strike(); };
        field->OnHelp = [strike](TObject*, const TSetTextEvent&, const String&) { strike(); };
        field->OnBeforePullDown = [strike](TCustomQNField*, const String&) { strike(); };
        field->OnPullDown = [strike](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer,
                                Integer) { strike(); };
        field->OnClick = [strike](TObject*, bool) { strike(); };
        Colours->OnUpdateItems = [strike](TObject*) { strike(); };
        FSender->OnClick = [strike](TObject*) { strike(); };
        // As yields null for a control that is not a TWinControl; such controls get no enter or
        // exit handlers.
        if (auto* windowed = As<TWinControl>(FSender)) {
            windowed->OnEnter = [strike](TObject*) { strike(); };
            windowed->OnExit = [strike](TObject*) { strike(); };
        }
    }

    // The guard makes the first handler to run the only one that frees; a second call in the same
    // event returns at once, so no victim is freed twice.
    void Strike(TVictim victim)
    {
        if (FStruck) return;
        FStruck = true;
        switch (victim) {
        // The sender's own handlers are still on the stack: a program releases it.
        case TVictim::Sender: FSenderRef->Release(); break;
        // Sibling, lookup and record are deleted immediately inside the handler; Get returns null
        // once the object is gone, and deleting null does nothing.
        case TVictim::Sibling: delete FSiblingRef.Get(); break;
        case TVictim::LookUp: delete FLookUpRef.Get(); break;
        case TVictim::Record: delete FRecordRef.Get(); break;
        case TVictim::OwnerForm: FFormRef->Release(); break;
        }
    }

    // What is left once the loop has run: the fixture's pointers follow.
    void Settle()
    {
        Application->ProcessMessages();
        DrainMessageQueue();
        if (!FFormRef) FForm = nullptr;
        if (!FLookUpRef) Colours = nullptr;
    }

    // Goes through the ref, so it gives null once the sender is freed, and also for a sender
    // without a window.
    TWinControl* SenderWindow() const { return As<TWinControl>(FSenderRef.Get()); }
    bool SenderLives() const { return FSenderRef.Get() != nullptr; }
    bool FieldLives() const { return FFieldRef.Get() != nullptr; }

    TCustomQNField* FFieldPicked { nullptr };
    TControl* FSender { nullptr };
    TControl* FSibling { nullptr };
    TComponentRef<TControl> FSenderRef;
    TComponentRef<TControl> FSiblingRef;
    TComponentRef<TForm> FFormRef;
    TComponentRef<TCustomLookUp> FLookUpRef;
    TComponentRef<TComponent> FRecordRef;
    TComponentRef<TCustomQNField> FFieldRef;
    bool FStruck { false };
};

// Picks the text at the picked field's position in Fields(); for a kFlag row the position is 2, so
// the field is set to u"Tak".
void FreeFromHandlersFixture::ValueInCode()
{
    static const String texts[] = { u"Kraków", u"Dwie linie", u"Tak", u"Zielony" };
    const std::vector<TCustomQNField*> fields = Fields();
    const auto pick = std::find(fields.begin(), fields.end(), FFieldPicked) - fields.begin();
    FFieldPicked->SetText(texts[pick]);
}

// Refresh and RefreshProps call RefreshControls with the first two flags swapped; the third flag
// is true in both.
void FreeFromHandlersFixture::Refresh() { FFieldPicked->RefreshControls(false, true, true); }
void FreeFromHandlersFixture::RefreshProps() { FFieldPicked->RefreshControls(true, false, true); }

void FreeFromHandlersFixture::LookUpUpdate()
{
    // Changed may run the lookup's OnUpdateItems handler and free Colours, so the ref is checked
    // before DropDown touches it again.
    Colours->Changed();
    // When the sender is gone or not windowed, FOther serves as the window the list drops down on.
    if (FLookUpRef) Colours->DropDown(SenderWindow() ? SenderWindow() : FOther, rsCaption, nullptr);
}

void FreeFromHandlersFixture::Enter()
{
    // Focus is set only when the sender still has a window that can take it; graphic controls and
    // freed senders are skipped.
    if (TWinControl* window = SenderWindow(); window && window->CanFocus()) window->SetFocus();
    Application->ProcessMessages();
}

void FreeFromHandlersFixture::Exit()
{
    // Entering first gives focus something to leave; FOther is focused only while the form, its
    // parent, still exists.
    Enter();
    if (FFormRef) FOther->SetFocus();
    Application->ProcessMessages();
}

void FreeFromHandlersFixture::Typing()
{
    Enter();
    // Each input step re-checks the sender, since the handler run by the previous step may have
    // freed it.
    if (SenderLives()) Type(u"7 ");
    if (SenderLives()) Press(VK_SPACE);
}

void FreeFromHandlersFixture::HelpKey()
{
    Enter();
    if (SenderLives()) Press(VK_F1);
}

void FreeFromHandlersFixture::HelpInCode() { FFieldPicked->ShowHelp(FSender, u"", nullptr); }

void FreeFromHandlersFixture::PullDownKey()
{
    Enter();
    if (SenderLives()) Press(VK_F4);
    // F4 and Alt+Down are both sent, so either pull-down key reaches the handlers while the sender
    // lives.
    if (SenderLives()) Press(VK_DOWN, { ssAlt });
}

// Passes the raw FSender, which is still valid at this point, since Restart and Place ran just
// before.
void FreeFromHandlersFixture::PullDownInCode() { FFieldPicked->PullDown(FSender, u"", 0, 0, 0, 0, nullptr); }

// The points are taken first: the control may be gone between press and release.
void FreeFromHandlersFixture::Click()
{
    // The first point is the client centre: a control placed at 10,10 to 160,60 is 150 by 50,
    // giving client point 75,25; the second is eight pixels into its top-left corner.
    const TPoint points[] = { FSender->ClientToScreen({ FSender->GetWidth() / 2, FSender->GetHeight() / 2 }),
        FSender->ClientToScreen({ 8, 8 }) };
    for (const TPoint& point : points) {
        // Messages are pumped after the press and after the release, so handlers run between the
        // two and may free the control before the release.
        InjectMouseDown(mbLeft, point);
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, point);
        Application->ProcessMessages();
    }
}

// Each event starts from Restart, so their order affects nothing; Name labels the failures through
// SCOPED_TRACE.
const TTortureEvent TortureEvents[] = {
    { "ValueInCode", &FreeFromHandlersFixture::ValueInCode },
    { "Refresh", &FreeFromHandlersFixture::Refresh },
    { "RefreshProps", &FreeFromHandlersFixture::RefreshProps },
    { "LookUpUpdate", &FreeFromHandlersFixture::LookUpUpdate },
    { "Enter", &FreeFromHandlersFixture::Enter },
    { "Exit", &FreeFromHandlersFixture::Exit },
    { "Typing", &FreeFromHandlersFixture::Typing },
    { "HelpKey", &FreeFromHandlersFixture::HelpKey },
    { "HelpInCode", &FreeFromHandlersFixture::HelpInCode },
    { "PullDownKey", &FreeFromHandlersFixture::PullDownKey },
    { "PullDownInCode", &FreeFromHandlersFixture::PullDownInCode },
    { "Click", &FreeFromHandlersFixture::Click },
};

// Parameterised over one class row and one victim row; the event loop lives inside the test body.
class FreeFromHandlersTest : public FreeFromHandlersFixture,
                             public ::testing::WithParamInterface<std::tuple<TTortureClass, TTortureVictim>> {};

} // namespace

// For each class and victim, every event in turn: a handler frees the victim and
// the framework goes on without touching it; the loop sees no exception.
TEST_P(FreeFromHandlersTest, AHandlerThatFreesAnythingLeavesTheFrameworkSound)
{
    const auto& [kind, victim] = GetParam();
    for (const TTortureEvent& event : TortureEvents) {
        SCOPED_TRACE(event.Name);
        // Each event gets a fresh form, fresh data and fresh controls, so one event's victim
        // cannot leak into the next.
        Restart();
        std::vector<String> errors;
        // Exceptions the message loop catches land here instead of escaping, so they are collected
        // and checked separately from EXPECT_NO_THROW.
        Application->OnException = [&errors](TObject*, const Exception& e) { errors.push_back(e.Message()); };
        Place(kind);
        Arm(victim.Victim);
        EXPECT_NO_THROW((this->*event.Fire)());
        // Settle runs before the checks, so a deferred free and any exception it raises are
        // counted.
        Settle();
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : StringToUtf8(errors.front()));
        // Detached before the next Restart, since the lambda refers to the local vector of this
        // iteration.
        Application->OnException = nullptr;
        // If no handler fired during this event, nothing was freed and there is nothing to check.
        if (!FStruck) continue;
        // A deferred free has happened by now.
        const bool gone = victim.Victim == TVictim::Sender ? !SenderLives()
            : victim.Victim == TVictim::OwnerForm       ? !FFormRef
            : victim.Victim == TVictim::Record          ? !FieldLives()
                                                        : true;
        EXPECT_TRUE(gone);
    }
}

// 24 classes times 5 victims give 120 tests, each running all 12 events, named like
// TQNDBMemo_Record.
INSTANTIATE_TEST_SUITE_P(Classes, FreeFromHandlersTest,
    ::testing::Combine(::testing::ValuesIn(TorturedClasses), ::testing::ValuesIn(TortureVictims)),
    [](const ::testing::TestParamInfo<std::tuple<TTortureClass, TTortureVictim>>& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
    });

// The field's help switches the form's help context off around its handler; a
// handler that frees the form (from code, outside the form's own messages) gets
// nothing written back into it, and the request counts as handled.
TEST_F(FreeFromHandlersFixture, AHelpHandlerThatFreesTheFormGetsNoContextBack)
{
    // A nonzero context makes it visible that the handler saw it switched off, as contextSeen then
    // reads 0.
    FForm->HelpContext = 120;
    auto* edit = Bound<TQNDBEdit>(City);
    FForm->Show();
    Application->ProcessMessages();
    Integer contextSeen = 0;
    City->OnHelp = [this, &contextSeen](TObject*, const TSetTextEvent&, const String&) {
        contextSeen = FForm->HelpContext;
        // FForm is nulled before the delete, so the fixture's teardown does not free the form
        // again.
        delete std::exchange(FForm, nullptr);
    };
    // A true result means the request counts as handled even though the form it belonged to is
    // gone.
    EXPECT_TRUE(City->ShowHelp(edit, u"", nullptr));
    EXPECT_EQ(contextSeen, 0);
}

// The same from a handler that runs before the help: it frees the field's record.
TEST_F(FreeFromHandlersFixture, ABeforeHelpHandlerThatFreesTheRecordEndsTheRequest)
{
    FForm->HelpContext = 120;
    auto* edit = Bound<TQNDBEdit>(City);
    bool helped = false;
    City->OnHelp = [&helped](TObject*, const TSetTextEvent&, const String&) { helped = true; };
    // The record is freed before OnHelp could run, so the request must stop there.
    City->OnBeforeHelp = [](TCustomQNField* field, const String&) { delete field->Record(); };
    EXPECT_TRUE(City->ShowHelp(edit, u"", nullptr));
    EXPECT_FALSE(helped);
    // The context stays 120 because the request ended before the form's context was switched off.
    EXPECT_EQ(FForm->HelpContext, 120);
    // Freeing the record unbinds the edit, so the control no longer points at the field.
    EXPECT_EQ(edit->GetQNField(), nullptr);
}

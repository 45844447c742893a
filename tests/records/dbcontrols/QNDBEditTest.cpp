/*
 * Tests the data-bound edit, using helpers from BoundControlsFixture. The fixture supplies the
 * fields City, Flag, Colour and Notes, the lookup Colours, the form FForm with a second edit
 * FOther, the per-field write counts in Changes and the captured message boxes in Boxes. The tests
 * cover how the edit shows values of each field type and how typed text is stored through the
 * field's data type and checks. They also cover the error look and focus rules when a check
 * rejects the text, the default-value placeholder, writing on every key, visibility, hints and
 * lookup client bookkeeping. Last, they check that a form freed from inside an event leaves
 * nothing touching the freed edit.
 */
#include "records/dbcontrols/QNDBEdit.h"

#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"
#include "tests/records/dbcontrols/NumberField.h"
#include "tests/records/ScratchStreamFile.h"
#include "tools/messages/CheckResult.h"

#include <gtest/gtest.h>

namespace {

class QNDBEditTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        // Each test starts with Edit bound to City.
        Edit = Bound<TQNDBEdit>(City);
    }

    // Rejects "zły" with a message of its own.
    void RejectBadWord(TCustomQNField& field)
    {
        // Only the exact text "zły" sets result; any other text leaves result as the handler
        // received it, so this check never rejects it.
        field.OnCheckText = [](TCustomQNField*, bool, bool, const String& text, Byte& result, bool&) {
            if (text != u"zły") return;
            // The kind and CustomText set here are what the box or hint later shows, as the tests
            // expect "Niedozwolona nazwa" there.
            CheckResult->SetKind(ckCustom);
            CheckResult->CustomText = u"Niedozwolona nazwa";
            result = ckCustom;
        };
    }

    TQNDBEdit* Edit { nullptr };
};

// A value loaded from the object stream shows at once; the user leaving the edit
// then keeps it instead of writing the old text over it.
TEST_F(QNDBEditTest, AValueLoadedFromTheObjectStreamShowsAndSurvivesLeaving)
{
    // City already shows a different value, so the load has to replace text the edit is
    // displaying.
    City->SetText(u"Kraków");
    TScratchStreamFile file("edit-load");
    const TStoredBytes stored = file.Stored([](TObjectStream& stream) {
        stream.WriteByte(1);
        stream.WriteString(u"Gdańsk");
    });
    // The edit is focused before the load, so it holds its own text when the value arrives; Leave
    // must then not write that older text back.
    ShowAndFocus(*Edit);
    City->LoadFromStream(*file.Reader(stored));
    EXPECT_EQ(StringToUtf8(Edit->GetText()), "Gdańsk");
    Leave();
    EXPECT_EQ(StringToUtf8(City->GetAsString()), "Gdańsk");
}

TEST_F(QNDBEditTest, ShowsTheDisplayTextOfEachFieldType)
{
    struct TCase {
        const char* Name;
        std::function<TCustomQNField*()> Setup;
        const char16_t* Shown;
    };
    // Trailing spaces are not shown, a true flag reads "Tak", id 7 shows its caption, and an id
    // the lookup lacks shows nothing.
    const TCase cases[] = {
        { "Text", [this] { City->SetText(u"Kraków  "); return City; }, u"Kraków" },
        { "BooleanTrue", [this] { Flag->SetAsBoolean(true); return Flag; }, u"Tak" },
        { "LookUpById", [this] { Colour->SetAsInteger(7); return Colour; }, u"Niebieski" },
        { "LookUpUnknownId", [this] { Colour->SetAsInteger(99); return Colour; }, u"" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Edit->SetQNField(c.Setup());
        EXPECT_EQ(Edit->GetText(), c.Shown);
        EXPECT_TRUE(Edit->GetVisible());
    }
}

TEST_F(QNDBEditTest, TypedTextIsStoredByTheFieldsDataType)
{
    struct TCase {
        const char* Name;
        std::function<TCustomQNField*()> Field;
        const char16_t* Typed;
        std::function<String()> Stored;
        const char16_t* Expected;
    };
    // Each reader turns its field's value into a string, with "null" for an empty field, so that
    // every case can be compared the same way.
    const auto text = [this] { return City->GetText(); };
    const auto flag = [this] { return String(Flag->GetAsBoolean() ? u"True" : u"False"); };
    const auto colour = [this] { return Colour->IsNull() ? String(u"null") : IntToStr(Colour->GetAsInteger()); };
    // A number field made here, outside the fixture's record, for the two number cases.
    TNumberField number(nullptr);
    const auto amount = [&number] { return number.IsNull() ? String(u"null") : IntToStr(static_cast<Int64>(number.Value)); };
    const TCase cases[] = {
        // A number field that is no formula field takes what the edit's check passes.
        { "Number", [&number] { return &number; }, u"7", amount, u"7" },
        { "NumberOutOfRange", [&number] { number.Value = NoDoubleValue; return &number; }, u"15", amount, u"null" },
        { "Text", [this] { return City; }, u"Gdańsk", text, u"Gdańsk" },
        { "BooleanWord", [this] { return Flag; }, u"Tak", flag, u"True" },
        { "LookUpCaption", [this] { return Colour; }, u"Niebieski", colour, u"7" },
        // A text the lookup does not know empties the field.
        { "LookUpUnknown", [this] { Colour->SetAsInteger(3); return Colour; }, u"Fioletowy", colour,
            u"null" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Edit->SetQNField(c.Field());
        Retype(*Edit, c.Typed);
        // Leaving is what writes the typed text, since write-on-change is off by default in these
        // cases.
        Leave();
        EXPECT_EQ(c.Stored(), c.Expected);
    }
}

// The exit with a field check that rejects the text, with and without the
// option that keeps the focus in the edit.
TEST_F(QNDBEditTest, ARejectedTextShowsTheErrorOrKeepsTheEdit)
{
    // With false, the text is stored anyway, the error shows as hint and colour, and the exit
    // event fires once. With true, one box shows, the field keeps its old text, focus stays and no
    // exit event fires.
    for (const bool dontExit : { false, true }) {
        SCOPED_TRACE(dontExit);
        City->SetText(u"Łódź");
        City->SetOptionBit(foDontExitControlIfWrongData, dontExit);
        City->SetErrorColor(clYellow);
        RejectBadWord(*City);
        Integer exits = 0;
        City->OnControlExit = [&](TQNField0*, TControl*) { ++exits; };
        // Boxes captured in the previous pass would otherwise count against this one.
        Boxes.Boxes.clear();
        Retype(*Edit, u"zły");
        Leave();
        if (dontExit) {
            ASSERT_EQ(Boxes.Boxes.size(), 1u);
            EXPECT_EQ(Boxes.Boxes[0].Text, u"Niedozwolona nazwa");
            EXPECT_TRUE(Edit->Focused());
            EXPECT_EQ(City->GetText(), u"Łódź");
            EXPECT_EQ(exits, 0);
            EXPECT_TRUE(Edit->IsEditing());
        } else {
            EXPECT_TRUE(Boxes.Boxes.empty());
            EXPECT_FALSE(Edit->Focused());
            EXPECT_EQ(City->GetText(), u"zły");
            EXPECT_EQ(Edit->Hint, u"Niedozwolona nazwa");
            EXPECT_EQ(Edit->GetColor(), clYellow);
            EXPECT_TRUE(Edit->GetShowHint());
            EXPECT_EQ(exits, 1);
        }
        // Moving focus away and pumping messages lets a still-focused edit be left before the
        // error look is reset.
        FOther->SetFocus();
        Application->ProcessMessages();
        City->SetOptionBit(foDontExitControlIfWrongData, false);
        // A property refresh ends the error look.
        City->SetEnabled(false);
        City->SetEnabled(true);
        EXPECT_TRUE(Edit->GetNormalState());
        EXPECT_EQ(Edit->Hint, BoundControlHint(City));
        EXPECT_NE(Edit->GetColor(), clYellow);
        City->OnCheckText = nullptr;
    }
}

TEST_F(QNDBEditTest, AValidTextLeavesWithTheFieldLookAndTheReference)
{
    RejectBadWord(*City);
    Retype(*Edit, u"Opole");
    Leave();
    EXPECT_TRUE(Edit->GetNormalState());
    EXPECT_EQ(Edit->Hint, BoundControlHint(City));
    EXPECT_EQ(Edit->GetColor(), City->FieldColor());
    EXPECT_EQ(City->GetText(), u"Opole");
    // A single write, made on leaving.
    EXPECT_EQ(Changes[City], 1);
}

// Only the edit's own check fails (a lookup text it does not know): the box
// under the keep-the-edit option shows the edit's own error text.
TEST_F(QNDBEditTest, TheBoxShowsTheEditsOwnErrorWhenOnlyItFailed)
{
    // Colour has no OnCheckText, so the only failure is the edit not finding "Fioletowy" among the
    // lookup's captions.
    Colour->SetErrorMsg(u"Nie ma takiego koloru");
    Colour->SetOptionBit(foDontExitControlIfWrongData, true);
    Edit->SetQNField(Colour);
    Retype(*Edit, u"Fioletowy");
    Leave();
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    // The box text is searched rather than compared whole, since it may carry more than the
    // field's message.
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"Nie ma takiego koloru"), String::npos) << StringToUtf8(Boxes.Boxes[0].Text);
    EXPECT_TRUE(Edit->Focused());
}

// The error text is marked up once, by the box: a quoted "¤" stays.
TEST_F(QNDBEditTest, TheBoxShowsAQuotedCurrencySignOfTheErrorText)
{
    // The "!¤" pairs must come out as a plain "¤" in the box, and not be marked up a second time.
    Colour->SetErrorMsg(u"Nie ma koloru za 12 !¤ ani za 15 !¤");
    Colour->SetOptionBit(foDontExitControlIfWrongData, true);
    Edit->SetQNField(Colour);
    Retype(*Edit, u"Fioletowy");
    Leave();
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"za 12 ¤ ani za 15 ¤"), String::npos) << StringToUtf8(Boxes.Boxes[0].Text);
}

TEST_F(QNDBEditTest, WithoutWriteOnExitLeavingStillWritesButRunsNoExitCheck)
{
    // The text is still written on leaving, but the edit's OnExit is not called.
    Edit->SetFieldDataOnExit = false;
    Integer exits = 0;
    Edit->OnExit = [&](TObject*) { ++exits; };
    Retype(*Edit, u"Sopot");
    Leave();
    EXPECT_EQ(City->GetText(), u"Sopot");
    EXPECT_EQ(exits, 0);
}

TEST_F(QNDBEditTest, ADefaultValueIsAGreenPlaceholderWhileFocused)
{
    City->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Warszawa"; };
    // Unfocused, the edit shows the default as ordinary text.
    City->RefreshControls(false, false, false);
    EXPECT_EQ(Edit->GetText(), u"Warszawa");
    ShowAndFocus(*Edit);
    // Focused, the text is empty and the default is drawn as a green placeholder instead.
    EXPECT_TRUE(Edit->IsDefaultShown());
    EXPECT_EQ(Edit->GetText(), u"");
    TPaintedView placeholder(*Edit);
    EXPECT_GT(placeholder.Count(Edit->GetClientRect(), clGreen), 0);
    EXPECT_TRUE(WriteScreenForViewing("QNDBEdit-default.png"));
    Leave();
    // Leaving without typing writes nothing, so the field stays at its default value.
    EXPECT_EQ(Changes[City], 0);
    EXPECT_TRUE(City->IsDefaultValue());
    EXPECT_EQ(Edit->GetValueText(), u"Warszawa");

    ShowAndFocus(*Edit);
    // One key ends the placeholder, and no green pixels remain.
    Type(u"K");
    EXPECT_FALSE(Edit->IsDefaultShown());
    TPaintedView typed(*Edit);
    EXPECT_EQ(typed.Count(Edit->GetClientRect(), clGreen), 0);
}

// As the combos: a value set in code fires the edit's OnChange, and only the
// write-back waits for the user.
TEST_F(QNDBEditTest, AValueSetInCodeFiresOnChangeAndWritesNothingBack)
{
    Integer heard = 0;
    Edit->OnChange = [&](TObject*) { ++heard; };
    Edit->SetFieldDataOnChange = true;
    // The count then starts at zero, so the 1 below is City's own SetText and not a write from the
    // edit.
    Changes.clear();
    City->SetText(u"Kraków");
    EXPECT_EQ(Edit->GetText(), u"Kraków");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Changes[City], 1) << "nothing written back";
    City->SetText(u"Kraków");
    EXPECT_EQ(heard, 1) << "the same text again is no change";
    // The user's typing still writes at once.
    Retype(*Edit, u"Łódź");
    EXPECT_EQ(City->GetText(), u"Łódź");
}

// Typing three letters with write-on-change gives three writes, and the second edit bound to City
// shows each one.
TEST_F(QNDBEditTest, WriteOnChangeWritesEveryKeyAndKeepsTheTyping)
{
    auto* other = Bound<TQNDBEdit>(City, { 10, 50, 150, 75 });
    Edit->SetFieldDataOnChange = true;
    Retype(*Edit, u"Ełk");
    EXPECT_EQ(City->GetText(), u"Ełk");
    EXPECT_EQ(other->GetText(), u"Ełk");
    EXPECT_EQ(Edit->GetText(), u"Ełk");
    EXPECT_EQ(Changes[City], 3);
}

TEST_F(QNDBEditTest, VisibilityFollowsTheField)
{
    // An unbound edit is hidden until it gets a field.
    auto* loose = Add<TQNDBEdit>({ 10, 50, 150, 75 });
    EXPECT_FALSE(loose->GetVisible());
    loose->SetQNField(City);
    EXPECT_TRUE(loose->GetVisible());
    // City is still empty here, so hide-if-empty hides the edit until text arrives.
    City->SetHideContrtolsIfEmpty(true);
    EXPECT_FALSE(loose->GetVisible());
    City->SetText(u"Tczew");
    EXPECT_TRUE(loose->GetVisible());
    City->SetVisible(false);
    EXPECT_FALSE(loose->GetVisible());
}

TEST_F(QNDBEditTest, BindingSetsTheReferenceHintOnceAndAFreedFieldUnbinds)
{
    EXPECT_EQ(Edit->Hint, BoundControlHint(City));
    // A normal hint set by hand survives rebinding to the same field. Freeing the field unbinds
    // the edit, clears that hint and hides the edit.
    Edit->SetNormalHint(u"własna");
    Edit->SetQNField(City);
    EXPECT_EQ(Edit->GetNormalHint(), u"własna");
    delete City;
    City = nullptr;
    EXPECT_EQ(Edit->GetQNField(), nullptr);
    EXPECT_EQ(Edit->GetNormalHint(), u"");
    EXPECT_FALSE(Edit->GetVisible());
}

// The edit is one of its lookup's clients for as long as it shows it.
TEST_F(QNDBEditTest, TheEditFollowsItsFieldsLookUp)
{
    Edit->SetQNField(Colour);
    EXPECT_TRUE(Colours->HasClient(Edit));
    EXPECT_EQ(Edit->GetLookUp(), Colours);
    Edit->SetQNField(City);
    // Rebinding to a field without a lookup drops the edit from Colours' clients.
    EXPECT_FALSE(Colours->HasClient(Edit));
    Edit->SetQNField(Colour);
    delete Colours;
    Colours = nullptr;
    EXPECT_EQ(Edit->GetLookUp(), nullptr);
    // Painting with the lookup freed must still go through.
    Edit->Invalidate();
    TPaintedView painted(*Edit);
}

TEST_F(QNDBEditTest, AFreedEditLeavesItsLookUpsClients)
{
    Edit->SetQNField(Colour);
    delete Edit;
    Edit = nullptr;
    EXPECT_EQ(Colours->ClientCount(), 0);
    // A change in the lookup after the edit is freed must not reach the edit.
    Colours->Changed();
}

TEST_F(QNDBEditTest, F1GoesToTheFieldsHelpFirst)
{
    Integer helps = 0;
    // F1 in the focused edit reaches the field's OnHelp handler.
    City->OnHelp = [&](TObject*, const TSetTextEvent&, const String&) { ++helps; };
    ShowAndFocus(*Edit);
    Press(VK_F1);
    EXPECT_EQ(helps, 1);
}

// The form goes while the edit writes on a change: nothing touches the freed edit.
TEST_F(QNDBEditTest, AFormClosedFromInsideAChangeIsLeftAlone)
{
    Edit->SetFieldDataOnChange = true;
    ShowAndFocus(*Edit);
    // The form is released from inside the change event, while the edit is still writing the typed
    // key.
    Edit->OnChange = [this](TObject*) { FForm->Release(); };
    const TLiveObjectId id = Edit->LiveId();
    InjectChar(u'x');
    Application->ProcessMessages();
    EXPECT_EQ(FindLiveObject(id), nullptr);
    // The key was written before the edit went away.
    EXPECT_EQ(City->GetText(), u"x");
    // The form was already released, so the fixture no longer holds it.
    FForm = nullptr;
}

} // namespace

namespace {

// A bound edit in its normal look and, beside it, one whose text the field rejected.
TEST_F(QNDBEditTest, NormalAndErrorLooks)
{
    City->SetText(u"Kraków");
    auto* failing = Bound<TQNDBEdit>(Notes, { 160, 10, 290, 35 });
    Notes->SetErrorColor(clRed);
    RejectBadWord(*Notes);
    Retype(*failing, u"zły");
    Leave();
    TPaintedView normal(*Edit);
    TPaintedView error(*failing);
    // The rejected edit's background is the error colour, while the normal edit has no red and has
    // drawn text that differs from its background.
    EXPECT_GT(error.Count(failing->GetClientRect(), clRed), 100);
    EXPECT_EQ(normal.Count(Edit->GetClientRect(), clRed), 0);
    EXPECT_GT(normal.CountUnlike(Edit->GetClientRect(), Edit->GetColor()), 10);
    EXPECT_TRUE(WriteScreenForViewing("QNDBEdit-normal-error.png"));
}

} // namespace

namespace {

// The pull-down lets pending messages run first; one of them frees the form.
TEST_F(QNDBEditTest, AFormClosedBeforeThePullDownOpensIsLeftAlone)
{
    // Each pass runs once with a bound edit and once with a loose one.
    for (const bool bound : { true, false }) {
        SCOPED_TRACE(bound);
        auto* edit = Add<TQNDBEdit>({ 10, 50, 150, 75 });
        if (bound)
            edit->SetQNField(City);
        else
            edit->SetVisible(true);
        Integer pullDowns = 0;
        edit->OnPullDown = [&](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer, Integer) {
            ++pullDowns;
        };
        ShowAndFocus(*edit);
        const TLiveObjectId id = edit->LiveId();
        FForm->Release();
        // The pull-down lets pending messages run first, so the released form and its edit are
        // freed before any handler could run.
        edit->DoPullDown(0, 0, 10, 10);
        EXPECT_EQ(FindLiveObject(id), nullptr);
        EXPECT_EQ(pullDowns, 0);
        // A fresh form and second edit replace the freed ones for the next pass and for the
        // fixture.
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        FOther = Add<TEdit>({ 10, 150, 150, 175 });
    }
}

} // namespace

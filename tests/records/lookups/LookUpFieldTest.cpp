/*
 * Tests the lookup field `TDataLookUpField`, whose integer names a list item either by id or by
 * position. The tests cover how a typed text becomes that integer, and how the integer turns back
 * into edit, display and item texts. Defaults, formats, checks with their messages, number and
 * formula conversion, and the published properties are covered too. Most tests use the fixture's
 * fields `ById` and `ByIndex` over one colour list, counting OnChange calls (`Changes`), control
 * refreshes (`Control.Values`) and message boxes (`Boxes`). Table-driven tests set the field to
 * 555 before each row, so a failed conversion shows as a change.
 */
#include "tests/records/lookups/LookUpFieldFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/PickEvents.h"

#include <string>

namespace {

constexpr Integer NoValue = NoIntValue;

// One text typed into a field, and all that the field then answers.
struct TTextCase {
    // Each row sets `Mode`, `ReturnStr` (which item text the field works with) and `Accept`
    // (whether a bare number counts); the remaining fields are the expected answers. In `Check`, 0
    // means the text passes and 10 is the value `ckNotInList` carries later on.
    const char* Name;
    TValueMode Mode;
    TReturnStr ReturnStr;
    bool Accept;
    String Text;
    Integer Value;       // GetAsInteger after SetAsString
    String AsString;     // GetAsString, GetText and GetDisplayText alike here
    bool IsNull;
    Byte Check;          // CheckText of the text
    String ItemCaption;  // ValueAsLookUpItemCaption
};

// Items: Czerwony/ognisty/R/12, Zielony/trawiasty/G/3, Niebieski/morski/B/7.
const TTextCase kTextCases[] = {
    { "caption by id", vmItemId, rsCaption, false, u"Zielony", 3, u"Zielony", false, 0, u"Zielony" },
    { "caption by index", vmItemIndex, rsCaption, false, u"Zielony", 1, u"Zielony", false, 0, u"Zielony" },
    { "unknown caption by id", vmItemId, rsCaption, false, u"Żółty", NoValue, u"", true, 10, u"" },
    { "unknown caption by index", vmItemIndex, rsCaption, false, u"Żółty", -1, u"", true, 10, u"" },
    { "hint by id", vmItemId, rsHint, false, u"morski", 7, u"morski", false, 0, u"Niebieski" },
    { "hint by index", vmItemIndex, rsHint, false, u"morski", 2, u"morski", false, 0, u"Niebieski" },
    { "unknown hint by id", vmItemId, rsHint, false, u"pustynny", NoValue, u"", true, 10, u"" },
    // The hint search answers the marker for none: by position that is -1.
    { "unknown hint by index", vmItemIndex, rsHint, false, u"pustynny", -1, u"", true, 10, u"" },
    { "id by id", vmItemId, rsId, false, u"12", 12, u"12", false, 0, u"Czerwony" },
    { "id by index", vmItemIndex, rsId, false, u"12", 0, u"12", false, 0, u"Czerwony" },
    { "no number by id", vmItemId, rsId, false, u"x", NoValue, u"", true, 10, u"" },
    { "no number by index", vmItemIndex, rsId, false, u"x", -1, u"", true, 10, u"" },
    { "id string without case by id", vmItemId, rsIdStr, false, u"b", 7, u"B", false, 0, u"Niebieski" },
    { "id string without case by index", vmItemIndex, rsIdStr, false, u"b", 2, u"B", false, 0, u"Niebieski" },
    { "accepted number by id", vmItemId, rsCaption, true, u"99", 99, u"99", false, 0, u"" },
    { "number not accepted by id", vmItemId, rsCaption, false, u"99", NoValue, u"", true, 10, u"" },
    { "neither item nor number by id", vmItemId, rsCaption, true, u"Żółty", NoValue, u"", true, 10, u"" },
    // By position a number names no item, though the check lets it pass.
    { "accepted number by index", vmItemIndex, rsCaption, true, u"99", -1, u"", true, 0, u"" },
    { "no text by id", vmItemId, rsNo, false, u"Zielony", 3, u"", false, 0, u"Zielony" },
    { "no text by index", vmItemIndex, rsNo, false, u"Zielony", 1, u"", false, 0, u"Zielony" },
    { "empty by id", vmItemId, rsCaption, false, u"", NoValue, u"", true, 0, u"" },
    { "empty by index", vmItemIndex, rsCaption, false, u"", -1, u"", true, 0, u"" },
};

TEST_F(LookUpFieldFixture, ATypedTextNamesAnItemInEitherValueMode)
{
    // Starting at 555 shows whether a failed text cleared the value: NoValue by id, -1 by
    // position.
    for (const TTextCase& row : kTextCases) {
        SCOPED_TRACE(row.Name);
        TDataLookUpField& field = FieldOf(row.Mode);
        field.LookUpReturnStr = row.ReturnStr;
        field.AcceptNotLookUpValues = row.Accept;
        field.SetAsInteger(555);
        field.SetAsString(row.Text);
        EXPECT_EQ(field.GetAsInteger(), row.Value);
        EXPECT_EQ(field.GetAsString(), row.AsString);
        EXPECT_EQ(field.GetText(), row.AsString);
        EXPECT_EQ(field.GetDisplayText(), row.AsString);
        EXPECT_EQ(field.IsNull(), row.IsNull);
        EXPECT_EQ(field.IsEmpty(), row.IsNull);
        // No `DefaultValue` is set, so no typed value is ever the default.
        EXPECT_FALSE(field.IsDefaultValue());
        EXPECT_EQ(field.GetValueAsLookUpItemCaption(), row.ItemCaption);
        // The final argument false means no message box is shown, which the `Boxes` check below
        // relies on.
        EXPECT_EQ(field.CheckText(row.Text, true, false), row.Check);
        EXPECT_EQ(CheckResult->Kind(), row.Check);
        EXPECT_TRUE(Boxes.Boxes.empty()) << StringToUtf8(Boxes.Boxes.empty() ? String() : Boxes.Boxes[0].Text);
        Boxes.Boxes.clear();
    }
}

TEST_F(LookUpFieldFixture, KeepValueTextChangesNothing)
{
    ById->SetAsInteger(3);
    Changes = 0;
    // `KeepValueText` is a text that `SetAsString` ignores: neither the value nor `Changes` moves.
    ById->SetAsString(String(KeepValueText));
    EXPECT_EQ(ById->GetAsInteger(), 3);
    EXPECT_EQ(Changes, 0);
}

TEST_F(LookUpFieldFixture, ANewValueFiresOnChangeAndShowsItOnce)
{
    ById->SetAsString(u"Zielony");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Control.Values, 1);
    // Giving the same item again, by caption or by its id 3, fires nothing, because OnChange and
    // the refresh follow only a change of the integer.
    ById->SetAsString(u"Zielony");
    ById->SetAsInteger(3);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Control.Values, 1);
}

// A fresh field holds the marker: empty by id and by position alike.
TEST_F(LookUpFieldFixture, AFreshFieldIsEmptyInBothModes)
{
    for (TDataLookUpField* field : { ById, ByIndex }) {
        EXPECT_EQ(field->StoredValue(), NoValue);
        EXPECT_TRUE(field->IsNull());
        EXPECT_TRUE(field->IsEmpty());
        EXPECT_EQ(field->GetText(), u"");
        EXPECT_EQ(field->GetValueAsLookUpItem(), nullptr);
    }
    // The empty marker depends on the mode: NoIntValue by id, -1 by position.
    EXPECT_EQ(ById->NoValueOfMode(), NoValue);
    EXPECT_EQ(ByIndex->NoValueOfMode(), -1);
}

TEST_F(LookUpFieldFixture, AnItemWithTheMarkerAsItsIdIsStillShown)
{
    // `IsNull` looks only at the integer being the marker, while the text comes from looking that
    // integer up, so an item whose id is the marker is shown.
    Colours->AddItem(u"Brak", u"", NoValue, u"");
    EXPECT_TRUE(ById->IsNull());
    EXPECT_EQ(ById->GetText(), u"Brak");
    EXPECT_EQ(ById->GetValueAsLookUpItemCaption(), u"Brak");
}

TEST_F(LookUpFieldFixture, AValueOutsideTheListShowsAsANumberOnlyWhenAccepted)
{
    for (TDataLookUpField* field : { ById, ByIndex }) {
        // 99 names no item in either mode. It still makes the field non-null, and the number is
        // shown only while `AcceptNotLookUpValues` is on.
        field->SetAsInteger(99);
        field->AcceptNotLookUpValues = false;
        EXPECT_EQ(field->GetText(), u"");
        EXPECT_FALSE(field->IsNull());
        field->AcceptNotLookUpValues = true;
        EXPECT_EQ(field->GetText(), u"99");
        EXPECT_EQ(field->GetValueAsLookUpItem(), nullptr);
    }
}

// By position the value names whatever item stands there after a sort.
TEST_F(LookUpFieldFixture, ASortMovesTheItemOfAPositionButNotOfAnId)
{
    ById->SetAsInteger(12);
    ByIndex->SetAsInteger(0);
    EXPECT_EQ(ByIndex->GetText(), u"Czerwony");
    // The ids are 12, 3 and 7, so sorting by id puts Zielony (3) at position 0, while the id field
    // still finds 12.
    Colours->SetRuntimeSortMethod(lsSortById);
    EXPECT_EQ(ByIndex->GetText(), u"Zielony");
    EXPECT_EQ(ById->GetText(), u"Czerwony");
}

TEST_F(LookUpFieldFixture, ItemPropertiesNameTheItemOfTheValue)
{
    ById->SetAsInteger(7);
    ASSERT_NE(ById->GetValueAsLookUpItem(), nullptr);
    EXPECT_EQ(ById->GetValueAsLookUpItem()->GetId(), 7);
    EXPECT_EQ(GetPropValue(*ById, u"ValueAsLookUpItemCaption").AsString(), u"Niebieski");
    EXPECT_EQ(GetPropValue(*ById, u"ValueAsLookUpItemHint").AsString(), u"morski");
    EXPECT_EQ(GetPropValue(*ById, u"ValueAsLookUpItemIdStr").AsString(), u"B");
    // The item properties can only be read, so setting one through the property API throws.
    EXPECT_THROW(SetPropValue(*ById, u"ValueAsLookUpItemCaption", Variant(u"x")), EPropertyError);
    // Dropping the list keeps the integer but leaves no item, so the item texts come back empty.
    ById->SetLookUp(nullptr);
    EXPECT_EQ(ById->GetValueAsLookUpItem(), nullptr);
    EXPECT_EQ(ById->GetValueAsLookUpItemHint(), u"");
    EXPECT_EQ(ById->GetAsInteger(), 7) << "the stored integer stays";
}

TEST_F(LookUpFieldFixture, WithoutAListTheTextIsANumber)
{
    ById->SetLookUp(nullptr);
    // Without a list the text is evaluated as a number expression, so "2+3" gives 5. An unreadable
    // text gives the marker without a box, and messages are enabled again afterwards.
    ById->SetAsString(u"2+3");
    EXPECT_EQ(ById->GetAsInteger(), 5);
    EXPECT_EQ(ById->GetText(), u"5");
    ById->SetAsString(u"x");
    EXPECT_EQ(ById->GetAsInteger(), NoValue);
    EXPECT_EQ(ById->GetText(), u"");
    EXPECT_TRUE(Boxes.Boxes.empty()) << "the conversion runs with boxes off";
    EXPECT_TRUE(MessagesEnabled);
    // Without a list the check passes even a text that no number can be read from.
    EXPECT_EQ(ById->CheckText(u"x", true, false), 0);
}

// Item texts take the display format as a text, numbers as a number format.
TEST_F(LookUpFieldFixture, FormatsApplyToItemTextsAndToNumbers)
{
    // `GetAsString` and the display text apply the "<%s>" format to the item text, but the edit
    // text (`GetText`) does not.
    ById->SetDisplayFormat(u"<%s>");
    ById->SetAsInteger(3);
    EXPECT_EQ(ById->GetAsString(), u"<Zielony>");
    EXPECT_EQ(ById->GetText(), u"Zielony");
    EXPECT_EQ(ById->GetDisplayText(), u"<Zielony>");

    ById->SetLookUp(nullptr);
    // The value is now a plain number, so "000" pads 3 to 003. The edit format "0.0" then gives
    // "3,0", showing the decimal separator in effect. With no edit format,
    // `foUseDisplayFormatWhenEditing` lets editing use the display format.
    ById->SetDisplayFormat(u"000");
    EXPECT_EQ(ById->GetDisplayText(), u"003");
    EXPECT_EQ(ById->GetText(), u"3");
    ById->SetEditFormat(u"0.0");
    EXPECT_EQ(ById->GetText(), u"3,0");
    ById->SetEditFormat(u"");
    ById->SetOptionBit(foUseDisplayFormatWhenEditing, true);
    EXPECT_EQ(ById->GetText(), u"003");
}

TEST_F(LookUpFieldFixture, TheDisplayTextIsAlignedToTheDisplayLength)
{
    ById->SetAsInteger(3);
    ById->SetDisplayLength(10);
    ById->SetAlignment(TAlignmentEx::taRightJustify);
    // "Zielony" has 7 characters, so right-justifying it in 10 puts three spaces in front.
    EXPECT_EQ(ById->GetDisplayText(), u"   Zielony");
    EXPECT_EQ(ById->GetText(), u"Zielony");
}

TEST_F(LookUpFieldFixture, TheDefaultValueStandsInGreenForAMissingValue)
{
    // `DefaultValue` answers in place of the marker: the value reads as 3 and the item of 3 is
    // displayed in green. The field counts as empty but not as null.
    ById->DefaultValue = 3;
    EXPECT_EQ(ById->GetAsInteger(), 3);
    EXPECT_TRUE(ById->IsDefaultValue());
    EXPECT_TRUE(ById->IsEmpty());
    EXPECT_FALSE(ById->IsNull());
    EXPECT_EQ(ById->GetDisplayText(), u"Zielony");
    EXPECT_EQ(ById->FieldFontColor(), clGreen);
    EXPECT_EQ(ById->GetText(), u"") << "the edit text of a default value is empty";
    EXPECT_EQ(ById->GetAsString(), u"Zielony");

    ById->SetAsInteger(12);
    EXPECT_FALSE(ById->IsDefaultValue());
    EXPECT_EQ(ById->GetText(), u"Czerwony");
    // The green is worked out from the default state and is never stored, so the stored colour
    // stays `clNone`.
    EXPECT_EQ(ById->StoredFontColor(), clNone) << "back to the design colour";
}

// The item of the value is the list's: a form that names its properties through
// the field is refused, and the item keeps its texts.
TEST_F(LookUpFieldFixture, AFormCannotReachIntoTheItemOfTheValue)
{
    ById->SetAsInteger(3);
    ASSERT_NE(ById->GetValueAsLookUpItem(), nullptr);
    // The crafted form text tries to set the given property through `ValueAsLookUpItem`. Reading
    // must fail with the read-only message, and the item keeps all three of its texts.
    for (const char* property : { "Caption", "Hint", "IdStr" }) {
        SCOPED_TRACE(property);
        const std::string crafted = std::string("inherited Barwy: TTestRecordForm\n"
                                                "  inherited Rec: TQNDBRecord\n"
                                                "    inherited ById: TDataLookUpField\n"
                                                "      ValueAsLookUpItem.") + property + " = 'Przemianowany'\n"
                                    "    end\n"
                                    "  end\n"
                                    "end\n";
        try {
            ReadResourceText(*Form, crafted);
            ADD_FAILURE() << "the form was read";
        } catch (const Exception& error) {
            EXPECT_NE(StringToUtf8(error.Message()).find("Property ValueAsLookUpItem is read-only"), std::string::npos)
                << StringToUtf8(error.Message());
        }
        EXPECT_EQ(ById->GetValueAsLookUpItemCaption(), u"Zielony");
        EXPECT_EQ(ById->GetValueAsLookUpItemHint(), u"trawiasty");
        EXPECT_EQ(ById->GetValueAsLookUpItemIdStr(), u"G");
    }
}

TEST_F(LookUpFieldFixture, TheDefaultValueHandlerIsAskedOnceAtATime)
{
    Integer inner = 0;
    ById->DefaultValue = 3;
    // Inside the handler the field's own `GetAsInteger` is re-entered and answers the marker
    // instead of recursing. The handler's 12 then replaces `DefaultValue` 3.
    ById->OnGetDefaultValue = [&](TCustomQNField* sender, Integer& value) {
        inner = sender->GetAsInteger();
        value = 12;
    };
    EXPECT_EQ(ById->GetAsInteger(), 12);
    EXPECT_EQ(inner, NoValue) << "a re-entered call answers the marker";
    EXPECT_EQ(ById->GetDisplayText(), u"Czerwony");
    // A throwing handler lets the exception out, yet `fsDefaultTextGuard` is cleared afterwards,
    // so the next call is not taken as re-entered.
    ById->OnGetDefaultValue = [](TCustomQNField*, Integer&) { throw Exception(u"no default"); };
    EXPECT_THROW(ById->GetAsInteger(), Exception);
    EXPECT_EQ(ById->State() & fsDefaultTextGuard, 0);
    // A handler that sets nothing yields the marker, not 3, because the handler's answer replaces
    // `DefaultValue`. The field is then not at its default.
    ById->OnGetDefaultValue = [](TCustomQNField*, Integer&) {};
    EXPECT_EQ(ById->GetAsInteger(), NoValue);
    EXPECT_FALSE(ById->IsDefaultValue());
}

TEST_F(LookUpFieldFixture, ClearStoresTheDefaultValueWhenAsked)
{
    ById->DefaultValue = 7;
    ById->SetAsInteger(12);
    // A plain `Clear` stores the marker and leaves `DefaultValue` to answer. With
    // `SetDefaultValueAfterClear` on, 7 is stored as the value itself, so the field no longer
    // counts as at its default.
    ById->Clear();
    EXPECT_EQ(ById->StoredValue(), NoValue);
    EXPECT_EQ(ById->GetAsInteger(), 7);

    ById->SetAsInteger(12);
    ById->SetSetDefaultValueAfterClear(true);
    ById->Clear();
    EXPECT_EQ(ById->StoredValue(), 7);
    EXPECT_FALSE(ById->IsDefaultValue());

    ByIndex->SetAsInteger(1);
    // By position `Clear` stores -1, the marker of that mode.
    ByIndex->Clear();
    EXPECT_EQ(ByIndex->StoredValue(), -1);

    ById->SetAsInteger(12);
    ById->SetReadOnly(true);
    ById->Clear();
    EXPECT_EQ(ById->StoredValue(), 12) << "a read-only field keeps its value";
}

TEST_F(LookUpFieldFixture, VariantsAreIntegers)
{
    // Integer variants are taken as they are. `SetValue` reads the text "12`, and both Null and
    // the marker variant store the marker. Data type 11 is the same as the type byte in the stream
    // form.
    ById->SetAsVariant(Variant(7));
    EXPECT_EQ(ById->GetAsInteger(), 7);
    EXPECT_EQ(VarType(ById->GetAsVariant()), varInteger);
    EXPECT_EQ(ById->GetAsVariant().AsInteger(), 7);
    ById->SetAsVariant(Variant(NoValue));
    EXPECT_EQ(ById->StoredValue(), NoValue);
    ById->SetValue(Variant(u"12"));
    EXPECT_EQ(ById->GetAsInteger(), 12);
    ById->SetValue(Null());
    EXPECT_EQ(ById->StoredValue(), NoValue);
    EXPECT_EQ(ById->GetDataType(), 11);
    EXPECT_EQ(ById->GetIncrement(), 1.0);
}

// StoreValue reads a number, or lets OnGetValueFromFormula compute it.
struct TStoreCase {
    const char* Name;
    String Text;
    // Handler behaviours: `None` installs no handler, `Answers` supplies `ResValue`, `HandsBack`
    // asks for the built-in conversion, `KeepsValue` sets `dontSetValue` and `Raises` throws.
    enum { None, Answers, HandsBack, KeepsValue, Raises } Handler;
    Double ResValue;
    bool Result;
    Integer Value;
};

const TStoreCase kStoreCases[] = {
    { "number", u"12", TStoreCase::None, 0, true, 12 },
    { "expression", u"2*3+1", TStoreCase::None, 0, true, 7 },
    { "no number", u"x", TStoreCase::None, 0, false, NoValue },
    { "handler's value rounded", u"x", TStoreCase::Answers, 4.5, true, 4 },
    { "handler hands back", u"9", TStoreCase::HandsBack, 0, true, 9 },
    { "handler keeps the value", u"9", TStoreCase::KeepsValue, 0, true, 555 },
    // An exception during the conversion leaves the value as it was.
    { "handler raises", u"9", TStoreCase::Raises, 0, false, 555 },
    { "handler's value out of range", u"x", TStoreCase::Answers, 1e12, false, 555 },
};

TEST_F(LookUpFieldFixture, StoreValueTakesANumberInEitherValueMode)
{
    for (TValueMode mode : { vmItemId, vmItemIndex }) {
        for (const TStoreCase& row : kStoreCases) {
            SCOPED_TRACE(row.Name);
            SCOPED_TRACE(static_cast<int>(mode));
            TDataLookUpField& field = FieldOf(mode);
            field.SetAsInteger(555);
            // This starts true whenever a handler is installed, so a handler that is never called
            // fails the check below. Inside the handler it records `MessagesEnabled`, which must
            // be off there and on again afterwards, even after a throw.
            bool messagesInHandler = row.Handler != TStoreCase::None;
            field.OnGetValueFromFormula = nullptr;
            if (row.Handler != TStoreCase::None)
                field.OnGetValueFromFormula = [&](TCustomQNField*, const String&, Double& resValue, bool& result,
                                                  bool& useDefaultProc, bool& dontSetValue) {
                    messagesInHandler = MessagesEnabled;
                    switch (row.Handler) {
                    case TStoreCase::Raises: throw Exception(u"no value");
                    case TStoreCase::HandsBack: useDefaultProc = true; break;
                    case TStoreCase::KeepsValue: dontSetValue = true; result = true; break;
                    default: resValue = row.ResValue; result = true; break;
                    }
                };
            // A stored number is kept as it is, so both value modes give the same results.
            EXPECT_EQ(field.StoreValue(Variant(row.Text)), row.Result);
            EXPECT_EQ(field.GetAsInteger(), row.Value);
            EXPECT_FALSE(messagesInHandler);
            EXPECT_TRUE(MessagesEnabled);
        }
    }
    EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(LookUpFieldFixture, SetValueAndNotifyStoresTheNumberAndRefreshes)
{
    EXPECT_TRUE(ById->SetValueAndNotify(Variant(u"7")));
    EXPECT_EQ(ById->GetAsInteger(), 7);
    // The stored 7 counts two OnChange calls here.
    EXPECT_EQ(Changes, 2);
}

TEST_F(LookUpFieldFixture, ATextNotInTheListIsReportedWithMessage3183)
{
    ById->SetCaption(u"Kolor tła");
    // The search uses the trimmed text "Żółty". `CheckResult` records the data type, that text,
    // the list's name and the field's caption, and the box names the text.
    EXPECT_EQ(ById->CheckText(u"  Żółty ", true, true), 10);
    EXPECT_EQ(CheckResult->Kind(), ckNotInList);
    EXPECT_EQ(CheckResult->DataType, 11);
    EXPECT_EQ(CheckResult->EnteredText, u"Żółty");
    EXPECT_EQ(CheckResult->LookupName, u"Kolory");
    EXPECT_EQ(CheckResult->FieldName, u"Kolor tła");
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"Żółty"), String::npos) << StringToUtf8(Boxes.Boxes[0].Text);
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"nie występuje w liście tekstów"), String::npos);

    // Trimming lets " Zielony " pass, and a blank text passes too.
    EXPECT_EQ(ById->CheckText(u" Zielony ", true, true), 0) << "the text is trimmed";
    EXPECT_EQ(ById->CheckText(u"  ", true, true), 0);
    Integer value = 5;
    // With the message off, `CheckTextValue` reports 10, sets the value to 0 and shows no further
    // box.
    EXPECT_EQ(ById->CheckTextValue(u"Żółty", true, false, value), 10);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

// A list whose search checks another field first, as a handler reading a filter may.
class TCheckingLookUp : public TLookUp {
public:
    TCheckingLookUp(TDataLookUpField& other) : TLookUp(nullptr), FOther(other) {}
    Integer IndexOfCaption(const String& text) const override
    {
        FOther.CheckText(u"Fioletowy", true, true);
        return TLookUp::IndexOfCaption(text);
    }

private:
    TDataLookUpField& FOther;
};

TEST_F(LookUpFieldFixture, ATextNotInTheListKeepsNoTextOfAnEarlierFailure)
{
    ById->SetCaption(u"Inne pole");
    TCheckingLookUp list(*ById);
    ByIndex->SetLookUp(&list);
    // The nested check on `ById` fails with `ById`'s caption. The outer result must still hold
    // only its own entered text, with no field or list name carried over from it.
    EXPECT_EQ(ByIndex->CheckText(u"Żółty", true, false), ckNotInList);
    EXPECT_EQ(CheckResult->EnteredText, u"Żółty");
    EXPECT_EQ(CheckResult->FieldName, u"");
    EXPECT_EQ(CheckResult->LookupName, u"");
    // The list is local to this test, so the field must let go of it before the list is destroyed.
    ByIndex->SetLookUp(nullptr);
}

TEST_F(LookUpFieldFixture, TheCheckHandlerDecidesOrHandsBack)
{
    String given;
    Byte answer = 6;
    bool handBack = false;
    // The handler sees the trimmed text, and its result 6 comes back from `CheckText` as 0x46,
    // while `CheckResult` records kind 6 and the untrimmed text. When it hands back, the list
    // check decides (10 or 0). Otherwise its 0 stands even for "Żółty", and the checking depth
    // returns to 0.
    ById->OnCheckText = [&](TCustomQNField*, bool, bool, const String& text, Byte& result, bool& useDefaultProc) {
        given = text;
        result = answer;
        useDefaultProc = handBack;
    };
    EXPECT_EQ(ById->CheckText(u" Zielony ", true, false), 0x46);
    EXPECT_EQ(given, u"Zielony") << "the handler gets the trimmed text";
    EXPECT_EQ(CheckResult->Kind(), 6);
    EXPECT_EQ(CheckResult->DataType, 11);
    EXPECT_EQ(CheckResult->EnteredText, u" Zielony ");

    answer = 0;
    handBack = true;
    EXPECT_EQ(ById->CheckText(u"Żółty", true, false), 10);
    EXPECT_EQ(ById->CheckText(u"Zielony", true, false), 0);
    handBack = false;
    EXPECT_EQ(ById->CheckText(u"Żółty", true, false), 0);
    EXPECT_EQ(ById->CheckingDepth(), 0);
}

TEST_F(LookUpFieldFixture, AFieldWithoutAValueFailsTheRequiredCheckWhateverTheText)
{
    ById->SetCaption(u"Kolor");
    // The required check first looks at the stored integer: with no value it answers 1
    // (`ckNoValue`) whatever the text, and shows a box only when asked.
    EXPECT_EQ(ById->CheckRequiredText(u"Zielony", false), 1);
    EXPECT_EQ(CheckResult->Kind(), ckNoValue);
    EXPECT_EQ(CheckResult->DataType, 11);
    EXPECT_TRUE(Boxes.Boxes.empty());
    EXPECT_EQ(ById->CheckRequiredText(u"Zielony", true), 1);
    EXPECT_EQ(CheckResult->FieldName, u"Kolor");
    EXPECT_EQ(Boxes.Boxes.size(), 1u);

    // Once a value is set, the text is checked: a list text gives 0, an unknown one 10 and a blank
    // one 1. A value of 99, not in the list and not accepted, is invalid.
    ById->SetAsInteger(3);
    EXPECT_EQ(ById->CheckRequiredText(u"Zielony", false), 0);
    EXPECT_EQ(ById->CheckRequiredText(u"Żółty", false), 10);
    EXPECT_EQ(ById->CheckRequiredText(u" ", false), 1);
    EXPECT_TRUE(ById->IsValidSilent());
    ById->SetAsInteger(99);
    EXPECT_FALSE(ById->IsValidSilent());
}

TEST_F(LookUpFieldFixture, TheFieldIsReadAndWrittenWithItsPublishedProperties)
{
    TTestRecordForm form(nullptr);
    // `vmDefault` in the form is read as `vmItemId`, and Value 12 is stored as given.
    ReadResourceText(form, R"(object Barwy: TTestRecordForm
  object Kolory: TLookUp
    Items.Items = ('Zielony' '' 'G' 3 True -1 False)
  end
  object Pole: TDataLookUpField
    ReadOnly = False
    LookUp = Kolory
    ValueMode = vmDefault
    AcceptNotLookUpValues = True
    DisplayFormat = '[%s]'
    UseDisplayFormatWhenEditing = False
    DefaultValue = 3
    SetDefaultValueAfterClear = True
    Value = 12
    StoreDefaultValue = True
  end
end
)");
    auto* field = As<TDataLookUpField>(form.FindComponent(u"Pole"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->LookUpComponent(), form.FindComponent(u"Kolory"));
    EXPECT_EQ(field->GetValueMode(), vmItemId) << "vmDefault is ignored";
    EXPECT_TRUE(field->AcceptNotLookUpValues);
    EXPECT_EQ(field->GetDisplayFormat(), u"[%s]");
    EXPECT_EQ(field->DefaultValue, 3);
    EXPECT_TRUE(field->GetSetDefaultValueAfterClear());
    EXPECT_EQ(field->StoredValue(), 12);
    EXPECT_TRUE(field->GetStoreDefaultValue());

    // Writing a value at the marker leaves out `Value`, so the copy read back holds the marker and
    // answers the default 3.
    field->SetValueMode(vmItemIndex);
    field->SetAsInteger(NoValue);
    const String written = WrittenResourceText(form);
    const std::string shown = StringToUtf8(written);
    // Properties without a default are always written; a value at the marker is not.
    for (const char16_t* stored : { u"ReadOnly = False", u"ValueMode = vmItemIndex",
             u"UseDisplayFormatWhenEditing = False", u"DefaultValue = 3", u"SetDefaultValueAfterClear = True",
             u"StoreDefaultValue = True" })
        EXPECT_NE(written.find(stored), String::npos) << StringToUtf8(stored) << "\n" << shown;
    for (const char16_t* notStored : { u"  Value =", u"ValueAsLookUpItem", u"EditFormat" })
        EXPECT_EQ(written.find(notStored), String::npos) << StringToUtf8(notStored) << "\n" << shown;

    TTestRecordForm copy(nullptr);
    ReadResourceText(copy, shown);
    auto* read = As<TDataLookUpField>(copy.FindComponent(u"Pole"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValueMode(), vmItemIndex);
    EXPECT_EQ(read->StoredValue(), NoValue);
    EXPECT_EQ(read->GetAsInteger(), 3);
}

TEST_F(LookUpFieldFixture, TheConstructorSetsTheFieldUp)
{
    // A new field takes ids, accepts no outside numbers, has the marker as its default, replaces
    // text and aligns left. Setting `vmDefault` later also turns into `vmItemId`.
    TDataLookUpField field(nullptr);
    EXPECT_EQ(field.GetValueMode(), vmItemId);
    EXPECT_FALSE(field.AcceptNotLookUpValues);
    EXPECT_EQ(field.DefaultValue, NoValue);
    EXPECT_EQ(field.SetTextMode, stmReplace);
    EXPECT_EQ(field.GetAlignment(), TAlignmentEx::taLeftJustify);
    field.SetValueMode(vmDefault);
    EXPECT_EQ(field.GetValueMode(), vmItemId);
}

} // namespace

namespace {

TEST(LookUpFieldUnit, TheRecordUnitsRegisterTheField)
{
    // The string table must be installed first. Finalizing the record units removes the class
    // registration again.
    InstallStringTable(StringTableSource());
    InitializeRecordUnits();
    EXPECT_EQ(GetClass(u"TDataLookUpField"), &TDataLookUpField::ClassInfo());
    FinalizeRecordUnits();
    EXPECT_EQ(GetClass(u"TDataLookUpField"), nullptr);
}

} // namespace

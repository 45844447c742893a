/*
 * Tests how a field turns entered text into its stored value: line breaks, a read-only field
 * refusing the text, the OnSetText handler and its useDefaultProc hand-over, letter case, the keep
 * mark, prefixed text, and recasing when CharCase changes. FieldEntryFixture supplies Field and
 * counts its change events in Changes, which each case resets before it acts. The cases run in
 * loops over one field, so each case first restores the value and every setting it touches.
 */
#include "tests/records/fields/FieldEntryFixture.h"

#include "tools/pick/PickEvents.h"

#include <vector>

namespace {

class FieldTextEntryTest : public FieldEntryFixture {};

// The mark a multi-line field stores in place of each CR LF pair, as the multi-line case expects.
const String kMark = u"\u00B6";

} // namespace

TEST_F(FieldTextEntryTest, LineBreaksBecomeABlankOrTheLineMarkAndReadOnlyTakesNothing)
{
    struct TLineBreakCase {
        const char* Name;
        bool MultiLine;
        bool ReadOnly;
        String Text;
        String Stored;
    };
    const TLineBreakCase cases[] = {
        { "single line", false, false, u"Jan\r\nKowalski", u"Jan Kowalski" },
        { "multi-line", true, false, u"Jan\r\nKowalski", u"Jan" + kMark + u"Kowalski" },
        { "every pair", false, false, u"a\r\nb\r\nc", u"a b c" },
        { "only CR LF pairs", true, false, u"a\nb\rc", u"a\nb\rc" },
        { "read-only", false, true, u"Jan\r\nKowalski", u"stary" },
    };
    for (const TLineBreakCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->Value = u"stary";
        Field->MultiLine = c.MultiLine;
        Field->SetReadOnly(c.ReadOnly);
        Changes = 0;
        Integer handlerCalls = 0;
        // The handler hands back to the default setter, so the line-break conversion is still the
        // field's own.
        Field->OnSetText = [&](TCustomQNField*, const String&, bool& useDefaultProc) {
            ++handlerCalls;
            useDefaultProc = true;
        };
        Field->SetText(c.Text);
        EXPECT_EQ(Field->Value, c.Stored);
        EXPECT_EQ(Changes, c.ReadOnly ? 0 : 1);
        EXPECT_EQ(handlerCalls, c.ReadOnly ? 0 : 1);
    }
}

TEST_F(FieldTextEntryTest, HandlerChangesFireOnChangeOnlyWhenTheValueDiffers)
{
    struct THandlerCase {
        const char* Name;
        std::function<void(TEntryField& field, const String& text, bool& useDefaultProc)> Handler;
        String Stored;
        Integer Changes;
    };
    const THandlerCase cases[] = {
        { "leaves the value", [](TEntryField&, const String&, bool&) {}, u"stary", 0 },
        { "stores the same value", [](TEntryField& f, const String&, bool&) { f.Value = u"stary"; }, u"stary", 0 },
        // The handler stores past the field's setter: the field sees the change itself.
        { "stores another value", [](TEntryField& f, const String& t, bool&) { f.Value = t; }, u"nowy", 1 },
        { "hands over to the field", [](TEntryField&, const String&, bool& d) { d = true; }, u"nowy", 1 },
    };
    for (const THandlerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->Value = u"stary";
        Changes = 0;
        Field->OnSetText = [&](TCustomQNField*, const String& text, bool& useDefaultProc) {
            // The flag arrives false, so a handler that does nothing keeps the default setter from
            // running.
            EXPECT_FALSE(useDefaultProc);
            c.Handler(*Field, text, useDefaultProc);
        };
        Field->SetText(u"nowy");
        EXPECT_EQ(Field->Value, c.Stored);
        // OnChange fires once exactly when the stored value ends up different from "stary",
        // whoever stored it.
        EXPECT_EQ(Changes, c.Changes);
    }
}

TEST_F(FieldTextEntryTest, CharCaseCasesTheTextForTheHandlerAndForTheDefaultSetter)
{
    struct TCaseCase {
        TEditCharCase CharCase;
        String Cased;
    };
    const TCaseCase cases[] = {
        { ecNormal, u"Łódź i Gdańsk" },
        { ecUpperCase, u"ŁÓDŹ I GDAŃSK" },
        { ecLowerCase, u"łódź i gdańsk" },
    };
    for (const TCaseCase& c : cases) {
        for (bool withHandler : { false, true }) {
            SCOPED_TRACE(testing::Message() << "case " << c.CharCase << (withHandler ? ", handler" : ", default"));
            Field->OnSetText = nullptr;
            Field->SetCharCase(c.CharCase);
            Field->Value.clear();
            std::vector<String> handed;
            if (withHandler)
                Field->OnSetText = [&](TCustomQNField*, const String& text, bool& useDefaultProc) {
                    handed.push_back(text);
                    useDefaultProc = true;
                };
            Field->SetText(u"Łódź i Gdańsk");
            EXPECT_EQ(Field->Value, c.Cased);
            // The handler is handed the text already cased, the same text the default setter
            // stores.
            if (withHandler) { EXPECT_EQ(handed, std::vector<String> { c.Cased }); }
        }
    }
}

TEST_F(FieldTextEntryTest, DefaultSetterKeepsAValueWhoseTextIsTheKeepMark)
{
    Field->Value = u"stary";
    // TextOf returns the keep mark for any value, so the default setter leaves the value alone and
    // fires no change.
    Field->TextOf = [](const String&, bool) { return String(KeepValueText); };
    Field->DefaultSetText(u"nowy");
    EXPECT_EQ(Field->Value, u"stary");
    EXPECT_EQ(Changes, 0);
}

TEST_F(FieldTextEntryTest, PrefixedTextGoesThroughTheDefaultSetter)
{
    struct TPrefixCase {
        const char* Name;
        String Text;
        String Prefix;
        String Stored;
    };
    // Traced from the cases: ul is put in front of ulica, which holds it, giving ULULICA once
    // uppercased; ul. does not occur in Długa and is not stored, and a blank prefix adds nothing.
    const TPrefixCase cases[] = {
        { "prefix within the text", u"ulica", u"ul", u"ULULICA" },
        { "prefix not within the text", u"Długa", u"ul. ", u"DŁUGA" },
        { "blank prefix", u"Długa", u" ", u"DŁUGA" },
    };
    Field->SetCharCase(ecUpperCase);
    for (const TPrefixCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->Value.clear();
        // The field's own handler is not asked.
        Field->OnSetText = [](TCustomQNField*, const String&, bool&) { FAIL(); };
        Field->SetTextPrefixed(stmInsert, c.Text, c.Prefix);
        EXPECT_EQ(Field->Value, c.Stored);
    }
}

// The field's text carries the edit format and stands for the default value with
// a blank; a new letter case changes the stored value's letters only.
TEST_F(FieldTextEntryTest, CharCaseSetterRecasesOnlyTheStoredValue)
{
    struct TRecaseCase {
        const char* Name;
        std::function<String(const String& value, bool display)> TextOf;
        bool HoldsDefault;
        bool ReadOnly;
        bool Loading;
        String Stored;
    };
    // The text differs from the value here, yet the recase still changes only the letters of the
    // stored value.
    const auto withUnits = [](const String& value, bool) { return value + u" kg"; };
    // The text is blank for the default value when it is not for display; with HoldsDefault set,
    // the value is still recased.
    const auto blankForDefault = [](const String& value, bool display) { return display ? value : String(); };
    const TRecaseCase cases[] = {
        { "text with units", withUnits, false, false, false, u"ŁÓDŹ" },
        { "blank text for the default value", blankForDefault, true, false, false, u"ŁÓDŹ" },
        { "read-only", withUnits, false, true, false, u"Łódź" },
        { "being loaded", withUnits, false, false, true, u"Łódź" },
    };
    for (const TRecaseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->SetCharCase(ecNormal);
        Field->Value = u"Łódź";
        Field->TextOf = c.TextOf;
        Field->HoldsDefault = c.HoldsDefault;
        Field->SetReadOnly(c.ReadOnly);
        Field->SetComponentState(TComponentStateFlag::csLoading, c.Loading);
        Changes = 0;
        Field->SetCharCase(ecUpperCase);
        EXPECT_EQ(Field->GetCharCase(), ecUpperCase);
        EXPECT_EQ(Field->Value, c.Stored);
        // A change fires exactly when the value was recased; read-only and loading fields keep
        // their letters and fire none.
        EXPECT_EQ(Changes, c.Stored == u"Łódź" ? 0 : 1);
        // Loading is switched off again, so the next case and the teardown start outside the
        // loading state.
        Field->SetComponentState(TComponentStateFlag::csLoading, false);
    }
}

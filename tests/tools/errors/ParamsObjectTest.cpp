/*
 * Tests how a parameters object builds its message text. GetText loads the template for MsgId from
 * the installed string table and fills its placeholders in order from the string, integer, double
 * and ident lists, wrapping each value in !B and !b. It then adds the detail template for
 * DetailMsgId, filled with the next values and no bold, and appends any strings left unused. The
 * fixture installs a small table and sets two different decimal separators, so each case shows
 * which separator a placeholder uses.
 */
#include "tools/errors/ParamsObject.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "resources/ProgramResources.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ToolsUnit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// 3188 is the text GetText falls back to for an id the table lacks, followed by that id.
constexpr const char* kParamsTable = R"(STRINGTABLE
BEGIN
    3188, "Nieznany błąd nr: "
    7001, "Plik %S ma %D bajtów."
    7002, "%S i %S"
    7003, "Wartość %5.2F"
    7004, "Szczegóły: %S, %D"
    7005, "100%% %s %x %5S %"
    7006, "Kod %I"
    7007, "Ogólnie %G/%F"
    7008, "%3.1D|%d|%F|%0.1f"
    7010, "Wiersz %d{ENTER}koniec"
END
)";

class ParamsObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(kParamsTable);
        ResetFormatSettings();
        // FormatSettings gets a comma and the locale separator gets a point, so "3.14" from %5.2F
        // and "1,5" from %G show which setting each placeholder reads.
        FormatSettings().DecimalSeparator = u',';
        FSavedSeparator = LocaleDecimalSeparator;
        LocaleDecimalSeparator = String(1, u'.');
    }

    void TearDown() override
    {
        LocaleDecimalSeparator = FSavedSeparator;
        ResetFormatSettings();
        // Reinstalls the program's own table so later tests see the real messages.
        InstallStringTable(StringTableSource());
    }

private:
    String FSavedSeparator;
};

struct TTextCase {
    const char* Name;
    Integer MsgId;
    Integer DetailMsgId;
    // Runs after both ids are set and adds the parameters in the order GetText consumes them.
    std::function<void(TParamsObject&)> Fill;
    const char16_t* Expected;
};

// Id 12 takes its template from the first string, and strings that no placeholder used are
// appended after a space, as "Pierwszy drugi" shows. A missing value gives an empty bold part,
// padded with blanks only when a width is given, so %3.1D gives three blanks. In 7005, %% gives
// one percent sign and %s takes A, while %x, %5S and the lone % stay as text, leaving B to be
// appended. Base 36 turns B 35 into Z and C 36 into 10.
const TTextCase kTextCases[] = {
    { "TemplateIsTheFirstStringOfId12", TextParamMsgId, 0,
      [](TParamsObject& p) { p.AddStrParam(u"Pierwszy"); p.AddStrParam(u"drugi"); }, u"Pierwszy drugi" },
    { "TemplateOfId12HasPlaceholders", TextParamMsgId, 0,
      [](TParamsObject& p) { p.AddStrParam(u"Brak %S"); p.AddStrParam(u"x"); }, u"Brak !Bx!b" },
    { "ValuesInBold", 7001, 0,
      [](TParamsObject& p) { p.AddStrParam(u"dane.txt"); p.AddIntParam(1024); },
      u"Plik !Bdane.txt!b ma !B1024!b bajtów." },
    { "MissingParametersGiveEmptyBoldParts", 7002, 0, [](TParamsObject& p) { p.AddStrParam(u"a"); },
      u"!Ba!b i !B!b" },
    { "MissingIntegerIsTheEmptyMarker", 7001, 0, [](TParamsObject& p) { p.AddStrParam(u"f"); },
      u"Plik !Bf!b ma !B!b bajtów." },
    { "WidthAndDecimals", 7003, 0, [](TParamsObject& p) { p.AddDoubleParam(3.14159); }, u"Wartość !B 3.14!b" },
    { "IntegerWithWidthAndLowerCaseLetters", 7008, 0,
      [](TParamsObject& p) { p.AddIntParam(5); p.AddIntParam(-7); p.AddDoubleParam(2.0); p.AddDoubleParam(0.5); },
      u"!B5.0!b|!B-7!b|!B2!b|!B0.5!b" },
    // Every placeholder shows a missing value as blanks, with a width or without.
    { "MissingValuesWithAndWithoutWidthAreBlanks", 7008, 0, [](TParamsObject&) {}, u"!B   !b|!B!b|!B!b|!B!b" },
    { "PercentSignsThatArePlaceholdersOrNot", 7005, 0,
      [](TParamsObject& p) { p.AddStrParam(u"A"); p.AddStrParam(u"B"); }, u"100% !BA!b %x %5S % B" },
    { "IdentInBase36", 7006, 0, [](TParamsObject& p) { p.AddIdentParam({ 0, 35, 36 }); }, u"Kod !B[Z/10]!b" },
    { "IdentWithMissingParts", 7006, 0, [](TParamsObject& p) { p.AddIdentParam({ 0, NoWordValue, NoIntValue }); },
      u"Kod !B[/]!b" },
    { "IdentBeyondTheList", 7006, 0, [](TParamsObject&) {}, u"Kod !B[/]!b" },
    // A value that the field validation hands over as an ident shows as the number.
    { "ValueIdentIsTheNumber", 7006, 0, [](TParamsObject& p) { p.AddIdentParam(ExtendedToIdent(12.5L)); },
      u"Kod !B12,5!b" },
    { "NegativeValueIdent", 7006, 0, [](TParamsObject& p) { p.AddIdentParam(ExtendedToIdent(-0.25L)); },
      u"Kod !B-0,25!b" },
    { "NoValueIdentIsEmpty", 7006, 0, [](TParamsObject& p) { p.AddIdentParam(ExtendedToIdent(-1E17L)); },
      u"Kod !B!b" },
    { "GeneralFormatInThePlatformsSeparator", 7007, 0,
      [](TParamsObject& p) { p.AddDoubleParam(1.5); p.AddDoubleParam(4); }, u"Ogólnie !B1,5!b/!B4!b" },
    { "GeneralFormatOfNoValueStillTakesItsParameter", 7007, 0,
      [](TParamsObject& p) { p.AddDoubleParam(1E17); p.AddDoubleParam(4); }, u"Ogólnie !B!b/!B4!b" },
    { "DetailGoesOnWithTheNextParametersWithoutBold", 7001, 7004,
      [](TParamsObject& p) {
          // The main template takes a.txt and 1, and the detail takes b and 2. That leaves c and
          // left unused, so they are appended at the end.
          for (const char16_t* s : { u"a.txt", u"b", u"c", u"left" }) p.AddStrParam(s);
          p.AddIntParam(1);
          p.AddIntParam(2);
      },
      u"Plik !Ba.txt!b ma !B1!b bajtów. Szczegóły: b, 2 c left" },
    { "UnknownIdAppendsNothing", 4711, 0, [](TParamsObject& p) { p.AddStrParam(u"x"); }, u"Nieznany błąd nr: 4711" },
    { "NegativeIdHasNoTemplate", -1, 0, [](TParamsObject& p) { p.AddStrParam(u"x"); }, u" x" },
    { "UnknownDetailAfterTheMainText", 7002, 4711,
      [](TParamsObject& p) { p.AddStrParam(u"a"); p.AddStrParam(u"b"); },
      u"!Ba!b i !Bb!b Nieznany błąd nr: 4711" },
};

TEST_F(ParamsObjectTest, GetTextBuildsTheMessage)
{
    // Each case gets a fresh object, so no parameters carry over from one case to the next.
    for (const TTextCase& c : kTextCases) {
        TParamsObject params;
        params.SetMsgId(c.MsgId);
        params.DetailMsgId = c.DetailMsgId;
        c.Fill(params);
        EXPECT_EQ(params.GetText(), c.Expected) << c.Name;
    }
}

TEST_F(ParamsObjectTest, GetTextCanBeAskedTwice)
{
    TParamsObject params;
    params.SetMsgId(7001);
    params.AddStrParam(u"f");
    params.AddIntParam(3);
    EXPECT_EQ(params.GetText(), u"Plik !Bf!b ma !B3!b bajtów.");
    EXPECT_EQ(params.GetText(), u"Plik !Bf!b ma !B3!b bajtów.") << "the parameters are taken from the start again";
}

TEST_F(ParamsObjectTest, ParametersBeyondTheListsGiveTheirMarkers)
{
    TParamsObject params;
    params.AddStrParam(u"s");
    params.AddIntParam(4);
    // Both -1E17 and +1E17 are stored as NoFloatValue yet still count as entries, which keeps 2.5
    // at index 2.
    params.AddDoubleParam(-1E17);
    params.AddDoubleParam(1E17);
    params.AddDoubleParam(2.5);
    EXPECT_EQ(params.StrParamCount(), 1);
    EXPECT_EQ(params.IntParamCount(), 1);
    EXPECT_EQ(params.DoubleParamCount(), 3) << "a marker still counts";
    EXPECT_EQ(params.IdentParamCount(), 0);
    EXPECT_EQ(params.GetStrParam(1), u"");
    // A negative index answers the same empty string as an index past the end.
    EXPECT_EQ(params.GetStrParam(-1), u"");
    EXPECT_EQ(params.GetIntParam(0), 4);
    EXPECT_EQ(params.GetIntParam(1), NoIntValue);
    EXPECT_EQ(params.GetDoubleParam(0), NoFloatValue);
    EXPECT_EQ(params.GetDoubleParam(1), NoFloatValue) << "+1E17 is kept as the marker";
    EXPECT_EQ(params.GetDoubleParam(2), 2.5);
    EXPECT_EQ(params.GetDoubleParam(3), NoFloatValue);
    EXPECT_EQ(params.GetIdentParam(0), (TIdentParam { NoIntValue, NoWordValue, NoIntValue }));

    // ClearParams empties all the lists, after which index 0 is past the end again.
    params.ClearParams();
    EXPECT_EQ(params.StrParamCount(), 0);
    EXPECT_EQ(params.IntParamCount(), 0);
    EXPECT_EQ(params.DoubleParamCount(), 0);
    EXPECT_EQ(params.GetIntParam(0), NoIntValue);
}

TEST_F(ParamsObjectTest, AssignToCreatesOrReplaces)
{
    TParamsObject source;
    source.SetMsgId(7001);
    source.DetailMsgId = 7004;
    source.AddStrParam(u"a");
    source.AddIntParam(1);
    source.AddDoubleParam(2.5);
    source.AddIdentParam({ 1, 2, 3 });

    std::unique_ptr<TParamsObject> created;
    // An empty pointer receives a new object, and comparing texts checks both ids and all four
    // lists at once.
    source.AssignTo(created);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetText(), source.GetText());

    auto existing = std::make_unique<TParamsObject>();
    existing->AddStrParam(u"old");
    existing->AddIntParam(99);
    TParamsObject* kept = existing.get();
    // A non-empty pointer keeps its object, whose ids and lists are replaced by the source's
    // rather than merged with them.
    source.AssignTo(existing);
    EXPECT_EQ(existing.get(), kept);
    EXPECT_EQ(existing->GetMsgId(), 7001);
    EXPECT_EQ(existing->DetailMsgId, 7004);
    EXPECT_EQ(existing->StrParamCount(), 1);
    EXPECT_EQ(existing->GetStrParam(0), u"a");
    EXPECT_EQ(existing->GetIntParam(0), 1);
    EXPECT_EQ(existing->GetDoubleParam(0), 2.5);
    EXPECT_EQ(existing->GetIdentParam(0), (TIdentParam { 1, 2, 3 }));
}

TEST_F(ParamsObjectTest, FmtLoadTemplateFormatsThenBreaksLines)
{
    // {ENTER} becomes CR LF after the number is filled in, and a string given for %d raises
    // EConvertError.
    EXPECT_EQ(FmtLoadTemplate(7010, { 3 }), u"Wiersz 3\r\nkoniec");
    EXPECT_THROW(FmtLoadTemplate(7010, { u"x" }), EConvertError);
}

} // namespace

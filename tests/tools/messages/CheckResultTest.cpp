/*
 * Tests TCheckResult, which holds one validation failure (its kind, entered text, field, range,
 * units, custom text and message parameters) and builds a marked-up message from it with GetText.
 * Each test installs a small string table and a comma decimal separator; TearDown restores the
 * program's table and the default settings. The cases cover which message is chosen from kind,
 * data type and field name, and kinds that are message ids. They also cover format errors, what
 * SetKind, Clear and AssignTo keep or drop, and the program-wide instance from CreateCheckResult
 * to FreeCheckResult.
 */
#include "tools/messages/CheckResult.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Messages come in pairs: the lower id without the field name, the next id with it; 3183 puts the
// field last, 3506 is the bare text and 3507 its named form, and 3188 prefixes an unknown id.
constexpr const char* kCheckResultTable = R"(STRINGTABLE
BEGIN
    3160, "W polu nie został podany symbol."
    3161, "W polu !B%S!b nie został podany symbol."
    3162, "Wprowadzone wyrażenie !B%S!b nie jest liczbą."
    3163, "Wprowadzone w polu !B%S!b wyrażenie !B%S!b nie jest liczbą."
    3164, "Wprowadzony tekst !B%S!b nie jest wartością logiczną"
    3165, "Wprowadzony w polu !B%S!b tekst !B%S!b nie jest wartością logiczną"
    3166, "Wprowadzony tekst !B%S!b nie jest datą"
    3167, "Wprowadzony w polu !B%S!b tekst !B%S!b nie jest datą"
    3168, "Wprowadzony tekst !B%S!b nie jest prawidłowym symbolem."
    3169, "Wprowadzony w polu !B%S!b tekst !B%S!b nie jest prawidłowym symbolem."
    3172, "W polu podana została liczba !B%G!b nie mieszcząca się w dopuszczalnym zakresie %G .. %G !B%S!b."
    3173, "W polu !B%S!b podana została liczba !B%G!b nie mieszcząca się w dopuszczalnym zakresie %G .. %G !B%S!b."
    3174, "W polu nie została podana prawidłowa wartość liczbowa."
    3175, "W polu !B%S!b nie została podana prawidłowa wartość liczbowa."
    3176, "W polu nie została podana prawidłowa wartość logiczna."
    3177, "W polu !B%S!b nie została podana prawidłowa wartość logiczna."
    3178, "Pole nie może pozostać puste."
    3179, "Pole !B%S!b nie może pozostać puste."
    3180, "W polu podano nieprawidłową wartość !B%S!b."
    3181, "W polu !B%S!b podano nieprawidłową wartość !B%S!b."
    3182, "Wprowadzony tekst !B%S!b nie występuje w liście tekstów związanych z polem."
    3183, "Wprowadzony tekst !B%S!b nie występuje w liście tekstów związanych z polem  !B%S!b."
    3188, "Nieznany błąd nr: "
    3221, "W wyrażeniu podano nieistniejący symbol zmiennej !B%S!b."
    3222, "W wyrażeniu w polu !B%S!b podano nieistniejący symbol zmiennej !B%S!b."
    3223, "W wyrażeniu zmienna o symbolu !B%S!b nie ma przypisanej wartości."
    3224, "W wyrażeniu w polu !B%S!b zmienna o symbolu !B%S!b nie ma przypisanej wartości."
    3506, "%S"
    3507, "Pole  !B%S!b: !B%S!b"
    7001, "Wiadomość %S"
    7002, "Liczba %d"
END
)";

class CheckResultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(kCheckResultTable);
        ResetFormatSettings();
        // Set after the reset, so every test starts from the defaults plus a comma separator.
        FormatSettings().DecimalSeparator = u',';
    }

    void TearDown() override
    {
        ResetFormatSettings();
        // StringTableSource gives the program's own table back, so later test files see the real
        // messages.
        InstallStringTable(StringTableSource());
    }
};

// An empty FieldName selects the message without the field.
struct TMessageCase {
    const char* Name;
    Integer Kind;
    Byte DataType;
    const char16_t* FieldName;
    const char16_t* Expected;
};

// The result holds EnteredText "abc", VariableName "x1", ErrorText "Dzielenie",
// Value 11, Min 1, Max 10, Units "mm" and CustomText "Użyj cyfr.".
const TMessageCase kMessageCases[] = {
    { "NoValueText", ckNoValue, 0, u"", u"Pole nie może pozostać puste." },
    { "NoValueListAsText", ckNoValue, 11, u"", u"Pole nie może pozostać puste." },
    { "NoValueTextNamed", ckNoValue, 1, u"Nazwa", u"Pole !BNazwa!_!b nie może pozostać puste." },
    { "NoValueBoolean", ckNoValue, 6, u"", u"W polu nie została podana prawidłowa wartość logiczna." },
    { "NoValueSymbolNamed", ckNoValue, 9, u"S", u"W polu !BS!_!b nie został podany symbol." },
    { "NoValueNumber", ckNoValue, 7, u"", u"W polu nie została podana prawidłowa wartość liczbowa." },
    { "WrongSymbol", ckWrongSymbol, 7, u"", u"Wprowadzony tekst !Babc!b nie jest prawidłowym symbolem." },
    { "WrongSymbolNamed", ckWrongSymbol, 7, u"P",
      u"Wprowadzony w polu !BP!_!b tekst !Babc!b nie jest prawidłowym symbolem." },
    { "WrongTypeTextWithCustom", ckWrongType, 0, u"", u"W polu podano nieprawidłową wartość !Babc!b. Użyj cyfr." },
    { "WrongTypeTextNamedWithoutCustom", ckWrongType, 1, u"P",
      u"W polu !BP!_!b podano nieprawidłową wartość !Babc!b." },
    { "WrongTypeBoolean", ckWrongType, 6, u"", u"Wprowadzony tekst !Babc!b nie jest wartością logiczną Użyj cyfr." },
    { "WrongTypeSymbolNamed", ckWrongType, 8, u"P",
      u"Wprowadzony w polu !BP!_!b tekst !Babc!b nie jest prawidłowym symbolem." },
    { "WrongTypeListNamesTheFieldLast", ckWrongType, 11, u"Lista",
      u"Wprowadzony tekst !Babc!b nie występuje w liście tekstów związanych z polem  !BLista!_!b." },
    { "WrongTypeNumberNamed", ckWrongType, 7, u"P",
      u"Wprowadzone w polu !BP!_!b wyrażenie !Babc!b nie jest liczbą." },
    { "OutOfRange", ckOutOfRange, 7, u"",
      u"W polu podana została liczba !B11!b nie mieszcząca się w dopuszczalnym zakresie 1 .. 10 !Bmm!b." },
    { "OutOfRangeNamed", ckOutOfRange, 7, u"D",
      u"W polu !BD!_!b podana została liczba !B11!b nie mieszcząca się w dopuszczalnym zakresie 1 .. 10 !Bmm!b." },
    { "UnknownVariableNamed", ckUnknownVariable, 7, u"F",
      u"W wyrażeniu w polu !BF!_!b podano nieistniejący symbol zmiennej !Bx1!b." },
    { "ReadyMessage", ckReadyMessage, 7, u"", u"Dzielenie" },
    { "ReadyMessageNamed", ckReadyMessage, 7, u"F", u"Pole  !BF!_!b: !BDzielenie!b" },
    { "VariableWithoutValue", ckVariableWithoutValue, 7, u"",
      u"W wyrażeniu zmienna o symbolu !Bx1!b nie ma przypisanej wartości." },
    { "NotInList", ckNotInList, 0, u"",
      u"Wprowadzony tekst !Babc!b nie występuje w liście tekstów związanych z polem." },
    { "Custom", ckCustom, 7, u"F", u"Użyj cyfr." },
    { "NotADateNamed", ckNotADate, 0, u"Data", u"Wprowadzony w polu !BData!_!b tekst !Babc!b nie jest datą" },
    { "KindsWithoutText2", 2, 7, u"", u"" },
    { "KindsWithoutText3", 3, 7, u"F", u"" },
    { "KindsWithoutText12", 12, 7, u"", u"" },
    { "KindsWithoutText14", 14, 7, u"", u"" },
    { "KindsWithoutText127", 127, 7, u"", u"" },
};

TEST_F(CheckResultTest, GetTextGivesTheMessageOfKindAndDataType)
{
    for (const TMessageCase& c : kMessageCases) {
        // A new result per case, so nothing carries over from the previous kind.
        TCheckResult result;
        result.SetKind(c.Kind);
        result.DataType = c.DataType;
        // A field name is shown bold with "!_" before its closing mark, so "Nazwa" gives
        // "!BNazwa!_!b"; other values are only bolded.
        result.FieldName = c.FieldName;
        result.EnteredText = u"abc";
        result.VariableName = u"x1";
        result.ErrorText = u"Dzielenie";
        result.Value = 11;
        result.Min = 1;
        result.Max = 10;
        result.Units = u"mm";
        // In this table the custom text is appended after a blank only in the two unnamed
        // wrong-type rows; ckCustom shows it alone.
        result.CustomText = u"Użyj cyfr.";
        EXPECT_EQ(result.GetText(), c.Expected) << c.Name;
    }
}

TEST_F(CheckResultTest, KindFromTheMessageIdsIsTheParamsText)
{
    TCheckResult result;
    // 7001 is a message in the table, so GetText formats it with the string parameters, each
    // bolded: "tu" gives "Wiadomość !Btu!b".
    result.SetKind(7001);
    result.AddStrParam(u"tu");
    EXPECT_EQ(result.GetText(), u"Wiadomość !Btu!b");
    // 7009 has no text, so the result is the 3188 prefix followed by the number.
    result.SetKind(7009);
    EXPECT_EQ(result.GetText(), u"Nieznany błąd nr: 7009");
}

TEST_F(CheckResultTest, WrongFormatInTheTableRaises)
{
    // A table whose text wants an integer where the result passes a text.
    InstallStringTable("STRINGTABLE\nBEGIN\n 3178, \"%d\"\nEND\n");
    TCheckResult result;
    result.SetKind(ckNoValue);
    // The 3178 message is formatted without arguments, so its "%d" comes back unchanged.
    EXPECT_EQ(result.GetText(), u"%d") << "no arguments, nothing formatted wrongly";
    InstallStringTable("STRINGTABLE\nBEGIN\n 3168, \"%d\"\nEND\n");
    result.SetKind(ckWrongSymbol);
    // 3168 gets the entered text as its argument, which "%d" cannot take, so GetText throws.
    EXPECT_THROW(result.GetText(), EConvertError);
}

TEST_F(CheckResultTest, NewKindClearsTheFormerFailure)
{
    TCheckResult result;
    EXPECT_FALSE(result.HasError());
    result.SetKind(ckWrongType);
    result.SetEnteredText(u"abc");
    result.FieldName = u"Pole";
    result.DataType = 7;
    result.Value = 5;
    result.Level = 4;
    result.CustomText = u"custom";
    result.AddStrParam(u"p");

    // Changing from one failing kind to another resets entered text, field, data type, value (to
    // NoFloatValue), level, parameters and custom text, and marks that a failure occurred.
    result.SetKind(ckOutOfRange);
    EXPECT_EQ(result.Kind(), ckOutOfRange);
    EXPECT_EQ(result.EnteredText, u"");
    EXPECT_EQ(result.FieldName, u"");
    EXPECT_EQ(result.DataType, 0);
    EXPECT_EQ(result.Value, NoFloatValue);
    EXPECT_EQ(result.Level, 0);
    EXPECT_EQ(result.StrParamCount(), 0);
    EXPECT_EQ(result.CustomText, u"") << "the custom text went with its failure";
    EXPECT_TRUE(result.HasError());

    // HasError does not follow the kind back to ckNone.
    result.Clear();
    EXPECT_EQ(result.Kind(), ckNone);
    EXPECT_TRUE(result.HasError()) << "HasError outlives Clear";
}

// A handler's custom text once appended to a kind-5 message must not reach the
// next validation's message.
TEST_F(CheckResultTest, TheCustomTextGoesWithItsFailure)
{
    TCheckResult result;
    result.SetKind(ckWrongType);
    result.DataType = 6;
    result.EnteredText = u"x";
    result.CustomText = u"Podaj wartość z katalogu.";
    EXPECT_EQ(result.GetText(), u"Wprowadzony tekst !Bx!b nie jest wartością logiczną Podaj wartość z katalogu.");

    // Clear after a failure drops the custom text, so the next wrong-type message ends without it.
    result.Clear();
    EXPECT_EQ(result.CustomText, u"");
    result.SetKind(ckWrongType);
    result.DataType = 6;
    result.EnteredText = u"y";
    EXPECT_EQ(result.GetText(), u"Wprowadzony tekst !By!b nie jest wartością logiczną");

    // Set before its kind, while nothing failed: it is the text of that failure.
    result.Clear();
    // The kind is ckNone here, so SetKind has no earlier failure to clear and the custom text
    // becomes the message.
    result.CustomText = u"Tylko cyfry.";
    result.SetKind(ckCustom);
    EXPECT_EQ(result.GetText(), u"Tylko cyfry.");
    // Clear without a failure drops a custom text too.
    result.Clear();
    result.Clear();
    result.CustomText = u"stale";
    result.Clear();
    EXPECT_EQ(result.CustomText, u"");
}

TEST_F(CheckResultTest, SameKindKeepsTheResult)
{
    TCheckResult result;
    result.SetKind(ckWrongType);
    result.EnteredText = u"abc";
    // Setting the kind already held keeps every field; only a change of kind clears them.
    result.SetKind(ckWrongType);
    EXPECT_EQ(result.EnteredText, u"abc");
}

TEST_F(CheckResultTest, ClearWithoutFailureResetsOnlyTheRetries)
{
    TCheckResult result;
    result.FieldName = u"Pole";
    result.RetryWithEnteredText = true;
    result.RetryWithFieldText = true;
    // With no failure pending, Clear resets only the two retry flags.
    result.Clear();
    EXPECT_EQ(result.FieldName, u"Pole");
    EXPECT_FALSE(result.RetryWithEnteredText);
    EXPECT_FALSE(result.RetryWithFieldText);
    EXPECT_FALSE(result.HasError());

    // A failure set now keeps the field name that was given before it.
    result.SetMsgId(ckNoValue);
    EXPECT_EQ(result.Kind(), ckNoValue);
    EXPECT_EQ(result.FieldName, u"Pole");
}

TEST_F(CheckResultTest, AssignToCopiesTheCheckButNotItsParameters)
{
    TCheckResult source;
    source.SetKind(ckOutOfRange);
    source.DataType = 7;
    source.Value = 11;
    source.Min = 1;
    source.Max = 10;
    source.EnteredText = u"11";
    source.VariableName = u"v";
    source.LookupName = u"l";
    source.FieldName = u"f";
    source.Units = u"mm";
    source.Level = 3;
    source.ErrorText = u"e";
    source.RetryWithFieldText = true;
    source.RetryWithEnteredText = true;
    source.CustomText = u"c";
    source.DetailMsgId = 7002;
    source.AddStrParam(u"p");

    std::unique_ptr<TCheckResult> copy;
    // An empty target is created. Kind, data, texts, level and RetryWithFieldText are copied;
    // RetryWithEnteredText, CustomText, DetailMsgId and parameters are not.
    source.AssignTo(copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Kind(), ckOutOfRange);
    EXPECT_TRUE(copy->HasError());
    EXPECT_EQ(copy->DataType, 7);
    EXPECT_EQ(copy->Value, 11);
    EXPECT_EQ(copy->Min, 1);
    EXPECT_EQ(copy->Max, 10);
    EXPECT_EQ(copy->EnteredText, u"11");
    EXPECT_EQ(copy->VariableName, u"v");
    EXPECT_EQ(copy->LookupName, u"l");
    EXPECT_EQ(copy->FieldName, u"f");
    EXPECT_EQ(copy->Units, u"mm");
    EXPECT_EQ(copy->Level, 3);
    EXPECT_EQ(copy->ErrorText, u"e");
    EXPECT_TRUE(copy->RetryWithFieldText);
    EXPECT_FALSE(copy->RetryWithEnteredText);
    EXPECT_EQ(copy->CustomText, u"");
    EXPECT_EQ(copy->DetailMsgId, 0);
    EXPECT_EQ(copy->StrParamCount(), 0);
    // The texts still agree because the out-of-range message needs neither the custom text nor the
    // parameters.
    EXPECT_EQ(copy->GetText(), source.GetText());

    // Through the params interface an empty target becomes a check result too.
    std::unique_ptr<TParamsObject> asParams;
    // The cast calls the base-class overload, which must still create a TCheckResult.
    static_cast<const TParamsObject&>(source).AssignTo(asParams);
    auto* checkCopy = dynamic_cast<TCheckResult*>(asParams.get());
    ASSERT_NE(checkCopy, nullptr);
    EXPECT_EQ(checkCopy->FieldName, u"f");
}

TEST_F(CheckResultTest, ProgramWideResultLivesFromCreateToFree)
{
    CreateCheckResult();
    ASSERT_NE(CheckResult, nullptr);
    CheckResult->SetKind(ckNoValue);
    // A second create without a FreeCheckResult between them gives a fresh result.
    CreateCheckResult();
    EXPECT_EQ(CheckResult->Kind(), ckNone) << "a second create starts afresh";
    EXPECT_EQ(CheckResult->Value, NoFloatValue);
    FreeCheckResult();
    EXPECT_EQ(CheckResult, nullptr);
}

} // namespace

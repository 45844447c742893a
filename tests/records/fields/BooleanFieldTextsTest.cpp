/*
 * Tests where a boolean field gets its two texts. Its own DisplayValues, split at the first ";",
 * come first; then the captions of its lookup's items with ids 1 and 0; then the default texts
 * from the string table. The field follows later changes to its lookup's items and unbinds when
 * either the field or the lookup is freed. Glyphs and pictures are tested too: handlers come
 * first, then the lookup's items. Without either, the host's glyph module shows a check for true
 * and a ring for false.
 */
#include "tests/controls/GlyphPictures.h"
#include "tests/controls/HostModulesFixture.h"
#include "tests/records/fields/BooleanFieldFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Utf.h"

#include <string>

namespace {

// Where the two texts come from, and the texts a field shows.
struct TPairRow {
    const char* Name;
    const char16_t* DisplayValues;
    bool WithLookUp;
    const char16_t* FalseText;
    const char16_t* TrueText;
};

// "a;b;c" splits at its first semicolon, so the true text is "a" and the false text is "b;c".
// "Tak;" leaves an empty false text. A text with no semicolon is all true text, and the false text
// is then empty rather than the default.
const TPairRow kPairRows[] = {
    { "StringTableWithoutLookUp", u"", false, u"Fałsz", u"Prawda" },
    { "TrueBeforeTheSemicolon", u"Tak;Nie", false, u"Nie", u"Tak" },
    { "EmptyFalseText", u"Tak;", false, u"", u"Tak" },
    { "EmptyTrueText", u";Nie", false, u"Nie", u"" },
    { "OnlyTheFirstSemicolonSplits", u"a;b;c", false, u"b;c", u"a" },
    { "NoSemicolonIsAllTrueText", u"Włączone", false, u"", u"Włączone" },
    { "LookUpItemsById", u"", true, u"Nie", u"Tak" },
    { "DisplayValuesBeatTheLookUp", u"Jest;Brak", true, u"Brak", u"Jest" },
};

class BooleanFieldPairs : public BooleanFieldFixture, public ::testing::WithParamInterface<TPairRow> {};

TEST_P(BooleanFieldPairs, ComeFromDisplayValuesTheLookUpOrTheStringTable)
{
    const TPairRow& row = GetParam();
    TDataBooleanField& field = Heating();
    // The lookup is bound before the display values are set. In the last row the display values
    // still win over the lookup's "Tak" and "Nie".
    if (row.WithLookUp) field.SetLookUp(YesNo);
    field.SetDisplayValues(row.DisplayValues);
    EXPECT_EQ(field.FalseText(), row.FalseText);
    EXPECT_EQ(field.TrueText(), row.TrueText);
    field.SetAsBoolean(true);
    // For true, GetAsString gives the same text TrueText reports.
    EXPECT_EQ(field.GetAsString(), row.TrueText);
}

INSTANTIATE_TEST_SUITE_P(Table, BooleanFieldPairs, ::testing::ValuesIn(kPairRows), CaseName());

using BooleanFieldTexts = BooleanFieldFixture;

// Without ";" the text splits as if one stood at position 256; the false text
// keeps at most 255 characters.
TEST_F(BooleanFieldTexts, LongPairsSplitAtPosition256)
{
    const String a(300, u'a');
    // 300 'a' with no ";" split as if one stood at 256: the true text gets 255, the character at
    // 256 is dropped, and the false text gets the last 44 (300 - 256).
    Heating().SetDisplayValues(a);
    EXPECT_EQ(Heating().TrueText(), String(255, u'a'));
    EXPECT_EQ(Heating().FalseText(), String(44, u'a'));
    // With "T;" first, the 300 'f' after the semicolon are cut to 255.
    Heating().SetDisplayValues(u"T;" + String(300, u'f'));
    EXPECT_EQ(Heating().TrueText(), u"T");
    EXPECT_EQ(Heating().FalseText(), String(255, u'f'));
}

TEST_F(BooleanFieldTexts, ANewPairRefreshesTheControlsOnce)
{
    Heating().SetDisplayValues(u"Tak;Nie");
    EXPECT_EQ(Controls[0].Values, 1);
    // The same pair again refreshes nothing; the count goes up only when the texts change.
    Heating().SetDisplayValues(u"Tak;Nie");
    EXPECT_EQ(Controls[0].Values, 1);
    // Back to empty: the defaults again.
    Heating().SetDisplayValues(u"");
    EXPECT_EQ(Heating().TrueText(), u"Prawda");
    // Going back to the defaults is a second change, so the count reaches 2.
    EXPECT_EQ(Controls[0].Values, 2);
}

// A lookup change takes the captions of items 1 and 0; an item the list lacks
// leaves its text as it was.
TEST_F(BooleanFieldTexts, TheLookUpsItemsByIdGiveTheTexts)
{
    TLookUp* onlyTrue = new TLookUp(Form.get());
    // The list has only the item with id 1. The true text comes from that item, and the false text
    // keeps the default "Fałsz".
    onlyTrue->AddItem(u"Zawsze", u"", 1, u"");
    Heating().SetLookUp(onlyTrue);
    EXPECT_EQ(Heating().TrueText(), u"Zawsze");
    EXPECT_EQ(Heating().FalseText(), u"Fałsz");
    Heating().SetLookUp(YesNo);
    EXPECT_EQ(Heating().TrueText(), u"Tak");
    EXPECT_EQ(Heating().FalseText(), u"Nie");
    // Texts read as the lookup's captions.
    Heating().SetAsString(u"ta");
    EXPECT_TRUE(Heating().GetAsBoolean());
}

// Each change of the lookup's items, told to its clients, gives the texts again.
TEST_F(BooleanFieldTexts, TheTextsFollowTheLookUpsChanges)
{
    auto* later = new TLookUp(Form.get());
    Heating().SetLookUp(later);
    // An empty lookup has no items with ids 1 and 0, so the default texts stay.
    EXPECT_EQ(Heating().TrueText(), u"Prawda");
    // The count is kept so the refreshes caused by adding items can be told apart from those
    // before.
    const Integer refreshed = Controls[0].Values;

    // Each AddItem is passed on to the lookup's clients, so the texts change without another
    // SetLookUp.
    later->AddItem(u"Włączone", u"", 1, u"");
    later->AddItem(u"Wyłączone", u"", 0, u"");
    EXPECT_EQ(Heating().TrueText(), u"Włączone");
    EXPECT_EQ(Heating().FalseText(), u"Wyłączone");
    EXPECT_GT(Controls[0].Values, refreshed) << "the controls show the new texts";

    // Item 0 is the first one added, with id 1, so its new caption becomes the true text.
    later->GetItem(0)->SetCaption(u"Działa");
    EXPECT_EQ(Heating().TrueText(), u"Działa");
    Heating().SetAsBoolean(true);
    EXPECT_EQ(Heating().GetAsString(), u"Działa");

    // Rebinding takes the field off the old lookup's clients and puts it on the new one's. A later
    // caption change in the old list no longer reaches it.
    Heating().SetLookUp(YesNo);
    later->GetItem(0)->SetCaption(u"Stoi");
    EXPECT_EQ(Heating().TrueText(), u"Tak") << "a lookup left is not followed";
    EXPECT_FALSE(later->HasClient(&Heating()));
    EXPECT_TRUE(YesNo->HasClient(&Heating()));
}

TEST_F(BooleanFieldTexts, AFreedLookUpLeavesTheDefaultTexts)
{
    Heating().SetLookUp(YesNo);
    ASSERT_EQ(Heating().TrueText(), u"Tak");
    // Deleting the lookup clears the field's LookUp and brings back the defaults. YesNo is set to
    // null so the fixture keeps no pointer to the freed object.
    delete YesNo;
    YesNo = nullptr;
    EXPECT_EQ(Heating().LookUp(), nullptr);
    EXPECT_EQ(Heating().TrueText(), u"Prawda");
    EXPECT_EQ(Heating().FalseText(), u"Fałsz");
}

TEST_F(BooleanFieldTexts, AFreedFieldLeavesTheLookUpsClients)
{
    auto* field = new TDataBooleanField(Form.get());
    field->SetLookUp(YesNo);
    ASSERT_TRUE(YesNo->HasClient(field));
    // Freeing the field takes it off the lookup's clients. The AddItem that follows then notifies
    // only the clients that remain.
    delete field;
    EXPECT_FALSE(YesNo->HasClient(field));
    YesNo->AddItem(u"Może", u"", 2, u"");
}

// A form that names the lookup gets its texts once it is loaded.
TEST_F(BooleanFieldTexts, AFormsFieldTakesItsLookUpsTexts)
{
    auto form = std::make_unique<TTestRecordForm>(nullptr);
    ReadResourceText(*form, R"(object Inne: TTestRecordForm
  object TakNie2: TLookUp
    Items.Items = (
      'Tak' '' 'T' 1 True -1 False
      'Nie' '' 'N' 0 True -1 False)
  end
  object Pole: TDataBooleanField
    LookUp = TakNie2
    Value = True
  end
end
)");
    auto* field = As<TDataBooleanField>(form->FindComponent(u"Pole"));
    ASSERT_NE(field, nullptr);
    // The LookUp reference is resolved once the form is read, so the texts come from TakNie2, and
    // Value True reads as "Tak".
    EXPECT_EQ(field->FalseText(), u"Nie");
    EXPECT_EQ(field->GetAsString(), u"Tak");
}

TEST_F(BooleanFieldTexts, GlyphAndPictureHandlersComeFirst)
{
    TBitmap mine;
    Integer asked = 0;
    // The glyph handler and the picture handler are the same function, and both return this
    // bitmap. Across the four getters the handler runs twice, and both ids read -1.
    Heating().OnGetGlyph = [&](TCustomQNField*, bool, TBitmap*& glyph, Int64&, bool&) {
        ++asked;
        glyph = &mine;
    };
    Heating().OnGetPicture = Heating().OnGetGlyph;
    EXPECT_EQ(Heating().GetGlyph(), &mine);
    EXPECT_EQ(Heating().GetPicture(), &mine);
    EXPECT_EQ(Heating().GetGlyphId(), -1);
    EXPECT_EQ(Heating().GetPictureId(), -1);
    EXPECT_EQ(asked, 2);
}

// The pictures come from the lookup's first and second items, which as items
// of a list have none.
TEST_F(BooleanFieldTexts, ThePictureOfAListItemIsNone)
{
    Heating().SetLookUp(YesNo);
    for (bool value : { false, true }) {
        Heating().SetAsBoolean(value);
        // With a lookup bound, neither value falls back to a default picture.
        EXPECT_EQ(Heating().GetPicture(), nullptr) << value;
    }
}

// A boolean field with the host's glyph module.
class BooleanFieldGlyphs : public HostModulesFixture {
protected:
    void SetUp() override
    {
        HostModulesFixture::SetUp();
        // The string table gives the default texts, so it must be installed before the field is
        // made.
        InstallStringTable(StringTableSource());
        InitializeLookUpUnit();
        CreateGlyphs();
        // After the string table, which gives the default texts.
        FField = std::make_unique<TDataBooleanField>(nullptr);
    }

    void TearDown() override
    {
        // The field is freed before the lookup unit is finalized.
        FField.reset();
        FinalizeLookUpUnit();
        HostModulesFixture::TearDown();
    }

    std::unique_ptr<TDataBooleanField> FField;
};

struct TGlyphRow {
    const char* Name;
    bool Value;
    const char16_t* DisplayValues;
    bool WithLookUp;
    TColor Picture;   // clNone: no glyph
};

// With "Tak" alone the false text is empty, so false shows no glyph, while true still shows the
// check. With a lookup bound, its item decides, and the list item has no glyph.
const TGlyphRow kGlyphRows[] = {
    { "TrueIsTheCheck", true, u"", false, kCheckGreen },
    { "FalseIsTheRing", false, u"", false, kRingGrey },
    { "FalseWithoutFalseTextHasNone", false, u"Tak", false, clNone },
    { "TrueWithoutFalseTextIsTheCheck", true, u"Tak", false, kCheckGreen },
    // A list's items have no glyph of their own.
    { "TheLookUpsItemDecides", true, u"", true, clNone },
};

class BooleanFieldGlyphTable : public BooleanFieldGlyphs, public ::testing::WithParamInterface<TGlyphRow> {};

TEST_P(BooleanFieldGlyphTable, ShowTheState)
{
    const TGlyphRow& row = GetParam();
    // This lookup lives on the stack, so the field is unbound from it before the test ends.
    TLookUp lookUp(nullptr);
    lookUp.AddItem(u"Tak", u"", 1, u"");
    if (row.WithLookUp) FField->SetLookUp(&lookUp);
    FField->SetDisplayValues(row.DisplayValues);
    FField->SetAsBoolean(row.Value);
    // The glyph is read before unbinding, while the lookup still decides.
    TBitmap* glyph = FField->GetGlyph();
    FField->SetLookUp(nullptr);
    if (row.Picture == clNone) {
        EXPECT_EQ(glyph, nullptr);
        return;
    }
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(Holds(*glyph, row.Picture));
    // The glyph must not also hold the other state's color.
    EXPECT_FALSE(Holds(*glyph, row.Picture == kCheckGreen ? kRingGrey : kCheckGreen));
}

INSTANTIATE_TEST_SUITE_P(Table, BooleanFieldGlyphTable, ::testing::ValuesIn(kGlyphRows), CaseName());

} // namespace

/*
 * Tests the languages data module built from its stored resource. The fixture initialises the
 * static-controls and languages units, then creates the module with no owner, and tears down in
 * the reverse order. The tests compare the four lists, the translation sub-list and the image list
 * against fixed counts and sampled rows. They also check the keys made at creation, lookups by id
 * and id string, and the clearing of a field when its component is deleted. Further tests compare
 * the flag strip byte for byte with the generator's drawing, draw every language row to a sheet,
 * and check the unit's country table.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/StaticControlsUnit.h"
#include "records/lookups/DMLanguages.h"
#include "resources/generators/LanguageGlyphs.h"
#include "tests/platform/ui/TestOutput.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The module made from its resource, as the host makes it.
class Languages : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        InitializeStaticControlsUnit();
        InitializeDMLanguagesUnit();
        DM_Languages = TDataModule::Create<TDM_Languages>(nullptr);
    }
    void TearDown() override
    {
        // The module is deleted before its unit and the static-controls unit are finalized, which
        // reverses the order used in SetUp.
        delete DM_Languages;
        FinalizeDMLanguagesUnit();
        FinalizeStaticControlsUnit();
        LookUpFixture::TearDown();
    }

    // Casts the list's item at index to a lookup item. When the cast gives null, it throws
    // EListError, so the loops below never dereference a null item.
    static const TLookUpItem& Item(const TCustomLookUp* lookUp, Integer index)
    {
        const auto* item = As<TLookUpItem>(lookUp->GetItem(index));
        if (!item) throw EListError(u"no item");
        return *item;
    }
};

TEST_F(Languages, TheModuleReadsEveryListFromItsResource)
{
    ASSERT_NE(DM_Languages, nullptr);
    const TDM_Languages& m = *DM_Languages;
    struct TListRow {
        const TLookUp* LookUp;
        StringView Name;
        StringView Caption;
        Integer Count;
        const TImageList* Images;
    };
    // One row per list gives its field, the component name it must be found under, caption, item
    // count and image list. Only the languages and the countries carry the module's image list.
    const TListRow rows[] = {
        { m.LUp_Languages, u"LUp_Languages", u"Languages", 32, m.ImageList },
        { m.LUp_CharSets, u"LUp_CharSets", u"Sets of characters", 22, nullptr },
        { m.LUp_CodePages, u"LUp_CodePages", u"Code pages", 24, nullptr },
        { m.LUp_Countries, u"LUp_Countries", u"Kraje", 227, m.ImageList },
    };
    for (const TListRow& row : rows) {
        ASSERT_NE(row.LookUp, nullptr) << StringToUtf8(row.Name);
        // The field and the component found by name must be the same object, so each field is
        // bound to the component read from the resource.
        EXPECT_EQ(row.LookUp, m.FindComponent(row.Name));
        EXPECT_EQ(row.LookUp->Caption, row.Caption);
        EXPECT_EQ(row.LookUp->GetCount(), row.Count) << StringToUtf8(row.Name);
        EXPECT_EQ(row.LookUp->GetImages(), row.Images) << StringToUtf8(row.Name);
        EXPECT_EQ(row.LookUp->Columns, 0);
        EXPECT_FALSE(row.LookUp->GetAddEditItem());
        EXPECT_EQ(row.LookUp->GetDisplayStyle(), dsCaptionGlyph);
        EXPECT_EQ(row.LookUp->GetRuntimeSortMethod(), lsNoSort);
        // Every item of every list must be enabled and have no bitmap of its own.
        for (Integer i = 0; i < row.LookUp->GetCount(); ++i) {
            EXPECT_TRUE(Item(row.LookUp, i).GetEnabled()) << StringToUtf8(row.Name) << " " << i;
            EXPECT_EQ(Item(row.LookUp, i).Bitmap(), nullptr) << StringToUtf8(row.Name) << " " << i;
        }
    }
    ASSERT_NE(m.ImageList, nullptr);
    EXPECT_EQ(m.ImageList->Count(), 13);
    EXPECT_EQ(m.ImageList->GetWidth(), 16);
    EXPECT_EQ(m.ImageList->GetHeight(), 16);
    ASSERT_NE(m.SLUp_TranslationLanguages, nullptr);
    EXPECT_EQ(m.SLUp_TranslationLanguages->GetLookUp(), m.LUp_Languages);
    EXPECT_EQ(m.SLUp_TranslationLanguages->GetSubSetType(), ss_IdSubset);
    EXPECT_EQ(m.SLUp_TranslationLanguages->Columns, 0);
    EXPECT_FALSE(m.SLUp_TranslationLanguages->GetAddEditItem());
    // The count matches the six fields checked above: four lists, the sub-list and the image list.
    EXPECT_EQ(m.ComponentCount(), 6);
}

// The items kept as the module has always had them, slips included.
TEST_F(Languages, ItemsKeepTheirValuesAsStored)
{
    const TDM_Languages& m = *DM_Languages;
    struct TItemRowAt {
        const TLookUp* LookUp;
        Integer Index;
        StringView Caption;
        StringView StoredHint;
        StringView IdStr;
        Integer Id;
        Integer ImageIndex;
    };
    // Sampled rows by list and index give the stored caption and hint, id string, id and image
    // index, where -1 means no glyph. Languages take their index as id except the last, 100000.
    // Char-set and code-page ids may repeat, as 2004 does twice.
    const TItemRowAt rows[] = {
        { m.LUp_Languages, 0, u"Polski", u"", u"POL|POLISH|1", 0, 3 },
        { m.LUp_Languages, 1, u"Angielski", u"Angielski", u"ENG|ENGLISH|2", 1, 1 },
        { m.LUp_Languages, 12, u"Kazachski", u"Kazachski", u"KAZ|KAZAKH|7", 12, 8 },
        { m.LUp_Languages, 14, u"Łotewski-rosyjski",
          u"Łotewski-rosyjski - do programów na Łotwę z wynikami w j. rosyjskim", u"LATRUS|LATVIAN_RUS|14", 14, -1 },
        { m.LUp_Languages, 18, u"Estoński-angielski",
          u"Estoński-angielski- do programów na Estonię z wynikami w j. angielskim", u"ESTENG|ESTONIAN_ENG|11", 18,
          -1 },
        { m.LUp_Languages, 20, u"Croatian", u"Croatian language.", u"CRO|CROATIAN", 20, -1 },
        { m.LUp_Languages, 22, u"Słowacki", u"", u"SVK|SLOVAKIAN", 22, 9 },
        { m.LUp_Languages, 30, u"USA", u"", u"USA|USA", 30, -1 },
        { m.LUp_Languages, 31, u"Wszystkie języki", u"", u"All|ALL|100000", 100000, 0 },
        { m.LUp_CharSets, 2, u"Rosyjski", u"Rosyjski", u"RUS", 204, 204 },
        { m.LUp_CharSets, 3, u"Czeski", u"Czeski", u"CZE", 405, -1 },
        { m.LUp_CharSets, 11, u"Białoruski", u"Białoruski", u"BIA", 2004, -1 },
        { m.LUp_CharSets, 12, u"Kazachski", u"Kazachski", u"KZ", 2004, -1 },
        { m.LUp_CharSets, 16, u"Litewski-angielski", u"Litewski-angielski", u"LITHENG", 0, -1 },
        { m.LUp_CharSets, 19, u"Chiński", u"Chiński", u"CHI", 1, -1 },
        { m.LUp_CharSets, 21, u"Słoweński", u"", u"SLO", 238, -1 },
        { m.LUp_CodePages, 2, u"Rosyjski", u"Rosyjski", u"RUS", 1251, 204 },
        { m.LUp_CodePages, 12, u"Kazashski", u"Kazashski", u"KZ", 1251, -1 },
        { m.LUp_CodePages, 16, u"Litewski-angielski", u"Litewski-angielski", u"LITHENG", 1252, -1 },
        { m.LUp_CodePages, 19, u"Chiński", u"ski", u"CHI", 936, -1 },
        { m.LUp_CodePages, 20, u"Chorwacki", u"", u"CRO", 1250, -1 },
        { m.LUp_CodePages, 22, u"", u"", u"", NoIntValue, -1 },
        { m.LUp_CodePages, 23, u"Hiszpański", u"", u"ESP", 1252, -1 },
    };
    for (const TItemRowAt& row : rows) {
        const TLookUpItem& item = Item(row.LookUp, row.Index);
        const std::string at = StringToUtf8(row.LookUp->GetName()) + " " + std::to_string(row.Index);
        // StoredCaption and StoredHint read the values as kept, so an empty stored hint stays
        // empty here, unlike GetHint at the end.
        EXPECT_EQ(item.StoredCaption(), row.Caption) << at;
        EXPECT_EQ(item.StoredHint(), row.StoredHint) << at;
        EXPECT_EQ(item.GetIdStr(), row.IdStr) << at;
        EXPECT_EQ(item.GetId(), row.Id) << at;
        EXPECT_EQ(item.GetImageIndex(), row.ImageIndex) << at;
    }
    EXPECT_EQ(Item(m.LUp_Languages, 0).GetHint(), u"Polski") << "an empty hint shows the caption";
}

TEST_F(Languages, TheCountriesAreNumberedFromOneInTheirOrder)
{
    const TLookUp& countries = *DM_Languages->LUp_Countries;
    // Countries carry only captions and ids. The id is the position plus one, so index 163 holds
    // id 164, Poland, and no country has a hint, id string or glyph.
    ASSERT_EQ(countries.GetCount(), 227);
    for (Integer i = 0; i < countries.GetCount(); ++i) {
        const TLookUpItem& item = Item(&countries, i);
        EXPECT_EQ(item.GetId(), i + 1);
        EXPECT_EQ(item.StoredHint(), u"");
        EXPECT_EQ(item.GetIdStr(), u"");
        EXPECT_EQ(item.GetImageIndex(), -1);
    }
    const std::vector<std::pair<Integer, StringView>> named {
        { 1, u"Afghanistan" }, { 8, u"Antigua & Barbuda" }, { 15, u"Bahamas, The" }, { 50, u"Cote d'Ivoire" },
        { 137, u"Micronesia, Fed. St." }, { 164, u"Poland" }, { 170, u"Russia" },
        { 176, u"Saint Vincent and the Grenadines" }, { 215, u"United States" }, { 227, u"Zimbabwe" },
    };
    for (const auto& [id, caption] : named) EXPECT_EQ(countries.FindItemById(id)->GetCaption(), caption) << id;
}

TEST_F(Languages, TheTranslationLanguagesAreSevenOfTheLanguages)
{
    const TSubLookUp& translation = *DM_Languages->SLUp_TranslationLanguages;
    // The seven captions come in this order. The sub-list selects from the languages by id (its
    // subset type is ss_IdSubset), and Polish, id 0, is not among them.
    EXPECT_EQ(CaptionsOf(translation), (std::vector<String> { u"Angielski", u"Rosyjski", u"Niemiecki", u"Ukraiński",
                                           u"Chiński", u"Hiszpański", u"Wszystkie języki" }));
    EXPECT_EQ(translation.GetItem(0), DM_Languages->LUp_Languages->GetItem(1)) << "the languages' own items";
    EXPECT_FALSE(translation.HasId(0)) << "Polish";
    EXPECT_TRUE(translation.HasId(100000));
}

TEST_F(Languages, CreationGivesEveryLanguageTheNameInItsIdString)
{
    const TLookUp& languages = *DM_Languages->LUp_Languages;
    const std::vector<std::pair<Integer, StringView>> keys {
        { 0, u"POLISH" }, { 5, u"BULGARIAN" }, { 11, u"BELARUSSIAN" }, { 13, u"LITHUANIAN_RUS" }, { 30, u"USA" },
        { 100000, u"ALL" },
    };
    // Each key matches the second bar-separated field of the item's id string, as these pairs
    // show: "POL|POLISH|1" gives POLISH and "USA|USA" gives USA.
    for (const auto& [id, key] : keys) EXPECT_EQ(languages.FindItemById(id)->Key, key) << id;
    // No language is left without a key, including those whose id string has only two fields.
    for (Integer i = 0; i < languages.GetCount(); ++i) EXPECT_FALSE(languages.GetItem(i)->Key.empty()) << i;
    EXPECT_EQ(DM_Languages->LUp_CodePages->GetItem(0)->Key, u"") << "only the languages get keys";
}

TEST_F(Languages, TheListsFindTheirItemsAsTheProgramAsks)
{
    const TLookUp& codePages = *DM_Languages->LUp_CodePages;
    // The code pages hold 1252 on several items, and FindItemById returns the first of them in
    // list order.
    EXPECT_EQ(codePages.FindItemById(1252)->GetCaption(), u"Angielski") << "the first with that id";
    // Item 22 is blank with id NoIntValue, so even that value is found as an ordinary id.
    EXPECT_EQ(codePages.FindItemById(NoIntValue)->GetCaption(), u"");
    EXPECT_EQ(DM_Languages->LUp_CharSets->FindItemById(1)->GetIdStr(), u"CHI");
    // The assertion keeps a failed search by id string from reaching GetItem.
    const Integer chinese = DM_Languages->LUp_CharSets->IndexOfIdStr(u"CHI");
    ASSERT_GE(chinese, 0);
    EXPECT_EQ(DM_Languages->LUp_CharSets->GetItem(chinese)->GetId(), 1);
}

TEST_F(Languages, AComponentThatLeavesTheModuleLeavesItsFieldNil)
{
    // Deleting the component straight through its field must null that field, while the other
    // fields stay bound.
    delete DM_Languages->LUp_Countries;
    EXPECT_EQ(DM_Languages->LUp_Countries, nullptr);
    EXPECT_NE(DM_Languages->LUp_Languages, nullptr);
}

// The strip in the resource is what the generator draws: the list writes it back
// byte for byte as the generator's bitmap.
TEST_F(Languages, TheFlagsAreTheGeneratorsDrawing)
{
    // WriteStrip serialises the image list's strip, and the generator's bitmap is saved the same
    // way. The two streams must match in size and in every byte.
    TMemoryStream stored;
    DM_Languages->ImageList->WriteStrip(stored);
    TMemoryStream drawn;
    DrawLanguageGlyphStrip()->SaveToStream(drawn);
    ASSERT_EQ(stored.GetSize(), drawn.GetSize());
    EXPECT_TRUE(std::equal(stored.Memory(), stored.Memory() + stored.GetSize(), drawn.Memory()))
        << "run language_glyph_generator on resources/forms/DM_Languages.txt";
    // The magenta background is left out: the Polish flag leaves a white field white around it.
    TBitmap polish(16, 16);
    polish.Canvas().Brush().SetColor(clWhite);
    polish.Canvas().FillRect(Rect(0, 0, 16, 16));
    DM_Languages->ImageList->Draw(polish.Canvas(), 0, 0, 3);
    EXPECT_EQ(polish.Canvas().GetPixel(0, 0), clWhite);
    EXPECT_EQ(polish.Canvas().GetPixel(8, 11), 0x3C14DC) << "the red half";
}

// The languages as a list shows them, left in the output folder for a person to look at.
TEST_F(Languages, TheLanguageListShowsItsFlags)
{
    // Each language gets a 20-pixel row on a 260-wide white sheet. The scan covers the margin plus
    // a 16-pixel glyph, which is columns 0 to 19 of each row.
    constexpr Integer kRow = 20, kWidth = 260, kMargin = 4;
    const TLookUp& languages = *DM_Languages->LUp_Languages;
    TBitmap sheet(kWidth, kRow * languages.GetCount());
    sheet.Canvas().Brush().SetColor(clWhite);
    sheet.Canvas().FillRect(Rect(0, 0, kWidth, sheet.GetHeight()));
    for (Integer i = 0; i < languages.GetCount(); ++i) {
        const TRect rect { 0, i * kRow, kWidth, (i + 1) * kRow };
        // DrawItem is not const, so the const reference is cast, and no control is passed.
        const_cast<TLookUp&>(languages).DrawItem(nullptr, sheet.Canvas(), dsCaptionGlyph, i, kMargin, rect,
                                                  taLeftJustify, {}, 0);
        Integer coloured = 0;
        for (Integer y = rect.Top; y < rect.Bottom; ++y)
            for (Integer x = 0; x < kMargin + 16; ++x) {
                const TColor pixel = sheet.Canvas().GetPixel(x, y);
                // TColor keeps red in the low byte, green next and blue above it. A pixel counts
                // as coloured only when its channels differ, so white, grey and black caption
                // pixels never count.
                const Integer r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
                if (r != g || g != b) ++coloured;
            }
        // More than 40 coloured pixels must appear exactly when the item has an image index. A row
        // with index -1 must stay at 40 or fewer.
        EXPECT_EQ(coloured > 40, languages.GetItem(i)->GetImageIndex() >= 0)
            << StringToUtf8(languages.GetItem(i)->GetCaption()) << ": " << coloured << " coloured pixels";
    }
    sheet.SaveToPngFile(String(TestOutputFile("LanguagesList.png").u16string()));
}

// The table of the unit, by its code column, and the rows known by heart.
TEST(CountryTable, HoldsEightyNineCountriesInFourColumns)
{
    // CountryCodes joined with single spaces must equal this string, which fixes both the entries
    // and their stored order. That order is not alphabetical: EG follows VE.
    constexpr std::u16string_view kCodes =
        u"AE AL AM AR AT AZ BA BD BE BG BO BR BY CH CL CN CO CR CZ DE DK DO DZ EC EE ES FI FR GB GE GR HK HR HU ID "
        u"IE IN IQ IR IS IT KG KZ LT LU LV MD ME NL NO NZ PE PK PL PT QA RO RS RU SA SE SI SK SV SY TJ TM TR UA US "
        u"UZ VE EG HN GT CA CU KW MY MA MX NI PA PY KR UY VN ZA IL";
    String codes;
    for (const StringView code : CountryCodes) codes += (codes.empty() ? u"" : u" ") + String(code);
    EXPECT_EQ(codes, kCodes);
    // A set of the codes has 89 members, so all 89 codes are distinct.
    EXPECT_EQ(std::set<StringView>(CountryCodes.begin(), CountryCodes.end()).size(), 89u);
    struct TCountryRow {
        Integer Index;
        StringView Code, Polish, English, Russian;
    };
    const TCountryRow rows[] = {
        { 0, u"AE", u"Zjednoczone Emiraty Arabskie", u"United Arab Emirates", u"ОАЭ" },
        { 53, u"PL", u"Polska", u"Poland", u"Польша" },
        { 58, u"RU", u"Rosja", u"Russian Federation", u"Россия" },
        { 69, u"US", u"Stany Zjednoczone", u"United States", u"США" },
    };
    for (const TCountryRow& row : rows) {
        const auto at = static_cast<std::size_t>(row.Index);
        EXPECT_EQ(CountryCodes[at], row.Code);
        EXPECT_EQ(CountryNamesPL[at], row.Polish);
        EXPECT_EQ(CountryNamesEN[at], row.English);
        EXPECT_EQ(CountryNamesRU[at], row.Russian);
    }
    // No name in any of the three language columns is empty.
    for (const TCountryColumn* column : { &CountryNamesPL, &CountryNamesEN, &CountryNamesRU })
        for (const StringView name : *column) EXPECT_FALSE(name.empty());
}

} // namespace

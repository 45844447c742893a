/*
 * Checks TDBRecordViewFormat, a record's view format. Giving the record a format links every field
 * format that exists at that moment, and fields that gain formats later wait for a rebuild.
 * Leaving fields, detaching, replacing and dropping the record's format are also covered. The
 * record builds a list of displayed fields for each output, and the cases check which later
 * changes rebuild it. The record's display device reaches its field formats, and the record's own
 * IsDisplayed and CurrentOutput depend on its format. RecordFixture supplies Rec with Name and
 * City, and Loose, a field outside the record.
 */
#include "tests/records/RecordFixture.h"

#include "tests/records/viewformats/ViewFormatTreeFixture.h"

#include <functional>
#include <utility>

namespace {

class RecordViewFormatTest : public RecordFixture {
protected:
    std::vector<TCustomQNField*> LinkedFields() const { return FieldsLinkedBy(*Rec); }

    // Reads the per-output list through DisplayedFieldCount and DisplayedField, in list order.
    std::vector<TCustomQNField*> Displayed(TDisplayDevice output) const
    {
        std::vector<TCustomQNField*> fields;
        for (Integer i = 0; i < Rec->DisplayedFieldCount(output); ++i) fields.push_back(Rec->DisplayedField(output, i));
        return fields;
    }
};

TEST_F(RecordViewFormatTest, HasViewFormatLinksEveryFieldFormatAndALaterOneOnTheNextRebuild)
{
    Name->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    ASSERT_NE(Rec->GetViewFormat(), nullptr);
    EXPECT_EQ(Rec->GetViewFormat()->GetDescribedRecord(), Rec);
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Name }));

    City->SetHasViewFormat(true);
    // City's format came after the record's, so it stays unlinked until the rebuild.
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Name }));
    Rec->RebuildViewFormat();
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Name, City }));
    Rec->RebuildViewFormat();
    // After two rebuilds there are still 2 children, not 4.
    EXPECT_EQ(Rec->GetViewFormat()->GetChildren().GetCount(), 2) << "a rebuild replaces the links";
}

TEST_F(RecordViewFormatTest, ALeavingFieldTakesItsLinkAlong)
{
    Name->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    // Leaving the record removes Name's link but keeps its format.
    Name->SetRecord(nullptr);
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { City }));
    EXPECT_TRUE(Name->GetHasViewFormat());
}

TEST_F(RecordViewFormatTest, DetachKeepsLinksThatAreNotToItsFields)
{
    // foreign describes Loose, which is not a field of Rec, so its link must survive the detach.
    TQNFieldViewVisibilityFormat foreign(Loose, -1, -1, 0);
    City->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    auto* link = new TViewFormatObjectLink();
    link->SetTarget(&foreign);
    link->SetCreatedByParent(true);
    link->SetParent(Rec->GetViewFormat());
    // Detaching removes the link to City's format and keeps the foreign one, so only Loose is
    // listed.
    Rec->DetachFieldFormats();
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Loose }));
    delete link; // before the format it points to
}

TEST_F(RecordViewFormatTest, DisplayedFieldsOfEachOutputFollowTheFieldFormats)
{
    City->SetHasViewFormat(true);
    City->GetViewFormat()->SetVisibility(TVisibility { iv_Printer });
    // City's format is printer only, so it leaves the screen list; Name has no format and is
    // listed.
    EXPECT_EQ(Displayed(iv_Screen), (std::vector<TCustomQNField*> { Name }));
    EXPECT_EQ(Displayed(iv_Printer), (std::vector<TCustomQNField*> { Name, City }));
    EXPECT_TRUE(Name->GetHasViewFormat()) << "building the lists gives every listed field a format";

    Name->GetViewFormat()->SetVisibility(TVisibility { iv_File });
    // Name's format, given by the list build, is now file only, so the screen list becomes empty.
    EXPECT_TRUE(Displayed(iv_Screen).empty());
    EXPECT_EQ(Displayed(iv_File), (std::vector<TCustomQNField*> { Name }));
}

// Name follows Loose, shown in files only; the screen list is built without Name.
void FollowAFileOnlyField(TQNDBRecord& rec, TCustomQNField& name, TCustomQNField& loose)
{
    loose.SetHasViewFormat(true);
    loose.GetViewFormat()->SetVisibility(TVisibility { iv_File });
    name.GetViewFormat()->SetVisiblityParentQNField(&loose);
    // An ASSERT inside a helper returns only from this function; the calling case goes on.
    ASSERT_EQ(rec.DisplayedFieldCount(iv_Screen), 1);
}

// What changes the displayed fields once the lists are built, and the screen list after it.
struct TDisplayedChangeCase {
    // One row: a name, a change made once the lists are built, and the screen list expected
    // afterwards.
    const char* Name;
    void (*Change)(TQNDBRecord& rec, TCustomQNField& name, TCustomQNField& city, TCustomQNField& loose);
    std::vector<const char16_t*> Screen;
};

// For example, "follows a field of no record" ties Name to Loose's file-only word, so only
// FieldCity stays on screen. "the followed field's format dropped" sends Name back to its own
// rule, so both fields return.
const TDisplayedChangeCase kDisplayedChangeCases[] = {
    { "fields moved", [](TQNDBRecord& rec, TCustomQNField&, TCustomQNField&, TCustomQNField&) { rec.MoveField(1, 0); },
        { u"FieldCity", u"FieldName" } },
    { "field hidden", [](TQNDBRecord&, TCustomQNField& name, TCustomQNField&, TCustomQNField&) { name.SetVisible(false); },
        { u"FieldCity" } },
    { "column hidden",
        [](TQNDBRecord&, TCustomQNField&, TCustomQNField& city, TCustomQNField&) { city.SetColumnVisible(false); },
        { u"FieldName" } },
    { "field forced hidden",
        [](TQNDBRecord&, TCustomQNField& name, TCustomQNField&, TCustomQNField&) { name.SetForcedHidden(true); },
        { u"FieldCity" } },
    { "record hidden", [](TQNDBRecord& rec, TCustomQNField&, TCustomQNField&, TCustomQNField&) { rec.SetVisible(false); },
        {} },
    { "format on the printer only",
        [](TQNDBRecord&, TCustomQNField& name, TCustomQNField&, TCustomQNField&) {
            name.GetViewFormat()->SetVisibility(TVisibility { iv_Printer });
        },
        { u"FieldCity" } },
    { "screen switched off",
        [](TQNDBRecord&, TCustomQNField&, TCustomQNField& city, TCustomQNField&) {
            city.GetViewFormat()->SetIVOutput(iv_Screen, false);
        },
        { u"FieldName" } },
    { "follows a field of no record",
        [](TQNDBRecord&, TCustomQNField& name, TCustomQNField&, TCustomQNField& loose) {
            loose.SetHasViewFormat(true);
            loose.GetViewFormat()->SetVisibility(TVisibility { iv_File });
            name.GetViewFormat()->SetVisiblityParentQNField(&loose);
        },
        { u"FieldCity" } },
    { "the followed field hidden",
        [](TQNDBRecord& rec, TCustomQNField& name, TCustomQNField&, TCustomQNField& loose) {
            name.GetViewFormat()->SetVisiblityParentQNField(&loose);
            // This builds the screen list while Loose is still visible, so hiding Loose must
            // rebuild a list that already exists.
            EXPECT_EQ(rec.DisplayedFieldCount(iv_Screen), 2);
            loose.SetVisible(false);
        },
        { u"FieldCity" } },
    { "the followed field's format dropped",
        [](TQNDBRecord& rec, TCustomQNField& name, TCustomQNField&, TCustomQNField& loose) {
            FollowAFileOnlyField(rec, name, loose);
            loose.SetHasViewFormat(false);
        },
        { u"FieldName", u"FieldCity" } },
    { "the followed field's format replaced",
        [](TQNDBRecord& rec, TCustomQNField& name, TCustomQNField&, TCustomQNField& loose) {
            FollowAFileOnlyField(rec, name, loose);
            // The replacement format holds every output by default, so Name returns to the screen.
            loose.SetViewFormat(std::make_unique<TQNFieldViewVisibilityFormat>());
        },
        { u"FieldName", u"FieldCity" } },
};

class RecordDisplayedChange : public RecordViewFormatTest, public ::testing::WithParamInterface<TDisplayedChangeCase> {};

TEST_P(RecordDisplayedChange, RebuildsTheDisplayedFields)
{
    const TDisplayedChangeCase& c = GetParam();
    // The ASSERT builds the screen list before the change, so every row tests a rebuild rather
    // than a first build.
    ASSERT_EQ(Displayed(iv_Screen), (std::vector<TCustomQNField*> { Name, City }));
    c.Change(*Rec, *Name, *City, *Loose);
    std::vector<String> names;
    for (const TCustomQNField* field : Displayed(iv_Screen)) names.push_back(field->GetName());
    EXPECT_EQ(names, std::vector<String>(c.Screen.begin(), c.Screen.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordDisplayedChange, ::testing::ValuesIn(kDisplayedChangeCases), CaseName());

TEST_F(RecordViewFormatTest, AFieldFormatLinkedLaterTakesTheRecordsOutput)
{
    Rec->SetHasViewFormat(true);
    Rec->GetViewFormat()->SetDisplayDevice(iv_Printer);
    City->SetHasViewFormat(true);
    City->GetViewFormat()->SetVisibility(TVisibility { iv_Printer });
    Rec->RebuildViewFormat();
    // The rebuild passes the record's printer output to City, whose printer-only word then shows
    // it.
    EXPECT_EQ(City->GetViewFormat()->GetDisplayDevice(), iv_Printer);
    EXPECT_TRUE(City->IsDisplayed());

    auto* later = new TTestField(Form.get());
    later->SetName(u"FieldLater");
    later->SetHasViewFormat(true);
    later->SetRecord(Rec);
    // A field joining with a format takes the printer output without an explicit rebuild.
    EXPECT_EQ(later->GetViewFormat()->GetDisplayDevice(), iv_Printer);
}

TEST_F(RecordViewFormatTest, AFieldFormatKeepsItsOwnOutputWhileTheRecordHasNone)
{
    Rec->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    City->GetViewFormat()->SetDisplayDevice(iv_File);
    Rec->RebuildViewFormat();
    // The record's format has no output set, so the rebuild leaves City's own file output.
    EXPECT_EQ(City->GetViewFormat()->GetDisplayDevice(), iv_File);
}

// Each rebuild relinks every field: the output a field's format has stays its own.
TEST_F(RecordViewFormatTest, ARebuildKeepsTheOutputOfEachFieldFormat)
{
    Rec->SetHasViewFormat(true);
    Rec->GetViewFormat()->SetDisplayDevice(iv_Screen);
    City->SetHasViewFormat(true);
    City->GetViewFormat()->SetVisibility(TVisibility { iv_File });
    City->GetViewFormat()->SetDisplayDevice(iv_File);
    ASSERT_TRUE(City->IsDisplayed());
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        { "a field joins", [this] { Loose->SetRecord(Rec); } },
        { "a field leaves", [this] { Loose->SetRecord(nullptr); } },
        { "fields moved", [this] { Rec->MoveField(1, 0); } },
    };
    // Each step relinks the fields, and City's output and display must survive all three in order.
    for (const auto& [name, rebuild] : rebuilds) {
        SCOPED_TRACE(name);
        rebuild();
        EXPECT_EQ(City->GetViewFormat()->GetDisplayDevice(), iv_File);
        EXPECT_TRUE(City->IsDisplayed());
    }
    Rec->GetViewFormat()->SetDisplayDevice(iv_Printer);
    // A direct change of the record's output still overrides the field's own output.
    EXPECT_EQ(City->GetViewFormat()->GetDisplayDevice(), iv_Printer) << "the record's own change still reaches it";
}

TEST_F(RecordViewFormatTest, HiddenFieldsAndAHiddenRecordListNothing)
{
    City->SetColumnVisible(false);
    // The hidden column keeps City out of the list, and it is not given a format, unlike a listed
    // field.
    EXPECT_EQ(Displayed(iv_Excel), (std::vector<TCustomQNField*> { Name }));
    EXPECT_FALSE(City->GetHasViewFormat());
    Rec->SetVisible(false);
    Rec->RebuildViewFormat();
    EXPECT_TRUE(Displayed(iv_Screen).empty());
    // iv_No is not an output with a list of its own.
    EXPECT_THROW(Rec->DisplayedFieldCount(iv_No), ERangeError);
}

TEST_F(RecordViewFormatTest, ARecordIsDisplayedWhereItsFormatShowsIt)
{
    EXPECT_TRUE(Rec->IsDisplayed());
    // Without a format the record is displayed, and its output is the screen.
    EXPECT_EQ(Rec->CurrentOutput(), iv_Screen);
    Rec->SetHasViewFormat(true);
    TDBRecordViewFormat& format = *Rec->GetViewFormat();
    format.SetVisibility(TVisibility { iv_Printer });
    EXPECT_FALSE(Rec->IsDisplayed());
    // A printer-only format with no output set hides the record and leaves it no lines.
    EXPECT_EQ(Rec->GetDisplayedLinesCount(), 0);
    format.SetDisplayDevice(iv_Printer);
    EXPECT_TRUE(Rec->IsDisplayed());
    EXPECT_EQ(Rec->CurrentOutput(), iv_Printer);
    format.SetDisplayDevice(iv_All);
    // iv_All is not a single output, so asking for the current one throws.
    EXPECT_THROW(Rec->CurrentOutput(), ERangeError);
}

TEST_F(RecordViewFormatTest, TheRecordFormatFollowsTheRecord)
{
    Rec->SetHasViewFormat(true);
    TDBRecordViewFormat& format = *Rec->GetViewFormat();
    EXPECT_EQ(format.GetCaption(), u"Osoba");
    EXPECT_TRUE(format.GetVisible());
    Rec->SetVisible(false);
    // The format's visibility follows the record's flag live.
    EXPECT_FALSE(format.GetVisible());
    EXPECT_FALSE(format.IsVisible(iv_Screen));
}

TEST_F(RecordViewFormatTest, TheOutputOfTheRecordReachesItsFields)
{
    Name->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    Name->GetViewFormat()->SetVisibility(TVisibility { iv_Printer });
    EXPECT_FALSE(Name->IsDisplayed());
    // Name's printer-only word shows once the record's output becomes the printer.
    Rec->GetViewFormat()->SetDisplayDevice(iv_Printer);
    EXPECT_TRUE(Name->IsDisplayed());
}

TEST_F(RecordViewFormatTest, ReplacingOrDroppingTheFormatRelinks)
{
    Name->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    auto offered = std::make_unique<TDBRecordViewFormat>();
    TDBRecordViewFormat* kept = offered.get();
    Rec->SetViewFormat(std::move(offered));
    EXPECT_EQ(Rec->GetViewFormat(), kept);
    // The offered format is adopted, made to describe Rec and relinked to Name's format.
    EXPECT_EQ(kept->GetDescribedRecord(), Rec);
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Name }));
    Rec->SetHasViewFormat(false);
    EXPECT_EQ(Rec->GetViewFormat(), nullptr);
}

} // namespace

/*
 * Tests how a record totals the widths of its displayed columns and fits them to a given width,
 * using three fields A, B and C owned by one form. FitColumns sets each displayed field's tab
 * display length. The base widths, and so GetColumnsWidth, keep their values. A parameterised
 * table covers shares, rounding, the floor of one and stretch fields. Further tests cover refits,
 * inherited widths and the exact total at three scales.
 */
#include "tests/records/RecordFixture.h"

#include <initializer_list>
#include <vector>

namespace {

// A record with the fields A, B and C whose base widths the cases set.
class RecordColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitializeQNDBRecordUnit();
        Rec = new TQNDBRecord(Form.get());
        Rec->SetName(u"Kolumny");
        for (const char16_t* name : { u"A", u"B", u"C" }) {
            auto* field = new TTestField(Form.get());
            field->SetName(name);
            field->SetRecord(Rec);
            Fields.push_back(field);
        }
    }

    void TearDown() override
    {
        Form.reset();
        FinalizeQNDBRecordUnit();
    }

    // Sets A, B and C in order; more than three widths would index past Fields.
    void SetBaseWidths(std::initializer_list<Integer> widths)
    {
        Integer i = 0;
        for (Integer width : widths) Fields[static_cast<std::size_t>(i++)]->SetTabDisplayLength(width);
    }

    std::vector<Integer> ColumnWidths() const
    {
        std::vector<Integer> widths;
        for (const TTestField* field : Fields) widths.push_back(field->GetTabDisplayLength());
        return widths;
    }

    // Indexes must be 0 to 2.
    std::vector<TCustomQNField*> Pick(std::initializer_list<Integer> indexes) const
    {
        std::vector<TCustomQNField*> picked;
        for (Integer i : indexes) picked.push_back(Fields[static_cast<std::size_t>(i)]);
        return picked;
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TQNDBRecord* Rec { nullptr };
    std::vector<TTestField*> Fields;
};

// Stretch lists the fields that take the change. The rows show the rules: the difference from the
// base total is split by base-width share, the last stretching column takes the rest, halves round
// to even, no column drops below one, and hidden fields keep their width. If none of Stretch is
// shown, or it is empty, all shown fields stretch. Example: A and B of 10 shown, total 21, fitted
// to 26: A gets 10/20 of 5 = 2.5, rounded to 2; B gets the remaining 3.
struct TFitCase {
    const char* Name;
    std::vector<Integer> BaseWidths;
    Integer HiddenField; // -1: all shown
    std::vector<Integer> Stretch;
    Integer Width;
    std::vector<Integer> Expected;
};

// Base widths 10, 20, 30 total 62 (two gaps of one).
const TFitCase kFitCases[] = {
    { "the current total changes nothing", { 10, 20, 30 }, -1, {}, 62, { 10, 20, 30 } },
    { "all grow by their share, the last takes the rest", { 10, 20, 30 }, -1, {}, 122, { 20, 40, 60 } },
    { "a share of one and a half rounds to two", { 10, 10, 10 }, 2, {}, 24, { 12, 11, 10 } },
    { "a share of two and a half rounds to two", { 10, 10, 10 }, 2, {}, 26, { 12, 13, 10 } },
    { "a share of half rounds to none", { 10, 10, 10 }, 2, {}, 22, { 10, 11, 10 } },
    { "all shrink, none below one", { 2, 20, 30 }, 2, {}, 5, { 1, 3, 30 } },
    { "the last alone stops at one", { 10, 20, 30 }, 2, { 1 }, 3, { 10, 1, 30 } },
    { "one stretch field takes all", { 10, 20, 30 }, -1, { 2 }, 72, { 10, 20, 40 } },
    { "two stretch fields share it", { 10, 20, 30 }, -1, { 0, 2 }, 72, { 12, 20, 38 } },
    { "a hidden stretch field is passed over", { 10, 20, 30 }, 1, { 1, 2 }, 52, { 10, 20, 41 } },
    { "no stretch field shown: all stretch", { 10, 20, 30 }, 1, { 1 }, 52, { 13, 20, 38 } },
};

class RecordColumnsFit : public RecordColumns, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(RecordColumnsFit, FitsTheDisplayedColumnsToTheWidth)
{
    const TFitCase& c = GetParam();
    for (std::size_t i = 0; i < c.BaseWidths.size(); ++i) Fields[i]->SetTabDisplayLength(c.BaseWidths[i]);
    if (c.HiddenField >= 0) Fields[static_cast<std::size_t>(c.HiddenField)]->SetVisible(false);
    std::vector<TCustomQNField*> stretch;
    for (Integer i : c.Stretch) stretch.push_back(Fields[static_cast<std::size_t>(i)]);
    // Taken before the fit, to show the fit leaves the total unchanged.
    const Integer baseTotal = Rec->GetColumnsWidth();

    Rec->FitColumns(c.Width, stretch);

    EXPECT_EQ(ColumnWidths(), c.Expected);
    EXPECT_EQ(Rec->GetColumnsWidth(), baseTotal) << "the base widths stay";
    // The fit changes tab display lengths only; every base width stays as set.
    for (std::size_t i = 0; i < Fields.size(); ++i) EXPECT_EQ(Fields[i]->GetBaseColumnWidth(), c.BaseWidths[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordColumnsFit, ::testing::ValuesIn(kFitCases), CaseName());

TEST_F(RecordColumns, TheTotalCountsTheDisplayedBaseWidthsAndTheirGaps)
{
    SetBaseWidths({ 10, 20, 30 });
    EXPECT_EQ(Rec->GetColumnsWidth(), 62);
    Fields[1]->SetColumnVisible(false);
    // Hiding B's column removes its 20 and one gap: 10 + 30 + 1 = 41.
    EXPECT_EQ(Rec->GetColumnsWidth(), 41);
    Rec->FitColumns(100, {});
    EXPECT_EQ(Rec->GetColumnsWidth(), 41) << "a fit leaves the base widths";
    Rec->SetVisible(false);
    // A hidden record has no displayed columns, so its total is 0.
    EXPECT_EQ(Rec->GetColumnsWidth(), 0);
}

TEST_F(RecordColumns, ARefitStartsFromTheBaseWidths)
{
    SetBaseWidths({ 10, 20, 30 });
    Rec->FitColumns(122, {});
    // The 122 fit is not carried over: 62 equals the base total, so with C stretching nothing
    // changes.
    Rec->FitColumns(62, Pick({ 2 }));
    EXPECT_EQ(ColumnWidths(), (std::vector<Integer> { 10, 20, 30 }));
    // With A the only stretch field, A takes the whole 30 over the base total.
    Rec->FitColumns(92, Pick({ 0 }));
    EXPECT_EQ(ColumnWidths(), (std::vector<Integer> { 40, 20, 30 }));
}

TEST_F(RecordColumns, AFittedFieldKeepsItsOwnWidthAndItsSourceIsLeftAlone)
{
    auto* source = new TTestField(Form.get());
    source->SetTabDisplayLength(20);
    TTestField& field = *Fields[1];
    // B now inherits its tab display length from source, so its base width is 20.
    field.SetSourceField(source);
    field.SetInherOptions(TInherOptions { io_Caption, io_TabDisplayLength });
    SetBaseWidths({ 10 });
    Fields[2]->SetTabDisplayLength(30);
    ASSERT_EQ(field.GetBaseColumnWidth(), 20);

    // Base total 10 + 20 + 30 + 2 = 62. B alone takes the extra 10 and gets 30 as its own value.
    // It loses io_TabDisplayLength but keeps io_Caption, so nothing is written to the source.
    Rec->FitColumns(72, Pick({ 1 }));

    EXPECT_EQ(field.GetTabDisplayLength(), 30);
    EXPECT_FALSE(field.InherOptions().Contains(io_TabDisplayLength));
    EXPECT_TRUE(field.InherOptions().Contains(io_Caption));
    EXPECT_EQ(source->GetTabDisplayLength(), 20);
    EXPECT_EQ(source->GetBaseColumnWidth(), 20);
}

TEST_F(RecordColumns, AFitMakesTheColumnsAddUpToTheWidthAtThreeSizes)
{
    for (Integer scale : { 1, 10, 100 }) {
        SetBaseWidths({ 7 * scale, 11 * scale, 13 * scale });
        for (Integer width : { 3, 31 * scale + 2, 47 * scale + 5, 500 * scale }) {
            Rec->FitColumns(width, {});
            // Starts at 2 for the two gaps between the three columns.
            Integer total = 2;
            for (Integer w : ColumnWidths()) {
                EXPECT_GE(w, 1);
                total += w;
            }
            // Width 3 cannot hold three columns of one plus two gaps, so only the floor is
            // checked. From the base total 31 * scale + 2 upward, the columns must fill the width
            // exactly.
            if (width >= 31 * scale + 2) {
                EXPECT_EQ(total, width) << "scale " << scale << ", width " << width;
            }
        }
    }
}

} // namespace

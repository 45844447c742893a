/*
 * Checks the optional TQNFieldViewVisibilityFormat of a field. The format is created, replaced and
 * freed through the field. IsDisplayed, IsColumnDisplayed, IsDisplayedIn and IsShownAsColumn
 * combine the field's Visible and ColumnVisible flags with the format's visibility and its current
 * output. A format can follow a visibility parent field, including a parent in a circle and a
 * parent that is freed. Captions are derived from the field, and the record's format loses its
 * link when a field's format or the field itself goes. RecordFixture supplies Rec, Name and City.
 */
#include "tests/records/RecordFixture.h"

#include "tests/records/viewformats/ViewFormatTreeFixture.h"

namespace {

class FieldViewFormatTest : public RecordFixture {
protected:
    // The fields the record's format links to, in order.
    std::vector<TCustomQNField*> LinkedFields() const { return FieldsLinkedBy(*Rec); }
};

// HasFormat decides whether a format is made; Visibility and FormatOutput go into it; the last
// four fields are the expected answers of the four display queries.
struct TFieldDisplayCase {
    const char* Name;
    bool HasFormat;
    bool Visible;
    bool ColumnVisible;
    TVisibility Visibility;
    TDisplayDevice FormatOutput;
    bool Displayed;
    bool ColumnDisplayed;
    bool OnPrinter;
    bool ShownAsColumn;
};

// Without a format the answers follow Visible alone. PrinterOnlyOnScreen and PrinterOnlyOnPrinter
// differ only in the format's output: the printer-only word is displayed only while that output is
// iv_Printer. Both answer true for IsDisplayedIn(iv_Printer), which names its output itself.
// NoColumn is displayed but not as a column.
const TFieldDisplayCase FieldDisplayCases[] = {
    { "NoFormatVisible", false, true, true, {}, iv_No, true, true, true, true },
    { "NoFormatHidden", false, false, true, {}, iv_No, false, false, false, false },
    { "PrinterOnlyOnScreen", true, true, true, { iv_Printer }, iv_No, false, false, true, true },
    { "PrinterOnlyOnPrinter", true, true, true, { iv_Printer }, iv_Printer, true, true, true, true },
    { "HiddenWithFormat", true, false, true, { iv_All }, iv_No, false, false, false, false },
    { "NoColumn", true, true, false, { iv_All }, iv_No, true, false, true, false },
};

class FieldDisplayTest : public RecordFixture, public ::testing::WithParamInterface<TFieldDisplayCase> {};

TEST_P(FieldDisplayTest, FollowsVisibleAndTheFormat)
{
    const TFieldDisplayCase& c = GetParam();
    Name->SetVisible(c.Visible);
    Name->SetColumnVisible(c.ColumnVisible);
    // Rows without a format ignore Visibility and FormatOutput.
    if (c.HasFormat) {
        Name->SetHasViewFormat(true);
        Name->GetViewFormat()->SetVisibility(c.Visibility);
        Name->GetViewFormat()->SetDisplayDevice(c.FormatOutput);
    }
    EXPECT_EQ(Name->IsDisplayed(), c.Displayed);
    EXPECT_EQ(Name->IsColumnDisplayed(), c.ColumnDisplayed);
    EXPECT_EQ(Name->IsDisplayedIn(iv_Printer), c.OnPrinter);
    EXPECT_EQ(Name->IsShownAsColumn(), c.ShownAsColumn);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldDisplayTest, ::testing::ValuesIn(FieldDisplayCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FieldViewFormatTest, HasViewFormatCreatesAFormatDescribingTheFieldAndFreesIt)
{
    EXPECT_FALSE(Name->GetHasViewFormat());
    // The new format points back at its field, has Id 0 and holds every output; switching the flag
    // off frees it and leaves a null pointer.
    Name->SetHasViewFormat(true);
    TQNFieldViewVisibilityFormat* format = Name->GetViewFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->GetDescribedField(), Name);
    EXPECT_EQ(format->Id, 0);
    EXPECT_EQ(format->GetVisibility(), TVisibility::FromBits(AllOutputsBits));
    Name->SetHasViewFormat(false);
    EXPECT_EQ(Name->GetViewFormat(), nullptr);
}

TEST_F(FieldViewFormatTest, SetViewFormatReplacesOnlyAFormatThereIs)
{
    auto offered = std::make_unique<TQNFieldViewVisibilityFormat>();
    // The field has no format yet, so the offer is refused: the moved-from pointer stays non-null
    // and ownership stays with the caller.
    Name->SetViewFormat(std::move(offered));
    EXPECT_NE(offered, nullptr) << "refused: the caller keeps it";
    EXPECT_FALSE(Name->GetHasViewFormat());

    Name->SetHasViewFormat(true);
    // The raw pointer is taken before the move so the test can check that the field adopted this
    // very object.
    TQNFieldViewVisibilityFormat* kept = offered.get();
    Name->SetViewFormat(std::move(offered));
    EXPECT_EQ(Name->GetViewFormat(), kept);
    EXPECT_EQ(kept->GetDescribedField(), Name);
}

TEST_F(FieldViewFormatTest, AFormatFollowingAHiddenParentFieldIsVisibleNowhere)
{
    Name->SetHasViewFormat(true);
    TQNFieldViewVisibilityFormat& format = *Name->GetViewFormat();
    format.SetVisiblityParentQNField(City);
    // The parent is visible and has no format of its own, so the screen stays visible.
    EXPECT_TRUE(format.IsVisible(iv_Screen));
    // Hiding the parent makes every output, including iv_All, false. The field also stops
    // displaying, although Name itself is still visible.
    City->SetVisible(false);
    for (TDisplayDevice output : { iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel })
        EXPECT_FALSE(format.IsVisible(output)) << int(output);
    EXPECT_FALSE(format.GetVisible());
    EXPECT_FALSE(Name->IsDisplayed());
}

TEST_F(FieldViewFormatTest, AParentFieldsFormatDecidesTheOutputs)
{
    Name->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    City->GetViewFormat()->SetVisibility(TVisibility { iv_File });
    Name->GetViewFormat()->SetVisiblityParentQNField(City);
    // City's file-only word decides Name's outputs even though Name's own format holds every
    // output.
    EXPECT_TRUE(Name->IsDisplayedIn(iv_File));
    EXPECT_FALSE(Name->IsDisplayedIn(iv_Screen));
}

TEST_F(FieldViewFormatTest, ParentFieldsInACircleEndAtTheFormatsOwnRule)
{
    Name->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    Name->GetViewFormat()->SetVisibility(TVisibility { iv_Printer });
    Name->GetViewFormat()->SetVisiblityParentQNField(City);
    // Name and City now follow each other. Name's answers come from its own printer-only word, so
    // the query still ends.
    City->GetViewFormat()->SetVisiblityParentQNField(Name);
    EXPECT_TRUE(Name->IsDisplayedIn(iv_Printer));
    EXPECT_FALSE(Name->IsDisplayedIn(iv_Screen));
    // Following itself also ends at its own word, which excludes the file output.
    Name->GetViewFormat()->SetVisiblityParentQNField(Name);
    EXPECT_FALSE(Name->IsDisplayedIn(iv_File));
}

TEST_F(FieldViewFormatTest, AFreedParentFieldIsForgotten)
{
    auto* parent = new TTestField(nullptr);
    Name->SetHasViewFormat(true);
    Name->GetViewFormat()->SetVisiblityParentQNField(parent);
    // Freeing the parent clears the format's pointer, so the field is displayed by its own
    // default.
    delete parent;
    EXPECT_EQ(Name->GetViewFormat()->GetVisiblityParentQNField(), nullptr);
    EXPECT_TRUE(Name->IsDisplayed());
}

TEST_F(FieldViewFormatTest, TheFormatIsNamedAfterTheFieldAndShowsItsTabCaptionAndHint)
{
    TTestValueField field(nullptr);
    field.SetName(u"Surname");
    field.SetCaption(u"Nazwisko");
    field.SetTabCaption(u"Nazw.");
    // The field has no owner, and the format reads name and captions from the field.
    field.SetHasViewFormat(true);
    TQNFieldViewVisibilityFormat& format = *field.GetViewFormat();
    EXPECT_EQ(format.GetName(), u"Surname");
    EXPECT_EQ(format.GetCaption(), u"Nazwisko");
    // With no hint, the caption text is a marked-up combination of the tab caption and the
    // caption.
    EXPECT_EQ(format.GetCaptionText(), u"!BNazw.!b!_ - Nazwisko");
    field.SetHint(u"Nazw.\r\nPełne nazwisko");
    // Once a hint is set, the caption text no longer uses the combined form.
    EXPECT_EQ(format.GetCaptionText(), u"Nazw.");
}

// A format that goes while the record links to it must take the link along.
TEST_F(FieldViewFormatTest, FreeingAnAttachedFieldsFormatTakesItsLinkAway)
{
    Name->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    ASSERT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { Name, City }));

    Name->SetHasViewFormat(false);
    // Dropping Name's format removes its link at once, with no rebuild.
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { City }));

    City->SetViewFormat(std::make_unique<TQNFieldViewVisibilityFormat>());
    // Replacing City's format keeps a single link rather than adding a second one, as the child
    // count of 1 shows.
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { City }));
    EXPECT_EQ(Rec->GetViewFormat()->GetChildren().GetCount(), 1);
}

TEST_F(FieldViewFormatTest, AFieldThatGoesLeavesNoLinkBehind)
{
    Name->SetHasViewFormat(true);
    City->SetHasViewFormat(true);
    Rec->SetHasViewFormat(true);
    // Name is cleared after the delete because it no longer points to a live field.
    delete Name;
    Name = nullptr;
    // Freeing the field removed the link to its format along with it.
    EXPECT_EQ(LinkedFields(), (std::vector<TCustomQNField*> { City }));
}

} // namespace

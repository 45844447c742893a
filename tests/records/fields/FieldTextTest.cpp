/*
 * Checks how a field turns its value into edit, display, tab, composed and export texts, how it
 * finds lookup items and glyphs for its value, and how its alignment maps to the platform's. Most
 * checks are tables: a case struct holds the inputs and the expected text, and a parameterised
 * fixture applies the inputs to the fixture's Field and compares through Shown. The lookup tests
 * expect a miss first and a hit only after HoldsLookUp succeeds, so that call must come between
 * the two.
 */
#include "tests/records/fields/FieldTextFixture.h"

#include "platform/rtl/Exceptions.h"
#include "records/fields/FieldAlignment.h"

namespace {

// One row of the display-text table: value, display format, display length and alignment applied
// to the field, and the exact text GetDisplayText must then give.
struct TDisplayCase {
    const char* Name;
    const char16_t* Value;
    const char16_t* DisplayFormat;
    Integer DisplayLength;
    TAlignmentEx Alignment;
    const char16_t* Display;
};

// The rows fix the order as format, then width, then alignment: "%s m" makes "12 m", four
// characters, which right alignment in six pads to "  12 m". An odd blank goes after the text, so
// "ab" centred in five gets one blank before and two after. A longer value is cut to the length
// whatever the alignment. taNoJustify still pads on the right and keeps a leading blank. A %d or
// %5.2f format leaves the text as it is, and "-0" shows as "0".
const TDisplayCase kDisplayCases[] = {
    { "unformatted", u"ab", u"", 0, TAlignmentEx::taLeftJustify, u"ab" },
    { "right in six", u"ab", u"", 6, TAlignmentEx::taRightJustify, u"    ab" },
    { "left in six", u"ab", u"", 6, TAlignmentEx::taLeftJustify, u"ab    " },
    { "centred in five", u"ab", u"", 5, TAlignmentEx::taCenter, u" ab  " },
    { "cut to four", u"abcdefgh", u"", 4, TAlignmentEx::taRightJustify, u"abcd" },
    { "fitted untrimmed", u" ab", u"", 5, TAlignmentEx::taNoJustify, u" ab  " },
    { "formatted", u"12", u"[%s]", 0, TAlignmentEx::taLeftJustify, u"[12]" },
    { "format then width", u"12", u"%s m", 6, TAlignmentEx::taRightJustify, u"  12 m" },
    { "integer format keeps the text", u"12", u"%d szt.", 0, TAlignmentEx::taLeftJustify, u"12" },
    { "float format keeps the text", u"1,5", u"%5.2f", 4, TAlignmentEx::taRightJustify, u" 1,5" },
    { "minus zero", u"-0", u"", 0, TAlignmentEx::taLeftJustify, u"0" },
    { "units macro", u"5", u"%s %U", 0, TAlignmentEx::taLeftJustify, u"5 m!=" },
};

class FieldDisplayText : public FieldTextFixture, public ::testing::WithParamInterface<TDisplayCase> {};

TEST_P(FieldDisplayText, FollowsFormatLengthAndAlignment)
{
    // Units are set in every case, but only the %U row shows them, as "m!=" rather than the bare
    // "m".
    const TDisplayCase& c = GetParam();
    Field.SetUnits(u"m");
    Field.Value = c.Value;
    Field.SetDisplayFormat(c.DisplayFormat);
    Field.SetDisplayLength(c.DisplayLength);
    Field.SetAlignment(c.Alignment);
    String display;
    EXPECT_NO_THROW(display = Field.GetDisplayText());
    EXPECT_EQ(Shown(display), Shown(c.Display));
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldDisplayText, ::testing::ValuesIn(kDisplayCases), CaseName());

// The default shows only in the display text. GetText stays empty while Value is empty and gives
// the value once one is set.
TEST_F(FieldTextFixture, TheEditTextIsEmptyWhileTheDefaultValueShows)
{
    Field.Default = u"brak";
    EXPECT_EQ(Field.GetText(), u"");
    EXPECT_EQ(Field.GetDisplayText(), u"brak");
    Field.Value = u"miedź";
    EXPECT_EQ(Field.GetText(), u"miedź");
}

// With the option off, GetText ignores the display format. With foUseDisplayFormatWhenEditing and
// no edit format, the edit format is the display format without its markup, so "!B%s!b" gives
// "%s". An explicit edit format wins, and %U in it expands to the units without markup, so
// "m!+2!=" gives "m2". A %d edit format leaves the text unformatted.
TEST_F(FieldTextFixture, TheEditFormatFallsBackToThePlainDisplayFormat)
{
    Field.SetUnits(u"m!+2!=");
    Field.Value = u"12";
    Field.SetDisplayFormat(u"!B%s!b");
    EXPECT_EQ(Field.GetText(), u"12");
    Field.SetOptionBit(foUseDisplayFormatWhenEditing, true);
    EXPECT_EQ(Field.GetEditFormat(), u"%s");
    Field.SetEditFormat(u"%s %U");
    EXPECT_EQ(Field.GetEditFormat(), u"%s m2");
    EXPECT_EQ(Field.GetText(), u"12 m2");
    Field.SetEditFormat(u"%d");
    EXPECT_EQ(Field.GetText(), u"12");
}

TEST_F(FieldTextFixture, TheGetTextHandlerGivesEditAndDisplayTexts)
{
    Field.Value = u"7";
    Field.SetDisplayLength(5);
    Field.SetAlignment(TAlignmentEx::taRightJustify);
    bool handBack = false;
    std::vector<bool> asked;
    // The handler must always receive an empty text and useDefaultProc false. It records which
    // kind of text was asked for, and while handBack is false it replaces the text with one
    // holding %U.
    Field.OnGetText = [&](TCustomQNField*, String& text, bool displayText, bool& useDefaultProc) {
        EXPECT_EQ(text, u"");
        EXPECT_FALSE(useDefaultProc);
        asked.push_back(displayText);
        if (!handBack) text = u"%U!";
        useDefaultProc = handBack;
    };
    Field.SetUnits(u"kg");
    // GetText and GetDisplayText both expand %U in the handler's text. The display text then gets
    // two leading blanks from right alignment in five. GetTabText also asks for a display text but
    // leaves %U unexpanded.
    EXPECT_EQ(Field.GetText(), u"kg!=!");
    EXPECT_EQ(Field.GetDisplayText(), u"  kg!=!");
    EXPECT_EQ(Field.GetTabText(), u"  %U!");
    handBack = true;
    // With useDefaultProc set, the handler's text is dropped: "7" as it is, and "7" right-aligned
    // in five.
    EXPECT_EQ(Field.GetText(), u"7");
    EXPECT_EQ(Field.GetDisplayText(), u"    7");
    // In call order, GetText asks for the edit text (false), GetDisplayText and GetTabText ask for
    // the display text (true), then come the second GetText and GetDisplayText.
    EXPECT_EQ(asked, (std::vector<bool> { false, true, true, false, true }));
}

struct TComposedCase {
    const char* Name;
    TTextExtDisplayStyle Style;
    const char16_t* Tab;
};

// Each style picks parts from caption, tab caption, hint, value and units and joins them with one
// blank. texds_Text and texds_AsFields both give the bare value. The hint styles wrap the caption
// and the value in markup, and the hint-first ones put a blank line after the hint.
const TComposedCase kComposedCases[] = {
    { "text", texds_Text, u"12" },
    { "as fields", texds_AsFields, u"12" },
    { "caption text", texds_Caption_Text, u"Długość 12" },
    { "caption units", texds_Caption_Units, u"Długość m" },
    { "caption text units", texds_Caption_Text_Units, u"Długość 12 m" },
    { "caption text hint", texds_Caption_Text_Hint, u"!BDługość!b 12 Długość przewodu  !B12!b" },
    { "tab caption text", texds_TabCaption_Text, u"Dł. 12" },
    { "tab caption units", texds_TabCaption_Units, u"Dł. m" },
    { "tab caption text units", texds_TabCaption_Text_Units, u"Dł. 12 m" },
    { "tab caption text hint", texds_TabCaption_Text_Hint, u"!BDł.!b 12 Długość przewodu  !B12!b" },
    { "text units", texds_Text_Units, u"12 m" },
    { "hint text", texds_Hint_Text, u"Długość przewodu\r\n\r\n!B12!b 12" },
    { "hint text units", texds_Hint_Text_Units, u"Długość przewodu\r\n\r\n!B12!b 12 m" },
};

class FieldComposedText : public FieldTextFixture, public ::testing::WithParamInterface<TComposedCase> {};

TEST_P(FieldComposedText, JoinsItsPartsWithOneBlank)
{
    // No tab length is set, so GetTabText and GetComposedText must agree for every style.
    const TComposedCase& c = GetParam();
    Field.SetCaption(u"Długość");
    Field.SetTabCaption(u"Dł.");
    Field.SetHint(u"Długość przewodu");
    Field.SetUnits(u"m");
    Field.Value = u"12";
    Field.SetTabTextDisplayStyle(c.Style);
    EXPECT_EQ(Shown(Field.GetTabText()), Shown(c.Tab));
    EXPECT_EQ(Shown(Field.GetComposedText()), Shown(c.Tab));
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldComposedText, ::testing::ValuesIn(kComposedCases), CaseName());

struct TAlignCase {
    const char* Name;
    const char16_t* Caption;
    Integer Width;
    TAlignmentEx Alignment;
    const char16_t* Tab;
};

// Caption and value compose to "A 1", three characters, so width six leaves three blanks. Padding
// of marked-up text counts as if the !B and !b pairs took no room. An odd centre blank goes after
// plain text but before marked-up text. Unlike the display text, taNoJustify adds no padding here.
// Plain text is cut to the width ("A 1" in "Ab 1" becomes "Ab "), marked-up text never is, and a
// blank before markup is trimmed.
const TAlignCase kAlignCases[] = {
    { "plain left", u"A", 6, TAlignmentEx::taLeftJustify, u"A 1   " },
    { "plain right", u"A", 6, TAlignmentEx::taRightJustify, u"   A 1" },
    { "plain centre, extra blank after", u"A", 6, TAlignmentEx::taCenter, u" A 1  " },
    { "plain unaligned", u"A", 6, TAlignmentEx::taNoJustify, u"A 1" },
    { "plain cut", u"Ab", 3, TAlignmentEx::taLeftJustify, u"Ab " },
    { "marked up left", u"!BA!b", 6, TAlignmentEx::taLeftJustify, u"!BA!b 1   " },
    { "marked up right", u"!BA!b", 6, TAlignmentEx::taRightJustify, u"   !BA!b 1" },
    { "marked up centre, extra blank before", u"!BA!b", 6, TAlignmentEx::taCenter, u"  !BA!b 1 " },
    { "marked up unaligned", u"!BA!b", 6, TAlignmentEx::taNoJustify, u"!BA!b 1" },
    { "marked up never cut", u"!BAbc!b", 3, TAlignmentEx::taRightJustify, u"!BAbc!b 1" },
    { "marked up trimmed", u" !BA!b", 3, TAlignmentEx::taLeftJustify, u"!BA!b 1" },
};

class FieldTabAlignment : public FieldTextFixture, public ::testing::WithParamInterface<TAlignCase> {};

TEST_P(FieldTabAlignment, AlignsTheComposedTextToTheColumn)
{
    const TAlignCase& c = GetParam();
    Field.SetCaption(c.Caption);
    Field.Value = u"1";
    Field.SetTabTextDisplayStyle(texds_Caption_Text);
    Field.SetTabDisplayLength(c.Width);
    Field.SetAlignment(c.Alignment);
    EXPECT_EQ(Shown(Field.GetTabText()), Shown(c.Tab));
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldTabAlignment, ::testing::ValuesIn(kAlignCases), CaseName());

TEST_F(FieldTextFixture, APlainTabTextIsAlignedToTheColumnAndEscaped)
{
    // Right-aligned, the escaped tab text equals the plain one. "-0" again shows as "0" once the
    // tab length is zero.
    Field.Value = u"%5";
    Field.SetTabDisplayLength(4);
    Field.SetAlignment(TAlignmentEx::taRightJustify);
    EXPECT_EQ(Field.GetTabText(), u"  %5");
    EXPECT_EQ(Field.GetTabTextEscaped(), u"  %5");
    Field.SetAlignment(TAlignmentEx::taLeftJustify);
    EXPECT_EQ(Field.GetTabTextEscaped(), u"%%%5  ");
    Field.Value = u"-0";
    Field.SetTabDisplayLength(0);
    EXPECT_EQ(Field.GetTabText(), u"0");
}

// GetExportText lays the text out at a display length of 255, so "ab" right-aligned gets 253
// blanks. The bound control's Values and Props counters must not move. Afterwards the length of 3
// and the display text " ab" are back.
TEST_F(FieldTextFixture, TheExportTextIsBuiltAt255WithoutRefreshingTheControls)
{
    Control.SetQNField(&Field);
    Field.Value = u"ab";
    Field.SetDisplayLength(3);
    Field.SetAlignment(TAlignmentEx::taRightJustify);
    const Integer valuesBefore = Control.Values;
    EXPECT_EQ(Field.GetExportText(), String(253, u' ') + u"ab");
    EXPECT_EQ(Control.Values, valuesBefore);
    EXPECT_EQ(Control.Props, 0);
    EXPECT_EQ(Field.GetDisplayLength(), 3);
    EXPECT_EQ(Field.GetDisplayText(), u" ab");
}

// The export text is caption, value and units at width 255 ("4" plus 254 blanks), passed through
// MarkupToPlainText; the tab length of 12 plays no part. When OnGetText throws, the exception
// leaves GetExportText, and the display length of 2 is still in place afterwards, giving "4 ".
TEST_F(FieldTextFixture, TheExportTextIsPlainAndTheWidthComesBackAfterAnError)
{
    Field.SetCaption(u"!BZn!^a!~!b");
    Field.SetUnits(u"m!+2!=");
    Field.Value = u"4";
    Field.SetDisplayLength(2);
    Field.SetTabDisplayLength(12);
    Field.SetTabTextDisplayStyle(texds_Caption_Text_Units);
    EXPECT_EQ(Field.GetExportText(), MarkupToPlainText(u"!BZn!^a!~!b 4" + String(254, u' ') + u" m!+2!=", true));
    Field.OnGetText = [](TCustomQNField*, String&, bool, bool&) { throw EConvertError(u"zły tekst"); };
    EXPECT_THROW(Field.GetExportText(), EConvertError);
    Field.OnGetText = nullptr;
    EXPECT_EQ(Field.GetDisplayText(), u"4 ");
}

struct TLookUpIndexCase {
    const char* Name;
    Byte DataType;
    TValueMode Mode;
    TReturnStr ReturnStr;
    const char16_t* Value;
    Integer Index;
};

// Going by the rows, the fixture's lookup holds ids 10, 20 and 30 at positions 0, 1 and 2.
// vmItemIndex reads the value as a position, so "3" past the end and "-1" give -1. Other modes
// match ids, and the string rows match the item text that LookUpReturnStr names.
const TLookUpIndexCase kLookUpIndexCases[] = {
    { "integer by id", 3, vmDefault, rsCaption, u"20", 1 },
    { "integer by item id", 3, vmItemId, rsCaption, u"30", 2 },
    { "integer by unknown id", 3, vmItemId, rsCaption, u"2", -1 },
    { "integer by position", 5, vmItemIndex, rsCaption, u"2", 2 },
    { "integer past the end", 5, vmItemIndex, rsCaption, u"3", -1 },
    { "integer before the start", 4, vmItemIndex, rsCaption, u"-1", -1 },
    { "lookup type by id", 11, vmDefault, rsIdStr, u"10", 0 },
    { "tri-state by position", 12, vmItemIndex, rsCaption, u"1", 1 },
    { "string by caption", 1, vmItemIndex, rsCaption, u"Stal", 2 },
    { "string by hint", 1, vmDefault, rsHint, u"Przewód aluminiowy", 1 },
    { "string by id string", 1, vmDefault, rsIdStr, u"Cu", 0 },
    { "string by id", 1, vmDefault, rsId, u"30", 2 },
    { "string by no text", 1, vmDefault, rsNo, u"20", 1 },
    { "string unknown caption", 1, vmDefault, rsCaption, u"Złoto", -1 },
};

class FieldLookUpIndex : public FieldTextFixture, public ::testing::WithParamInterface<TLookUpIndexCase> {};

TEST_P(FieldLookUpIndex, FindsTheItemThatStandsForTheValue)
{
    const TLookUpIndexCase& c = GetParam();
    Field.DataType = c.DataType;
    Field.Value = c.Value;
    Field.SetValueMode(c.Mode);
    Field.LookUpReturnStr = c.ReturnStr;
    EXPECT_EQ(Field.LookUpItemIndex(), -1);
    ASSERT_TRUE(HoldsLookUp(Field));
    EXPECT_EQ(Field.LookUpItemIndex(), c.Index);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldLookUpIndex, ::testing::ValuesIn(kLookUpIndexCases), CaseName());

struct TLookUpTextCase {
    const char* Name;
    TDisplayStyle FieldStyle;
    TDisplayStyle Style;
    const char16_t* Value;
    const char16_t* Text;
};

// The style passed in, not the field's, picks the item's text. Picture and caption-glyph styles
// give the caption, id-string styles give the id string, dsIdGlyph gives the id, and dsGlyph or an
// unknown value give nothing. When both styles are caption styles, the value itself comes back.
const TLookUpTextCase kLookUpTextCases[] = {
    { "caption of a picture style", dsIdStr, dsPicture, u"20", u"Aluminium" },
    { "caption with glyph", dsId, dsCaptionGlyph, u"20", u"Aluminium" },
    { "id string", dsCaption, dsIdStr, u"30", u"St" },
    { "id string with picture", dsCaption, dsIdStrPicture, u"30", u"St" },
    { "id", dsCaption, dsIdGlyph, u"10", u"10" },
    { "glyph leaves the text", dsCaption, dsGlyph, u"10", u"" },
    { "no item", dsIdStr, dsIdStr, u"99", u"" },
    { "both captions give the display text", dsCaptionPicture, dsCaption, u"20", u"20" },
};

class FieldLookUpText : public FieldTextFixture, public ::testing::WithParamInterface<TLookUpTextCase> {};

TEST_P(FieldLookUpText, GivesTheItemsTextForTheStyle)
{
    const TLookUpTextCase& c = GetParam();
    Field.DataType = 3;
    Field.Value = c.Value;
    Field.SetDisplayStyle(c.FieldStyle);
    ASSERT_TRUE(HoldsLookUp(Field));
    EXPECT_EQ(Field.LookUpText(c.Style), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldLookUpText, ::testing::ValuesIn(kLookUpTextCases), CaseName());

// The display text follows the field's display style: it is empty until the lookup is held, then
// it is the item's id string. The tab text is aligned to the tab length while the export text
// comes out unpadded. With dsCaption the tab text is the raw value.
TEST_F(FieldTextFixture, TheDisplayStyleChoosesTheDisplayedAndTabTexts)
{
    Field.DataType = 3;
    Field.Value = u"20";
    Field.SetDisplayStyle(dsIdStrGlyph);
    EXPECT_EQ(Field.GetDisplayText(), u"");
    ASSERT_TRUE(HoldsLookUp(Field));
    EXPECT_EQ(Field.GetDisplayText(), u"Al");
    Field.SetTabDisplayLength(4);
    Field.SetAlignment(TAlignmentEx::taRightJustify);
    EXPECT_EQ(Field.GetTabText(), u"  Al");
    EXPECT_EQ(Field.GetExportText(), u"Al");
    Field.SetDisplayStyle(dsCaption);
    EXPECT_EQ(Field.GetTabText(), u"  20");
}

// Without a lookup there is no glyph and the picture id is -1. With one, glyph and picture come
// from item 2 and both ids are 30. OnGetGlyph's glyph and id win while it leaves useDefaultProc
// false. GetPicture never calls it, so the flags are those of GetGlyph, GetGlyphId and the last
// GetGlyph.
TEST_F(FieldTextFixture, GlyphsComeFromTheHandlerOrTheItem)
{
    Field.DataType = 3;
    Field.Value = u"30";
    EXPECT_EQ(Field.GetGlyph(), nullptr);
    EXPECT_EQ(Field.GetPictureId(), -1);
    ASSERT_TRUE(HoldsLookUp(Field));
    EXPECT_EQ(Field.GetGlyph(), LookUp.ItemGlyph(2));
    EXPECT_EQ(Field.GetPicture(), LookUp.ItemPicture(2));
    EXPECT_EQ(Field.GetGlyphId(), 30);
    EXPECT_EQ(Field.GetPictureId(), 30);
    TBitmap own(4, 4);
    bool handBack = false;
    std::vector<bool> onlyIds;
    Field.OnGetGlyph = [&](TCustomQNField*, bool onlyId, TBitmap*& glyph, Int64& id, bool& useDefaultProc) {
        onlyIds.push_back(onlyId);
        glyph = &own;
        id = 77;
        useDefaultProc = handBack;
    };
    EXPECT_EQ(Field.GetGlyph(), &own);
    EXPECT_EQ(Field.GetGlyphId(), 77);
    EXPECT_EQ(Field.GetPicture(), LookUp.ItemPicture(2));
    handBack = true;
    EXPECT_EQ(Field.GetGlyph(), LookUp.ItemGlyph(2));
    EXPECT_EQ(onlyIds, (std::vector<bool> { false, true, false }));
}

struct TControlAlignmentCase {
    const char* Name;
    TAlignmentEx Alignment;
    TAlignment Control;
    TAlignment Column;
};

// taNoJustify has no platform value: controls show it left-justified and columns show it centred.
const TControlAlignmentCase kControlAlignmentCases[] = {
    { "left", TAlignmentEx::taLeftJustify, TAlignment::taLeftJustify, TAlignment::taLeftJustify },
    { "right", TAlignmentEx::taRightJustify, TAlignment::taRightJustify, TAlignment::taRightJustify },
    { "centre", TAlignmentEx::taCenter, TAlignment::taCenter, TAlignment::taCenter },
    { "fitted", TAlignmentEx::taNoJustify, TAlignment::taLeftJustify, TAlignment::taCenter },
};

class FieldControlAlignment : public ::testing::TestWithParam<TControlAlignmentCase> {};

TEST_P(FieldControlAlignment, MapsToThePlatformsAlignment)
{
    const TControlAlignmentCase& c = GetParam();
    EXPECT_EQ(ControlAlignment(c.Alignment), c.Control);
    EXPECT_EQ(ColumnAlignment(c.Alignment), c.Column);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldControlAlignment, ::testing::ValuesIn(kControlAlignmentCases), CaseName());

} // namespace

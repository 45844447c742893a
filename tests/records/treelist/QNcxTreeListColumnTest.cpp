/*
 * Tests how a record-bound tree-list column picks and fills the editor for each cell. The row's
 * record and field, the field's data type and button style, and the tree's BooleansAsText switch
 * together choose among the check-box, spin and button properties of the shared repository items.
 * Each query refills those shared properties from the field. Cell focusing and editing are worked
 * out per row from the field's flags, and the column's own Options are left as they are, so a
 * query on one row does not change another row. Further tests cover the OnGetEditProperties
 * handler, the fallbacks when there is no field or record, how a query links the record to a row
 * and back, editing boolean cells, and automatic cell height.
 */
#include "tests/records/treelist/FieldTreeListFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"

#include <optional>

namespace {

// Adds a number field Probe and a column for it, so tests can change its data type and button
// style without touching the fixture's own fields.
class TreeListColumnTest : public FieldTreeListFixture {
protected:
    void SetUp() override
    {
        FieldTreeListFixture::SetUp();
        Probe = AddField<TTestNumberField>(*Rec, u"Probe");
        ProbeColumn = AddColumn(u"Probe", 3, 60);
    }

    // Returns the properties the probe column hands out for the given row's node, which is row 0
    // by default.
    TcxCustomEditProperties* ProbeProperties(Integer row = 0) { return ProbeColumn->GetEditProperties(Node(row)); }

    TTestNumberField* Probe { nullptr };
    TQNcxTreeListColumn* ProbeColumn { nullptr };
};

// One row of the editor table: the data type code and button style given to Probe, the tree's
// switch, and the properties class expected back.
struct TEditorCase {
    const char* Name;
    Byte DataType;
    TBtnStyleAll BtnStyle;
    bool BooleansAsText;
    const TClassInfo& Properties;
    // The spin editor's value type, or the first button's shown state and kind.
    std::optional<TcxSpinEditValueType> ValueType;
    bool ButtonVisible;
    // Only checked when ButtonVisible is true, so its value in rows with a hidden button is never
    // compared.
    TcxEditButtonKind ButtonKind;
};

// Code 6 gives the check box unless the switch is set. The codes that take btnsSpin here give a
// spin editor with an integer value type, except 7 and 10, which give floats. Every other
// combination gives the button editor. For example, ByteSpin sets the switch and is still a spin
// editor, so the switch only changes code 6.
const TEditorCase kEditorCases[] = {
    { "Boolean", 6, btnsNo, false, TQNDBcxCheckBoxProperties::ClassInfo(), {}, false, bkEllipsis },
    { "BooleanWithDots", 6, btnsDots, false, TQNDBcxCheckBoxProperties::ClassInfo(), {}, false, bkEllipsis },
    { "BooleanAsText", 6, btnsDots, true, TQNDBcxEditProperties::ClassInfo(), {}, false, bkEllipsis },
    { "Type2Spin", 2, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "IntegerSpin", 3, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "WordSpin", 4, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "ByteSpin", 5, btnsSpin, true, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "FloatSpin", 7, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtFloat, false, bkEllipsis },
    { "Type8Spin", 8, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "Type9Spin", 9, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtInt, false, bkEllipsis },
    { "Type10Spin", 10, btnsSpin, false, TQNDBcxSpinEditProperties::ClassInfo(), vtFloat, false, bkEllipsis },
    { "IntegerDots", 3, btnsDots, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkEllipsis },
    { "IntegerNoButton", 3, btnsNo, false, TQNDBcxEditProperties::ClassInfo(), {}, false, bkEllipsis },
    { "StringDots", 1, btnsDots, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkEllipsis },
    { "StringArrowDown", 1, btnsArrowDown, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "StringArrowUp", 1, btnsArrowUp, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "StringArrowRight", 1, btnsArrowRight, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "StringArrowLeft", 1, BtnsArrowLeft, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "StringSpinIsNoSpin", 1, btnsSpin, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "LookUpSpinIsNoSpin", 11, btnsSpin, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "ThreeStateBooleanSpin", 12, btnsSpin, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkDown },
    { "NoType", 0, btnsDots, false, TQNDBcxEditProperties::ClassInfo(), {}, true, bkEllipsis },
};

// The button styles that name no first button leave it as the query before left
// it: the table's rows that use them follow a row with a shown down arrow.
TEST_F(TreeListColumnTest, TheEditorFollowsDataTypeButtonStyleAndSwitch)
{
    // All rows run on the same field and tree, so each row starts from whatever the row before it
    // left; reordering the table changes what the later rows see.
    for (const TEditorCase& c : kEditorCases) {
        SCOPED_TRACE(c.Name);
        Probe->DataType = c.DataType;
        Probe->SetBtnStyle(c.BtnStyle);
        Tree->BooleansAsText = c.BooleansAsText;
        TcxCustomEditProperties* properties = ProbeProperties();
        // ASSERT ends the whole loop at the first wrong class, because the casts that follow
        // depend on the class.
        ASSERT_EQ(&properties->ClassType(), &c.Properties);
        // Every spin row sets ValueType, so the dereference has a value; spin properties have no
        // button to check, so the row ends here.
        if (const auto* spin = As<TcxSpinEditProperties>(properties)) {
            EXPECT_EQ(spin->GetValueType(), *c.ValueType);
            continue;
        }
        const auto* button = As<TQNDBcxEditProperties>(properties);
        // A check box has neither a value type nor buttons, so its rows end after the class check.
        if (!button) continue;
        EXPECT_EQ(button->GetField(), Probe);
        ASSERT_GE(button->Buttons().Count(), 1);
        EXPECT_EQ(button->Buttons().Items(0)->GetVisible(), c.ButtonVisible);
        if (c.ButtonVisible) {
            EXPECT_EQ(button->Buttons().Items(0)->GetKind(), c.ButtonKind);
        }
    }
}

// The columns hand out the shared items' own properties objects rather than separate ones, so
// every query on these columns refills one object per kind.
TEST_F(TreeListColumnTest, EachEditorIsOneSharedItem)
{
    EXPECT_EQ(NameColumn->GetEditProperties(Node(0)), SharedButtonItem()->GetProperties());
    EXPECT_EQ(CountColumn->GetEditProperties(Node(0)), SharedSpinItem()->GetProperties());
    EXPECT_EQ(DoneColumn->GetEditProperties(Node(0)), SharedCheckBoxItem()->GetProperties());
}

TEST_F(TreeListColumnTest, TheCheckBoxTakesReadOnlyAndOffersNoGrayedState)
{
    // AllowGrayed is switched on in the shared item first, so the false read later shows that the
    // query turns it off again.
    SharedCheckBoxItem()->GetProperties()->SetAllowGrayed(true);
    Done->SetReadOnly(true);
    const auto* properties = As<TQNDBcxCheckBoxProperties>(DoneColumn->GetEditProperties(Node(0)));
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->GetField(), Done);
    EXPECT_TRUE(properties->GetReadOnly());
    EXPECT_FALSE(properties->GetAllowGrayed());
}

TEST_F(TreeListColumnTest, TheSpinEditorTakesRangeStepFormatsAndEntryRules)
{
    Count->SetDisplayFormat(u"0.0");
    Count->SetEditFormat(u"0.00");
    Count->SetMaxLength(6);
    Count->SetCharCase(ecUpperCase);
    Count->Min = -10;
    Count->Max = 90;
    Count->Step = 2.5;
    const auto* spin = As<TQNDBcxSpinEditProperties>(CountColumn->GetEditProperties(Node(0)));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetMinValue(), -10);
    EXPECT_EQ(spin->GetMaxValue(), 90);
    EXPECT_EQ(spin->GetIncrement(), 2.5);
    EXPECT_EQ(spin->GetDisplayFormat(), u"0.0");
    EXPECT_EQ(spin->GetEditFormat(), u"0.00");
    EXPECT_EQ(spin->GetMaxLength(), 6);
    EXPECT_EQ(spin->GetCharCase(), ecUpperCase);
    // A field without a step of its own steps by one, not by the no-value marker.
    Count->Step = NoDoubleValue;
    EXPECT_EQ(spin->GetIncrement(), 2.5);
    // A new query is what refills the shared properties; until then the earlier 2.5 stays in
    // place.
    CountColumn->GetEditProperties(Node(0));
    EXPECT_EQ(spin->GetIncrement(), 1);
}

TEST_F(TreeListColumnTest, TheButtonEditorTakesTheFieldsEntryRules)
{
    Name->SetReadOnly(true);
    Name->SetMaxLength(12);
    Name->SetCharCase(ecLowerCase);
    // The buttons are cleared before the query, so the single button found afterwards comes from
    // the query and not from how the item was set up.
    SharedButtonItem()->GetProperties()->Buttons().Clear();
    const auto* button = As<TQNDBcxEditProperties>(NameColumn->GetEditProperties(Node(0)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetField(), Name);
    EXPECT_TRUE(button->GetReadOnly());
    EXPECT_EQ(button->GetMaxLength(), 12);
    EXPECT_EQ(button->GetCharCase(), ecLowerCase);
    // A button is put back when none is left.
    ASSERT_EQ(button->Buttons().Count(), 1);
    EXPECT_EQ(button->Buttons().Items(0)->GetKind(), bkEllipsis);
}

TEST_F(TreeListColumnTest, CellsAreCentredDownAndAlignedAcrossAsTheField)
{
    struct TCase {
        TAlignmentEx Field;
        TAlignment Cell;
    };
    // Each field alignment maps to the same cell alignment, except taNoJustify, which becomes
    // centred.
    const TCase cases[] = {
        { TAlignmentEx::taLeftJustify, taLeftJustify },
        { TAlignmentEx::taRightJustify, taRightJustify },
        { TAlignmentEx::taCenter, taCenter },
        { TAlignmentEx::taNoJustify, taCenter },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Field));
        Name->SetAlignment(c.Field);
        const TcxCustomEditProperties* properties = NameColumn->GetEditProperties(Node(0));
        EXPECT_EQ(properties->Alignment().GetHorz(), c.Cell);
        EXPECT_EQ(properties->Alignment().GetVert(), taVCenter);
    }
}

// One combination of the field's flags and the column's own Editing, with the focusing and editing
// the cell should get.
struct TOptionsCase {
    const char* Name;
    bool Enabled;
    bool ColumnVisible;
    bool OwnEditing;
    bool Focusing;
    bool Editing;
};

// Focusing needs both Enabled and ColumnVisible; Editing needs those and the column's own Editing
// as well. For example, ColumnDoesNotEdit keeps focusing but loses editing.
const TOptionsCase kOptionsCases[] = {
    { "EnabledShown", true, true, true, true, true },
    { "Disabled", false, true, true, false, false },
    { "NotColumnVisible", true, false, true, false, false },
    { "ColumnDoesNotEdit", true, true, false, true, false },
};

TEST_F(TreeListColumnTest, FocusingAndEditingFollowTheField)
{
    for (const TOptionsCase& c : kOptionsCases) {
        SCOPED_TRACE(c.Name);
        Name->SetEnabled(c.Enabled);
        Name->SetColumnVisible(c.ColumnVisible);
        // A fresh column for each case, so Options set in one case never carry into the next.
        TQNcxTreeListColumn* column = AddColumn(u"Case", 0, 40);
        column->Options.Editing = c.OwnEditing;
        const TcxTreeListColumnOptions cell = column->GetCellOptions(Node(0));
        EXPECT_EQ(cell.Focusing, c.Focusing);
        EXPECT_EQ(cell.Editing, c.Editing);
        EXPECT_EQ(column->Options.Editing, c.OwnEditing) << "the column's own options stay";
    }
}

TEST_F(TreeListColumnTest, UnderTheSwitchABooleanShowsAsTextThatIsNotEdited)
{
    // Under the switch the boolean field gets the button editor with its first button hidden, and
    // its cell can be focused but not edited.
    Tree->BooleansAsText = true;
    const auto* properties = As<TQNDBcxEditProperties>(DoneColumn->GetEditProperties(Node(0)));
    ASSERT_NE(properties, nullptr);
    EXPECT_FALSE(properties->Buttons().Items(0)->GetVisible());
    EXPECT_TRUE(DoneColumn->GetCellOptions(Node(0)).Focusing);
    EXPECT_FALSE(DoneColumn->GetCellOptions(Node(0)).Editing);
}

// Row 1 is pointed at another record whose Locked field is disabled, so the name column's cell on
// that row must not be editable.
class TreeListRowOptionsTest : public TreeListColumnTest {
protected:
    void SetUp() override
    {
        TreeListColumnTest::SetUp();
        auto* other = MakeRecord(u"Other");
        AddField<TDataStringField>(*other, u"Locked")->SetEnabled(false);
        Row(1).Record = other;
    }
};

// A row whose field may not be edited must not take editing away from the rows
// after it, and what the column's user sets stays the column's own whatever row
// was asked about last.
TEST_F(TreeListRowOptionsTest, ADisabledRowLeavesTheNextRowsOptionsAlone)
{
    // Row 1 is queried first, as painting may do; row 0 must still come out focusable and editable
    // after it.
    NameColumn->GetEditProperties(Node(1));
    EXPECT_FALSE(NameColumn->GetCellOptions(Node(1)).Editing);
    NameColumn->GetEditProperties(Node(0));
    EXPECT_TRUE(NameColumn->GetCellOptions(Node(0)).Focusing);
    EXPECT_TRUE(NameColumn->GetCellOptions(Node(0)).Editing);
}

TEST_F(TreeListRowOptionsTest, AnOptionSwitchedOffAfterADisabledRowStaysOff)
{
    const struct {
        const char* Name;
        bool TcxTreeListColumnOptions::*Option;
    } cases[] = { { "Editing", &TcxTreeListColumnOptions::Editing }, { "Focusing", &TcxTreeListColumnOptions::Focusing } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Options are reset to a default-constructed value so each case starts from the same
        // settings.
        NameColumn->Options = {};
        NameColumn->GetEditProperties(Node(1));
        NameColumn->GetCellOptions(Node(1));
        // The option is switched off only after the disabled row's query, so a later query on row
        // 0 must not switch it back on.
        NameColumn->Options.*c.Option = false;
        NameColumn->GetEditProperties(Node(0));
        EXPECT_FALSE(NameColumn->GetCellOptions(Node(0)).*c.Option);
        EXPECT_FALSE(NameColumn->Options.*c.Option);
        // Two clicks on a cell whose option is off must still open no editor.
        ClickCell(Node(0), NameColumn);
        ClickCell(Node(0), NameColumn);
        EXPECT_FALSE(Tree->IsEditing()) << "a click opens no editor";
        // Closes any editor that opened, so the next case does not start with one.
        if (Tree->IsEditing()) Tree->HideEditor(false);
    }
}

// Painting asks every row shown; the focused cell's own options decide what a click and F2 do.
TEST_F(TreeListRowOptionsTest, TheFocusedCellsOptionsDecideNotTheLastPaintedRows)
{
    // Focuses row 0's cell; any editor the click opened is closed again.
    ClickCell(Node(0), NameColumn);
    if (Tree->IsEditing()) Tree->HideEditor(false);
    // The last query, made on row 1 as painting would, answers not editable.
    NameColumn->GetEditProperties(Node(1));
    ASSERT_FALSE(NameColumn->GetCellOptions(Node(1)).Editing);
    // F2 still opens the editor, because row 0's own options decide for the focused cell.
    Key(VK_F2);
    EXPECT_TRUE(Tree->IsEditing());
    Tree->HideEditor(false);
    // Clicks on row 1 itself are decided by its own options, so no editor opens.
    ClickCell(Node(1), NameColumn);
    ClickCell(Node(1), NameColumn);
    EXPECT_FALSE(Tree->IsEditing());
}

TEST_F(TreeListColumnTest, AHandlerAloneDecides)
{
    TcxCheckBoxProperties own;
    // The handler's properties are returned as they are: no record link is made, the column's
    // Editing stays on although the field is disabled, and the vertical alignment is not set to
    // centred.
    ProbeColumn->OnGetEditProperties = [&own](TcxTreeListColumn*, TcxTreeListNode*, TcxCustomEditProperties*& properties) {
        properties = &own;
    };
    Probe->SetEnabled(false);
    EXPECT_EQ(ProbeProperties(), &own);
    EXPECT_TRUE(LinkLog.empty());
    EXPECT_TRUE(ProbeColumn->Options.Editing);
    EXPECT_EQ(own.Alignment().GetVert(), taTopJustify);
}

// A column past the record's fields, a row that is no lines item, and a column
// outside a tree list get the pack's editor.
TEST_F(TreeListColumnTest, WithoutAFieldThePacksEditorStands)
{
    // Index 4 is past the record's fields, so no field is found and the column's own properties
    // come back.
    ProbeColumn->FieldIndex = 4;
    EXPECT_EQ(ProbeProperties(), ProbeColumn->GetProperties());
    EXPECT_EQ(ProbeColumn->RowField(Node(0)), nullptr);
    TObject notALine;
    // Node data that is no lines item gives no record, so the name column also falls back to its
    // own properties.
    Node(2)->Data = &notALine;
    EXPECT_EQ(NameColumn->RowRecord(Node(2)), nullptr);
    EXPECT_EQ(NameColumn->GetEditProperties(Node(2)), NameColumn->GetProperties());
    auto* loose = new TQNcxTreeListColumn(Form);
    EXPECT_EQ(loose->RowRecord(Node(0)), nullptr);
}

TEST_F(TreeListColumnTest, ARowWithoutItsOwnRecordUsesTheTreeListsRecord)
{
    // With no record of its own and none on the tree the row has none; once the tree has a record,
    // rows without their own use it while row 0 keeps Rec.
    Row(3).Record = nullptr;
    EXPECT_EQ(NameColumn->RowRecord(Node(3)), nullptr);
    auto* shared = MakeRecord(u"Shared");
    AddField<TDataStringField>(*shared, u"Text");
    Tree->SetRecord(shared);
    EXPECT_EQ(NameColumn->RowRecord(Node(3)), shared);
    EXPECT_EQ(NameColumn->RowRecord(Node(0)), Rec);
    // Deleting the shared record clears the tree's reference to it.
    delete shared;
    EXPECT_EQ(Tree->GetRecord(), nullptr);
}

TEST_F(TreeListColumnTest, AQueryLinksTheRowAndLeavesTheRecordAsItWas)
{
    // The record starts on row 5 and the log is emptied, so only the link changes this query makes
    // are recorded.
    Rec->SetLinkedObjectF(&Row(5));
    LinkLog.clear();
    EXPECT_EQ(NameColumn->RowField(Node(2)), Name);
    // Three link changes are logged, and the last one puts the record back on row 5, where it was
    // before.
    EXPECT_EQ((std::vector<String> { u"none", u"Row 2", u"Row 5" }), LinkLog);
    // A full editor query ends the same way, with the record back on row 5.
    NameColumn->GetEditProperties(Node(7));
    EXPECT_EQ(Rec->LinkedObject(), &Row(5));
}

TEST_F(TreeListColumnTest, AFailingLinkHandlerLeavesTheRecordOnItsRow)
{
    Rec->SetLinkedObjectF(&Row(5));
    // The handler throws only when the record is being linked to row 2.
    Rec->OnFLinkObject = [this](TCustomQNDBRecord* sender) {
        if (sender->LinkedObject() == &Row(2)) throw Exception(u"row 2 cannot be shown");
    };
    // The exception reaches the caller, yet the record is already back on row 5.
    EXPECT_THROW(NameColumn->GetEditProperties(Node(2)), Exception);
    EXPECT_EQ(Rec->LinkedObject(), &Row(5));
    // Nothing is left on the record's stack: the next pop has nothing to go back to.
    Rec->PopLinkedObject();
    EXPECT_EQ(Rec->LinkedObject(), nullptr);
}

TEST_F(TreeListColumnTest, ABooleanCellEditsTheFieldsValueForTheFocusedRow)
{
    Tree->SetFocusedNode(Node(4));
    Row(4).Done = false;
    // Row 4 is focused and its field holds false, while the cell is set to true.
    DoneColumn->SetValue(Node(4), Variant(true));
    // The edit value of a boolean cell is read from the field of the focused row, so it is false
    // here.
    EXPECT_FALSE(DoneColumn->GetEditValue().AsBoolean());
    // Other fields edit the cell's own value.
    NameColumn->SetValue(Node(4), Variant(u"cell text"));
    EXPECT_EQ(VarToStr(NameColumn->GetEditValue()), u"cell text");
}

TEST_F(TreeListColumnTest, AClickOnABooleanCellTogglesFromTheFieldsValue)
{
    // The field and the cell disagree on purpose, so the value after the clicks shows which of the
    // two the toggle starts from.
    Row(3).Done = true;
    DoneColumn->SetValue(Node(3), Variant(false));
    ClickCell(Node(3), DoneColumn);
    ClickCell(Node(3), DoneColumn);
    EXPECT_FALSE(DoneColumn->GetValue(Node(3)).AsBoolean());
}

class TreeListCellHeightTest : public TreeListColumnTest {
protected:
    // Measures row 0's name cell with the given text and width in the tree's cell font.
    Integer HeightOf(const String& text, Integer width = 100)
    {
        TcxTreeListCellInfo cell { Node(0), NameColumn, text, width, &Tree->CellFont() };
        return NameColumn->GetCellHeight(cell);
    }
};

TEST_F(TreeListCellHeightTest, TheHeightIsTheWrappedMarkedUpText)
{
    Tree->OptionsView.CellAutoHeight = true;
    const Integer line = HeightOf(u"one");
    EXPECT_GT(line, 5);
    const Integer lines = HeightOf(u"many words that wrap over several lines of the cell");
    // For example, if one line measures 20, the long text must measure at least 3 * 15 + 5 = 50.
    EXPECT_GE(lines, 3 * (line - 5) + 5);
    // Mark-up codes take no room of their own.
    EXPECT_EQ(HeightOf(u"!Bone!b"), line);
    Tree->ExtraRowHeight = 6;
    // ExtraRowHeight is added exactly once on top of the text height.
    EXPECT_EQ(HeightOf(u"one"), line + 6);
}

TEST_F(TreeListCellHeightTest, ThePictureNarrowsTheText)
{
    Tree->OptionsView.CellAutoHeight = true;
    const String text = u"two words";
    // The width is four more than the text's, so the plain text fits on one line and any growth
    // must come from the picture.
    const Integer width = Tree->Canvas().TextWidth(text) + 4;
    const Integer plain = HeightOf(text, width);
    TBitmap glyph;
    glyph.SetSize(16, 16);
    // The field's glyph handler hands back a 16 by 16 bitmap, which takes width from the text.
    Name->OnGetGlyph = [&glyph](TCustomQNField*, bool, TBitmap*& result, Int64&, bool&) { result = &glyph; };
    EXPECT_GT(HeightOf(text, width), plain);
    // A row without a field names its picture by the picture's live id.
    NameColumn->FieldIndex = 9;
    EXPECT_EQ(HeightOf(text, width), plain);
    // Registers the glyph as a live object and stores its id in the row's Picture, which brings
    // the picture back.
    const TLiveObjectEntry picture(&glyph);
    Row(0).Picture = static_cast<Integer>(picture.Id());
    EXPECT_GT(HeightOf(text, width), plain);
}

TEST_F(TreeListCellHeightTest, WithoutAutoHeightOrDataThePacksHeightStands)
{
    // Without CellAutoHeight even a long text gets the default row height.
    EXPECT_EQ(HeightOf(u"many words that wrap over several lines of the cell"), Tree->DefaultRowHeight());
    Tree->OptionsView.CellAutoHeight = true;
    // With auto height on but no data on the node, there is no row to measure, so the default
    // height comes back.
    Node(0)->Data = nullptr;
    EXPECT_EQ(HeightOf(u"many words that wrap over several lines of the cell"), Tree->DefaultRowHeight());
}

TEST_F(TreeListCellHeightTest, RowsGrowOutsidePaintingAsInIt)
{
    Tree->OptionsView.CellAutoHeight = true;
    NameColumn->SetValue(Node(0), Variant(u"a text long enough to need two lines or more"));
    // The height is measured before any painting and must already match what painting lays out
    // afterwards.
    const Integer measured = Tree->RowHeight(Node(0));
    EXPECT_GT(measured, Tree->RowHeight(Node(1)));
    Tree->Repaint();
    EXPECT_EQ(Tree->CellRect(Node(0), NameColumn).Height(), measured);
}

} // namespace

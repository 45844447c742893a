#include "tests/platform/pack/treelist/TreeListFixture.h"

#include "platform/rtl/IntConversions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class cxTreeListTest : public TreeListFixture {};

TEST_F(cxTreeListTest, TheExpandButtonAndThePlusAndMinusKeysOpenAndCloseARow)
{
    EXPECT_EQ(FTree->VisibleCount(), Rows) << "children of a collapsed row are not shown";
    const TRect button = FTree->ExpandButtonRect(Row(1));
    ASSERT_FALSE(button.IsEmpty());
    EXPECT_TRUE(FTree->ExpandButtonRect(Row(0)).IsEmpty()) << "a row without children has no button";

    AdvanceClock(1000);
    ClickAt(*FTree, { button.Left + 4, button.Top + 4 });
    EXPECT_TRUE(Row(1)->GetExpanded());
    EXPECT_EQ(FTree->VisibleCount(), Rows + 2);
    EXPECT_EQ(FTree->VisibleNode(2), Row(1)->Items(0));
    EXPECT_EQ(FTree->VisibleNode(4), Row(2));
    EXPECT_EQ(FTree->GetFocusedNode(), nullptr) << "the button does not move the focus";

    ClickCell(Row(1), FName);
    Key(VK_ESCAPE);
    Key(VK_SUBTRACT);
    EXPECT_FALSE(Row(1)->GetExpanded());
    Key(VK_ADD);
    EXPECT_TRUE(Row(1)->GetExpanded());
}

TEST_F(cxTreeListTest, ArrowAndPageKeysMoveTheFocusAndTheViewFollows)
{
    FTree->SetFocus();
    FTree->SetFocusedNode(Row(0));
    const Integer page = FTree->RowsInView();
    ASSERT_GT(page, 3);
    ASSERT_LT(page, Rows);

    Key(VK_DOWN);
    EXPECT_EQ(FTree->GetFocusedNode(), Row(1));
    Key(VK_RIGHT);
    EXPECT_TRUE(Row(1)->GetExpanded()) << "Right opens a collapsed row first";
    Key(VK_DOWN);
    EXPECT_EQ(FTree->GetFocusedNode(), Row(1)->Items(0));
    Key(VK_UP);
    Key(VK_LEFT);
    EXPECT_FALSE(Row(1)->GetExpanded());
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(FTree->GetFocusedColumn(), FCount) << "Right on an open row goes to the next column";

    Key(VK_NEXT);
    EXPECT_EQ(FTree->VisibleIndexOf(FTree->GetFocusedNode()), 1 + page);
    EXPECT_EQ(FTree->GetTopVisibleIndex() + page - 1, 1 + page) << "the focused row is the last in view";
    Key(VK_END);
    EXPECT_EQ(FTree->GetFocusedNode(), Row(Rows - 1));
    EXPECT_EQ(FTree->GetTopVisibleIndex() + FTree->RowsInView(), FTree->VisibleCount()) << "the last row is in view";
    Key(VK_HOME);
    EXPECT_EQ(FTree->GetFocusedNode(), Row(0));
    EXPECT_EQ(FTree->GetTopVisibleIndex(), 0);
}

TEST_F(cxTreeListTest, TheWheelScrollsThreeRowsANotchWithinTheRows)
{
    const TPoint inside = FTree->ClientToScreen({ 50, 60 });
    InjectMouseMove(inside);
    FTree->SetFocus();
    InjectMouseWheel(-WHEEL_DELTA, inside);
    Application->ProcessMessages();
    EXPECT_EQ(FTree->GetTopVisibleIndex(), 3);
    EXPECT_EQ(FTree->RowAt(FTree->CellRect(Row(3), FName).Top + 1), Row(3));
    InjectMouseWheel(2 * WHEEL_DELTA, inside);
    Application->ProcessMessages();
    EXPECT_EQ(FTree->GetTopVisibleIndex(), 0) << "the view stops at the first row";
    FTree->SetTopVisibleIndex(Rows + 10);
    EXPECT_EQ(FTree->GetTopVisibleIndex(), Rows - 1);
}

TEST_F(cxTreeListTest, TheScrollBarScrollsByRowPageAndThumb)
{
    const TRect bar = FTree->ScrollBarRect();
    ASSERT_FALSE(bar.IsEmpty()) << "not every row fits";
    EXPECT_EQ(bar.Right, FTree->ClientWidth());
    const Integer page = FTree->RowsInView();
    const Integer middle = (bar.Left + bar.Right) / 2;
    struct Case {
        const char* Name;
        Integer Y;
        Integer Top;
    };
    const Case cases[] = {
        { "down arrow", bar.Bottom - 3, 1 },
        { "track below the thumb", bar.Bottom - TcxTreeList::ScrollBarWidth - 2, 1 + page },
        { "up arrow", bar.Top + 3, page },
        { "track above the thumb", bar.Top + TcxTreeList::ScrollBarWidth + 1, 0 },
    };
    for (const Case& c : cases) {
        AdvanceClock(1000);
        ClickAt(*FTree, { middle, c.Y });
        EXPECT_EQ(FTree->GetTopVisibleIndex(), c.Top) << c.Name;
    }
    EXPECT_EQ(FTree->GetFocusedNode(), nullptr) << "the scroll bar moves no focus";

    const TRect thumb = FTree->ScrollThumbRect();
    Press(*FTree, { middle, thumb.Top + 1 });
    InjectMouseMove(FTree->ClientToScreen({ middle, bar.Bottom + 40 }));
    Application->ProcessMessages();
    Release(*FTree, { middle, bar.Bottom + 40 });
    EXPECT_EQ(FTree->GetTopVisibleIndex() + page, Rows) << "the thumb dragged past the end shows the last rows";
    EXPECT_EQ(FTree->ScrollThumbRect().Bottom, bar.Bottom - TcxTreeList::ScrollBarWidth);

    FTree->SetHeight(2000);
    FTree->SetTopVisibleIndex(0);
    EXPECT_TRUE(FTree->ScrollBarRect().IsEmpty()) << "all rows fit";
}

TEST_F(cxTreeListTest, AClickOpensTheCellsEditorEnterWritesAndEscDrops)
{
    ClickCell(Row(2), FName);
    ASSERT_TRUE(FTree->IsEditing());
    TcxCustomEdit* editor = FTree->InplaceEditor();
    EXPECT_EQ(editor->GetEditText(), u"Row 2");
    EXPECT_TRUE(editor->Focused());
    EXPECT_TRUE(editor->GetActiveProperties()->Is<TcxCustomButtonEditProperties>());

    editor->InnerEdit().SelectAll();
    Type(u"Second");
    Key(VK_RETURN);
    EXPECT_FALSE(FTree->IsEditing());
    EXPECT_EQ(FName->GetValue(Row(2)).AsString(), u"Second");
    EXPECT_TRUE(FTree->Focused()) << "the focus comes back to the tree list";

    ClickCell(Row(3), FName);
    FTree->InplaceEditor()->InnerEdit().SelectAll();
    Type(u"Dropped");
    Key(VK_ESCAPE);
    EXPECT_FALSE(FTree->IsEditing());
    EXPECT_EQ(FName->GetValue(Row(3)).AsString(), u"Row 3");
    Application->ProcessMessages();
    EXPECT_EQ(FTree->ControlCount(), 0) << "a closed editor is freed";
}

TEST_F(cxTreeListTest, F2AndTypingOpenTheFocusedCellsEditor)
{
    FTree->SetFocus();
    FTree->SetFocusedNode(Row(4));
    FTree->SetFocusedColumn(FName);
    Key(VK_F2);
    ASSERT_TRUE(FTree->IsEditing());
    EXPECT_EQ(FTree->InplaceEditor()->GetEditText(), u"Row 4");
    Key(VK_ESCAPE);

    Type(u"Xy");
    ASSERT_TRUE(FTree->IsEditing());
    EXPECT_EQ(FTree->InplaceEditor()->GetEditText(), u"Xy") << "the first character replaces the value";
    Key(VK_RETURN);
    EXPECT_EQ(FName->GetValue(Row(4)).AsString(), u"Xy");
}

TEST_F(cxTreeListTest, ColumnsThatDoNotEditAndReadOnlyCellsOpenNoEditor)
{
    FName->Options.Editing = false;
    ClickCell(Row(0), FName);
    EXPECT_FALSE(FTree->IsEditing());
    EXPECT_EQ(FTree->GetFocusedColumn(), FName);

    FName->Options.Editing = true;
    FName->GetProperties()->SetReadOnly(true);
    Key(VK_F2);
    EXPECT_FALSE(FTree->IsEditing());

    FCount->Options.Focusing = false;
    ClickCell(Row(1), FCount);
    EXPECT_EQ(FTree->GetFocusedColumn(), FName) << "a column without focusing keeps the focus where it was";
    EXPECT_EQ(FTree->GetFocusedNode(), Row(1));
}

TEST_F(cxTreeListTest, ACheckBoxCellTogglesOnAClickAndSpaceUnlessReadOnly)
{
    ClickCell(Row(0), FDone);
    EXPECT_FALSE(FTree->IsEditing());
    EXPECT_FALSE(FDone->GetValue(Row(0)).AsBoolean());
    Type(u" ");
    EXPECT_TRUE(FDone->GetValue(Row(0)).AsBoolean());

    static_cast<TcxCheckBoxProperties*>(FDone->GetProperties())->SetAllowGrayed(true);
    ClickCell(Row(0), FDone);
    EXPECT_TRUE(VarIsNull(FDone->GetValue(Row(0)))) << "checked goes to grayed when it is allowed";
    ClickCell(Row(0), FDone);
    EXPECT_FALSE(FDone->GetValue(Row(0)).AsBoolean());

    FDone->GetProperties()->SetReadOnly(true);
    ClickCell(Row(0), FDone);
    EXPECT_FALSE(FDone->GetValue(Row(0)).AsBoolean());
}

TEST_F(cxTreeListTest, TheSpinEditorStepsWithinItsRangeAndWritesANumber)
{
    auto* spin = static_cast<TcxSpinEditProperties*>(FCount->GetProperties());
    spin->SetMinValue(0);
    spin->SetMaxValue(6);
    spin->SetIncrement(2);
    ClickCell(Row(3), FCount);
    ASSERT_TRUE(FTree->IsEditing());
    EXPECT_EQ(FTree->InplaceEditor()->GetEditText(), u"3");
    Key(VK_UP);
    EXPECT_EQ(FTree->InplaceEditor()->GetEditText(), u"5");
    Key(VK_UP);
    EXPECT_EQ(FTree->InplaceEditor()->GetEditText(), u"6") << "the step stops at the maximum";
    Key(VK_RETURN);
    const Variant value = FCount->GetValue(Row(3));
    EXPECT_EQ(value.VarType(), varInteger);
    EXPECT_EQ(value.AsInteger(), 6);
}

// Counts the rows a paint asks about.
class CountingColumn : public TcxTreeListColumn {
    KELVO_CLASS(CountingColumn, TcxTreeListColumn)
public:
    explicit CountingColumn(TComponent* owner) : TcxTreeListColumn(owner) {}
    TcxCustomEditProperties* GetEditProperties(TcxTreeListNode* node) override
    {
        Asked.insert(node);
        return TcxTreeListColumn::GetEditProperties(node);
    }
    Integer GetCellHeight(const TcxTreeListCellInfo& cell) override
    {
        Heights.push_back(cell);
        return HeightOf ? HeightOf(cell) : TcxTreeListColumn::GetCellHeight(cell);
    }
    std::set<TcxTreeListNode*> Asked;
    std::vector<TcxTreeListCellInfo> Heights;
    std::function<Integer(const TcxTreeListCellInfo&)> HeightOf;
};
KELVO_DEFINE_CLASS(CountingColumn, TcxTreeListColumn)

TEST_F(cxTreeListTest, PaintingTouchesOnlyTheRowsInView)
{
    auto* counting = static_cast<CountingColumn*>(FTree->CreateColumn(CountingColumn::ClassInfo()));
    for (Integer i = 0; i < 5000; ++i) FTree->Add();
    FTree->SetTopVisibleIndex(2000);
    Application->ProcessMessages();
    counting->Asked.clear();
    FTree->Repaint();
    const Integer inView = FTree->RowsInView();
    ASSERT_FALSE(counting->Asked.empty());
    EXPECT_LE(static_cast<Integer>(counting->Asked.size()), inView + 1) << "the part row at the bottom may be painted";
    for (TcxTreeListNode* node : counting->Asked) {
        const Integer index = FTree->VisibleIndexOf(node);
        EXPECT_GE(index, 2000);
        EXPECT_LE(index, 2000 + inView);
    }
}

TEST_F(cxTreeListTest, WithCellAutoHeightEachRowIsAsHighAsItsHighestCell)
{
    auto* tall = static_cast<CountingColumn*>(FTree->CreateColumn(CountingColumn::ClassInfo()));
    tall->SetWidth(50);
    tall->HeightOf = [this](const TcxTreeListCellInfo& cell) { return cell.Node == Row(1) ? 40 : 10; };
    const Integer plain = FTree->RowHeight(Row(1));
    EXPECT_TRUE(tall->Heights.empty()) << "no cell is asked without the option";

    FTree->OptionsView.CellAutoHeight = true;
    EXPECT_EQ(FTree->RowHeight(Row(1)), 40);
    EXPECT_EQ(FTree->RowHeight(Row(0)), plain) << "the other columns keep the font's height";
    ASSERT_FALSE(tall->Heights.empty());
    const TcxTreeListCellInfo& cell = tall->Heights.back();
    EXPECT_EQ(cell.ContentWidth, 50 - 4);
    EXPECT_EQ(cell.Font, &FTree->GetFont());
    EXPECT_EQ(FTree->CellRect(Row(2), FName).Top - FTree->CellRect(Row(1), FName).Top, 40);
}

TEST_F(cxTreeListTest, TheGetEditPropertiesHandlerDecidesTheCellsEditor)
{
    TcxSpinEditProperties handed;
    handed.SetMaxValue(9);
    FName->OnGetEditProperties = [&](TcxTreeListColumn*, TcxTreeListNode* node, TcxCustomEditProperties*& properties) {
        if (node == Row(5)) properties = &handed;
    };
    EXPECT_EQ(FName->GetEditProperties(Row(5)), &handed);
    EXPECT_EQ(FName->GetEditProperties(Row(4)), FName->GetProperties());

    ClickCell(Row(5), FName);
    ASSERT_TRUE(FTree->IsEditing());
    TcxCustomEditProperties* active = FTree->InplaceEditor()->GetActiveProperties();
    ASSERT_TRUE(active->Is<TcxSpinEditProperties>());
    EXPECT_NE(active, &handed) << "the editor works with a copy";
    handed.SetMaxValue(3);
    EXPECT_EQ(static_cast<TcxSpinEditProperties*>(active)->GetMaxValue(), 9) << "later changes do not reach an open editor";
}

TEST_F(cxTreeListTest, ATreeListWithAnOpenEditorLooksRight)
{
    Row(1)->Expand();
    FTree->SetFocus();
    FTree->SetFocusedNode(Row(0));
    ClickCell(Row(1)->Items(1), FName);
    ASSERT_TRUE(FTree->IsEditing());
    Type(u"x");
    FForm->Repaint();
    Application->ProcessMessages();
    EXPECT_TRUE(std::filesystem::exists(WriteFormPng("pack-tree-list-editing.png")));
}

} // namespace

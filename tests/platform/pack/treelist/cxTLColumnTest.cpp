#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/pack/PackFormFixture.h"

#include "platform/classes/Writer.h"
#include "platform/pack/editors/cxSpinEditProperties.h"
#include "platform/pack/treelist/cxTL.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

class cxTreeListColumnTest : public PackFormFixture {};

constexpr std::string_view kTreeListForm = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Tree: TcxTreeList
    Left = 8
    Top = 8
    Width = 280
    Height = 150
    object NameColumn: TcxTreeListColumn
      Caption = 'Nazwa'
      Width = 120
      PropertiesClassName = 'TcxCustomButtonEditProperties'
    end
    object CountColumn: TcxTreeListColumn
      Caption = 'Ile'
      PropertiesClassName = 'TcxSpinEditProperties'
    end
  end
end
)";

TEST_F(cxTreeListColumnTest, AFormResourceHoldsColumnsInsideTheirTreeList)
{
    auto* form = new TForm(Application);
    ReadResourceText(*form, kTreeListForm);
    auto* tree = As<TcxTreeList>(form->FindComponent(u"Tree"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->ColumnCount(), 2);
    TcxTreeListColumn* count = tree->Columns(1);
    EXPECT_EQ(count, form->FindComponent(u"CountColumn"));
    EXPECT_EQ(count->Owner(), form);
    EXPECT_EQ(count->Caption, u"Ile");
    EXPECT_EQ(count->GetWidth(), 100);
    EXPECT_TRUE(count->GetProperties()->Is<TcxSpinEditProperties>());
    EXPECT_EQ(tree->Columns(0)->GetWidth(), 120);
    EXPECT_NE(tree->Columns(0)->GetItemIndex(), count->GetItemIndex());

    TMemoryStream binary;
    TWriter(binary).WriteDescendent(*form);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    const std::string written(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()));
    const std::string_view columns = kTreeListForm.substr(kTreeListForm.find("    object NameColumn"));
    EXPECT_NE(written.find(columns.substr(0, columns.find("  end\nend"))), std::string::npos) << written;
}

TEST_F(cxTreeListColumnTest, AColumnOutsideATreeListOrOfAnUnknownEditorIsRefused)
{
    TcxTreeListColumn column(nullptr);
    TForm other(nullptr);
    EXPECT_THROW(column.SetParentComponent(&other), EInvalidOperation);
    EXPECT_THROW(column.SetPropertiesClassName(u"TcxNoSuchProperties"), EClassNotFound);
    EXPECT_THROW(column.SetPropertiesClass(TcxTreeList::ClassInfo()), EInvalidCast);
    EXPECT_EQ(column.GetPropertiesClassName(), u"TcxCustomEditProperties") << "a refused class changes nothing";
}

TEST_F(cxTreeListColumnTest, AColumnFreedBeforeItsTreeListLeavesItAndTheOtherWayRound)
{
    auto* tree = Add<TcxTreeList>(Rect(0, 0, 200, 100));
    TcxTreeListColumn* first = tree->CreateColumn();
    TcxTreeListColumn* second = tree->CreateColumn();
    EXPECT_EQ(tree->GetFocusedColumn(), first);
    delete first;
    EXPECT_EQ(tree->ColumnCount(), 1);
    EXPECT_EQ(tree->GetFocusedColumn(), second);
    second->SetColIndex(5);
    EXPECT_EQ(second->GetColIndex(), 0);
    delete tree;
    EXPECT_EQ(second->GetTreeList(), nullptr);
    EXPECT_EQ(second->GetColIndex(), -1);
}

} // namespace

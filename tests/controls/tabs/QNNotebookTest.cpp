/*
 * Tests a TQNNotebook paired with a tab strip. The fixture links a three-tab strip and a
 * three-page notebook both ways and selects tab 0. Showing a page goes through the strip, so the
 * tab whose id matches the page number is selected. Showing a control on a page turns that page.
 * Freeing either side clears the other's reference, and both links survive reading from and
 * writing to form resources. A parameterized suite checks that the strip forgets a freed notebook
 * even after the notebook's link back or the strip's owner has changed.
 */
#include "controls/tabs/QNNotebook.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/stdctrls/Labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A strip of three tabs (ids 0, 1, 2) and a notebook of three pages, linked both ways.
class QNNotebookTest : public TabSetFixture {
protected:
    void SetUp() override
    {
        TabSetFixture::SetUp();
        // Three tabs 30 wide, whose ids 0, 1 and 2 match the page numbers.
        FStrip = NewStrip({ 30, 30, 30 });
        FNotebook = Add<TQNNotebook>(Rect(10, 40, 200, 150));
        // Clearing first leaves exactly the three pages added below.
        FNotebook->Pages().Clear();
        for (const char16_t* page : { u"P0", u"P1", u"P2" }) FNotebook->Pages().Add(page);
        // Both links are made before tab 0 is selected, so the first selection already moves the
        // notebook to page 0.
        FStrip->SetLinkedControl(FNotebook);
        FNotebook->SetQNTabSet(FStrip);
        FStrip->SetTabIndex(0);
    }

    // The pages list holds each page control as its object; the cast lets ShowControl take it.
    TControl* Page(Integer index) const { return static_cast<TControl*>(FNotebook->Pages().Objects(index)); }

    TQNTabSetExt* FStrip { nullptr };
    TQNNotebook* FNotebook { nullptr };
};

TEST_F(QNNotebookTest, ShowingAPageSelectsItsTab)
{
    FNotebook->ShowControl(Page(2));
    EXPECT_EQ(FStrip->GetTabIndex(), 2);
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
    EXPECT_EQ(FNotebook->GetPageIndex(), 2);

    // The tab with the page's number, wherever it stands.
    FStrip->MoveTab(0, 2);
    FNotebook->ShowControl(Page(0));
    EXPECT_EQ(FStrip->CurrentPosition(), 2);
    EXPECT_EQ(FStrip->GetTabIndex(), 0);
    EXPECT_EQ(FNotebook->GetPageIndex(), 0);
}

TEST_F(QNNotebookTest, ARefusedTabChangeStillTurnsThePage)
{
    // This handler vetoes every tab change the strip is asked for.
    FStrip->OnBeforeChange = [](TObject*, Integer, bool& allow) { allow = false; };
    FNotebook->ShowControl(Page(1));
    EXPECT_EQ(FStrip->GetTabIndex(), 0);
    // The strip refuses and stays on tab 0, yet the notebook turns to page 1 itself.
    EXPECT_EQ(FNotebook->GetPageIndex(), 1) << "the notebook sets both";
}

TEST_F(QNNotebookTest, AControlOnAPageIsShownByThePlainNotebook)
{
    auto* label = new TLabel(FForm);
    // The label sits on page 1, not on a page of its own.
    label->SetParent(static_cast<TWinControl*>(Page(1)));
    FNotebook->ShowControl(label);
    EXPECT_EQ(FNotebook->GetPageIndex(), 1);
    EXPECT_EQ(FStrip->GetTabIndex(), 0) << "only a page itself goes through the strip";

    // The strip stands on the form, outside every page.
    FNotebook->ShowControl(FStrip);
    EXPECT_EQ(FNotebook->GetPageIndex(), 1) << "a control on no page changes nothing";
}

// Show asks the parents in turn, so a control on a hidden page turns the page
// and the strip's tab.
TEST_F(QNNotebookTest, ShowingAControlOnAHiddenPageTurnsTheStripsTab)
{
    auto* label = new TLabel(FForm);
    label->SetVisible(false);
    label->SetParent(static_cast<TWinControl*>(Page(2)));
    label->Show();
    EXPECT_TRUE(label->GetVisible());
    EXPECT_EQ(FNotebook->GetPageIndex(), 2);
    EXPECT_EQ(FStrip->GetTabIndex(), 2);
}

TEST_F(QNNotebookTest, FreeingTheStripLeavesAPlainNotebook)
{
    // Deleting the strip clears the notebook's reference, and the notebook then turns pages on its
    // own.
    delete FStrip;
    EXPECT_EQ(FNotebook->GetQNTabSet(), nullptr);
    FNotebook->ShowControl(Page(2));
    EXPECT_EQ(FNotebook->GetPageIndex(), 2);
}

TEST_F(QNNotebookTest, AFormResourceNamesTheStrip)
{
    auto* form = new TForm(Application);
    // The tab unit is initialized before the resource text is read and finalized once reading is
    // done.
    InitializeQNTabsUnit();
    ReadResourceText(*form, R"(object Form2: TForm
  object Book: TQNNotebook
    Left = 10
    Top = 40
    Width = 190
    Height = 110
    Pages.Strings = (
      'Dane'
      'Wyniki')
    PageIndex = 1
    QNTabSet = Strip
  end
  object Strip: TQNTabSetExt
    Left = 10
    Top = 150
    Tabs.Strings = (
      'Dane'
      'Wyniki')
    LinkedControl = Book
  end
end
)");
    FinalizeQNTabsUnit();
    auto* book = As<TQNNotebook>(form->FindComponent(u"Book"));
    auto* strip = As<TQNTabSetExt>(form->FindComponent(u"Strip"));
    ASSERT_NE(book, nullptr);
    ASSERT_NE(strip, nullptr);
    // Book is stored before Strip, so when Book's QNTabSet is read the named strip does not exist
    // yet. It has to be resolved after the whole form is loaded.
    EXPECT_EQ(book->GetQNTabSet(), strip) << "a strip stored after the notebook is fixed up";
    EXPECT_EQ(strip->GetLinkedControl(), book);
    ASSERT_EQ(book->Pages().Count(), 2);
    EXPECT_EQ(book->Pages().Strings(1), u"Wyniki");
    EXPECT_EQ(book->GetPageIndex(), 1);
    delete form;
}

TEST_F(QNNotebookTest, AStoredNotebookAndStripReadBackEqual)
{
    FStrip->SetName(u"Strip");
    FNotebook->SetName(u"Book");
    FNotebook->SetPageIndex(2);
    // The returned form is a separate copy holding its own Book and Strip, and it is deleted at
    // the end.
    TForm* copy = StoredFormReadBack();

    auto* book = As<TQNNotebook>(copy->FindComponent(u"Book"));
    auto* strip = As<TQNTabSetExt>(copy->FindComponent(u"Strip"));
    ASSERT_NE(book, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(book->GetQNTabSet(), strip);
    EXPECT_EQ(strip->GetLinkedControl(), book);
    ASSERT_EQ(book->Pages().Count(), 3);
    EXPECT_EQ(book->Pages().Strings(2), u"P2");
    EXPECT_EQ(book->GetPageIndex(), 2);
    EXPECT_EQ(book->GetBoundsRect(), FNotebook->GetBoundsRect());
    delete copy;
}

// The strip keeps watching its notebook whatever happens to the notebook's
// link back or to the strip's owner, and forgets it when it is freed.
struct TStripWatchCase {
    // Used as the test's name suffix.
    const char* Name;
    // Alters the fixture's setup before the notebook is freed.
    void (*Change)(TForm& form, TQNTabSetExt& strip, TQNNotebook& notebook);
};

class QNNotebookStripWatchTest : public QNNotebookTest, public ::testing::WithParamInterface<TStripWatchCase> {};

TEST_P(QNNotebookStripWatchTest, AFreedNotebookIsForgotten)
{
    GetParam().Change(*FForm, *FStrip, *FNotebook);
    delete FNotebook;

    EXPECT_EQ(FStrip->GetLinkedControl(), nullptr);
    // With its linked control gone, the strip still selects on its own.
    FStrip->SetTabIndex(2);
    EXPECT_EQ(FStrip->GetTabIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Changes, QNNotebookStripWatchTest,
    ::testing::Values(
        TStripWatchCase { "NotebookUnlinksTheStrip",
            [](TForm&, TQNTabSetExt&, TQNNotebook& notebook) { notebook.SetQNTabSet(nullptr); } },
        TStripWatchCase { "StripHandedToAnotherOwnerOfTheForm",
            [](TForm& form, TQNTabSetExt& strip, TQNNotebook&) { (new TComponent(&form))->InsertComponent(&strip); } }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

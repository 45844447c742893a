/*
 * Tests TNotebook. Its pages are TPage children held as the objects of the Pages() string list,
 * one page per string. Tests change the page through SetPageIndex, SetActivePage and ShowControl,
 * and through list edits such as Delete, Move, Exchange and SetStrings. They check that at most
 * one page is visible, that the current index follows its page as the list shifts, and that
 * OnPageChanged, counted in FChanges, fires only when the page really changes.
 */
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/Notebooks.h"
#include "platform/ui/Focus.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

namespace {

// A notebook with the pages "One", "Two", "Three" on a shown form; OnPageChanged
// is counted.
class NotebookTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FNotebook = Add<TNotebook>(Rect(10, 10, 210, 160));
        // The three lines replace the single "Default" page a new notebook starts with, giving a
        // count of 3.
        FNotebook->Pages().SetText(u"One\r\nTwo\r\nThree");
        FNotebook->OnPageChanged = [this](TObject*) { ++FChanges; };
        FForm->Show();
    }

    // The cast relies on every object in Pages() being the TPage for that string.
    TPage* Page(Integer index) const { return static_cast<TPage*>(FNotebook->Pages().Objects(index)); }

    // Only the page at Index is visible.
    void ExpectOnlyVisible(Integer index) const
    {
        for (Integer i = 0; i < FNotebook->Pages().Count(); ++i)
            EXPECT_EQ(Page(i)->GetVisible(), i == index) << "page " << i;
    }

    TNotebook* FNotebook { nullptr };
    Integer FChanges { 0 };
};

TEST_F(NotebookTest, ANewNotebookHasTheDefaultPageShown)
{
    TNotebook notebook(nullptr);
    ASSERT_EQ(notebook.Pages().Count(), 1);
    EXPECT_EQ(notebook.GetActivePage(), u"Default");
    EXPECT_EQ(notebook.GetPageIndex(), 0);
    EXPECT_TRUE(static_cast<TPage*>(notebook.Pages().Objects(0))->GetVisible());
}

TEST_F(NotebookTest, PagesAreChildrenThatFillTheClientArea)
{
    ASSERT_EQ(FNotebook->Pages().Count(), 3);
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(Page(i)->GetParent(), FNotebook);
        EXPECT_EQ(Page(i)->GetBoundsRect(), FNotebook->GetClientRect());
    }
    FNotebook->SetBounds(10, 10, 120, 90);
    // A 120 by 90 notebook gives page bounds (0,0,120,90), so here the client area takes the whole
    // size.
    EXPECT_EQ(Page(2)->GetBoundsRect(), Rect(0, 0, 120, 90)) << "a resize takes the pages along";
}

TEST_F(NotebookTest, SwitchingPagesShowsOnlyTheCurrentOne)
{
    ExpectOnlyVisible(0);
    FNotebook->SetPageIndex(2);
    ExpectOnlyVisible(2);
    EXPECT_EQ(FNotebook->GetActivePage(), u"Three");
    FNotebook->SetActivePage(u"two");
    EXPECT_EQ(FNotebook->GetPageIndex(), 1) << "names are found without case";
    ExpectOnlyVisible(1);
    // Two changes: to index 2, then to "two" by name.
    EXPECT_EQ(FChanges, 2);
}

TEST_F(NotebookTest, ValuesThatNameNoOtherPageChangeNothing)
{
    FNotebook->SetPageIndex(1);
    FChanges = 0;
    // The same index again, indexes 3 and -1 out of range, and an unknown name must leave index 1
    // and fire nothing.
    FNotebook->SetPageIndex(1);
    FNotebook->SetPageIndex(3);
    FNotebook->SetPageIndex(-1);
    FNotebook->SetActivePage(u"Four");
    EXPECT_EQ(FNotebook->GetPageIndex(), 1);
    ExpectOnlyVisible(1);
    EXPECT_EQ(FChanges, 0);
}

TEST_F(NotebookTest, DeletingPagesKeepsACurrentPage)
{
    FNotebook->SetPageIndex(1);
    // The current page is "Two" at index 1. Deleting index 0 shifts it to 0. Deleting 0 again
    // removes the current page, and "Three" takes its place.
    FNotebook->Pages().Delete(0);
    EXPECT_EQ(FNotebook->GetActivePage(), u"Two") << "a page before the current one goes";
    FNotebook->Pages().Delete(0);
    EXPECT_EQ(FNotebook->GetActivePage(), u"Three") << "the current page goes: the next one follows";
    ExpectOnlyVisible(0);
    // Freeing the page object directly, not through the list, must still remove its entry, leaving
    // index -1 and an empty name.
    delete Page(0);
    EXPECT_EQ(FNotebook->Pages().Count(), 0) << "a page freed on its own leaves the list";
    EXPECT_EQ(FNotebook->GetPageIndex(), -1);
    EXPECT_EQ(FNotebook->GetActivePage(), u"");
    FNotebook->Pages().Add(u"Again");
    EXPECT_EQ(FNotebook->GetPageIndex(), 0) << "the first new page is shown";
    ExpectOnlyVisible(0);
}

TEST_F(NotebookTest, DeletingTheLastCurrentPageShowsTheOneBefore)
{
    FNotebook->SetPageIndex(2);
    // With the last page current, deleting it makes index 1 current, since there is no next page.
    FNotebook->Pages().Delete(2);
    EXPECT_EQ(FNotebook->GetActivePage(), u"Two");
    ExpectOnlyVisible(1);
}

TEST_F(NotebookTest, MovingAndRenamingPagesKeepsThePagesThemselves)
{
    TPage* three = Page(2);
    FNotebook->SetPageIndex(2);
    // Moving the current page from 2 to 0 moves the current index with it.
    FNotebook->Pages().Move(2, 0);
    EXPECT_EQ(Page(0), three);
    EXPECT_EQ(FNotebook->GetPageIndex(), 0) << "the current page stays current where it went";
    // Exchanging 0 and 2 returns "Three" to index 2, which leaves the order Two, One, Three.
    FNotebook->Pages().Exchange(0, 2);
    EXPECT_EQ(Page(2), three);
    EXPECT_EQ(FNotebook->Pages().GetCommaText(), u"Two,One,Three");
    FNotebook->Pages().SetStrings(2, u"Renamed");
    EXPECT_EQ(three->GetCaption(), u"Renamed");
    // Index 3 is past the end of three pages; the throw leaves the list unchanged.
    EXPECT_THROW(FNotebook->Pages().Delete(3), EListError);
    EXPECT_EQ(FNotebook->Pages().Count(), 3);
}

TEST_F(NotebookTest, ShowControlMakesThePageHoldingTheControlCurrent)
{
    // A control on page 2 brings up page 2, and a page passed itself brings up its own index. A
    // control outside the notebook, or nullptr, leaves index 1.
    auto* edit = Add<TMessageLog>(Rect(5, 5, 50, 25), Page(2));
    FNotebook->ShowControl(edit);
    EXPECT_EQ(FNotebook->GetPageIndex(), 2);
    FNotebook->ShowControl(Page(1));
    EXPECT_EQ(FNotebook->GetPageIndex(), 1);
    auto* outside = Add<TMessageLog>(Rect(220, 10, 260, 30));
    FNotebook->ShowControl(outside);
    FNotebook->ShowControl(nullptr);
    EXPECT_EQ(FNotebook->GetPageIndex(), 1);
}

TEST_F(NotebookTest, TheFocusLeavesAPageThatIsTurnedAway)
{
    auto* edit = Add<TMessageLog>(Rect(5, 5, 50, 25), Page(0));
    edit->SetTabStop(true);
    edit->SetFocus();
    // Turning away from page 0 must take the focus off its control, both as the control sees it
    // and at the window level.
    FNotebook->SetPageIndex(1);
    EXPECT_FALSE(edit->Focused());
    EXPECT_NE(GetFocus(), edit->GetHandle());
}

TEST_F(NotebookTest, TheCurrentPageIsPaintedInItsColour)
{
    Page(1)->SetColor(clRed);
    FNotebook->SetPageIndex(1);
    // Processing messages lets the page paint before its pixel at (20,20) is read.
    Application->ProcessMessages();
    EXPECT_EQ(ClientSurface(Page(1)->GetHandle())->Pixel(20, 20), ColorToRGB(clRed));
}

// A form stores the page names and the current page; a page's own controls are
// not stored with it.
TEST_F(NotebookTest, AFormStoresThePageNamesAndTheCurrentPage)
{
    // The stored text must hold the string list and PageIndex = 2. TabOrder is 0 because the
    // notebook is the form's first control.
    FNotebook->SetName(u"Book");
    FNotebook->SetPageIndex(2);
    const String text = WrittenResourceText(*FForm);
    EXPECT_NE(text.find(u"  object Book: TNotebook\n"
                        u"    Left = 10\n"
                        u"    Top = 10\n"
                        u"    Width = 200\n"
                        u"    Height = 150\n"
                        u"    TabOrder = 0\n"
                        u"    Pages.Strings = (\n"
                        u"      'One'\n"
                        u"      'Two'\n"
                        u"      'Three')\n"
                        u"    PageIndex = 2\n"
                        u"  end\n"),
        String::npos)
        << StringToUtf8(text);
}

} // namespace

/*
 * Drives the pack's page control through clicks, keys, code and form streaming on the fixture's
 * three sheets. SetUp logs every OnChange together with the index that is active at that moment,
 * so each test can check which turns were reported and that turns made from code report none;
 * ExpectOnlyVisible checks that a turn leaves no other sheet showing.
 */
#include "tests/platform/pack/PageControlFixture.h"

#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/stdctrls/PageKeyCases.h"

#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

class cxPageControlTest : public PageControlFixture {
protected:
    void SetUp() override
    {
        PageControlFixture::SetUp();
        // The index is read inside the handler, so the entry names the page the control turned to.
        FPages->OnChange = [this](TObject*) { FLog.push_back("change to " + std::to_string(FPages->GetActivePageIndex())); };
    }

    void ExpectOnlyVisible(Integer index) const
    {
        // Each sheet is checked, so a sheet left visible after a turn is caught as well as the
        // wrong one shown.
        for (Integer i = 0; i < FPages->PageCount(); ++i)
            EXPECT_EQ(FPages->Pages(i)->GetVisible(), i == index) << "sheet " << i;
    }
};

TEST_F(cxPageControlTest, TheTabsAreThePagesAndTheFirstIsShown)
{
    const TcxTabs& tabs = FPages->GetProperties()->Tabs();
    ASSERT_EQ(tabs.Count(), 3);
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(&tabs.Items(i).Sheet(), FPages->Pages(i));
        EXPECT_EQ(FPages->Pages(i)->GetPageIndex(), i);
        // Each sheet fills the display rect.
        EXPECT_EQ(FPages->Pages(i)->GetBoundsRect(), FPages->DisplayRect());
    }
    EXPECT_EQ(tabs.Items(1).GetCaption(), u"Second");
    EXPECT_EQ(FPages->GetActivePage(), FPages->Pages(0));
    ExpectOnlyVisible(0);
    EXPECT_THROW(tabs.Items(3), EListError);
    EXPECT_THROW(FPages->Pages(-1), EListError);
}

TEST_F(cxPageControlTest, ClickingTheTabsTurnsThePages)
{
    for (const Integer index : { 1, 2, 0 }) {
        ClickTab(index);
        EXPECT_EQ(FPages->GetActivePageIndex(), index);
        ExpectOnlyVisible(index);
    }
    EXPECT_EQ(FLog, (std::vector<std::string> { "change to 1", "change to 2", "change to 0" }));

    FLog.clear();
    // Clicking the tab that is already active, a point on the row to the right of the last tab and
    // a point on the page must neither turn the page nor log anything.
    ClickTab(0);
    const TRect last = FPages->TabRect(2);
    ClickAt(*FPages, { last.Right + 20, (last.Top + last.Bottom) / 2 });
    ClickAt(*FPages, { 100, 100 });
    EXPECT_EQ(FPages->GetActivePageIndex(), 0);
    EXPECT_TRUE(FLog.empty()) << "the active tab, the row beside the tabs and the page change nothing";
}

TEST_F(cxPageControlTest, TheKeyboardTurnsThePagesAsAClickWould)
{
    // Each case starts from page 0 with an empty log; only a case that leaves page 0 expects
    // exactly one change entry.
    for (const TPageKeyCase& c : kPageKeyCases) {
        SCOPED_TRACE(c.Name);
        FPages->SetActivePage(FPages->Pages(0));
        if (c.OnTheTabRow) {
            FPages->SetFocus();
        } else {
            // A focusable control on page 0 gives the key a target on the page instead of the tab
            // row; a new one is added for each such case.
            auto* onPage = Add<TMessageLog>(Rect(5, 5, 60, 25), FPages->Pages(0));
            onPage->SetTabStop(true);
            onPage->SetFocus();
        }
        FLog.clear();
        PressKey(c.Key, c.Shift);
        EXPECT_EQ(FPages->GetActivePageIndex(), c.Page);
        if (c.Page != 0) {
            EXPECT_EQ(FLog, (std::vector<std::string> { "change to " + std::to_string(c.Page) }));
        }
    }
}

TEST_F(cxPageControlTest, AClickOnATabFocusesTheControlAndATurnTakesNoFocusAlong)
{
    auto* onPage = Add<TMessageLog>(Rect(5, 5, 60, 25), FPages->Pages(0));
    onPage->SetTabStop(true);
    onPage->SetFocus();
    ClickTab(0);
    EXPECT_TRUE(FPages->Focused()) << "the active tab too";
    onPage->SetFocus();
    // Ctrl+PageDown from the control on page 0 hides that page, so the focus moves to the page
    // control itself.
    PressKey(VK_NEXT, { ssCtrl });
    EXPECT_TRUE(FPages->Focused()) << "the focus leaves the hidden page for the control";
    ClickTab(2);
    // Left from the clicked tab 2 goes to 1.
    PressKey(VK_LEFT);
    EXPECT_EQ(FPages->GetActivePageIndex(), 1) << "the arrows go on from the tab clicked";
}

TEST_F(cxPageControlTest, PagesTurnedFromCodeFireNothing)
{
    FPages->SetActivePage(FPages->Pages(2));
    ExpectOnlyVisible(2);
    TcxTabSheet stranger(nullptr);
    // A sheet that belongs to no page control is not one of this control's pages, so page 2 stays
    // active.
    FPages->SetActivePage(&stranger);
    EXPECT_EQ(FPages->GetActivePageIndex(), 2) << "a sheet of no control is ignored";
    EXPECT_TRUE(FLog.empty());
}

TEST_F(cxPageControlTest, ASheetThatGoesHandsTheActivePageOn)
{
    ClickTab(1);
    // Deleting the active sheet at index 1 leaves two sheets, and "Third", now at index 1, becomes
    // active.
    delete FPages->Pages(1);
    ASSERT_EQ(FPages->PageCount(), 2);
    EXPECT_EQ(FPages->GetActivePage()->GetCaption(), u"Third");
    ExpectOnlyVisible(1);
    // Detaching sheet 0 also removes its tab, leaving one, and the active page stays the same.
    FPages->Pages(0)->SetPageControl(nullptr);
    EXPECT_EQ(FPages->GetProperties()->Tabs().Count(), 1);
    EXPECT_EQ(FPages->GetActivePage()->GetCaption(), u"Third");
}

TEST_F(cxPageControlTest, AFormResourceHoldsAPageControlWithItsStyleAndActivePage)
{
    // The resource names the active page by its component name and gives the style as the number
    // 2, which must read back as cxPCUltraFlatStyle and select the ultra-flat painter.
    constexpr std::string_view text = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Pages: TcxPageControl
    Left = 8
    Top = 8
    Width = 280
    Height = 150
    ActivePage = Second
    Properties.Style = 2
    object First: TcxTabSheet
      Caption = 'Pierwsza'
    end
    object Second: TcxTabSheet
      Caption = 'Druga'
    end
  end
end
)";
    auto* form = new TForm(Application);
    ReadResourceText(*form, text);

    auto* pages = As<TcxPageControl>(form->FindComponent(u"Pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->GetActivePage(), form->FindComponent(u"Second"));
    EXPECT_EQ(pages->GetProperties()->Tabs().Items(0).GetCaption(), u"Pierwsza");
    EXPECT_EQ(pages->GetProperties()->GetStyle(), cxPCUltraFlatStyle);
    EXPECT_TRUE(pages->Painter().Is<TcxPCUltraFlatPainter>());
}

TEST_F(cxPageControlTest, AWrittenPageControlReadsBackWithItsPagesStyleAndActivePage)
{
    // The control and sheets get names so that the written text can name the active page.
    FPages->SetName(u"Pages");
    const char16_t* names[] = { u"First", u"Second", u"Third" };
    for (Integer i = 0; i < 3; ++i) FPages->Pages(i)->SetName(names[i]);
    FPages->GetProperties()->SetStyle(cxPCUltraFlatStyle);
    FPages->SetActivePage(FPages->Pages(2));
    TMemoryStream binary;
    // The form is written in binary and then turned into text, so the checks can search for lines;
    // the same text read into a new form must rebuild the three sheets, the active index and the
    // style.
    TWriter(binary).WriteDescendent(*FForm);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    // The text stream's bytes up to GetSize become a std::string for searching and for reading
    // back.
    const std::string written(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()));
    EXPECT_NE(written.find("ActivePage = Third"), std::string::npos) << written;
    EXPECT_NE(written.find("Properties.Style = 2"), std::string::npos) << written;

    auto* form = new TForm(Application);
    ReadResourceText(*form, written);
    auto* pages = As<TcxPageControl>(form->FindComponent(u"Pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->Pages(1)->GetCaption(), u"Second");
    EXPECT_EQ(pages->GetActivePageIndex(), 2);
    EXPECT_EQ(pages->GetProperties()->GetStyle(), cxPCUltraFlatStyle);
}

} // namespace

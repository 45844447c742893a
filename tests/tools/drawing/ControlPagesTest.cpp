/*
 * Tests ShowControlPage and ShowAndFocusControl on a shown form that nests a page control, a
 * notebook and a second page control around a target control. ShowControlPage must switch every
 * level to the page holding the control. ShowAndFocusControl does the same, runs pending messages,
 * then tries to focus, and answers false instead of letting an exception through. The target
 * counts WM_USER messages and can refuse the focus by throwing, so the tests can see both steps.
 */
#include "tools/drawing/ControlPages.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/Notebooks.h"
#include "platform/stdctrls/PageControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "tests/tools/startup/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// A focusable control that counts WM_USER and can refuse the focus by raising.
class TFocusTarget : public TWinControl {
public:
    explicit TFocusTarget(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

    void SetFocus() override
    {
        // Throwing here stands for a control that refuses the focus, so the tests can check that
        // ShowAndFocusControl catches it.
        if (FailFocus) throw EInvalidOperation(u"focus refused");
        TWinControl::SetFocus();
    }

    bool FailFocus { false };
    Integer UserMessages { 0 };

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_USER) ++UserMessages;
        TWinControl::WndProc(message);
    }
};

// On a shown form: an outer page control whose second sheet holds a notebook,
// whose second page holds an inner page control, whose second sheet holds the
// target. Every level starts on its first page, away from the target.
class ControlPagesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        FForm = new TForm(Application);
        FForm->SetBounds(50, 50, 400, 300);
        FOuter = AddPageControl(FForm);
        FNotebook = new TNotebook(FForm);
        FNotebook->SetBoundsRect(Rect(0, 0, 300, 200));
        FNotebook->SetParent(FOuter->Pages(1));
        // Two text lines give the notebook two pages, and the second one holds the inner page
        // control.
        FNotebook->Pages().SetText(u"P0\r\nP1");
        FInner = AddPageControl(NotebookPage(1));
        FTarget = new TFocusTarget(FForm);
        FTarget->SetBoundsRect(Rect(5, 5, 80, 25));
        FTarget->SetParent(FInner->Pages(1));
        // Showing the form gives the controls window handles, which PostMessage and the visibility
        // check need.
        FForm->Show();
    }

    TPageControl* AddPageControl(TWinControl* parent)
    {
        auto* control = new TPageControl(FForm);
        control->SetBoundsRect(Rect(0, 0, 320, 240));
        control->SetParent(parent);
        // Each page control gets two tab sheets owned by the form, so index 1 is always the second
        // sheet.
        for (Integer i = 0; i < 2; ++i) (new TTabSheet(FForm))->SetPageControl(control);
        return control;
    }

    // The notebook keeps each page as the object attached to its page name in Pages.
    TPage* NotebookPage(Integer index) const { return static_cast<TPage*>(FNotebook->Pages().Objects(index)); }

    void ExpectEveryLevelOnFirstPage() const
    {
        EXPECT_EQ(FOuter->GetActivePageIndex(), 0);
        EXPECT_EQ(FNotebook->GetPageIndex(), 0);
        EXPECT_EQ(FInner->GetActivePageIndex(), 0);
    }

    void ExpectEveryLevelOnTheTargetsPage() const
    {
        EXPECT_EQ(FOuter->GetActivePageIndex(), 1);
        EXPECT_EQ(FNotebook->GetPageIndex(), 1);
        EXPECT_EQ(FInner->GetActivePageIndex(), 1);
        EXPECT_TRUE(IsWindowVisible(FTarget->GetHandle()));
    }

    TForm* FForm { nullptr };
    TPageControl* FOuter { nullptr };
    TNotebook* FNotebook { nullptr };
    TPageControl* FInner { nullptr };
    TFocusTarget* FTarget { nullptr };
};

TEST_F(ControlPagesTest, ShowControlPageBringsEveryLevelForward)
{
    ExpectEveryLevelOnFirstPage();
    EXPECT_TRUE(ShowControlPage(FTarget));
    ExpectEveryLevelOnTheTargetsPage();
}

TEST_F(ControlPagesTest, ASheetAskedForItselfIsShownByItsPageControl)
{
    // A tab sheet counts as being on its own page, so its page control switches to it and the
    // outer levels follow.
    EXPECT_TRUE(ShowControlPage(FInner->Pages(1)));
    ExpectEveryLevelOnTheTargetsPage();
}

TEST_F(ControlPagesTest, ShowControlPageAnswersFalseOnlyForNoControl)
{
    EXPECT_FALSE(ShowControlPage(nullptr));
    // The outer page control sits on no page, so there is nothing to switch, and the answer is
    // still true.
    EXPECT_TRUE(ShowControlPage(FOuter)) << "a control on no page";
    ExpectEveryLevelOnFirstPage();
}

TEST_F(ControlPagesTest, ShowAndFocusControlRunsPendingMessagesAndFocuses)
{
    // The posted message reaches the target only if ShowAndFocusControl runs pending messages
    // before it returns.
    PostMessage(FTarget->GetHandle(), WM_USER, 0, 0);
    EXPECT_TRUE(ShowAndFocusControl(FTarget));
    ExpectEveryLevelOnTheTargetsPage();
    EXPECT_EQ(FTarget->UserMessages, 1);
    EXPECT_TRUE(FTarget->Focused());
}

TEST_F(ControlPagesTest, ShowAndFocusControlLeavesAControlThatCannotTakeTheFocus)
{
    // A disabled control is still brought forward and answers true; it just does not get the
    // focus.
    FTarget->SetEnabled(false);
    EXPECT_TRUE(ShowAndFocusControl(FTarget));
    ExpectEveryLevelOnTheTargetsPage();
    EXPECT_FALSE(FTarget->Focused());
}

TEST_F(ControlPagesTest, ShowAndFocusControlSwallowsAnExceptionAndAnswersFalse)
{
    FTarget->FailFocus = true;
    bool answer = true;
    EXPECT_NO_THROW(answer = ShowAndFocusControl(FTarget));
    EXPECT_FALSE(answer);
    // The pages changed before focusing failed, so they stay on the target's page.
    ExpectEveryLevelOnTheTargetsPage();
    EXPECT_FALSE(ShowAndFocusControl(nullptr));
}

} // namespace

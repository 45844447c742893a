#include "platform/ui/Controls.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A form holding a panel that holds a control: the chain the values travel down.
class ControlFontTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        FForm = new TForm(Application);
        FPanel = new TMessageLog(FForm);
        FPanel->SetParent(FForm);
        FControl = new TMessageLog(FForm);
        FControl->SetParent(FPanel);
        FPanel->Received.clear();
        FControl->Received.clear();
    }

    static Integer Count(const TMessageLog& control, Cardinal msg)
    {
        return static_cast<Integer>(std::count(control.Received.begin(), control.Received.end(), msg));
    }

    TForm* FForm { nullptr };
    TMessageLog* FPanel { nullptr };
    TMessageLog* FControl { nullptr };
};

TEST_F(ControlFontTest, AFormHasItsOwnFontAndTheDialogColourAndItsControlsFollowIt)
{
    const TFont graphicsDefault;
    EXPECT_EQ(FForm->GetFont().GetName(), graphicsDefault.GetName());
    EXPECT_EQ(FForm->GetFont().GetHeight(), graphicsDefault.GetHeight());
    EXPECT_EQ(FForm->GetColor(), clBtnFace);
    EXPECT_FALSE(FForm->GetParentFont());
    EXPECT_FALSE(FForm->GetParentColor());

    TWinControl loose(nullptr);
    EXPECT_EQ(loose.GetColor(), clWindow);
    EXPECT_TRUE(loose.GetParentFont());
    EXPECT_TRUE(loose.GetParentColor());
    EXPECT_TRUE(loose.GetParentShowHint());

    EXPECT_EQ(FControl->GetColor(), clBtnFace) << "taken from the form on the way in";
    EXPECT_TRUE(FControl->GetParentColor());
}

TEST_F(ControlFontTest, AChangeOfTheFormReachesEveryControlThatFollows)
{
    TFont big;
    big.SetName(u"Arial");
    big.SetSize(14);
    FForm->SetFont(&big);
    FForm->SetColor(clRed);
    FForm->SetShowHint(true);

    for (TMessageLog* control : { FPanel, FControl }) {
        EXPECT_EQ(control->GetFont().GetName(), u"Arial");
        EXPECT_EQ(control->GetFont().GetSize(), 14);
        EXPECT_EQ(control->GetColor(), clRed);
        EXPECT_TRUE(control->GetShowHint());
        EXPECT_TRUE(control->GetParentFont() && control->GetParentColor() && control->GetParentShowHint())
            << "following a parent keeps the flags";
        EXPECT_EQ(Count(*control, CM_FONTCHANGED), 1);
        EXPECT_EQ(Count(*control, CM_COLORCHANGED), 1);
        EXPECT_EQ(Count(*control, CM_SHOWHINTCHANGED), 1);
    }
}

TEST_F(ControlFontTest, SettingAControlsOwnValueClearsItsFlagAndStopsTheFollowing)
{
    FPanel->GetFont().SetName(u"Courier New");
    FPanel->SetColor(clYellow);
    FPanel->SetShowHint(true);
    EXPECT_FALSE(FPanel->GetParentFont());
    EXPECT_FALSE(FPanel->GetParentColor());
    EXPECT_FALSE(FPanel->GetParentShowHint());
    EXPECT_EQ(Count(*FPanel, CM_FONTCHANGED), 1);
    EXPECT_EQ(FControl->GetFont().GetName(), u"Courier New") << "the panel's children follow the panel";
    EXPECT_EQ(FControl->GetColor(), clYellow);

    FForm->GetFont().SetName(u"Arial");
    FForm->SetColor(clRed);
    FForm->SetShowHint(false);
    EXPECT_EQ(FPanel->GetFont().GetName(), u"Courier New");
    EXPECT_EQ(FPanel->GetColor(), clYellow);
    EXPECT_TRUE(FPanel->GetShowHint());
    EXPECT_EQ(FControl->GetColor(), clYellow);

    FPanel->SetParentColor(true);
    FPanel->SetParentFont(true);
    EXPECT_EQ(FPanel->GetColor(), clRed) << "setting the flag again takes the parent's value at once";
    EXPECT_EQ(FPanel->GetFont().GetName(), u"Arial");
    EXPECT_EQ(FControl->GetColor(), clRed);
}

TEST_F(ControlFontTest, AControlMovedToAnotherParentTakesTheNewParentsValues)
{
    TForm other(nullptr);
    other.SetColor(clGreen);
    other.GetFont().SetName(u"Arial");
    FControl->SetColor(clBlue); // its own colour from now on

    FControl->SetParent(&other);

    EXPECT_EQ(FControl->GetFont().GetName(), u"Arial");
    EXPECT_EQ(FControl->GetColor(), clBlue);
    FControl->SetParent(nullptr);
}

TEST_F(ControlFontTest, UnchangedValuesSendNothing)
{
    FPanel->SetColor(FPanel->GetColor());
    FPanel->SetShowHint(FPanel->GetShowHint());
    FPanel->SetParentFont(true);
    EXPECT_TRUE(FPanel->Received.empty());
    EXPECT_TRUE(FPanel->GetParentColor());
}

TEST_F(ControlFontTest, TheBiDiModeIsReadFromTheParentUntilTheControlHasItsOwn)
{
    FForm->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(FControl->GetBiDiMode(), bdRightToLeft) << "read through the panel";
    EXPECT_TRUE(FControl->UseRightToLeftAlignment());

    FControl->SetBiDiMode(bdRightToLeftReadingOnly);
    EXPECT_FALSE(FControl->GetParentBiDiMode());
    EXPECT_FALSE(FControl->UseRightToLeftAlignment());
    EXPECT_TRUE(FControl->UseRightToLeftReading());
    FForm->SetBiDiMode(bdLeftToRight);
    EXPECT_EQ(FControl->GetBiDiMode(), bdRightToLeftReadingOnly);

    FControl->SetParentBiDiMode(true);
    EXPECT_EQ(FControl->GetBiDiMode(), bdLeftToRight);
}

TEST_F(ControlFontTest, DrawTextFlagsSwapTheSidesUnderRightToLeftAlignmentAndKeepTheCentre)
{
    struct TCase {
        const char* Name;
        TBiDiMode Mode;
        Cardinal Flags, Adjusted;
    };
    const TCase cases[] = {
        { "left to right: unchanged", bdLeftToRight, DT_LEFT | DT_SINGLELINE, DT_LEFT | DT_SINGLELINE },
        { "left becomes right", bdRightToLeft, DT_LEFT, DT_RIGHT | DT_RTLREADING },
        { "right becomes left", bdRightToLeft, DT_RIGHT | DT_VCENTER, DT_VCENTER | DT_RTLREADING },
        { "the centre stays", bdRightToLeft, DT_CENTER, DT_CENTER | DT_RTLREADING },
        { "reading only keeps the side", bdRightToLeftReadingOnly, DT_LEFT, DT_LEFT | DT_RTLREADING },
    };
    for (const TCase& c : cases) {
        FControl->SetBiDiMode(c.Mode);
        EXPECT_EQ(FControl->DrawTextBiDiModeFlags(c.Flags), c.Adjusted) << c.Name;
    }
}

TEST_F(ControlFontTest, ACanvasTakesTheReadingOrderAsItsTextFlags)
{
    TCanvas canvas;
    canvas.TextFlags = ETO_CLIPPED;
    const struct {
        TBiDiMode Mode;
        Cardinal Flags;
    } cases[] = {
        { bdRightToLeftReadingOnly, ETO_CLIPPED | ETO_RTLREADING },
        { bdRightToLeft, ETO_CLIPPED | ETO_RTLREADING },
        { bdLeftToRight, ETO_CLIPPED },
    };
    for (const auto& c : cases) {
        FControl->SetBiDiMode(c.Mode);
        FControl->UpdateTextFlags(canvas);
        EXPECT_EQ(canvas.TextFlags, c.Flags) << "mode " << c.Mode << ": other flags stay";
    }
}

} // namespace

#include "platform/stdctrls/BitBtn.h"

#include "tests/platform/ui/ModalLoopFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/classes/ResourceText.h"
#include "platform/graphics/Surface.h"
#include "platform/stdctrls/DialogControlsUnit.h"
#include "platform/ui/ScreenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class BitBtnTest : public ModalLoopFixture {
protected:
    // Pixels of Color on the button's face, as the screen shows it.
    static Integer PixelsOf(const TControl& button, TColor color)
    {
        auto screen = ComposeScreen();
        const TPoint origin = button.ClientToScreen({ 0, 0 });
        Integer count = 0;
        for (Integer y = 0; y < button.GetHeight(); ++y)
            for (Integer x = 0; x < button.GetWidth(); ++x)
                if (screen->Pixel(origin.X + x, origin.Y + y) == color) ++count;
        return count;
    }
};

TEST_F(BitBtnTest, EachKindBringsItsCaptionResultAndRole)
{
    struct TCase {
        TBitBtnKind Kind;
        const char16_t* Caption;
        TModalResult Result;
        bool Default;
        bool Cancel;
    };
    const TCase cases[] = {
        { bkOK, u"OK", mrOk, true, false },
        { bkCancel, u"Cancel", mrCancel, false, true },
        { bkHelp, u"&Help", mrNone, false, false },
        { bkYes, u"&Yes", mrYes, true, false },
        { bkNo, u"&No", mrNo, false, true },
        { bkClose, u"&Close", mrNone, false, false },
        { bkAbort, u"Abort", mrAbort, false, false },
        { bkRetry, u"&Retry", mrRetry, false, false },
        { bkIgnore, u"&Ignore", mrIgnore, false, false },
        { bkAll, u"&All", mrAll, false, false },
    };
    for (const TCase& c : cases) {
        TBitBtn button(nullptr);
        button.SetCaption(u"Mine");
        button.SetKind(c.Kind);
        EXPECT_EQ(button.GetCaption(), c.Caption) << c.Kind;
        EXPECT_EQ(button.ModalResult, c.Result) << c.Kind;
        EXPECT_EQ(button.GetDefault(), c.Default) << c.Kind;
        EXPECT_EQ(button.GetCancel(), c.Cancel) << c.Kind;
    }
}

TEST_F(BitBtnTest, AResourceCaptionWinsOverTheKinds)
{
    constexpr std::string_view text = R"(object F_Buttons: TForm
  object Btn_Close: TBitBtn
    Caption = '&Zamknij'
    Kind = bkClose
  end
  object Btn_Ok: TBitBtn
    Kind = bkOK
  end
end
)";
    InitializeDialogControlsUnit();
    RegisterComponentResource(u"F_Buttons", text);
    TForm form(nullptr);
    ASSERT_TRUE(ReadComponentResource(form, u"F_Buttons"));
    UnregisterComponentResource(u"F_Buttons");
    FinalizeDialogControlsUnit();
    auto* close = As<TBitBtn>(form.FindComponent(u"Btn_Close"));
    auto* ok = As<TBitBtn>(form.FindComponent(u"Btn_Ok"));
    ASSERT_TRUE(close && ok);
    EXPECT_EQ(close->GetKind(), bkClose);
    EXPECT_EQ(close->GetCaption(), u"&Zamknij");
    EXPECT_EQ(ok->GetCaption(), u"OK");
    EXPECT_TRUE(ok->GetDefault());
}

TEST_F(BitBtnTest, CloseEndsTheModalFormAndOtherKindsAnswerTheirResult)
{
    TForm dialog(nullptr);
    dialog.SetBounds(400, 100, 300, 100);
    const auto add = [&dialog](TBitBtnKind kind, Integer left) {
        auto* button = new TBitBtn(&dialog);
        button->SetParent(&dialog);
        button->SetBounds(left, 10, 75, 25);
        button->SetKind(kind);
        return button;
    };
    TBitBtn* close = add(bkClose, 10);
    TBitBtn* yes = add(bkYes, 100);
    int closeClicks = 0;
    close->OnClick = [&closeClicks](TObject*) { ++closeClicks; };
    After(100, [&] { ClickAt(*close, { 5, 5 }); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(closeClicks, 0) << "closing takes the place of the click";
    After(100, [&] { ClickAt(*yes, { 5, 5 }); });
    EXPECT_EQ(dialog.ShowModal(), mrYes);
}

TEST_F(BitBtnTest, HelpAsksForTheContextOfTheButtonOrItsNearestParent)
{
    std::vector<Int64> asked;
    Application->OnHelp = [&asked](Word, Int64 data, bool& callHelp) {
        asked.push_back(data);
        callHelp = false;
        return true;
    };
    FForm->HelpContext = 62620;
    auto* help = Add<TBitBtn>(Bounds(10, 10, 75, 25));
    help->SetKind(bkHelp);
    FForm->Show();
    ClickAt(*help, { 5, 5 });
    help->HelpContext = 12;
    ClickAt(*help, { 5, 5 });
    Application->OnHelp = nullptr;
    EXPECT_EQ(asked, (std::vector<Int64> { 62620, 12 }));
}

// The kinds' glyphs beside their captions, written out for a person to look
// at (KELVO_TEST_OUTPUT names the folder).
TEST_F(BitBtnTest, TheGlyphsShowBesideTheCaptions)
{
    FForm->SetBounds(100, 100, 360, 110);
    FForm->SetCaption(u"Przyciski");
    const TBitBtnKind kinds[] = { bkOK, bkCancel, bkHelp, bkClose };
    std::vector<TBitBtn*> buttons;
    Integer left = 8;
    for (TBitBtnKind kind : kinds) {
        buttons.push_back(Add<TBitBtn>(Bounds(left, 10, 77, 27)));
        buttons.back()->SetKind(kind);
        left += 85;
    }
    auto* disabled = Add<TBitBtn>(Bounds(8, 42, 77, 27));
    disabled->SetKind(bkOK);
    disabled->SetEnabled(false);
    FForm->Show();
    EXPECT_GT(PixelsOf(*buttons[0], ColorToRGB(0x00C000)), 10) << "a green check";
    EXPECT_GT(PixelsOf(*buttons[1], ColorToRGB(0x0000FF)), 10) << "a red cross";
    EXPECT_GT(PixelsOf(*buttons[2], ColorToRGB(0xFF0000)), 10) << "a blue question mark";
    EXPECT_EQ(PixelsOf(*disabled, ColorToRGB(0x00C000)), 0) << "a disabled glyph is embossed";
    const std::filesystem::path file = TestOutputFile("bitmap-buttons.png");
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace

#include "platform/ui/ScreenImage.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A frameless form painted in one colour, so its pixels are easy to find.
TForm* PlainForm(const TRect& bounds, TColor color, TFormBorderStyle border = bsNone)
{
    auto* form = new TForm(Application);
    form->SetBorderStyle(border);
    form->SetBoundsRect(bounds);
    form->SetColor(color);
    return form;
}

class ScreenImageTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        SetDisplayMonitors({ TMonitorInfo { Rect(0, 0, 400, 300), Rect(0, 0, 400, 300), true, 96 } });
    }
};

TEST_F(ScreenImageTest, OverlappingFormsShowInZOrderOnTheDesktop)
{
    TForm* red = PlainForm(Rect(20, 20, 170, 120), clRed);
    TForm* blue = PlainForm(Rect(100, 60, 250, 160), clBlue);
    red->Show();
    blue->Show();

    auto screen = ComposeScreen();
    ASSERT_EQ(screen->Width(), 400);
    ASSERT_EQ(screen->Height(), 300);
    EXPECT_EQ(screen->Pixel(5, 5), ColorToRGB(clBackground));
    EXPECT_EQ(screen->Pixel(30, 30), ColorToRGB(clRed));
    EXPECT_EQ(screen->Pixel(120, 80), ColorToRGB(clBlue)) << "the form shown last lies above";
    EXPECT_EQ(screen->Pixel(240, 150), ColorToRGB(clBlue));
    EXPECT_EQ(screen->Pixel(250, 160), ColorToRGB(clBackground)) << "right and bottom edges are outside";

    red->Show(); // brought forward
    screen = ComposeScreen();
    EXPECT_EQ(screen->Pixel(120, 80), ColorToRGB(clRed));

    red->Hide();
    screen = ComposeScreen();
    EXPECT_EQ(screen->Pixel(30, 30), ColorToRGB(clBackground)) << "a hidden form is not on the screen";
}

TEST_F(ScreenImageTest, StayOnTopFormsLieAboveTheActiveForm)
{
    TForm* onTop = PlainForm(Rect(20, 20, 170, 120), clYellow);
    onTop->SetFormStyle(fsStayOnTop);
    TForm* active = PlainForm(Rect(100, 60, 250, 160), clBlue);
    onTop->Show();
    active->Show();

    const auto screen = ComposeScreen();
    EXPECT_EQ(screen->Pixel(120, 80), ColorToRGB(clYellow));
}

TEST_F(ScreenImageTest, ChildWindowsAreClippedToTheirParentsClientArea)
{
    TForm* form = PlainForm(Rect(50, 50, 200, 150), clWhite, bsSingle);
    auto* child = new TCustomControl(form);
    child->SetParent(form);
    child->SetColor(clGreen);
    child->SetBounds(100, 10, 100, 30); // reaches past the form's right edge
    form->Show();

    const auto screen = ComposeScreen();
    const TPoint client = form->ClientOrigin();
    EXPECT_EQ(screen->Pixel(client.X + 5, client.Y + 5), ColorToRGB(clWhite));
    EXPECT_EQ(screen->Pixel(client.X + 110, client.Y + 20), ColorToRGB(clGreen));
    EXPECT_EQ(screen->Pixel(199, client.Y + 20), ColorToRGB(cl3DDkShadow)) << "the frame is not painted over";
    EXPECT_EQ(screen->Pixel(210, client.Y + 20), ColorToRGB(clBackground)) << "nothing of the child outside";
    EXPECT_EQ(screen->Pixel(100, 60), ColorToRGB(clActiveCaption)) << "the caption bar";
}

TEST_F(ScreenImageTest, TheScreenIsWrittenAsAPng)
{
    TForm* first = PlainForm(Rect(20, 20, 220, 170), clWhite, bsSizeable);
    first->SetCaption(u"Pierwszy");
    TForm* second = PlainForm(Rect(150, 100, 350, 250), clWhite, bsDialog);
    second->SetCaption(u"Drugi");
    first->Show();
    second->Show();

    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    const std::filesystem::path file =
        (folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) / "screen-two-forms.png";
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(ScreenImageTest, AFileThatCannotBeWrittenRaisesAnError)
{
    EXPECT_THROW(WriteScreenPng(u"/nonexistent-folder/screen.png"), EWriteError);
}

} // namespace

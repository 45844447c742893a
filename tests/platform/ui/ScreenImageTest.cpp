/*
 * Tests ComposeScreen and WriteScreenPng. The screen picture is built from the desktop colour and
 * the shown forms in z order, stay-on-top forms above the rest, child windows clipped to their
 * parent's client area, and frames and captions drawn. The PNG must be 8-bit RGB and match the
 * composed screen pixel for pixel, which ExpectPngShowsTheScreen checks by loading it through
 * cairo. The fixture sets a single 400x300 monitor; other tests set their own monitors, and the
 * last one uses a file-size limit to show that a failed write keeps the previous file.
 */
#include "platform/ui/ScreenImage.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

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

std::filesystem::path OutputFile(const char* name)
{
    // An empty or unset variable falls back to the temporary folder.
    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    return (folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) / name;
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // Reads the whole file as raw bytes; a file that is missing gives an empty string.
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

// Every pixel of the PNG file against the screen composed now; the first that differs.
void ExpectPngShowsTheScreen(const std::filesystem::path& file)
{
    const auto screen = ComposeScreen();
    // cairo keeps each pixel as a 32-bit word with red in bits 16-23, green in 8-15 and blue in
    // 0-7, which the shifts below take apart.
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), screen->Width());
    EXPECT_EQ(cairo_image_surface_get_height(png), screen->Height());
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    // The loops cover only the area both images share, so a size mismatch, already reported above,
    // never reads past either one.
    for (Integer y = 0; y < std::min(screen->Height(), cairo_image_surface_get_height(png)); ++y)
        for (Integer x = 0; x < std::min(screen->Width(), cairo_image_surface_get_width(png)); ++x) {
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const TColor color = RGB(static_cast<Byte>(pixel >> 16), static_cast<Byte>(pixel >> 8), static_cast<Byte>(pixel));
            if (color != screen->Pixel(x, y)) {
                // Stops at the first pixel that differs, so one wrong picture gives one failure
                // and not thousands.
                ADD_FAILURE() << "pixel " << x << ", " << y << " of " << file;
                cairo_surface_destroy(png);
                return;
            }
        }
    cairo_surface_destroy(png);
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
    // Red spans 20,20 to 170,120 and blue 100,60 to 250,160; pixel 120,80 lies in both, 240,150
    // only in blue, and 250,160 on the edges that are left out.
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

    // Showing a form that is already shown brings it to the front.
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
    // Stay-on-top keeps the yellow form above the blue one, even though blue is shown later.
    onTop->SetFormStyle(fsStayOnTop);
    TForm* active = PlainForm(Rect(100, 60, 250, 160), clBlue);
    onTop->Show();
    active->Show();

    const auto screen = ComposeScreen();
    EXPECT_EQ(screen->Pixel(120, 80), ColorToRGB(clYellow));
}

TEST_F(ScreenImageTest, ChildWindowsAreClippedToTheirParentsClientArea)
{
    // A single border gives a frame and a caption, so client pixels are found from ClientOrigin
    // and not from the form's corner.
    TForm* form = PlainForm(Rect(50, 50, 200, 150), clWhite, bsSingle);
    auto* child = new TCustomControl(form);
    child->SetParent(form);
    child->SetColor(clGreen);
    // At client x 100 and 100 wide, the child reaches past the client area, so the screen must
    // show only the part inside it. Screen x 199 is the form's last column, which is frame, and x
    // 210 lies outside the form.
    child->SetBounds(100, 10, 100, 30); // reaches past the form's right edge
    form->Show();

    const auto screen = ComposeScreen();
    const TPoint client = form->ClientOrigin();
    EXPECT_EQ(screen->Pixel(client.X + 5, client.Y + 5), ColorToRGB(clWhite));
    EXPECT_EQ(screen->Pixel(client.X + 110, client.Y + 20), ColorToRGB(clGreen));
    EXPECT_EQ(screen->Pixel(199, client.Y + 20), ColorToRGB(cl3DDkShadow)) << "the frame is not painted over";
    EXPECT_EQ(screen->Pixel(210, client.Y + 20), ColorToRGB(clBackground)) << "nothing of the child outside";
    // Pixel 100,60 lies ten rows below the form's top, within the caption bar.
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

    const std::filesystem::path file = OutputFile("screen-two-forms.png");
    // The old file is removed first, so the check reads only what this write produced.
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    ExpectPngShowsTheScreen(file);
    // A PNG keeps bit depth and colour type at bytes 24 and 25 of the file, right after the IHDR
    // width and height; 8 and 2 mean 8 bits per channel, truecolour with no alpha.
    EXPECT_EQ(FileBytes(file).substr(24, 2), std::string("\x08\x02", 2)) << "8-bit RGB, no alpha";
}

// The PNG is written from the part of the desktop that the windows cover; the
// rest must still come out in the desktop colour, wherever the windows lie.
TEST_F(ScreenImageTest, ThePngShowsWindowsAtTheDesktopsEdges)
{
    struct TCase {
        const char* Name;
        std::vector<TMonitorInfo> Monitors;
        std::vector<TRect> Forms;
    } const cases[] = {
        { "no window", { TMonitorInfo { Rect(0, 0, 400, 300), Rect(0, 0, 400, 300), true, 96 } }, {} },
        { "windows past every edge", { TMonitorInfo { Rect(0, 0, 400, 300), Rect(0, 0, 400, 300), true, 96 } },
            { Rect(-40, -30, 60, 50), Rect(330, 250, 480, 360) } },
        { "a window in the middle", { TMonitorInfo { Rect(0, 0, 400, 300), Rect(0, 0, 400, 300), true, 96 } },
            { Rect(150, 120, 210, 160) } },
        { "a desktop left of the primary monitor",
            { TMonitorInfo { Rect(0, 0, 300, 200), Rect(0, 0, 300, 200), true, 96 },
                TMonitorInfo { Rect(-200, 0, 0, 150), Rect(-200, 0, 0, 150), false, 96 } },
            { Rect(-150, 20, -60, 90), Rect(-20, 100, 40, 190) } },
    };
    // Each case sets its monitors, shows yellow framed forms, writes the same file again and
    // compares it; with the second monitor at x -200 to 0, the desktop reaches into negative x,
    // and one form straddles both monitors.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetDisplayMonitors(c.Monitors);
        std::vector<TForm*> forms;
        for (const TRect& bounds : c.Forms) {
            forms.push_back(PlainForm(bounds, clYellow, bsSingle));
            forms.back()->Show();
        }
        const std::filesystem::path file = OutputFile("screen-edges.png");
        WriteScreenPng(String(file.u16string()));
        ExpectPngShowsTheScreen(file);
        // The forms are freed so the next case starts from an empty desktop.
        for (TForm* form : forms) delete form;
    }
}

TEST_F(ScreenImageTest, AFileThatCannotBeWrittenRaisesAnError)
{
    // The folder does not exist, so the file cannot be opened and an EWriteError must come out.
    EXPECT_THROW(WriteScreenPng(u"/nonexistent-folder/screen.png"), EWriteError);
}

// A disk that fills up while the picture is written: the file-size limit makes
// the write fail part of the way through.
TEST_F(ScreenImageTest, AFailedWriteLeavesThePreviousPicture)
{
    PlainForm(Rect(20, 20, 220, 170), clWhite, bsSizeable)->Show();
    const std::filesystem::path folder = OutputFile("screen-failed-write");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "screen.png";
    WriteScreenPng(String(file.u16string()));
    const std::string previous = FileBytes(file);
    // The first picture must be larger than the 100-byte limit below, so the second write is cut
    // off part of the way through.
    ASSERT_GT(previous.size(), 200u);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Writes past 100 bytes now fail; SIGXFSZ is ignored, because its default action would end the
    // whole test process.
    small.rlim_cur = 100;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    try {
        WriteScreenPng(String(file.u16string()));
    } catch (const EWriteError&) {
        raised = true;
    }
    // The limit and the handler are put back right after the write, before the checks, so later
    // files are written in full.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    const std::string after = FileBytes(file);
    // The file must be the earlier picture byte for byte, and the folder must hold only it, with
    // no temporary file left beside it.
    EXPECT_TRUE(after == previous) << "the previous picture of " << previous.size() << " bytes is now " << after.size();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "nothing is left beside the picture";
    std::filesystem::remove_all(folder);
}

} // namespace

// Runs the room example headless and checks what it drew and what it saved.
#include "platform/os/RegIniFile.h"
#include "platform/os/Registry.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kUserKey = u"Software\\TorVek\\KVT_71_TORVEK_POL";

// The form's client area starts here on the headless screen: the form stands at
// (40, 40) and its frame and caption bar take 4 and 23 pixels.
constexpr int kClientLeft = 44, kClientTop = 63;

struct TRect { int Left, Top, Right, Bottom; };

// Control rectangles of F_Room.txt in client coordinates, inside their borders.
constexpr TRect kAreaText { 14, 14, 160, 32 };
constexpr TRect kCheckGlyph { 13, 79, 26, 91 };
constexpr TRect kUseText { 14, 108, 140, 126 };

using TSurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class RoomProgram : public testing::Test {
protected:
    void SetUp() override
    {
        FFolder = fs::temp_directory_path() / ("room-test-" + std::to_string(::getpid()));
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
        // This process reads and writes the same hive folder as the program.
        ::setenv("KELVO_REGISTRY_DIR", FFolder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    // Runs the program headless; its screen is then in Screen, what it wrote to
    // standard error (a headless message box among it) in Errors. Callers stop
    // on its failure, as no screen was loaded then.
    void RunProgram()
    {
        const fs::path png = FFolder / "room.png";
        const fs::path errors = FFolder / "stderr.txt";
        const std::string command =
            "KELVO_HEADLESS=1 KELVO_SCREEN_PNG='" + png.string() + "' '" ROOM_PROGRAM "' 2>'" + errors.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream file(errors);
        Errors.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        FScreen.reset(cairo_image_surface_create_from_png(png.c_str()));
        ASSERT_EQ(cairo_surface_status(FScreen.get()), CAIRO_STATUS_SUCCESS);
        // Left for a person to look at, as the drawing tests leave theirs.
        const char* output = std::getenv("KELVO_TEST_OUTPUT");
        fs::copy_file(png, fs::path(output && *output ? output : ".") / "room-screen.png", fs::copy_options::overwrite_existing);
    }

    unsigned Pixel(int x, int y) const
    {
        cairo_surface_t* s = FScreen.get();
        const auto* row = cairo_image_surface_get_data(s) + (kClientTop + y) * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const unsigned*>(row)[kClientLeft + x] & 0xFFFFFF;
    }

    // How many pixels of Area are darker than mid grey: text and glyph strokes.
    int DarkPixels(const TRect& area) const
    {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                const unsigned p = Pixel(x, y);
                if (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 3 * 128) ++count;
            }
        return count;
    }

    // The right-most column of Area with a dark pixel, Area.Left - 1 when none.
    int TextEnd(const TRect& area) const
    {
        for (int x = area.Right - 1; x >= area.Left; --x)
            if (DarkPixels({ x, area.Top, x + 1, area.Bottom }) > 0) return x;
        return area.Left - 1;
    }

    static TRegistryIniFile UserSettings() { return TRegistryIniFile(kUserKey); }

    fs::path FFolder;
    std::string Errors;
    TSurfacePtr FScreen { nullptr, &cairo_surface_destroy };
};

TEST_F(RoomProgram, FirstRunShowsTheFormsValuesAndSavesThem)
{
    ASSERT_NO_FATAL_FAILURE(RunProgram());
    // The edit shows the formula's value "84", two digits on the white field, not "12*(3+4)".
    EXPECT_EQ(Pixel(kAreaText.Right - 2, kAreaText.Top + 2), 0xFFFFFFu);
    EXPECT_GT(DarkPixels(kAreaText), 20);
    const int areaEnd = TextEnd(kAreaText);
    EXPECT_LT(areaEnd, kAreaText.Left + 16) << "the area shows more than two digits";
    // The check box shows its tick; the combo the caption "Sala".
    EXPECT_GT(DarkPixels(kCheckGlyph), 15);
    EXPECT_GT(DarkPixels(kUseText), 20);

    TRegistryIniFile settings = UserSettings();
    EXPECT_EQ(settings.ReadString(u"Room\\Area", u"F", u"?"), u"12*(3+4)");
    EXPECT_EQ(settings.ReadString(u"Room\\RoomName", u"F", u"?"), u"Pokój 101");
    EXPECT_TRUE(settings.ReadBool(u"Room\\Heated", u"V", false));
    EXPECT_EQ(settings.ReadInteger(u"Room\\Use", u"V", -1), 2);
}

TEST_F(RoomProgram, SavedSettingsComeBackAndAreSavedAgain)
{
    ASSERT_NO_FATAL_FAILURE(RunProgram());
    const int salaEnd = TextEnd(kUseText);
    {
        TRegistryIniFile settings = UserSettings();
        settings.WriteString(u"Room\\Area", u"F", u"1000*(3+4,5)");
        settings.WriteBool(u"Room\\Heated", u"V", false);
        settings.WriteInteger(u"Room\\Use", u"V", 3);
    }
    ASSERT_NO_FATAL_FAILURE(RunProgram());
    // "7500" is wider than "84"; the box has lost its tick; "Magazyn" is wider than "Sala".
    EXPECT_GT(TextEnd(kAreaText), kAreaText.Left + 20);
    EXPECT_EQ(DarkPixels(kCheckGlyph), 0);
    EXPECT_GT(TextEnd(kUseText), salaEnd + 10);

    TRegistryIniFile settings = UserSettings();
    EXPECT_EQ(settings.ReadString(u"Room\\Area", u"F", u"?"), u"1000*(3+4,5)");
    EXPECT_FALSE(settings.ReadBool(u"Room\\Heated", u"V", true));
    EXPECT_EQ(settings.ReadInteger(u"Room\\Use", u"V", -1), 3);
}

// A formula that does not compute, saved by an earlier run, shows as typed and
// brings up no box while the program starts, shows its form and closes.
TEST_F(RoomProgram, AnUnfinishedFormulaShowsAsTypedWithoutABox)
{
    ASSERT_NO_FATAL_FAILURE(RunProgram());
    UserSettings().WriteString(u"Room\\Area", u"F", u"12*(");
    ASSERT_NO_FATAL_FAILURE(RunProgram());
    EXPECT_EQ(Errors, "");
    EXPECT_GT(TextEnd(kAreaText), kAreaText.Left + 20) << "the formula \"12*(\" is wider than \"84\"";
    EXPECT_EQ(UserSettings().ReadString(u"Room\\Area", u"F", u"?"), u"12*(");
}

} // namespace

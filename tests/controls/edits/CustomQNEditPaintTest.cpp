/*
 * Paints a TTestEdit under each display style, a drawing lookup, the error state and the focus,
 * and counts colours in its client pixels through TPaintedView. Look invalidates the edit, reads
 * the view and copies the client surface into FRows, and WriteSheet stacks those rows into one PNG
 * per test. SetUp gives the edit the text "Zielony" and puts the focus on FOther, so the first
 * looks are of the unfocused edit. PaintedColor is read after the looks as the colour the edit
 * painted its background with.
 */
#include "controls/edits/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"
#include "tests/platform/ui/PaintedPixels.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

namespace {

// The same bounds as the other edit tests use, so all the look rows come out the same size.
constexpr TRect kEditBounds { 10, 10, 150, 35 };

// Each look the tests paint goes into one row of a sheet, written as a PNG at
// the end for a person to look at.
class CustomQNEditPaintTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        FEdit = Add<TTestEdit>(kEditBounds);
        FEdit->SetText(u"Zielony");
        FForm->Show();
        FOther->SetFocus();
        Application->ProcessMessages();
    }

    // The edit's client pixels now; the look is kept for the sheet.
    TPaintedView Look()
    {
        // Invalidates first, so the captured pixels come from a repaint of the current state and
        // not from an earlier paint.
        FEdit->Invalidate();
        TPaintedView view(*FEdit);
        const TSurface* surface = ClientSurface(FEdit->GetHandle());
        // The copy keeps this look in the sheet after later paints overwrite the window's surface.
        auto row = std::make_unique<TSurface>(surface->Width(), surface->Height());
        CopySurfaceRect(*surface, { 0, 0, surface->Width(), surface->Height() }, *row, { 0, 0 });
        FRows.push_back(std::move(row));
        return view;
    }

    void WriteSheet(const char* name)
    {
        // The sheet is as wide as the widest row and as tall as all rows plus a 2-pixel gap after
        // each; two rows 21 high make it 46 high.
        Integer width = 0;
        Integer height = 0;
        for (const auto& row : FRows) {
            width = std::max(width, row->Width());
            height += row->Height() + 2;
        }
        TBitmap sheet(width, height);
        // The gray shows through the gaps and through any width a narrower row leaves.
        sheet.Canvas().Brush().SetColor(clGray);
        sheet.Canvas().FillRect({ 0, 0, width, height });
        Integer top = 0;
        for (const auto& row : FRows) {
            CopySurfaceRect(*row, { 0, 0, row->Width(), row->Height() }, *sheet.Canvas().GetSurface(), { 0, top });
            top += row->Height() + 2;
        }
        const std::filesystem::path file = TestOutputFile(name);
        sheet.SaveToPngFile(String(file.u16string()));
        EXPECT_TRUE(std::filesystem::exists(file));
    }

    TRect Client() const { return FEdit->GetClientRect(); }

    TTestEdit* FEdit { nullptr };
    std::vector<std::unique_ptr<TSurface>> FRows;
};

// Glyph and Text say whether any pixel of the glyph colour and of clWindowText must appear.
struct TStyleCase {
    const char* Name;
    TDisplayStyle Style;
    bool Glyph;
    bool Text;
};

const TStyleCase kStyleCases[] = {
    { "caption", dsCaption, false, true },
    { "glyph", dsGlyph, true, false },
    { "caption and glyph", dsCaptionGlyph, true, true },
    { "id string", dsIdStr, false, true },
    { "id string and glyph", dsIdStrGlyph, true, true },
    { "id", dsId, false, true },
    { "id and glyph", dsIdGlyph, true, true },
    { "picture", dsPicture, true, false },
    { "caption and picture", dsCaptionPicture, true, true },
    { "id string and picture", dsIdStrPicture, true, true },
    { "id and picture", dsIdPicture, true, true },
};

TEST_F(CustomQNEditPaintTest, EveryDisplayStyleShowsItsGlyphAndText)
{
    // One item, id 12, whose caption matches the edit's text from SetUp, with a green glyph.
    TFakeLookUp lookUp { { { 12, u"Zielony", u"", u"G", clGreen } } };
    // The event's own glyph is blue, so it is counted apart from the lookup item's green.
    TBitmap ownGlyph(12, 12);
    ownGlyph.Canvas().Brush().SetColor(clBlue);
    ownGlyph.Canvas().FillRect({ 0, 0, 12, 12 });
    ownGlyph.Canvas().SetPixel(0, 11, clWhite);
    struct TSource {
        const char* Name;
        TLookUpSource* LookUp;
        TColor GlyphColor;
    };
    // The styles run twice: once with no lookup and the glyph supplied by OnGetGlyph, and once
    // with the lookup's item supplying it.
    const TSource sources[] = { { "the glyph event", nullptr, clBlue }, { "the lookup's item", &lookUp, clGreen } };
    for (const TSource& source : sources) {
        FEdit->SetLookUpList(source.LookUp);
        // With a lookup the handler leaves glyph and useDefaultProc alone, so the item's glyph is
        // used.
        FEdit->OnGetGlyph = [&](TObject*, TBitmap*& glyph, bool& useDefaultProc) {
            if (source.LookUp) return;
            glyph = &ownGlyph;
            useDefaultProc = false;
        };
        for (const TStyleCase& c : kStyleCases) {
            SCOPED_TRACE(std::string(source.Name) + ", " + c.Name);
            FEdit->SetDisplayStyle(c.Style);
            const TPaintedView view = Look();
            EXPECT_EQ(view.Count(Client(), source.GlyphColor) > 0, c.Glyph);
            EXPECT_EQ(view.Count(Client(), clWindowText) > 0, c.Text);
            // Unfocused and in the normal state, the background is clWindow under every style.
            EXPECT_EQ(FEdit->PaintedColor, clWindow);
        }
    }
    WriteSheet("edit-display-styles.png");
}

TEST_F(CustomQNEditPaintTest, ADrawingLookUpDrawsTheItemUnlessTheEditShowsAnError)
{
    // ldsLookUpDraw has the lookup draw the item itself; DrawnIds records the ids it was asked to
    // draw.
    TFakeLookUp lookUp { { { 12, u"Zielony", u"", u"G", clGreen } }, ldsLookUpDraw };
    FEdit->SetLookUpList(&lookUp);
    FEdit->Setup.ValueType = 11;

    const TPaintedView drawn = Look();
    EXPECT_EQ(lookUp.DrawnIds, (std::vector<Integer> { 12 }));
    EXPECT_GT(drawn.Count(Client(), clGreen), 0);
    // No clWindowText pixel shows, so the lookup's drawing took the place of the edit's own text.
    EXPECT_EQ(drawn.Count(Client(), clWindowText), 0);

    // A text the list lacks fails the exit check: the error colour and the text.
    FEdit->SetFocus();
    Application->ProcessMessages();
    // Selecting all makes the typing replace "Zielony" instead of adding to it.
    FEdit->SelectAll();
    Type(u"Biały");
    Leave();
    ASSERT_FALSE(FEdit->GetNormalState());
    const TPaintedView error = Look();
    // Still one drawn id: in the error state the lookup was not asked to draw again.
    EXPECT_EQ(lookUp.DrawnIds.size(), 1u);
    EXPECT_GT(error.Count(Client(), clRed), 0);
    EXPECT_GT(error.CountUnlike(Client(), clRed), 0) << "the text on the error colour";
    EXPECT_EQ(FEdit->PaintedColor, clRed);
    WriteSheet("edit-lookup-drawing.png");
}

TEST_F(CustomQNEditPaintTest, TheFocusedEditIsThePlatformsEditInTheNormalColour)
{
    // The first look is unfocused and right-justified.
    FEdit->SetAlignment(taRightJustify);
    const TPaintedView right = Look();
    // Text pixels must lie in the right half of the client area and none in the left half.
    EXPECT_GT(right.Count({ Client().Right / 2, 0, Client().Right, Client().Bottom }, clWindowText), 0);
    EXPECT_EQ(right.Count({ 0, 0, Client().Right / 2, Client().Bottom }, clWindowText), 0)
        << "the unfocused text lies on the right";

    FEdit->Setup.ValueType = 6;
    FEdit->SetFocus();
    Application->ProcessMessages();
    Type(u"x");
    Leave();
    const TPaintedView error = Look();
    // More than half of the client pixels are red, so the error colour fills the background and
    // not only the text.
    EXPECT_GT(error.Count(Client(), clRed), Client().Width() * Client().Height() / 2);

    FEdit->SetFocus();
    // Look invalidates the edit, so this capture shows the edit after it took the focus.
    const TPaintedView focused = Look();
    EXPECT_EQ(focused.Count(Client(), clRed), 0) << "entering ends the error look";
    EXPECT_GT(focused.Count(Client(), clWindowText), 0);
    EXPECT_EQ(FEdit->PaintedColor, clWindow);
    WriteSheet("edit-looks.png");
}

} // namespace

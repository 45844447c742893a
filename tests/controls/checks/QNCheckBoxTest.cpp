/*
 * Drives TQNExtCheckBox on a live form through CheckBoxFixture. It covers group rules when Checked
 * is set in code, toggling by click, double click and space release, F1 help, hint suppression,
 * style clamping, AutoSize and painting. Painting is checked two ways: by recording calls on the
 * shared scratch bitmap and on the control's canvas, and by comparing the composed screen with
 * cells of the program's glyph strip. Two tests read the box back from form streaming: one from a
 * streamed copy of the form, one from form text whose event properties name methods of a form
 * class with published methods.
 */
#include "controls/checks/QNCheckBox.h"

#include "tests/controls/checks/CheckBoxFixture.h"

#include "controls/base/dxBarForm.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Themes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Must equal CheckBoxStyleCount of the program's strip; PngOfEveryStyle lays out one row of boxes
// per style.
constexpr Integer kStripStyles = 14;
constexpr Integer kCell = 18;
constexpr TColor kMagenta = 0xFF00FF;

// Counts a box's OnClick and OnChange and keeps the last state OnChange saw.
struct TBoxEvents {
    Integer Clicks { 0 };
    Integer Changes { 0 };
    bool LastChange { false };

    // Replaces any handlers the box already has. The lambdas capture this, so the watcher has to
    // stay alive while the box can still fire them.
    void Watch(TQNCustomExtCheckBox& box)
    {
        box.OnClick = [this](TObject*) { ++Clicks; };
        box.OnChange = [this](TObject*, bool checked) {
            ++Changes;
            LastChange = checked;
        };
    }
};

class QNCheckBoxTest : public CheckBoxFixture {
protected:
    // Adds the box to the fixture's form. The default caption is the text that the drawing and
    // streaming tests look for.
    TQNExtCheckBox* NewBox(TRect bounds, const String& caption = u"Zgoda")
    {
        auto* box = Add<TQNExtCheckBox>(bounds);
        box->SetCaption(caption);
        return box;
    }

    // The box's client area on the composed screen.
    TRect OnScreen(const TControl& control) const
    {
        // Client (0, 0) mapped to screen coordinates, so the rectangle can be used directly on the
        // composed screen.
        const TPoint origin = control.ClientToScreen({ 0, 0 });
        return Bounds(origin.X, origin.Y, control.GetWidth(), control.GetHeight());
    }

    // True when the screen shows strip cell Index (its opaque pixels) at Where.
    static bool ShowsCell(const TSurface& screen, TPoint where, Integer index)
    {
        // Magenta pixels of the cell are skipped as transparent. Counting the others keeps an
        // all-magenta cell from matching anywhere.
        Integer opaque = 0;
        for (Integer y = 0; y < kCell; ++y)
            for (Integer x = 0; x < kCell; ++x) {
                // Cells sit side by side, so cell Index starts at x = Index × 18 in the strip.
                const TColor pixel = CheckBoxGlyph->Surface().Pixel(index * kCell + x, y);
                if (pixel == kMagenta) continue;
                ++opaque;
                if (screen.Pixel(where.X + x, where.Y + y) != pixel) return false;
            }
        return opaque > 0;
    }
};

// Field order in the cases: group index, AllowAllUp, B read-only, A's and B's start states, the
// value set on A, both expected states, and A's expected OnClick count.
struct CheckBoxGroupCase {
    std::string Name;
    Integer GroupIndex;
    bool AllowAllUp;
    bool OtherReadOnly;
    bool StartA;
    bool StartB;
    bool Value;   // what A is set to in code
    bool ExpectA;
    bool ExpectB;
    Integer AClicks;
};

class QNCheckBoxGroupTest : public QNCheckBoxTest, public ::testing::WithParamInterface<CheckBoxGroupCase> {};

// Box A and box B under one parent; A is set in code. B never hears of it:
// no OnClick and no OnChange, whatever happens to its state.
TEST_P(QNCheckBoxGroupTest, SettingOneBox)
{
    const CheckBoxGroupCase& c = GetParam();
    TQNExtCheckBox* a = NewBox(Rect(10, 10, 110, 27));
    TQNExtCheckBox* b = NewBox(Rect(10, 40, 110, 57));
    for (TQNExtCheckBox* box : { a, b }) {
        box->SetGroupIndex(c.GroupIndex);
        box->SetAllowAllUp(c.AllowAllUp);
    }
    // Start states are set and B made read-only before the watchers are attached, so only the one
    // SetChecked under test is counted.
    a->SetChecked(c.StartA);
    b->SetChecked(c.StartB);
    b->SetReadOnly(c.OtherReadOnly);
    TBoxEvents eventsA, eventsB;
    eventsA.Watch(*a);
    eventsB.Watch(*b);

    // In UncheckingRefusedWithoutAllowAllUpStillClicks, A stays checked without AllowAllUp, yet
    // its OnClick still fires once. Only SameStateFiresNothing, where A is already true, gives no
    // click.
    a->SetChecked(c.Value);

    EXPECT_EQ(a->GetChecked(), c.ExpectA);
    EXPECT_EQ(b->GetChecked(), c.ExpectB);
    EXPECT_EQ(eventsA.Clicks, c.AClicks);
    EXPECT_EQ(eventsA.Changes, 0) << "a change in code fires no OnChange";
    EXPECT_EQ(eventsB.Clicks, 0);
    EXPECT_EQ(eventsB.Changes, 0);
}

// A negative group never unchecks A and leaves B checked, as group 0 does. A read-only B keeps its
// check even when A in its group becomes checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, QNCheckBoxGroupTest,
    ::testing::Values(
        CheckBoxGroupCase { "CheckingReleasesTheOther", 1, true, false, false, true, true, true, false, 1 },
        CheckBoxGroupCase { "UncheckingWithAllowAllUp", 1, true, false, true, false, false, false, false, 1 },
        CheckBoxGroupCase { "UncheckingRefusedWithoutAllowAllUpStillClicks", 1, false, false, true, false, false, true, false, 1 },
        CheckBoxGroupCase { "NegativeGroupNeverUnchecks", -1, true, false, true, false, false, true, false, 1 },
        CheckBoxGroupCase { "NegativeGroupReleasesNothing", -1, true, false, false, true, true, true, true, 1 },
        CheckBoxGroupCase { "ReadOnlyBoxOfTheGroupKeepsItsCheck", 1, true, true, false, true, true, true, true, 1 },
        CheckBoxGroupCase { "NoGroupLeavesTheOtherAlone", 0, true, false, false, true, true, true, true, 1 },
        CheckBoxGroupCase { "SameStateFiresNothing", 1, true, false, true, false, true, true, false, 0 }),
    [](const auto& info) { return info.param.Name; });

TEST_F(QNCheckBoxTest, ClickTogglesFocusesAndReportsTheNewState)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    TBoxEvents events;
    events.Watch(*box);
    FForm->Show();

    ClickAt(*box, { 5, 5 });
    EXPECT_TRUE(box->GetChecked());
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(events.Clicks, 1) << "OnClick once, not again for the change of Checked";
    EXPECT_EQ(events.Changes, 1);
    EXPECT_TRUE(events.LastChange);

    // Read-only refuses the toggle, but OnClick and OnChange still fire, with the unchanged state
    // true.
    box->SetReadOnly(true);
    ClickAt(*box, { 5, 5 });
    EXPECT_TRUE(box->GetChecked()) << "a read-only box keeps its state";
    EXPECT_EQ(events.Clicks, 2);
    EXPECT_EQ(events.Changes, 2) << "and still reports it";
    EXPECT_TRUE(events.LastChange);
}

TEST_F(QNCheckBoxTest, SpaceReleaseAndEachClickOfADoubleClickToggle)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    TBoxEvents events;
    events.Watch(*box);
    FForm->Show();
    box->SetFocus();

    // The key press alone leaves the state as it was; the key up toggles. So each message is
    // processed before the check that follows it.
    InjectKeyDown(VK_SPACE);
    Application->ProcessMessages();
    EXPECT_FALSE(box->GetChecked()) << "the release toggles, not the press";
    InjectKeyUp(VK_SPACE);
    Application->ProcessMessages();
    EXPECT_TRUE(box->GetChecked());

    // Two clicks at one spot make a double click. Each half toggles, so the box ends checked again
    // and Changes reaches 1 + 2 = 3.
    ClickAt(*box, { 5, 5 });
    ClickAt(*box, { 5, 5 });
    EXPECT_TRUE(box->GetChecked()) << "the double click toggled twice";
    EXPECT_EQ(events.Changes, 3);
}

TEST_F(QNCheckBoxTest, F1ShowsTheHelpTextAndNothingElseSeesTheKey)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    // Only the part after the bar is what F1 shows.
    box->Hint = u"Zgoda|Zaznacz, jeśli się zgadzasz";
    std::vector<Word> seen;
    box->OnKeyDown = [&seen](TObject*, Word& key, TShiftState) { seen.push_back(key); };
    FForm->Show();
    box->SetFocus();
    // Collects the message boxes raised while it is alive, so their text can be checked.
    TScriptedMessageBoxes boxes;

    InjectKeyDown(VK_F1);
    InjectKeyDown(u'A');
    Application->ProcessMessages();

    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Zaznacz, jeśli się zgadzasz");
    // F1 is taken before OnKeyDown; the A pressed after it still reaches the handler.
    EXPECT_EQ(seen, std::vector<Word> { u'A' });
}

TEST_F(QNCheckBoxTest, HintOnlyWhileControlHintsAreOn)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    THintInfo info;
    for (const bool hints : { true, false }) {
        // CM_HINTSHOW answers 0 to let the hint show and 1 to suppress it.
        ShowControlHints = hints;
        EXPECT_EQ(box->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), hints ? 0 : 1) << hints;
    }
    // ShowControlHints is global, so it is put back for the tests that follow.
    ShowControlHints = true;
}

struct CheckBoxStyleCase {
    std::string Name;
    Integer Value;
    Integer Expected;
};

class QNCheckBoxStyleTest : public QNCheckBoxTest, public ::testing::WithParamInterface<CheckBoxStyleCase> {};

TEST_P(QNCheckBoxStyleTest, IsBroughtIntoTheStripsRange)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    box->SetStyle(GetParam().Value);
    EXPECT_EQ(box->GetStyle(), GetParam().Expected);
}

// Values below 1 become 1, and values above the strip's 14 styles become 14.
INSTANTIATE_TEST_SUITE_P(Cases, QNCheckBoxStyleTest,
                         ::testing::Values(CheckBoxStyleCase { "Zero", 0, 1 }, CheckBoxStyleCase { "Negative", -5, 1 },
                                           CheckBoxStyleCase { "First", 1, 1 }, CheckBoxStyleCase { "Inside", 7, 7 },
                                           CheckBoxStyleCase { "Last", 14, 14 }, CheckBoxStyleCase { "Beyond", 20, 14 }),
                         [](const auto& info) { return info.param.Name; });

TEST_F(QNCheckBoxTest, TheProgramsStripHoldsFourteenStylesOnMagenta)
{
    ASSERT_NE(CheckBoxGlyph, nullptr);
    // 1008 = 14 styles × 4 cells × 18 pixels.
    EXPECT_EQ(CheckBoxGlyph->GetWidth(), 1008);
    EXPECT_EQ(CheckBoxGlyph->GetHeight(), kCell);
    EXPECT_EQ(CheckBoxStyleCount(CheckBoxGlyph), kStripStyles);
    EXPECT_EQ(CheckBoxGlyph->GetTransparentColor(), kMagenta);
}

// A strip with no whole style (no height, or narrower than four cells) has no
// styles: counting them must not divide by a cell width of 0, and nothing of it
// is drawn.
TEST_F(QNCheckBoxTest, AStripWithoutStylesDrawsNoBox)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27), u"");
    FForm->Show();
    // The global strip is held here and put back at the end, because each pass points
    // CheckBoxGlyph at a local bitmap that dies with the pass.
    std::unique_ptr<TBitmap> program(CheckBoxGlyph);
    for (const TSize size : { TSize { 0, 0 }, TSize { 40, 0 }, TSize { 50, 18 } }) {
        TBitmap strip(size.cx, size.cy);
        CheckBoxGlyph = &strip;
        // The 50 × 18 strip has no style because 50 is less than four 18-pixel cells.
        EXPECT_EQ(CheckBoxStyleCount(&strip), 0) << size.cx << " x " << size.cy;
        // Even with no styles, SetStyle falls back to 1.
        box->SetStyle(20);
        EXPECT_EQ(box->GetStyle(), 1);
        box->Repaint();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        // Every client pixel has the box colour: no glyph is drawn, and the caption is empty.
        EXPECT_EQ(CountPixels(*screen, OnScreen(*box), ColorToRGB(box->GetColor())), box->GetWidth() * box->GetHeight())
            << "only the background, " << size.cx << " x " << size.cy;
    }
    CheckBoxGlyph = program.release();
}

TEST_F(QNCheckBoxTest, AutoSizeFollowsGlyphAndCaption)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27), u"");
    // Off then on gives the setter a real change, so the size is taken at once, before the form is
    // shown.
    box->SetAutoSize(false);
    box->SetAutoSize(true);
    EXPECT_EQ(box->GetWidth(), kCell) << "an empty caption leaves the glyph's width";
    EXPECT_GE(box->GetHeight(), kCell);

    FForm->Show();
    box->SetCaption(u"Zgoda");
    // The canvas gets the box font, so TextWidth measures the caption as AutoSize did.
    box->Canvas().Font().Assign(&box->GetFont());
    // 18 + 2 + caption width + 2: the same rule that CheckBoxAutoSize is tested with.
    EXPECT_EQ(box->GetWidth(), kCell + 2 + box->Canvas().TextWidth(u"Zgoda") + 2);

    auto glyph = std::make_unique<TBitmap>(30, 24);
    // GlyphSize takes the larger of the two glyphs, and AutoSize follows its height of 24.
    box->SetGlyphChecked(glyph.get());
    EXPECT_EQ(box->GlyphSize(), (TSize { 30, 24 })) << "the larger glyph of the two";
    EXPECT_EQ(box->GetHeight(), 24);
}

// Everything is drawn on the shared scratch bitmap; the control's own canvas
// gets one copy of it and no drawing call.
TEST_F(QNCheckBoxTest, EachPaintIsOneCopyOfTheScratchBitmap)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    box->SetStyle(2);
    box->SetChecked(true);
    FForm->Show();
    Application->ProcessMessages();
    // The recorders start after the first paint, so only the Repaint below is recorded.
    TCanvasRecorder onControl(box->Canvas());
    TCanvasRecorder onScratch(CheckBoxScratchBitmap->Canvas());

    box->Repaint();

    EXPECT_TRUE(onControl.Records().empty());
    ASSERT_FALSE(onScratch.Of(TCanvasOperation::FillRect).empty());
    // The first fill clears exactly the box's area, even when the scratch bitmap is larger.
    EXPECT_EQ(onScratch.Of(TCanvasOperation::FillRect)[0].Rect, Rect(0, 0, box->GetWidth(), box->GetHeight()));
    EXPECT_EQ(onScratch.DrawnText(), u"Zgoda");
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    const TRect client = OnScreen(*box);
    // Style 2 checked is cell (2 - 1) × 4 + 1 = 5. Each style has four cells: unchecked, checked,
    // then both disabled.
    EXPECT_TRUE(ShowsCell(*screen, { client.Left, client.Top }, (2 - 1) * 4 + 1)) << "style 2, checked";
    EXPECT_EQ(CountPixels(*screen, client, kMagenta), 0) << "the strip's background is left out";

    // The scratch bitmap grows for a larger box and keeps its size after.
    TQNExtCheckBox* wide = NewBox(Rect(10, 40, 290, 90));
    wide->SetAutoSize(false);
    // With AutoSize off these bounds stick; 280 × 50 is wider and taller than the first box.
    wide->SetBounds(10, 40, 280, 50);
    wide->Repaint();
    box->Repaint();
    EXPECT_GE(CheckBoxScratchBitmap->GetWidth(), 280);
    EXPECT_GE(CheckBoxScratchBitmap->GetHeight(), 50);
}

TEST_F(QNCheckBoxTest, ADisabledBoxEmbossesItsCaptionAndUsesTheDisabledCells)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    box->SetStyle(4);
    box->SetEnabled(false);
    FForm->Show();
    Application->ProcessMessages();
    TCanvasRecorder onScratch(CheckBoxScratchBitmap->Canvas());
    box->Repaint();

    const auto texts = onScratch.Of(TCanvasOperation::TextRect);
    // The caption is drawn twice: white shifted one pixel right and down, then gray. Together they
    // give the embossed look.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].FontColor, 0xFFFFFF);
    EXPECT_EQ(texts[1].FontColor, 0x808080);
    EXPECT_EQ(texts[0].Point.X, texts[1].Point.X + 1);
    EXPECT_EQ(texts[0].Point.Y, texts[1].Point.Y + 1);
    EXPECT_TRUE(onScratch.Of(TCanvasOperation::FrameRect).empty());
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    // Style 4, unchecked and disabled, is cell (4 - 1) × 4 + 2 = 14.
    EXPECT_TRUE(ShowsCell(*screen, OnScreen(*box).TopLeft(), (4 - 1) * 4 + 2)) << "unchecked disabled";

    // ReadOnly does not change the strip's look.
    box->SetEnabled(true);
    box->SetReadOnly(true);
    box->Repaint();
    const std::unique_ptr<TSurface> again = ComposeScreen();
    // Enabled and unchecked is cell 12, whether or not the box is read-only.
    EXPECT_TRUE(ShowsCell(*again, OnScreen(*box).TopLeft(), (4 - 1) * 4 + 0));
}

TEST_F(QNCheckBoxTest, TheThemedBoxReplacesStyleThreeOnly)
{
    // Themes stay on until this scope ends.
    TThemedScope themed;
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    FForm->Show();
    Application->ProcessMessages();
    for (const Integer style : { 3, 2 }) {
        box->SetStyle(style);
        // A new recorder for each style, so each pass sees only its own Rectangle calls.
        TCanvasRecorder onScratch(CheckBoxScratchBitmap->Canvas());
        box->Repaint();
        const auto boxes = onScratch.Of(TCanvasOperation::Rectangle);
        if (style == 2) {
            EXPECT_TRUE(boxes.empty()) << "style 2 comes from the strip";
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Rect, Bounds(2, 2, ThemedCheckBoxSize, ThemedCheckBoxSize)) << "centred in the glyph cell";
    }
}

TEST_F(QNCheckBoxTest, StreamsThroughAFormResource)
{
    InitializeQNCheckBoxUnit();
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    box->SetName(u"Box");
    box->SetAlignment(taLeftJustify);
    box->SetGroupIndex(2);
    box->SetAllowAllUp(false);
    box->SetStyle(5);
    box->SetReadOnly(true);
    box->SetChecked(true);
    TBitmap glyph(10, 12);
    glyph.Canvas().Brush().SetColor(clNavy);
    // Navy only fills 2..8, so pixel (4, 4) shows the glyph's pixels were streamed and not just
    // its size.
    glyph.Canvas().FillRect(Rect(2, 2, 8, 8));
    box->SetGlyphChecked(&glyph);

    TForm* copy = StreamedCopyOfForm();

    auto* read = As<TQNExtCheckBox>(copy->FindComponent(u"Box"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAlignment(), taLeftJustify);
    EXPECT_EQ(read->GetGroupIndex(), 2);
    EXPECT_FALSE(read->GetAllowAllUp());
    EXPECT_EQ(read->GetStyle(), 5);
    EXPECT_TRUE(read->GetReadOnly());
    EXPECT_TRUE(read->GetChecked());
    EXPECT_EQ(read->GetCaption(), u"Zgoda");
    ASSERT_EQ(read->GetGlyphChecked()->GetWidth(), 10);
    EXPECT_EQ(read->GetGlyphChecked()->Surface().Pixel(4, 4), ColorToRGB(clNavy));
    // Only the checked glyph was set, so the unchecked one reads back empty.
    EXPECT_TRUE(read->GetGlyphUnChecked()->Empty());
    // The copy is owned here and deleted before the unit is finalized.
    delete copy;
    FinalizeQNCheckBoxUnit();
}

// Every style of the strip in its four cells, plain and themed, for a person to
// look at; each box shows its own cell, and a disabled box an embossed caption.
TEST_F(QNCheckBoxTest, PngOfEveryStyle)
{
    // 14 rows 25 pixels apart and 4 columns 150 pixels apart fit within 620 × 400.
    FForm->SetBounds(0, 0, 620, 400);
    std::vector<TQNExtCheckBox*> boxes;
    for (Integer style = 1; style <= kStripStyles; ++style)
        for (Integer cell = 0; cell < 4; ++cell) {
            // Boxes are added style by style, so box i shows strip cell i. Columns 0 and 1 are
            // enabled, unchecked and checked; columns 2 and 3 are the same, disabled.
            auto* box = Add<TQNExtCheckBox>(Bounds(8 + cell * 150, 6 + (style - 1) * 25, 140, 20));
            // Taking the form's font sized the box to its empty caption.
            box->SetAutoSize(false);
            box->SetBounds(8 + cell * 150, 6 + (style - 1) * 25, 140, 20);
            box->SetStyle(style);
            box->SetCaption(u"Styl " + Str(std::to_string(style)) + (cell % 2 ? u" zaznaczony" : u" pusty"));
            box->SetChecked(cell % 2 == 1);
            box->SetEnabled(cell < 2);
            boxes.push_back(box);
        }
    FForm->Show();
    Application->ProcessMessages();
    WriteScreen("checkbox-styles.png");
    // The 18-pixel glyph is centred in the 20-pixel box; the caption starts 2 right of it.
    const auto glyphAt = [this](const TQNExtCheckBox& box) { return TPoint { OnScreen(box).Left, OnScreen(box).Top + 1 }; };
    std::unique_ptr<TSurface> screen = ComposeScreen();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Integer style = static_cast<Integer>(i) / 4 + 1;
        const Integer cell = static_cast<Integer>(i) % 4;
        EXPECT_TRUE(ShowsCell(*screen, glyphAt(*boxes[i]), static_cast<Integer>(i))) << "style " << style << ", cell " << cell;
        TRect caption = OnScreen(*boxes[i]);
        caption.Left += kCell + 2;
        // Disabled captions must show the emboss gray and white and no clWindowText. Enabled
        // captions must show clWindowText and no white.
        const bool disabled = cell >= 2;
        if (disabled) {
            EXPECT_GT(CountPixels(*screen, caption, 0x808080), 0) << "style " << style << ", cell " << cell;
        }
        EXPECT_EQ(CountPixels(*screen, caption, 0xFFFFFF) > 0, disabled) << "style " << style << ", cell " << cell;
        EXPECT_EQ(CountPixels(*screen, caption, clWindowText) > 0, !disabled) << "style " << style << ", cell " << cell;
    }
    TThemedScope themed;
    FForm->Invalidate();
    // The boxes are invalidated one by one as well, so each repaints with themes on.
    for (Integer i = 0; i < FForm->ControlCount(); ++i) FForm->Controls(i)->Invalidate();
    Application->ProcessMessages();
    WriteScreen("checkbox-styles-themed.png");
    screen = ComposeScreen();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(ShowsCell(*screen, glyphAt(*boxes[i]), static_cast<Integer>(i)), i / 4 + 1 != 3)
            << "themed: only style 3 leaves the strip, box " << i;
}

} // namespace

namespace {

TEST_F(QNCheckBoxTest, TheFocusRectangleGoesRoundACaptionOnly)
{
    TQNExtCheckBox* box = NewBox(Rect(10, 10, 110, 27));
    FForm->Show();
    box->SetFocus();
    Application->ProcessMessages();
    for (const String& caption : { String(), String(u"Zgoda") }) {
        box->SetCaption(caption);
        EXPECT_EQ(box->GetWidth() == kCell, caption.empty()) << "an empty caption leaves the glyph's width";
        TCanvasRecorder onScratch(CheckBoxScratchBitmap->Canvas());
        box->Repaint();
        // The focus rectangle is drawn with SetPixel calls, and none are made while the caption is
        // empty.
        EXPECT_EQ(onScratch.Of(TCanvasOperation::SetPixel).empty(), caption.empty()) << caption.size();
    }
}

} // namespace

namespace {

// A form whose methods the box's events are bound to by name.
class TF_Consent : public TForm {
    KELVO_CLASS(TF_Consent, TForm)
    explicit TF_Consent(TComponent* owner) : TForm(owner) {}
    void ConsentClick(TObject*) { Log.push_back("click"); }
    void ConsentChange(TObject*, bool checked) { Log.push_back(checked ? "change on" : "change off"); }
    void ConsentKeyDown(TObject*, Word& key, TShiftState) { Log.push_back("key " + std::to_string(key)); }
    // Refuses the drop, so the test can tell that this method answered DragOver.
    void ConsentDragOver(TObject*, TObject*, Integer x, Integer y, TDragState, bool& accept)
    {
        Log.push_back("drag over " + std::to_string(x) + "," + std::to_string(y));
        accept = false;
    }
    // Each handler appends one entry, and the test compares the whole sequence.
    std::vector<std::string> Log;
};

const TPublishedProperties& ConsentProperties()
{
    // Built once on first call. ConsentClick has the plain notify signature and goes through
    // PublishedMethod; the other three, with their own signatures, go through
    // TypedPublishedMethod.
    static const TPublishedProperties properties { {},
        { PublishedMethod(u"ConsentClick", &TF_Consent::ConsentClick),
          TypedPublishedMethod(u"ConsentChange", &TF_Consent::ConsentChange),
          TypedPublishedMethod(u"ConsentKeyDown", &TF_Consent::ConsentKeyDown),
          TypedPublishedMethod(u"ConsentDragOver", &TF_Consent::ConsentDragOver) },
        {} };
    return properties;
}

} // namespace

// Ties TF_Consent to ConsentProperties, so reading form text can find the handlers by name.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_Consent, TForm, ConsentProperties)

namespace {

// Besides the four event names, ParentCtl3D and DragMode check that ordinary properties next to
// them are read too.
constexpr std::string_view kConsentForm = R"(object F_Consent: TF_Consent
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Consent: TQNExtCheckBox
    Left = 8
    Top = 8
    Width = 120
    Height = 18
    Caption = 'Zgoda'
    OnClick = ConsentClick
    OnChange = ConsentChange
    OnKeyDown = ConsentKeyDown
    DragMode = dmAutomatic
    ParentCtl3D = False
    OnDragOver = ConsentDragOver
  end
end
)";

TEST_F(QNCheckBoxTest, EventsAreBoundByNameFromTheResource)
{
    InitializeQNCheckBoxUnit();
    auto* form = new TF_Consent(Application);
    // Reading the text creates the Consent box and binds its events to the form's methods named in
    // it.
    ReadFormText(*form, kConsentForm);
    auto* box = As<TQNExtCheckBox>(form->FindComponent(u"Consent"));
    ASSERT_NE(box, nullptr);
    // The box keeps the name of the bound method for OnChange and OnDragOver.
    EXPECT_EQ(box->OnChangeMethod, u"ConsentChange");
    EXPECT_EQ(box->OnDragOverMethod, u"ConsentDragOver");
    EXPECT_FALSE(box->GetParentCtl3D());
    ASSERT_EQ(box->DragMode, dmAutomatic);
    box->DragMode = dmManual; // so that the click below clicks
    form->Show();

    ClickAt(*box, { 5, 5 });
    InjectKeyDown(u'A');
    Application->ProcessMessages();
    bool accept = true;
    // DragOver is called directly; the bound ConsentDragOver sets accept to false.
    box->DragOver(box, 3, 4, dsDragMove, accept);
    EXPECT_FALSE(accept) << "the bound method answered";
    // The click comes before the change, and the key arrives as 65, the code of A.
    EXPECT_EQ(form->Log, (std::vector<std::string> { "click", "change on", "key 65", "drag over 3,4" }));
    delete form;
    // The unit is finalized only after the form it read is deleted.
    FinalizeQNCheckBoxUnit();
}

} // namespace

/*
 * Tests the label's line spacing, auto-sizing and measured text offset, its markup drawing, the
 * embossed disabled text, the dotted leader and streaming from a form resource. TCountingLabel
 * counts DoDrawText calls made with DT_CALCRECT, which shows when the label measures.
 * PaintedLeader records one paint and extracts the leader's MoveTo and LineTo. The text offset
 * reads NoIntValue until measured and moves the first line down when a raised digit needs room
 * above. An auto-sized label already has its offset after SetCaption. The last test checks pixels
 * of several shown labels.
 */
#include "controls/static/CustomQNLabel.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Utf.h"
#include "tests/controls/static/FormResource.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"
#include "tools/markup/MarkupReplacements.h"

#include "tests/controls/ShownPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The leader's pen colour; PaintedLeader picks out the leader's records by it together with psDot.
constexpr TColor kLeaderColor = 0xC0C0C0;

// Counts the measuring calls, so the measure-once rule can be seen.
class TCountingLabel : public TQNLabel {
public:
    explicit TCountingLabel(TComponent* owner) : TQNLabel(owner) {}
    Integer Measures { 0 };

protected:
    // Only calls carrying DT_CALCRECT count, so measuring is told apart from drawing.
    void DoDrawText(TRect& rect, Cardinal flags) override
    {
        if (flags & DT_CALCRECT) ++Measures;
        TQNLabel::DoDrawText(rect, flags);
    }
};

class CustomQNLabelTest : public ShownFormFixture {
protected:
    TQNLabel* AddLabel(const String& caption, TRect bounds = Bounds(10, 10, 65, 17))
    {
        auto* label = Add<TQNLabel>(bounds);
        label->SetCaption(caption);
        return label;
    }

    // The dotted leader's line of one paint: MoveTo and LineTo in the leader's pen.
    struct TLeader {
        bool Drawn { false };
        TPoint From, To;
    };
    // Only records in the dotted leader pen count; the last MoveTo gives From, and the last LineTo
    // gives To and marks the leader drawn.
    static TLeader PaintedLeader(TQNLabel& label)
    {
        TCanvasRecorder recorder(label.Canvas());
        label.Repaint();
        TLeader leader;
        for (const TCanvasRecord& r : recorder.Records()) {
            if (r.PenStyle != psDot || r.PenColor != kLeaderColor) continue;
            if (r.Operation == TCanvasOperation::MoveTo) leader.From = r.Point;
            if (r.Operation == TCanvasOperation::LineTo) {
                leader.To = r.Point;
                leader.Drawn = true;
            }
        }
        return leader;
    }
};

TEST_F(CustomQNLabelTest, LineSpaceingIsClampedToAtLeastATenth)
{
    struct TCase {
        const char* Name;
        Double Set, Reads;
    };
    // Zero or below reads back as the default 1.0, a positive value below 0.1 becomes 0.1, and
    // anything from 0.1 up is kept.
    const TCase cases[] = {
        { "zero is the default factor", 0, 1.0 },
        { "a negative one too", -2.5, 1.0 },
        { "below a tenth", 0.05, 0.1 },
        { "a tenth stays", 0.1, 0.1 },
        { "a wider spacing stays", 1.5, 1.5 },
    };
    for (const TCase& c : cases) {
        TQNLabel label(nullptr);
        label.SetLineSpaceing(c.Set);
        EXPECT_DOUBLE_EQ(label.GetLineSpaceing(), c.Reads) << c.Name;
    }
}

TEST_F(CustomQNLabelTest, EveryLineIsAsHighAsTheFontTimesTheLineSpacing)
{
    struct TCase {
        const char* Name;
        Double Spacing;
    };
    const TCase cases[] = { { "single", 1.0 }, { "one and a half", 1.5 }, { "double", 2.0 }, { "tight", 0.8 } };
    for (const TCase& c : cases) {
        TQNLabel* label = AddLabel(u"");
        label->SetLineSpaceing(c.Spacing);
        label->SetCaption(u"Pierwsza\r\nDruga");
        // Each line's height is the font's "Wy" height times the spacing, rounded; for example, 16
        // at 1.5 gives 24, so two lines make 48. The width follows the first line.
        const Integer line = static_cast<Integer>(Round(TextSize(label->GetFont(), u"Wy").cy * c.Spacing));
        EXPECT_EQ(label->GetHeight(), 2 * line) << c.Name;
        EXPECT_EQ(label->GetWidth(), TextSize(label->GetFont(), u"Pierwsza").cx) << c.Name;
        // Each label is deleted, so the next case starts on a fresh one.
        delete label;
    }
}

TEST_F(CustomQNLabelTest, AnUnmeasuredLabelMeasuresAtItsFirstPaintOnly)
{
    auto* label = Add<TCountingLabel>(Bounds(10, 10, 80, 20));
    label->SetAutoSize(false);
    label->SetCaption(u"Moc");
    // A label that is not auto-sized does not measure on SetCaption, so its offset still reads
    // NoIntValue.
    EXPECT_EQ(label->GetTextOffset(), NoIntValue);
    // Measures is reset after setup, so only the measuring done by paints is counted.
    label->Measures = 0;
    FForm->Show();
    // Taking the painted view causes the first paint, which measures once and sets the offset to 0
    // for a caption with nothing raised.
    const TPaintedView painted(*label);
    EXPECT_EQ(label->Measures, 1);
    EXPECT_EQ(label->GetTextOffset(), 0);
    label->Repaint();
    EXPECT_EQ(label->Measures, 1) << "later paints reuse the offset";
}

// A label that is not auto-sized measures its offset again for a new caption
// or line spacing, and draws its first line there.
TEST_F(CustomQNLabelTest, ANewCaptionOrLineSpacingIsMeasuredAgain)
{
    auto* label = Add<TCountingLabel>(Bounds(10, 10, 80, 40));
    label->SetAutoSize(false);
    label->SetCaption(u"m2");
    FForm->Show();
    label->Repaint();
    ASSERT_EQ(label->GetTextOffset(), 0);
    // Repaints while recording and returns the first text run's top, or -1 if nothing was drawn.
    const auto firstLineTop = [label] {
        TCanvasRecorder recorder(label->Canvas());
        label->Repaint();
        const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
        return runs.empty() ? -1 : runs[0].Point.Y;
    };
    // The !+ and != codes raise the digit, which needs room above, so the offset turns positive
    // and the first run is drawn that far down.
    label->SetCaption(u"m!+2!=");
    const Integer raised = firstLineTop();
    EXPECT_GT(label->GetTextOffset(), 0) << "the raised digit needs room above";
    EXPECT_EQ(raised, label->GetTextOffset());

    // With the plain caption back, the offset returns to 0 once painted.
    label->SetCaption(u"m2");
    firstLineTop();
    EXPECT_EQ(label->GetTextOffset(), 0);
    label->Measures = 0;
    // A new line spacing alone is measured again at the next paint, exactly once, and the first
    // line is drawn at the new offset.
    label->SetLineSpaceing(2.0);
    const Integer spaced = firstLineTop();
    EXPECT_EQ(label->Measures, 1) << "the new line factor is measured";
    EXPECT_EQ(spaced, label->GetTextOffset());
}

TEST_F(CustomQNLabelTest, ARaisedFirstLineIsMovedDownByTheTextOffset)
{
    TQNLabel* plain = AddLabel(u"m2");
    TQNLabel* raised = AddLabel(u"m!+2!=", Bounds(10, 40, 65, 17));
    EXPECT_EQ(plain->GetTextOffset(), 0);
    EXPECT_GT(raised->GetTextOffset(), 0);
    // Auto-sized, the offset is known right after SetCaption and adds to the height of the same
    // text without the raised code.
    EXPECT_EQ(raised->GetHeight(), plain->GetHeight() + raised->GetTextOffset()) << "the offset adds to the height";

    FForm->Show();
    TCanvasRecorder recorder(raised->Canvas());
    raised->Repaint();
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    // The caption splits into two runs: the base text moved down by the offset, and the raised
    // digit at row 0.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text, u"m");
    EXPECT_EQ(runs[0].Point.Y, raised->GetTextOffset()) << "the line moved down by the offset";
    EXPECT_EQ(runs[1].Text, u"2");
    EXPECT_EQ(runs[1].Point.Y, 0) << "so the raised digit starts at the label's top";
}

TEST_F(CustomQNLabelTest, AutoSizeKeepsTheSizeOfABlankCaptionAndEmbossesADisabledOneAPixelLarger)
{
    TQNLabel* label = AddLabel(u"Średnica");
    const TSize text = TextSize(label->GetFont(), u"Średnica");
    EXPECT_EQ(label->GetWidth(), text.cx);
    EXPECT_EQ(label->GetHeight(), text.cy);

    // An empty caption leaves the auto-sized bounds as they were.
    label->SetCaption(u"");
    EXPECT_EQ(label->GetWidth(), text.cx) << "a blank caption keeps the size";
    EXPECT_EQ(label->GetHeight(), text.cy);

    TQNLabel* disabled = AddLabel(u"Średnica", Bounds(10, 40, 65, 17));
    disabled->SetEnabled(false);
    // The caption is changed away and back so auto-sizing runs while disabled; the embossed copy
    // drawn one pixel off needs one more pixel in each direction.
    disabled->SetCaption(u"Średnica ");
    disabled->SetCaption(u"Średnica");
    EXPECT_EQ(disabled->GetWidth(), text.cx + 1);
    EXPECT_EQ(disabled->GetHeight(), text.cy + 1);
}

TEST_F(CustomQNLabelTest, AMarkedUpCaptionIsDrawnWithItsCodesApplied)
{
    TQNLabel* label = AddLabel(u"Moc !Bznamionowa!b");
    FForm->Show();
    TCanvasRecorder recorder(label->Canvas());
    label->Repaint();
    EXPECT_EQ(recorder.DrawnText(), u"Moc znamionowa");
    bool bold = false;
    for (const TCanvasRecord& r : recorder.Of(TCanvasOperation::TextOut))
        if (r.Text.find(u"znamionowa") != String::npos) bold = r.FontStyle.Contains(fsBold);
    EXPECT_TRUE(bold);
    TCanvas measure;
    measure.Font().Assign(&label->GetFont());
    // The auto-sized width is the markup's drawn width from MeasureMarkupWidth, not the raw
    // caption's width.
    EXPECT_EQ(label->GetWidth(), MeasureMarkupWidth(measure, u"Moc !Bznamionowa!b")) << "auto-sized to the drawn text";
}

TEST_F(CustomQNLabelTest, ADisabledLabelIsDrawnLitThenShadowedAPixelUpLeft)
{
    TQNLabel* label = AddLabel(u"Moc");
    label->SetEnabled(false);
    FForm->Show();
    TCanvasRecorder recorder(label->Canvas());
    label->Repaint();
    const std::vector<TCanvasRecord> texts = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    // The lit copy is drawn first, one pixel right of and below the shadowed copy drawn after it.
    EXPECT_EQ(texts[0].FontColor, clBtnHighlight);
    EXPECT_EQ(texts[1].FontColor, clBtnShadow);
    EXPECT_EQ(texts[0].Point.X, texts[1].Point.X + 1);
    EXPECT_EQ(texts[0].Point.Y, texts[1].Point.Y + 1);
}

TEST_F(CustomQNLabelTest, TheDottedLeaderJoinsTheTextToTheFarEdge)
{
    const String caption = u"Moc";
    TFont font;
    const TSize text = TextSize(font, caption);
    const Integer width = 200;
    // The leader runs at half the text height, rounded, and keeps a third of the text height,
    // rounded, from the text; a height of 16 gives y 8 and a gap of 5.
    const Integer y = static_cast<Integer>(Round(text.cy / 2.0));
    const Integer gap = static_cast<Integer>(Round(text.cy / 3.0));
    // Centred text starts at half the spare width, rounded, and the leader stops a gap before it.
    const Integer centredStart = static_cast<Integer>(Round((width - text.cx) / 2.0));
    struct TCase {
        const char* Name;
        TAlignment Alignment;
        bool AutoSize;
        TAddDotsStyle Dots;
        Integer LabelWidth;
        bool Drawn;
        Integer From, To;
    };
    // The last two rows expect no leader: an auto-sized label has no spare room, and a
    // right-aligned label only text plus gap wide leaves none left of the text.
    const TCase cases[] = {
        { "left: from a third of the height after the text to the right edge", taLeftJustify, false, adsDots, width, true,
          text.cx + gap, width },
        { "right: from the left edge to a gap before the text", taRightJustify, false, adsDots, width, true, 0,
          width - text.cx - gap },
        { "centred: from the left edge to a gap before the text", taCenter, false, adsDots, width, true, 0,
          centredStart - gap },
        { "no dots", taLeftJustify, false, adsNo, width, false, 0, 0 },
        { "an auto-sized label has no room for one", taLeftJustify, true, adsDots, width, false, 0, 0 },
        { "no room left of the text", taRightJustify, false, adsDots, text.cx + gap, false, 0, 0 },
    };
    FForm->Show();
    for (const TCase& c : cases) {
        // The label starts with an empty caption at its case width; AutoSize is set before the
        // caption, so with it off that width is kept.
        TQNLabel* label = AddLabel(u"", Bounds(10, 10, c.LabelWidth, text.cy));
        label->SetAutoSize(c.AutoSize);
        label->SetCaption(caption);
        label->SetAlignment(c.Alignment);
        label->SetAddDotsStyle(c.Dots);
        const TLeader leader = PaintedLeader(*label);
        EXPECT_EQ(leader.Drawn, c.Drawn) << c.Name;
        if (c.Drawn) {
            EXPECT_EQ(leader.From, Point(c.From, y)) << c.Name;
            EXPECT_EQ(leader.To, Point(c.To, y)) << c.Name;
        }
        delete label;
    }
}

TEST_F(CustomQNLabelTest, TheLabelStreamsItsSpacingAndLeaderFromAFormResource)
{
    // The resource sets the spacing, the leader style and inherited properties such as Align and
    // the drag settings; alTop stretches the label to the form's client width.
    constexpr std::string_view text = R"(object Form: TForm
  object Power: TQNLabel
    Left = 8
    Top = 8
    AutoSize = False
    Caption = 'Moc'
    LineSpaceing = 1.25
    AddDotsStyle = adsDots
    ParentShowHint = False
    Align = alTop
    DragKind = dkDock
    DragMode = dmAutomatic
  end
end
)";
    ReadFormResource(*FForm, text);

    auto* power = As<TQNLabel>(FForm->FindComponent(u"Power"));
    ASSERT_NE(power, nullptr);
    EXPECT_DOUBLE_EQ(power->GetLineSpaceing(), 1.25);
    EXPECT_EQ(power->GetAddDotsStyle(), adsDots);
    EXPECT_FALSE(power->GetAutoSize());
    EXPECT_FALSE(power->GetParentShowHint());
    EXPECT_EQ(power->GetAlign(), alTop);
    EXPECT_EQ(power->GetWidth(), FForm->ClientWidth());
    EXPECT_EQ(power->DragKind, dkDock);
    EXPECT_EQ(power->DragMode, dmAutomatic);
    // Each listed property must be published, so that FindPropInfo finds it on the class.
    for (const char16_t* name : { u"Alignment", u"Color", u"Font", u"FocusControl", u"Layout", u"ShowAccelChar",
                                  u"Transparent", u"WordWrap", u"ParentColor", u"ParentFont", u"BiDiMode", u"ParentBiDiMode",
                                  u"DragCursor", u"OnContextPopup", u"OnDragDrop", u"OnDragOver", u"OnEndDock",
                                  u"OnEndDrag", u"OnStartDock", u"OnStartDrag" })
        EXPECT_NE(FindPropInfo(TQNLabel::ClassInfo(), name), nullptr) << StringToUtf8(name);
}

// Leaders in the three alignments, a marked-up caption, wide line spacing and a
// disabled label, for a person to look at.
TEST_F(CustomQNLabelTest, LabelsShowOnTheScreen)
{
    FForm->SetBounds(20, 20, 320, 230);
    FForm->SetCaption(u"Etykiety");
    // Each leader label is 280 wide and not auto-sized, which leaves room for the leader beside
    // its text.
    const auto leader = [&](const String& caption, TAlignment alignment, Integer top) {
        TQNLabel* label = AddLabel(u"", Bounds(10, top, 280, 17));
        label->SetAutoSize(false);
        label->SetCaption(caption);
        label->SetAlignment(alignment);
        label->SetAddDotsStyle(adsDots);
        return label;
    };
    TQNLabel* leaders[] = { leader(u"Moc znamionowa", taLeftJustify, 10), leader(u"12,5 kW", taRightJustify, 30),
                            leader(u"Środek", taCenter, 50) };
    AddLabel(u"!BPogrubione!b i !Ikursywa!i, m!+2!=", Bounds(10, 75, 65, 17));
    TQNLabel* spaced = AddLabel(u"", Bounds(10, 100, 280, 60));
    spaced->SetAutoSize(false);
    spaced->SetWordWrap(true);
    spaced->SetLineSpaceing(1.6);
    spaced->SetCaption(u"Wiersze z odstępem półtora raza większym niż zwykle, zawinięte do szerokości");
    TQNLabel* disabled = AddLabel(u"Wyłączona etykieta", Bounds(10, 165, 65, 17));
    disabled->SetEnabled(false);
    FForm->Show();
    EXPECT_TRUE(WriteScreenForViewing("qn-labels.png"));

    // The same value as kLeaderColor, this time looked for on the screen.
    const TColor dots = 0xC0C0C0;
    for (Integer i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TShownPixels shown = ShownPixelsOf(*leaders[i]);
        // These are the extents of the black text and of the dotted pixels. The leader must be one
        // pixel high and lie after the text when left-aligned, and before it otherwise.
        const TRect text = shown.Extent(Rect(0, 0, 280, 17), clBlack);
        const TRect leaderLine = shown.Extent(Rect(0, 0, 280, 17), dots);
        ASSERT_FALSE(text.IsEmpty());
        ASSERT_FALSE(leaderLine.IsEmpty()) << "a dotted leader";
        EXPECT_EQ(leaderLine.Height(), 1);
        if (i == 0) {
            EXPECT_GT(leaderLine.Left, text.Right) << "after the text";
            EXPECT_GE(leaderLine.Right, 276) << "to the far edge";
        } else {
            EXPECT_LE(leaderLine.Left, 3) << "from the near edge";
            EXPECT_LT(leaderLine.Right, text.Left) << "up to the text";
        }
    }
    const TShownPixels wrapped = ShownPixelsOf(*spaced);
    const TRect lines = wrapped.Extent(Rect(0, 0, 280, 60), clBlack);
    // At spacing 1.6 the wrapped caption's lines must span at least two plain line heights.
    const Integer lineHeight = spaced->Canvas().TextHeight(u"Wy");
    EXPECT_GE(lines.Height(), 2 * lineHeight) << "two lines 1.6 lines apart";
    const TShownPixels greyed = ShownPixelsOf(*disabled);
    // A disabled label shows shadow and highlight pixels and no black.
    EXPECT_GT(greyed.Count(disabled->GetClientRect(), clBtnShadow), 0);
    EXPECT_GT(greyed.Count(disabled->GetClientRect(), clBtnHighlight), 0);
    EXPECT_EQ(greyed.Count(disabled->GetClientRect(), clBlack), 0) << "a disabled label is embossed";
}

} // namespace

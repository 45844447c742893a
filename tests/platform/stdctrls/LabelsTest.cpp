/*
 * Tests a label's auto-sizing, measuring, accelerator handling and painting on a shown form. A
 * subclass records the flags of each DoDrawText call and can replace the text, which shows that
 * measuring runs through DoDrawText with DT_CALCRECT. Accelerator tests send keys or CM_DIALOGCHAR
 * to the form and check whether the label's FocusControl gets the focus. Painting tests read back
 * pixels to check the label's colour, its transparency and its disabled look.
 */
#include "platform/stdctrls/Labels.h"

#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/Panels.h"
#include "platform/stdctrls/TrackBars.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the flags of every DoDrawText call, so the measuring path can be seen.
class TRecordingLabel : public TLabel {
public:
    explicit TRecordingLabel(TComponent* owner) : TLabel(owner) {}

    // Calls holds the flags in call order; a non-empty Shown replaces the text the label measures
    // and draws.
    std::vector<Cardinal> Calls;
    String Shown;

protected:
    // An empty Shown falls back to the label's own text.
    String GetLabelText() const override { return Shown.empty() ? TLabel::GetLabelText() : Shown; }
    void DoDrawText(TRect& rect, Cardinal flags) override
    {
        Calls.push_back(flags);
        // Forwarding to TLabel keeps measuring and drawing working, so the subclass only observes.
        TLabel::DoDrawText(rect, flags);
    }
};

class LabelsTest : public ShownFormFixture {
protected:
    TLabel* AddLabel(const String& caption)
    {
        // These bounds only set the position, because with AutoSize the size changes as soon as a
        // caption is set.
        auto* label = Add<TLabel>(Bounds(10, 10, 65, 17));
        label->SetCaption(caption);
        return label;
    }
};

TEST_F(LabelsTest, AutoSizeTakesTheTextsExtentWithoutTheAcceleratorMark)
{
    TLabel* label = AddLabel(u"&Nazwa pliku");
    // The & marks the accelerator and is not drawn, so the expected extent is measured without it.
    const TSize text = TextSize(label->GetFont(), u"Nazwa pliku");
    EXPECT_EQ(label->GetWidth(), text.cx);
    EXPECT_EQ(label->GetHeight(), text.cy);

    label->SetShowAccelChar(false);
    EXPECT_EQ(label->GetWidth(), TextSize(label->GetFont(), u"&Nazwa pliku").cx) << "the & is shown as it is";

    label->SetCaption(u"");
    // An empty caption is measured as one blank, so the label keeps the height of a text line.
    EXPECT_EQ(label->GetWidth(), TextSize(label->GetFont(), u" ").cx) << "an empty label keeps one blank's size";
    EXPECT_EQ(label->GetHeight(), text.cy);
}

TEST_F(LabelsTest, AutoSizeFollowsTheFontAndKeepsTheRightEdgeOfRightAlignedText)
{
    TLabel* label = AddLabel(u"Suma");
    label->SetAlignment(taRightJustify);
    // With right alignment the label grows to the left, keeping left + width equal to this value.
    const Integer right = label->GetLeft() + label->GetWidth();
    label->SetCaption(u"Suma końcowa");
    EXPECT_EQ(label->GetLeft() + label->GetWidth(), right);
    EXPECT_EQ(label->GetWidth(), TextSize(label->GetFont(), u"Suma końcowa").cx);

    TFont big;
    big.SetHeight(-24);
    // AutoSize also runs again when the font changes, and the label takes the height of the larger
    // font.
    label->SetFont(&big);
    EXPECT_EQ(label->GetHeight(), TextSize(big, u"Suma końcowa").cy);
}

TEST_F(LabelsTest, WordWrapMeasuresTheLinesAtTheLabelsWidth)
{
    TLabel* label = AddLabel(u"");
    // AutoSize is switched off first so the width set next is not changed by a caption update.
    label->SetAutoSize(false);
    const TSize oneLine = TextSize(label->GetFont(), u"jeden dwa");
    // The width fits "jeden dwa" plus 2 pixels, so the caption of four words breaks into two lines
    // once WordWrap is on before AutoSize measures.
    label->SetWidth(oneLine.cx + 2);
    label->SetCaption(u"jeden dwa jeden dwa");
    label->SetWordWrap(true);
    label->SetAutoSize(true);
    EXPECT_EQ(label->GetHeight(), 2 * oneLine.cy) << "two lines";
    EXPECT_LE(label->GetWidth(), oneLine.cx + 2) << "the width stays within the wrap width";

    TLabel* fixed = AddLabel(u"jeden dwa trzy cztery");
    fixed->SetAutoSize(false);
    // With AutoSize off, the 30-pixel width set here must survive the caption change.
    fixed->SetBounds(10, 40, 30, 17);
    fixed->SetCaption(u"inny");
    EXPECT_EQ(fixed->GetWidth(), 30) << "without AutoSize nothing changes";
}

TEST_F(LabelsTest, MeasuringGoesThroughDoDrawTextWithCalcRect)
{
    auto* label = Add<TRecordingLabel>(Bounds(10, 10, 65, 17));
    label->Calls.clear();
    // Shown is set before SetCaption so that the measuring triggered by the caption sees "Inny
    // tekst".
    label->Shown = u"Inny tekst";
    label->SetCaption(u"x");
    ASSERT_FALSE(label->Calls.empty());
    // The last call carries DT_CALCRECT, which marks it as measuring rather than drawing.
    EXPECT_NE(label->Calls.back() & DT_CALCRECT, 0u);
    EXPECT_EQ(label->GetWidth(), TextSize(label->GetFont(), u"Inny tekst").cx) << "the shown text is measured";

    FForm->Show();
    label->Calls.clear();
    // With a bottom layout the text height has to be known before drawing, so one paint gives a
    // measuring call followed by a drawing call.
    label->SetLayout(tlBottom);
    TPaintedView view(*label);
    ASSERT_EQ(label->Calls.size(), 2u) << "a bottom layout measures, then draws";
    EXPECT_NE(label->Calls[0] & DT_CALCRECT, 0u);
    EXPECT_EQ(label->Calls[1] & DT_CALCRECT, 0u);
}

TEST_F(LabelsTest, TheAcceleratorFocusesTheFocusControl)
{
    auto* target = Add<TTrackBar>(Bounds(10, 60, 150, 45));
    auto* other = Add<TTrackBar>(Bounds(10, 120, 150, 45));
    auto* panel = Add<TPanel>(Bounds(170, 10, 100, 40));
    // The label sits in the panel while its target is on the form, so the accelerator has to reach
    // it through the panel.
    auto* label = Add<TLabel>(Bounds(5, 5, 50, 17), panel);
    label->SetCaption(u"&Głośność");
    label->SetFocusControl(target);
    FForm->Show();
    // Focus starts on the other track bar so that a focus change to target proves the accelerator
    // worked.
    other->SetFocus();
    Application->ProcessMessages();

    // The focused track bar takes no characters, so the form offers the key to its
    // controls as an accelerator, and the label in the panel takes it.
    InjectKeyDown('G');
    InjectKeyUp('G');
    Application->ProcessMessages();
    EXPECT_TRUE(target->Focused());

    other->SetFocus();
    // Perform returns 0 when no control takes the character and non-zero when the label handles
    // it; the lower-case g still matches the G in the caption.
    EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, u'x'), 0) << "not the label's key";
    EXPECT_NE(FForm->Perform(CM_DIALOGCHAR, u'g'), 0) << "letters match without case";
    EXPECT_TRUE(target->Focused());
}

TEST_F(LabelsTest, NoAcceleratorWhenTheLabelCannotOfferOne)
{
    auto* other = Add<TTrackBar>(Bounds(10, 120, 150, 45));
    auto* target = Add<TTrackBar>(Bounds(10, 60, 150, 45));
    TLabel* label = AddLabel(u"&Głośność");
    label->SetFocusControl(target);
    FForm->Show();
    other->SetFocus();
    Application->ProcessMessages();

    struct TCase {
        const char* Name;
        void (*Apply)(TLabel&, TTrackBar&);
    };
    const TCase cases[] = {
        { "disabled label", [](TLabel& l, TTrackBar&) { l.SetEnabled(false); } },
        { "accelerators shown as text", [](TLabel& l, TTrackBar&) { l.SetShowAccelChar(false); } },
        { "hidden target", [](TLabel&, TTrackBar& t) { t.SetVisible(false); } },
    };
    for (const TCase& c : cases) {
        c.Apply(*label, *target);
        EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, u'g'), 0) << c.Name;
        EXPECT_FALSE(target->Focused()) << c.Name;
        label->SetEnabled(true);
        label->SetShowAccelChar(true);
        target->SetVisible(true);
    }

    delete target;
    // Deleting the target must clear the label's FocusControl, after which the key is no longer
    // handled.
    EXPECT_EQ(label->GetFocusControl(), nullptr) << "a freed focus control is forgotten";
    EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, u'g'), 0);
}

TEST_F(LabelsTest, PaintsItsTextOverItsColourUnlessTransparent)
{
    FForm->SetColor(clWhite);
    TLabel* label = AddLabel(u"WWWW");
    label->SetColor(clYellow);
    label->GetFont().SetColor(clBlack);
    FForm->Show();
    // The area is in the label's own coordinates and covers exactly its bounds.
    const TRect area = Rect(0, 0, label->GetWidth(), label->GetHeight());
    {
        TPaintedView view(*label);
        EXPECT_GT(view.CountUnlike(area, clYellow), 20) << "the text";
        EXPECT_GT(view.Count(area, clYellow), 10) << "the background";
        // x = width is the first column past the label, where the form's white must show.
        EXPECT_EQ(view.At(label->GetWidth(), 1), ColorToRGB(clWhite)) << "nothing outside the bounds";
    }
    label->SetTransparent(true);
    TPaintedView view(*label);
    // When transparent, no yellow is painted, and the form's white shows between the letters.
    EXPECT_EQ(view.Count(area, clYellow), 0);
    EXPECT_GT(view.Count(area, clWhite), 10) << "the form shows through";
}

TEST_F(LabelsTest, ADisabledLabelDrawsEmbossed)
{
    FForm->SetColor(clWhite);
    TLabel* label = AddLabel(u"WWWW");
    label->SetTransparent(true);
    label->SetEnabled(false);
    FForm->Show();
    TPaintedView view(*label);
    const TRect area = Rect(0, 0, label->GetWidth(), label->GetHeight());
    // A disabled label must show some clBtnShadow pixels and no black ones.
    EXPECT_GT(view.Count(area, clBtnShadow), 0);
    EXPECT_EQ(view.Count(area, clBlack), 0);
}

} // namespace

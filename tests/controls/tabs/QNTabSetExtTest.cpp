/*
 * Tests TQNTabSetExt against form resources. One test reads a strip from resource text and checks
 * that a property whose setter depends on another (the margin after the style) comes out as
 * written. It also checks that the loaded Hint returns whenever the mouse moves off the tabs. The
 * other test sets many properties, stores the form, reads it back and compares. That comparison
 * includes a tab glyph and two colours whose stream defaults differ from a new strip's values.
 */
#include "controls/tabs/QNTabSetExt.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class QNTabSetExtTest : public TabSetFixture {};

// A strip read from a form resource, its properties in the order their setters need.
TEST_F(QNTabSetExtTest, AStripReadsFromAFormResource)
{
    InitializeQNTabsUnit();
    ReadResourceText(*FForm, R"(object Form: TForm
  object Strip: TQNTabSetExt
    Left = 4
    Top = 4
    Width = 200
    Height = 22
    Hint = 'Pasek'
    Style = tsFlat
    Margin = 2
    TabHeight = 18
    SelTabHeight = 21
    Tabs.Strings = (
      'Dane'
      'Wyniki')
    TabIndex = 1
  end
end
)");
    FinalizeQNTabsUnit();
    auto* strip = As<TQNTabSetExt>(FForm->FindComponent(u"Strip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Hint, u"Pasek");
    // Flat accepts a margin of 2, and because Margin follows Style in the text no later style
    // change raises it.
    EXPECT_EQ(strip->GetMargin(), 2) << "read after the style";
    EXPECT_EQ(strip->GetSelTabHeight(), 21);
    EXPECT_EQ(strip->GetTabIndex(), 1);
    // The second tab read from Tabs.Strings has image index 1.
    EXPECT_EQ(strip->GetTabs()->TabObject(1)->GetImageIndex(), 1);

    // The Hint as loaded comes back whenever the mouse leaves the tabs.
    Paint();
    // x 20 and 60 lie on the first and second tab, and 190 lies past them, where the strip's own
    // Hint shows again.
    for (const auto& [x, hint] : { std::pair { 20, u"Dane" }, { 190, u"Pasek" }, { 60, u"Wyniki" }, { 190, u"Pasek" } }) {
        InjectMouseMove(strip->ClientToScreen({ x, 5 }));
        // Lets the injected move be handled before the hint is checked.
        Application->ProcessMessages();
        EXPECT_EQ(strip->Hint, hint) << x;
    }
}

TEST_F(QNTabSetExtTest, AStoredStripReadsBackEqual)
{
    auto* strip = Add<TQNTabSetExt>(Rect(4, 4, 204, 28));
    strip->SetName(u"Strip");
    strip->SetStyle(tsFlat);
    strip->SetMargin(3);
    strip->SetTabPosition(tpTop);
    strip->SetPaintStyle(psCaptionGlyph);
    strip->SetBackgroundColor(clNone);
    // The stream defaults of these two differ from a new strip's values.
    strip->SetHotTextColor(clWindowText);
    strip->SetUnselectedColor(clWindow);
    for (const char16_t* entry : { u"Dane|Dane ogólne", u"Wyniki" }) strip->GetTabs()->Add(entry);
    // A red square glyph; after reading back, its pixel at (8, 8) must still be red.
    strip->GetTabs()->TabObject(1)->SetGlyph(SquareGlyph(clRed).get());
    strip->SetTabIndex(1);
    strip->SetAlign(alBottom);
    strip->DragKind = dkDock;
    strip->DragMode = dmAutomatic;

    TForm* copy = StoredFormReadBack();

    auto* read = As<TQNTabSetExt>(copy->FindComponent(u"Strip"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetStyle(), tsFlat);
    EXPECT_EQ(read->GetMargin(), 3);
    EXPECT_EQ(read->GetTabPosition(), tpTop);
    EXPECT_EQ(read->GetPaintStyle(), psCaptionGlyph);
    EXPECT_EQ(read->GetBackgroundColor(), clNone);
    EXPECT_EQ(read->GetHotTextColor(), clBlack) << "its stream default is not written";
    // The same holds here: clWindow is not written, so the read strip keeps its constructor value
    // cl3DLight.
    EXPECT_EQ(read->GetUnselectedColor(), cl3DLight);
    EXPECT_EQ(read->GetTabIndex(), 1);
    EXPECT_EQ(read->GetAlign(), alBottom);
    EXPECT_EQ(read->DragKind, dkDock);
    EXPECT_EQ(read->DragMode, dmAutomatic);
    ASSERT_EQ(read->GetTabs()->Count(), 2);
    EXPECT_EQ(read->GetTabs()->Strings(0), u"Dane|Dane ogólne");
    const TBitmap* glyph = read->GetTabs()->TabObject(1)->GetGlyph();
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->Surface().Pixel(8, 8), clRed);
    delete copy;
}

} // namespace

/*
 * Checks that form resource text builds the static controls once StaticControlsUnit is
 * initialised. After a read, the tests check properties, nesting and a FocusControl reference to a
 * sibling. A range stored turned round is checked too. The last test shows a whole form and writes
 * the screen to a PNG for viewing.
 */
#include "platform/stdctrls/StaticControlsUnit.h"

#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/stdctrls/Bevels.h"
#include "platform/stdctrls/GroupBoxes.h"
#include "platform/stdctrls/Images.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/Panels.h"
#include "platform/stdctrls/SpeedButtons.h"
#include "platform/stdctrls/TrackBars.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenImage.h"

#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/FormsUnitFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

class StaticControlsUnitTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        // The unit is initialised after the forms fixture's SetUp and finalised before its
        // TearDown, so it lives inside that fixture's lifetime.
        InitializeStaticControlsUnit();
    }
    void TearDown() override
    {
        FinalizeStaticControlsUnit();
        FormsUnitFixture::TearDown();
    }

    // A new form read from the text of its resource.
    static TForm* ReadForm(std::string_view text)
    {
        // Application is passed as the owner; the tests do not delete the forms they read.
        auto* form = new TForm(Application);
        ReadText(*form, text);
        return form;
    }

    static void ReadText(TComponent& root, std::string_view text)
    {
        ReadResourceText(root, text);
    }
};

TEST_F(StaticControlsUnitTest, AFormResourceBuildsTheControlsWithTheirProperties)
{
    // The range lies above the default maximum, and Min comes first.
    constexpr std::string_view text = R"(object Form: TForm
  object Panel: TPanel
    BevelOuter = bvLowered
    Alignment = taLeftJustify
    object Volume: TTrackBar
      Min = 20
      Max = 50
      Position = 30
      TickStyle = tsManual
    end
    object VolumeLabel: TLabel
      Caption = '&Głośność'
      FocusControl = Volume
      WordWrap = True
    end
  end
  object Line: TBevel
    Shape = bsTopLine
  end
end
)";
    TForm* form = ReadForm(text);
    // If any lookup fails, or finds a component of another type, the ASSERT below stops the test
    // before anything is dereferenced.
    auto* panel = As<TPanel>(form->FindComponent(u"Panel"));
    auto* volume = As<TTrackBar>(form->FindComponent(u"Volume"));
    auto* label = As<TLabel>(form->FindComponent(u"VolumeLabel"));
    auto* line = As<TBevel>(form->FindComponent(u"Line"));
    ASSERT_TRUE(panel && volume && label && line);
    EXPECT_EQ(panel->GetBevelOuter(), bvLowered);
    EXPECT_EQ(panel->GetAlignment(), taLeftJustify);
    EXPECT_EQ(volume->GetMin(), 20);
    EXPECT_EQ(volume->GetMax(), 50);
    EXPECT_EQ(volume->GetPosition(), 30);
    EXPECT_EQ(volume->GetTickStyle(), tsManual);
    // FocusControl = Volume names the track bar read just before it in the same panel, and reads
    // back as that object.
    EXPECT_EQ(label->GetFocusControl(), volume);
    EXPECT_TRUE(label->GetWordWrap());
    // Nesting in the text makes the label a child of the panel.
    EXPECT_EQ(label->GetParent(), panel);
    EXPECT_EQ(line->GetShape(), bsTopLine);
}

TEST_F(StaticControlsUnitTest, AStoredRangeTurnedRoundIsMadeWhole)
{
    constexpr std::string_view text = R"(object Form: TForm
  object Volume: TTrackBar
    Min = 8
    Max = 3
    Position = 5
  end
end
)";
    // Min 8 is read before Max 3, so the stored range is turned round. Once read, all three values
    // meet at 8: minimum, maximum and position.
    TForm* form = ReadForm(text);
    auto* volume = As<TTrackBar>(form->FindComponent(u"Volume"));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetMin(), 8);
    EXPECT_EQ(volume->GetMax(), 8);
    EXPECT_EQ(volume->GetPosition(), 8);
}

// Every control on one form, written out as the screen shows it, for a person to
// look at (KELVO_TEST_OUTPUT names the folder).
TEST_F(StaticControlsUnitTest, TheControlsShowOnTheScreen)
{
    constexpr std::string_view text = R"(object Form: TForm
  Left = 20
  Top = 20
  Width = 360
  Height = 240
  Caption = 'Kontrolki'
  object Panel: TPanel
    Left = 8
    Top = 8
    Width = 160
    Height = 41
    Caption = 'Panel'
    BevelInner = bvLowered
  end
  object Box: TGroupBox
    Left = 176
    Top = 8
    Width = 160
    Height = 80
    Caption = 'Grupa'
    object InBox: TLabel
      Left = 10
      Top = 24
      Caption = 'Etykieta w &grupie'
    end
  end
  object Volume: TTrackBar
    Left = 8
    Top = 56
    Position = 4
  end
  object Bold: TSpeedButton
    Left = 8
    Top = 110
    Caption = 'B'
    GroupIndex = 1
    Down = True
  end
  object Italic: TSpeedButton
    Left = 32
    Top = 110
    Caption = 'I'
    GroupIndex = 1
  end
  object Line: TBevel
    Left = 8
    Top = 140
    Width = 320
    Height = 2
    Shape = bsTopLine
  end
end
)";
    TForm* form = ReadForm(text);
    form->Show();
    const std::filesystem::path file = TestOutputFile("static-controls.png");
    // The old file is removed first, so the exists check proves this run wrote it.
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    // Down = True on Bold survives Italic being read after it in the same group 1.
    EXPECT_TRUE(As<TSpeedButton>(form->FindComponent(u"Bold"))->GetDown());
}

} // namespace

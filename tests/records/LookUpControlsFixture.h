#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/os/StringTable.h"
#include "platform/stdctrls/ItemPainting.h"
#include "records/LookUpCtrls.h"
#include "tools/numbers/NoValues.h"
#include "resources/ProgramResources.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <functional>
#include <string_view>
#include <vector>

// A form as the designer stores one: a lookup list of three colours (the last
// disabled) with the edit entry, a combo and a list box that show it.
constexpr std::string_view kLookUpControlsForm = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Kolory: TLookUp
    Columns = 0
    AddEditItem = True
    Items.Items = (
      '&Czerwony'
      'Kolor ognia'
      'R'
      1
      True
      0
      False
      'Zielony'
      'Kolor trawy'
      'G'
      2
      True
      1
      False
      'Niebieski'
      'Kolor nieba'
      'B'
      3
      False
      2
      False)
  end
  object Kombi: TLookUpComboBox0
    Left = 8
    Top = 8
    Width = 180
    Height = 24
    DisplayStyle = dsCaptionGlyph
    Alignment = taLeftJustify
    BorderStyle = bsFlat
    LookUpDropDown = False
    DropDownCount = 5
    ItemHeight = 20
    Text = 'Zielony'
  end
  object Lista: TLookUpListBox0
    Left = 8
    Top = 40
    Width = 180
    Height = 110
    DisplayStyle = dsIdStrGlyph
    Alignment = taLeftJustify
    PictureWidth = 18
    ItemHeight = 20
  end
end
)";

// The glyphs of the three colours.
constexpr TColor kGlyphColors[] = { clRed, clGreen, clBlue };

// The form read and shown; both controls show the lookup, whose items have
// glyphs of their colour.
class LookUpControlsFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        InstallStringTable(StringTableSource());
        InitializeLookUpUnit();
        ReadResourceText(*FForm, kLookUpControlsForm);
        LookUp = As<TLookUp>(FForm->FindComponent(u"Kolory"));
        Combo = As<TLookUpComboBox0>(FForm->FindComponent(u"Kombi"));
        List = As<TLookUpListBox0>(FForm->FindComponent(u"Lista"));
        ASSERT_TRUE(LookUp && Combo && List);
        auto* images = new TImageList(FForm, 16, 16);
        for (TColor color : kGlyphColors) {
            TBitmap square(16, 16);
            square.Canvas().Brush().SetColor(color);
            square.Canvas().FillRect({ 0, 0, 16, 16 });
            // A white corner is the glyph's transparent colour; the square stays.
            square.Canvas().SetPixel(0, 15, clWhite);
            images->Add(square);
        }
        LookUp->SetImages(images);
        FForm->Show();
        Combo->SetLookUp(LookUp);
        List->SetLookUp(LookUp);
    }

    void TearDown() override
    {
        FinalizeLookUpUnit();
        ShownFormFixture::TearDown();
    }

    static std::vector<String> Strings(const TStrings& items)
    {
        std::vector<String> strings;
        for (Integer i = 0; i < items.Count(); ++i) strings.push_back(items.Strings(i));
        return strings;
    }

    // How many pixels of Bitmap are Color.
    static Integer PixelsOf(const TBitmap& bitmap, TColor color)
    {
        Integer count = 0;
        for (Integer y = 0; y < bitmap.GetHeight(); ++y)
            for (Integer x = 0; x < bitmap.GetWidth(); ++x) count += bitmap.Canvas().GetPixel(x, y) == color;
        return count;
    }

    TLookUp* LookUp { nullptr };
    TLookUpComboBox0* Combo { nullptr };
    TLookUpListBox0* List { nullptr };
};

// Each kind of change of the lookup, and the captions both controls show after it.
struct TLookUpChangeCase {
    const char* Name;
    std::function<void(TLookUp&)> Change;
    std::vector<String> Captions;
};

inline const std::vector<TLookUpChangeCase>& LookUpChangeCases()
{
    static const std::vector<TLookUpChangeCase> cases {
        { "AddItem", [](TLookUp& l) { l.AddItem(u"Ż&ółty", u"Y", 4, u""); },
          { u"Czerwony", u"Zielony", u"Niebieski", u"Żółty" } },
        { "the edit entry off", [](TLookUp& l) { l.SetAddEditItem(false); }, { u"Czerwony", u"Zielony", u"Niebieski" } },
        { "ClearItems", [](TLookUp& l) { l.ClearItems(); }, {} },
        { "a caption", [](TLookUp& l) { l.GetItem(1)->SetCaption(u"Seledynowy"); },
          { u"Czerwony", u"Seledynowy", u"Niebieski" } },
        { "Changed", [](TLookUp& l) {
              l.OnUpdateItems = [&l](TObject*) { l.GetItem(2)->SetCaption(u"Granatowy"); };
              l.Changed();
          }, { u"Czerwony", u"Zielony", u"Granatowy" } },
    };
    return cases;
}

/*
 * Reads a stored form of bound check boxes, radio buttons, a radio group and a check-box group. It
 * checks that each control is bound to its field and keeps its stored options, and that once shown
 * each reflects its field's value and paints its content. A second fixture removes the radio
 * group's stored items from the same text and checks that the group builds its buttons from the
 * lookup once its field is bound.
 */
#include "records/QNDBControls.h"

#include "platform/rtl/Utf.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/records/dbcontrols/BoundFormFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A stored form with two yes/no fields and a colour, each shown by the bound
// check boxes, radio buttons and groups. The radio group's items were made from
// the lookup when the option was switched on, and are stored with it.
constexpr const char* kChoiceForm = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 420
  Height = 260
  object Kolory: TLookUp
    Items.Items = (
      'Czerwony' 'ognisty' 'R' 12 True -1 False
      'Zielony' 'trawiasty' 'G' 3 True -1 False
      'Niebieski' 'morski' 'B' 7 True -1 False)
  end
  object Rec: TQNDBRecord
    object Ogrzewanie: TDataBooleanField
      Caption = 'Ogrzewanie'
      Value = True
    end
    object Klima: TDataBooleanField
      Caption = 'Klimatyzacja'
    end
    object Kolor: TDataLookUpField
      Caption = 'Kolor'
      LookUp = Kolory
      ValueMode = vmItemIndex
    end
  end
  object CbOgrzewanie: TQNDBCheckBox
    Left = 8
    Top = 8
    QNField = Ogrzewanie
    SetFieldDataAfterClick = True
  end
  object XcKlima: TQNDBExtCheckBox
    Left = 8
    Top = 32
    QNField = Klima
    SetFieldDataAfterClick = False
  end
  object RbOgrzewanie: TQNDBRadioButton
    Left = 8
    Top = 64
    Width = 140
    QNField = Ogrzewanie
    SetFieldDataAfterClick = True
  end
  object RbKlima: TQNDBRadioButton
    Left = 8
    Top = 88
    Width = 140
    QNField = Klima
    SetFieldDataAfterClick = True
    Alignment = taLeftJustify
  end
  object RgKolor: TQNDBRadioGroup
    Left = 170
    Top = 5
    Width = 230
    Height = 105
    QNField = Kolor
    SetFieldDataOnExit = False
    ItemsFormLookUp = True
    Items.Strings = (
      'Czerwony|ognisty'
      'Zielony|trawiasty'
      'Niebieski|morski')
  end
  object CgDodatki: TQNDBCheckBoxGroup
    Left = 170
    Top = 115
    Width = 230
    Height = 100
    Caption = 'Dodatki'
    Items.Strings = (
      'Garaż|miejsce w garażu'
      'Piwnica|komórka lokatorska')
  end
end
)";

class BoundChoiceControlsResourceTest : public BoundFormFixture {
protected:
    // The fixture reads this text into its form before each test.
    const char* FormText() const override { return kChoiceForm; }
};

TEST_F(BoundChoiceControlsResourceTest, EachControlIsReadBoundAndShowsItsFieldsValue)
{
    auto* heating = Find<TCustomBooleanField>(u"Ogrzewanie");
    auto* cooling = Find<TCustomBooleanField>(u"Klima");
    auto* colour = Find<TCustomLookUpField>(u"Kolor");
    auto* box = Find<TQNDBCheckBox>(u"CbOgrzewanie");
    auto* extBox = Find<TQNDBExtCheckBox>(u"XcKlima");
    auto* heatingButton = Find<TQNDBRadioButton>(u"RbOgrzewanie");
    auto* coolingButton = Find<TQNDBRadioButton>(u"RbKlima");
    auto* group = Find<TQNDBRadioGroup>(u"RgKolor");
    auto* boxes = Find<TQNDBCheckBoxGroup>(u"CgDodatki");
    ASSERT_TRUE(heating && cooling && colour && box && extBox && heatingButton && coolingButton && group && boxes);
    EXPECT_EQ(box->GetQNField(), heating);
    EXPECT_FALSE(extBox->SetFieldDataAfterClick);
    EXPECT_EQ(coolingButton->GetAlignment(), taLeftJustify);
    EXPECT_EQ(group->GetQNField(), colour);
    EXPECT_FALSE(group->SetFieldDataOnExit);
    EXPECT_TRUE(group->GetItemsFormLookUp());
    // Reading the form raised no message box.
    EXPECT_TRUE(Boxes.Boxes.empty());

    // The lookup field is in vmItemIndex mode, so 1 selects the second lookup item, and the radio
    // group's index follows it below.
    colour->SetAsInteger(1);
    boxes->SetCheckedMask(2);
    FForm->Show();
    Application->ProcessMessages();
    // Ogrzewanie is stored True and Klima has no Value, so the heating box and button show checked
    // and the cooling ones do not.
    EXPECT_TRUE(box->GetChecked());
    EXPECT_FALSE(extBox->GetChecked());
    EXPECT_TRUE(heatingButton->GetChecked());
    EXPECT_FALSE(coolingButton->GetChecked());
    EXPECT_EQ(group->GetItemIndex(), 1);
    // Each listed control must paint more than 20 client pixels unlike its own colour, which shows
    // that it drew its content rather than only its background.
    for (TWinControl* control : std::initializer_list<TWinControl*> { box, extBox, heatingButton, group, boxes }) {
        TPaintedView view(*control);
        EXPECT_GT(view.CountUnlike(control->GetClientRect(), control->GetColor()), 20) << StringToUtf8(control->ClassName());
    }
    EXPECT_TRUE(WriteScreenForViewing("BoundChoiceControls.png"));
}

// The form above with the radio group's stored items left out: with the
// option on, the field is bound only after the option was read.
class BoundRadioGroupWithoutItemsTest : public BoundFormFixture {
protected:
    const char* FormText() const override
    {
        // Built once and kept for the process, so the returned pointer stays valid.
        static const std::string text = [] {
            std::string form = kChoiceForm;
            // Finds the first Items.Strings line whose first item is 'Czerwony|, which is the
            // radio group's. The check-box group's list starts with another item and stays in
            // place.
            const std::size_t from = form.find("    Items.Strings = (\n      'Czerwony|");
            // Erases from that line through the ")" that closes the list; the +2 also removes the
            // ")" and its newline.
            form.erase(from, form.find(")\n", from) + 2 - from);
            return form;
        }();
        return text.c_str();
    }
};

TEST_F(BoundRadioGroupWithoutItemsTest, TheButtonsAreMadeOnceTheFieldIsBound)
{
    auto* group = Find<TQNDBRadioGroup>(u"RgKolor");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->GetQNField(), nullptr);
    // The three buttons come from the three lookup items.
    ASSERT_EQ(group->ItemCount(), 3);
    EXPECT_EQ(group->Button(2)->GetCaption(), u"Niebieski");
    // In vmItemIndex mode, 2 is the third lookup item, so the third button becomes selected.
    Find<TDataLookUpField>(u"Kolor")->SetAsInteger(2);
    EXPECT_EQ(group->GetItemIndex(), 2);
}

} // namespace

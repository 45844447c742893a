/*
 * Checks that a form read from the designer's text format comes back with every data-bound control
 * tied to the right record field and carrying the options written for it. FormText hands
 * kBoundForm to BoundFormFixture. The test then finds the components by name and compares their
 * bindings and options. Next it sets two field values and checks that the lookup controls follow
 * them. Last, it shows the form and writes a screenshot for viewing.
 */
#include "records/QNDBControls.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/records/dbcontrols/BoundFormFixture.h"

#include <gtest/gtest.h>

namespace {

// A form as the designer stores one: a record with a field of each kind and a
// bound control of each class.
constexpr const char* kBoundForm = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Kolory: TLookUp
    Items.Items = (
      'Czerwony' 'ognisty' 'R' 12 True -1 False
      'Zielony' 'trawiasty' 'G' 3 True -1 False)
  end
  object Rec: TQNDBRecord
    object Miasto: TDataStringField
      Caption = 'Miasto'
    end
    object Uwagi: TDataStringField
      Caption = 'Uwagi'
      MultyLine = True
    end
    object Kolor: TDataLookUpField
      Caption = 'Kolor'
      LookUp = Kolory
      ValueMode = vmItemId
    end
  end
  object EdMiasto: TQNDBEdit
    Left = 8
    Top = 8
    Width = 130
    Height = 22
    QNField = Miasto
    SetFieldDataOnChange = True
  end
  object MmUwagi: TQNDBMemo
    Left = 8
    Top = 36
    Width = 130
    Height = 50
    QNField = Uwagi
    FieldAlignment = False
  end
  object CbMiasto: TQNDBComboBox
    Left = 150
    Top = 8
    Width = 130
    Height = 22
    QNField = Miasto
    SetFieldDataOnExit = False
  end
  object LbMiasto: TQNDBListBox
    Left = 150
    Top = 36
    Width = 130
    Height = 50
    QNField = Miasto
  end
  object LcKolor: TQNDBLookUpComboBox
    Left = 8
    Top = 92
    Width = 130
    Height = 22
    QNField = Kolor
    LookUpDropDown = False
  end
  object LlKolor: TQNDBLookUpListBox
    Left = 150
    Top = 92
    Width = 130
    Height = 50
    QNField = Kolor
  end
end
)";

class QNDBControlsResourceTest : public BoundFormFixture {
protected:
    const char* FormText() const override { return kBoundForm; }
};

TEST_F(QNDBControlsResourceTest, EachControlIsReadBoundWithItsOptions)
{
    auto* city = Find<TCustomQNField>(u"Miasto");
    auto* colour = Find<TCustomQNField>(u"Kolor");
    auto* edit = Find<TQNDBEdit>(u"EdMiasto");
    auto* memo = Find<TQNDBMemo>(u"MmUwagi");
    auto* combo = Find<TQNDBComboBox>(u"CbMiasto");
    auto* list = Find<TQNDBListBox>(u"LbMiasto");
    auto* lookUpCombo = Find<TQNDBLookUpComboBox>(u"LcKolor");
    auto* lookUpList = Find<TQNDBLookUpListBox>(u"LlKolor");
    // Every later line dereferences these pointers, so one component missing from the loaded form
    // stops the test here instead of crashing it.
    ASSERT_TRUE(city && colour && edit && memo && combo && list && lookUpCombo && lookUpList);
    EXPECT_EQ(edit->GetQNField(), city);
    EXPECT_TRUE(edit->SetFieldDataOnChange);
    EXPECT_FALSE(memo->FieldAlignment);
    EXPECT_FALSE(combo->SetFieldDataOnExit);
    EXPECT_EQ(list->GetQNField(), city);
    EXPECT_EQ(lookUpCombo->GetQNField(), colour);
    // The list box has no LookUp line of its own in the form text, so it must reach Kolory through
    // its field Kolor.
    EXPECT_EQ(lookUpList->GetLookUp(), colour->LookUpComponent());
    // EdMiasto, CbMiasto and LbMiasto are bound to Miasto; MmUwagi is bound to Uwagi and so does
    // not count.
    EXPECT_EQ(city->Controls().size(), 3u);

    // Kolor stores item ids (vmItemId), and 3 is the id on the Zielony row, which is the second
    // item, hence the text Zielony and index 1 below.
    colour->SetAsInteger(3);
    city->SetText(u"Poznań");
    EXPECT_EQ(lookUpCombo->GetText(), u"Zielony");
    EXPECT_EQ(lookUpList->GetItemIndex(), 1);
    FForm->Show();
    EXPECT_TRUE(edit->GetVisible() && memo->GetVisible() && lookUpCombo->GetVisible());
    TPaintedView view(*edit);
    EXPECT_TRUE(WriteScreenForViewing("QNDBControls-form.png"));
}

} // namespace

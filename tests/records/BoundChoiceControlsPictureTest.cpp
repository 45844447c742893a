/*
 * Bound check boxes, radio buttons, a radio group and a check box group are placed on one form
 * after their fields' values are set. Once the form is shown, the test checks that each control's
 * state matches its field and that each control painted something on its background, and it writes
 * the screen out as a picture.
 */
#include "platform/rtl/Utf.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/records/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

class BoundChoiceControlsPictureTest : public BoundControlsFixture {};

// The bound check boxes, radio buttons and groups side by side, each showing
// its field's value.
TEST_F(BoundChoiceControlsPictureTest, EachControlShowsItsFieldsValue)
{
    FForm->SetBounds(100, 100, 420, 260);
    auto* cooling = new TDataBooleanField(FData.get());
    cooling->SetName(u"Klima");
    cooling->SetCaption(u"Klimatyzacja");
    // Flag is true, so box and heating start checked. Colour, in item-index mode with 1, selects
    // the group's second item. Klima is given no value, so extBox and coolingButton stay
    // unchecked.
    Flag->SetAsBoolean(true);
    Colour->SetValueMode(vmItemIndex);
    Colour->SetAsInteger(1);

    auto* box = Bound<TQNDBCheckBox>(Flag, { 10, 10, 150, 30 });
    auto* extBox = Bound<TQNDBExtCheckBox>(cooling, { 10, 35, 150, 55 });
    auto* heating = Bound<TQNDBRadioButton>(Flag, { 10, 65, 150, 85 });
    auto* coolingButton = Bound<TQNDBRadioButton>(cooling, { 10, 90, 150, 110 });
    auto* group = Bound<TQNDBRadioGroup>(Colour, { 170, 5, 400, 110 });
    group->SetItemsFormLookUp(true);
    auto* boxes = Add<TQNDBCheckBoxGroup>({ 170, 115, 400, 215 });
    boxes->SetCaption(u"Dodatki");
    boxes->GetItems()->Add(u"Garaż|miejsce w garażu");
    boxes->GetItems()->Add(u"Piwnica|komórka lokatorska");
    boxes->SetCheckedMask(2);
    FForm->Show();
    Application->ProcessMessages();

    EXPECT_TRUE(box->GetChecked());
    EXPECT_FALSE(extBox->GetChecked());
    EXPECT_TRUE(heating->GetChecked());
    EXPECT_FALSE(coolingButton->GetChecked());
    EXPECT_EQ(group->GetItemIndex(), 1);
    for (TWinControl* control : std::initializer_list<TWinControl*> { box, extBox, heating, group, boxes }) {
        TPaintedView view(*control);
        // More than 20 client pixels must differ from the control's own colour, so a control that
        // painted only its background fails.
        EXPECT_GT(view.CountUnlike(control->GetClientRect(), control->GetColor()), 20) << StringToUtf8(control->ClassName());
    }
    EXPECT_TRUE(WriteScreenForViewing("BoundChoiceControls.png"));
}

} // namespace

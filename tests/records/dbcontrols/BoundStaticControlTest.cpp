/*
 * Runs every display-only bound control kind through the same binding checks, reaching each
 * through its published QNField property, since the classes share no base. Single-kind tests then
 * cover captions, colours, write-back, hints, the current control, painting and a form for
 * viewing. Controls are created on the fixture's form FForm with Place or Add. TearDown restores
 * the ShowControlHints and CurrentControl globals that some tests change.
 */
#include "records/dbcontrols/QNDBStaticControls.h"
#include "records/dbcontrols/QNDBTrackBar.h"

#include "controls/base/dxBarForm.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"
#include "tests/records/dbcontrols/NumberField.h"
#include "tools/startup/CurrentControl.h"

#include <gtest/gtest.h>

namespace {

// Every control that only shows its field; FollowsEnabled: it is also enabled
// as the field is.
struct TStaticKind {
    // Shown by SCOPED_TRACE, so a failure names the kind.
    const char* Name;
    // Builds the control with the given owner; Place passes the form, so the form frees any
    // control a test does not delete.
    std::function<TControl*(TComponent*)> Make;
    bool FollowsEnabled;
};

template <typename T>
std::function<TControl*(TComponent*)> Maker()
{
    return [](TComponent* owner) { return new T(owner); };
}

const TStaticKind kStaticKinds[] = {
    { "GroupBox", Maker<TCustomQNDBGroupBox>(), true },
    { "Panel", Maker<TCustomQNDBPanel>(), true },
    { "Bevel", Maker<TQNDBBevel>(), false },
    { "Shape", Maker<TQNDBShape>(), false },
    { "Notebook", Maker<TQNDBNotebook>(), false },
    { "SpeedButton", Maker<TQNDBSpeedButton>(), true },
    { "BitBtn", Maker<TQNDBBitBtn>(), true },
    { "TabSet", Maker<TQNDBTabSetExt>(), false },
    { "Label", Maker<TQNDBLabel>(), false },
    { "Image", Maker<TQNDBImage>(), false },
    { "CaptionLabel", Maker<TQNDBCaptionLabel>(), true },
};

// The classes share no base: they are bound through their published QNField.
const TPropertyInfo& QNFieldOf(const TControl& control)
{
    // A kind without a published QNField throws with its class name rather than failing on a null
    // property.
    const TPropertyInfo* info = FindPropInfo(control.ClassType(), u"QNField");
    if (!info) throw Exception(control.ClassName() + u" publishes no QNField");
    return *info;
}

// Setting and reading go through the property info, so the setter runs as it would when a form is
// read.
void Bind(TControl& control, TComponent* field) { QNFieldOf(control).SetComponent(control, field); }
TComponent* BoundTo(const TControl& control) { return QNFieldOf(control).GetComponent(control); }

class BoundStaticControlTest : public BoundControlsFixture {
protected:
    // Resets the globals tests change, so each later test starts with hints on and no current
    // control.
    void TearDown() override
    {
        ShowControlHints = true;
        CurrentControl = nullptr;
        BoundControlsFixture::TearDown();
    }

    // Owned by and parented to the form; the default bounds give 110 by 30 pixels.
    TControl* Place(const TStaticKind& kind, TRect bounds = { 10, 10, 120, 40 })
    {
        TControl* control = kind.Make(FForm);
        control->SetBoundsRect(bounds);
        control->SetParent(FForm);
        return control;
    }
};

TEST_F(BoundStaticControlTest, EachControlComesAndGoesWithItsField)
{
    City->SetText(u"Gdańsk");
    for (const TStaticKind& kind : kStaticKinds) {
        SCOPED_TRACE(kind.Name);
        TControl* control = Place(kind);
        Bind(*control, City);
        // The hint is "@$" followed by the field's live id.
        EXPECT_EQ(control->Hint, u"@$" + IntToStr(static_cast<Int64>(City->LiveId())));
        EXPECT_TRUE(control->GetVisible());
        City->SetVisible(false);
        EXPECT_FALSE(control->GetVisible());
        City->SetVisible(true);
        EXPECT_TRUE(control->GetVisible());
        // With this option set, an empty text hides the control.
        City->SetOptionBit(foHideContrtolsIfEmpty, true);
        City->SetText(u"");
        EXPECT_FALSE(control->GetVisible()) << "empty";
        City->SetText(u"Gdańsk");
        EXPECT_TRUE(control->GetVisible());
        City->SetOptionBit(foHideContrtolsIfEmpty, false);
        City->SetEnabled(false);
        // Kinds that follow Enabled turn off with the field; the others stay enabled.
        EXPECT_EQ(control->GetEnabled(), !kind.FollowsEnabled);
        City->SetEnabled(true);
        EXPECT_TRUE(control->GetEnabled());
        // Each control is freed before the next kind is placed, so City has one bound control at a
        // time.
        delete control;
    }
    // One change from the first SetText plus two per kind (empty, then back): with 11 kinds that
    // is 23. Any write-back by a control would raise it.
    EXPECT_EQ(Changes[City], 1 + 2 * static_cast<Integer>(std::size(kStaticKinds))) << "the test's own changes only";
}

TEST_F(BoundStaticControlTest, UnboundTheyHideAtRunTimeAndShowWhileDesigning)
{
    City->SetVisible(false);
    for (const TStaticKind& kind : kStaticKinds) {
        SCOPED_TRACE(kind.Name);
        TControl* control = Place(kind);
        Bind(*control, City);
        // Unbound at run time, the control hides and its hint is cleared even though it was shown
        // before.
        Bind(*control, nullptr);
        EXPECT_FALSE(control->GetVisible());
        EXPECT_EQ(control->Hint, u"");
        control->SetDesigning(true);
        // Disabled by hand: kinds that follow Enabled take City's true on binding and keep it
        // after unbinding, while the others keep false.
        control->SetEnabled(false);
        Bind(*control, City);
        EXPECT_TRUE(control->GetVisible()) << "a hidden field's control shows while designing";
        Bind(*control, nullptr);
        EXPECT_TRUE(control->GetVisible());
        EXPECT_EQ(control->GetEnabled(), kind.FollowsEnabled);
        delete control;
    }
}

TEST_F(BoundStaticControlTest, AFreedFieldLeavesEachControlUnboundAndHidden)
{
    // The new field is owned by the fixture's data module; deleting it must unbind every control
    // bound to it.
    auto* street = new TDataStringField(FData.get());
    street->SetText(u"Długa");
    std::vector<TControl*> controls;
    for (const TStaticKind& kind : kStaticKinds) {
        controls.push_back(Place(kind));
        Bind(*controls.back(), street);
    }
    delete street;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(kStaticKinds[i].Name);
        EXPECT_EQ(BoundTo(*controls[i]), nullptr);
        EXPECT_EQ(controls[i]->Hint, u"");
        EXPECT_FALSE(controls[i]->GetVisible());
    }
}

TEST_F(BoundStaticControlTest, ThoseAskedToTakeTheFieldsCaption)
{
    City->SetCaption(u"Miejscowość");
    auto* box = Add<TCustomQNDBGroupBox>({ 0, 0, 100, 50 });
    auto* panel = Add<TCustomQNDBPanel>({ 0, 0, 100, 50 });
    auto* altPanel = Add<TCustomQNDBPanel>({ 0, 0, 100, 50 });
    auto* speed = Add<TQNDBSpeedButton>({ 0, 0, 100, 25 });
    auto* bit = Add<TQNDBBitBtn>({ 0, 0, 100, 25 });
    auto* plain = Add<TQNDBBitBtn>({ 0, 0, 100, 25 });
    box->SetFieldCaption(true);
    panel->SetFieldCaption(true);
    // This panel is asked through CaptionAsField, the others through SetFieldCaption.
    altPanel->CaptionAsField = true;
    speed->SetFieldCaption(true);
    bit->SetFieldCaption(true);
    // This button was not asked to take the field's caption, so it keeps its own.
    plain->SetCaption(u"Własny");
    for (TControl* control : std::initializer_list<TControl*> { box, panel, altPanel, speed, bit, plain })
        Bind(*control, City);
    for (TControl* control : std::initializer_list<TControl*> { box, panel, altPanel, speed, bit })
        EXPECT_EQ(control->GetCaption(), u"Miejscowość") << StringToUtf8(control->ClassName());
    EXPECT_EQ(plain->GetCaption(), u"Własny");
}

TEST_F(BoundStaticControlTest, APanelTakesTheFieldsColoursUnlessNone)
{
    auto* panel = Add<TCustomQNDBPanel>({ 0, 0, 100, 50 });
    panel->SetColor(clYellow);
    panel->GetFont().SetColor(clMaroon);
    panel->FieldColor = true;
    Bind(*panel, City);
    // City's colours are clNone at first, so the panel keeps its own until real colours are set.
    EXPECT_EQ(panel->GetColor(), clYellow) << "clNone keeps the panel's own";
    EXPECT_EQ(panel->GetFont().GetColor(), clMaroon);
    City->SetBackGroundColor(clAqua);
    City->SetFontColor(clNavy);
    EXPECT_EQ(panel->GetColor(), clAqua);
    EXPECT_EQ(panel->GetFont().GetColor(), clNavy);
}

TEST_F(BoundStaticControlTest, AButtonNotVisibleAsFieldStaysButFollowsEnabled)
{
    auto* bit = Add<TQNDBBitBtn>({ 0, 0, 100, 25 });
    // With VisibleAsField off, the field's Visible is ignored but its Enabled still applies.
    bit->SetVisibleAsField(false);
    Bind(*bit, City);
    City->SetVisible(false);
    City->SetEnabled(false);
    EXPECT_TRUE(bit->GetVisible());
    EXPECT_FALSE(bit->GetEnabled());
    bit->SetVisibleAsField(true);
    EXPECT_FALSE(bit->GetVisible()) << "switched on, it takes the field's Visible at once";
}

TEST_F(BoundStaticControlTest, TheFieldsWriteBackPassesThemBy)
{
    City->SetText(u"Opole");
    auto* box = Add<TCustomQNDBGroupBox>({ 0, 0, 100, 50 });
    auto* panel = Add<TCustomQNDBPanel>({ 0, 0, 100, 50 });
    auto* label = Add<TQNDBCaptionLabel>({ 0, 0, 100, 20 });
    for (TControl* control : std::initializer_list<TControl*> { box, panel, label }) {
        Bind(*control, City);
        // Group box, panel and caption label all report that they skip write-back once bound.
        EXPECT_TRUE(dynamic_cast<IQNBoundControl&>(*control).SkipsWriteBack()) << StringToUtf8(control->ClassName());
    }
}

TEST_F(BoundStaticControlTest, ABevelAndAnImageHintOnlyWhileControlHintsAreOn)
{
    auto* bevel = Add<TQNDBBevel>({ 0, 0, 50, 50 });
    auto* image = Add<TQNDBImage>({ 0, 0, 50, 50 });
    for (TControl* control : std::initializer_list<TControl*> { bevel, image }) {
        Bind(*control, City);
        ShowControlHints = false;
        // CM_HINTSHOW returns 1 while control hints are off and 0 while they are on.
        EXPECT_EQ(control->Perform(CM_HINTSHOW), 1) << StringToUtf8(control->ClassName());
        ShowControlHints = true;
        EXPECT_EQ(control->Perform(CM_HINTSHOW), 0) << StringToUtf8(control->ClassName());
    }
}

TEST_F(BoundStaticControlTest, ABitButtonAndAnImageForgetTheCurrentControl)
{
    // Owned by nothing, so the delete below is the only free; the destructor must clear
    // CurrentControl.
    for (TControl* control : std::initializer_list<TControl*> { new TQNDBBitBtn(nullptr), new TQNDBImage(nullptr) }) {
        CurrentControl = control;
        delete control;
        EXPECT_EQ(CurrentControl, nullptr);
    }
}

TEST_F(BoundStaticControlTest, ALabelIsHiddenFromItsStartAtRunTimeOnly)
{
    // At run time a label starts hidden; an owner that is designing gives it a visible start.
    EXPECT_FALSE(TQNDBLabel(nullptr).GetVisible());
    TComponent designer(nullptr);
    designer.SetDesigning(true);
    // The label is owned by the designer and freed with it.
    EXPECT_TRUE((new TQNDBLabel(&designer))->GetVisible());
}

TEST_F(BoundStaticControlTest, AShapePaintsOnlyWhenBoundOrDesigning)
{
    City->SetText(u"Łódź");
    auto* shape = Add<TQNDBShape>({ 10, 10, 50, 50 });
    shape->GetBrush()->SetColor(clRed);
    shape->SetDesigning(true);
    ShowAndFocus(*FOther);
    EXPECT_GT(TPaintedView(*shape).Count({ 0, 0, 40, 40 }, clRed), 0) << "designing";
    shape->SetDesigning(false);
    shape->Invalidate();
    // Not designing and unbound, the shape paints no red inside its 40 by 40 client area.
    EXPECT_EQ(TPaintedView(*shape).Count({ 0, 0, 40, 40 }, clRed), 0) << "unbound at run time";
    shape->SetVisible(true);
    shape->Invalidate();
    // Making it visible by code is not enough; only binding makes it paint.
    EXPECT_EQ(TPaintedView(*shape).Count({ 0, 0, 40, 40 }, clRed), 0) << "shown by code, still unbound";
    Bind(*shape, City);
    EXPECT_GT(TPaintedView(*shape).Count({ 0, 0, 40, 40 }, clRed), 0) << "bound";
}

// The bevel draws each shape and style as the platform's bevel of the same size.
TEST_F(BoundStaticControlTest, ABevelPaintsAsThePlatformsBevel)
{
    City->SetText(u"Łódź");
    auto* ours = Add<TQNDBBevel>({ 10, 10, 60, 40 });
    auto* theirs = Add<TBevel>({ 80, 10, 130, 40 });
    // Both bevels are 50 by 30, so the pixel loops cover each in full.
    EXPECT_EQ(ours->GetWidth(), 50);
    Bind(*ours, City);
    ShowAndFocus(*FOther);
    // 2 styles by 7 shapes give 14 cases, each compared pixel by pixel; ASSERT stops at the first
    // mismatch.
    for (const TBevelStyle style : { bsLowered, bsRaised })
        for (const TBevelShape shape : { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer }) {
            ours->SetStyle(style);
            ours->SetShape(shape);
            theirs->SetStyle(style);
            theirs->SetShape(shape);
            const TPaintedView ourView(*ours);
            const TPaintedView theirView(*theirs);
            for (Integer y = 0; y < 30; ++y)
                for (Integer x = 0; x < 50; ++x)
                    ASSERT_EQ(ourView.At(x, y), theirView.At(x, y)) << style << "/" << shape << " at " << x << "," << y;
        }
}

// A form of every bound display control over one record, for a person to look
// at; the flag field is hidden, and so is the bevel bound to it.
TEST_F(BoundStaticControlTest, TheBoundDisplayControlsAsTheyShow)
{
    City->SetCaption(u"Miejscowość");
    City->SetText(u"Poznań");
    City->SetBackGroundColor(0xE0FFE0);
    Colour->SetValueMode(vmItemIndex);
    // With item-index values, value 1 should select the second tab, as checked below.
    Colour->SetAsInteger(1);
    FForm->SetBounds(0, 0, 420, 330);
    auto* box = Add<TCustomQNDBGroupBox>({ 8, 8, 200, 110 });
    box->SetFieldCaption(true);
    auto* panel = Add<TCustomQNDBPanel>({ 16, 30, 190, 60 });
    panel->SetFieldCaption(true);
    // FieldColor makes the panel take City's background, checked after showing.
    panel->FieldColor = true;
    auto* shape = Add<TQNDBShape>({ 8, 235, 42, 269 });
    shape->GetBrush()->SetColor(clSkyBlue);
    shape->SetShape(stEllipse);
    auto* image = Add<TQNDBImage>({ 52, 236, 84, 268 });
    image->Picture().Bitmap().SetSize(32, 32);
    image->Picture().Bitmap().Canvas().Brush().SetColor(clMaroon);
    image->Picture().Bitmap().Canvas().FillRect({ 4, 4, 28, 28 });
    auto* bevel = Add<TQNDBBevel>({ 94, 235, 190, 269 });
    bevel->SetShape(bsFrame);
    auto* hidden = Add<TQNDBBevel>({ 210, 8, 260, 58 });
    auto* speed = Add<TQNDBSpeedButton>({ 210, 70, 300, 95 });
    speed->SetFieldCaption(true);
    auto* bit = Add<TQNDBBitBtn>({ 310, 70, 400, 95 });
    bit->SetFieldCaption(true);
    auto* caption = Add<TQNDBCaptionLabel>({ 8, 120, 150, 136 });
    auto* label = Add<TQNDBLabel>({ 160, 120, 300, 136 });
    label->SetCaption(u"!BEtykieta!b pola");
    auto* tabs = Add<TQNDBTabSetExt>({ 8, 145, 400, 170 });
    tabs->SetTabsFromFieldLookUp(true);
    auto* bar = Add<TQNDBTrackBar>({ 8, 180, 200, 225 });
    auto* number = new TNumberField(FData.get());
    number->Set(7.6);
    for (TControl* control : std::initializer_list<TControl*> { box, panel, shape, image, bevel, speed, bit, caption, label })
        Bind(*control, City);
    tabs->SetQNField(Colour);
    bar->SetQNField(number);
    // The flag field is hidden before the bevel binds to it, so the bevel starts and stays hidden.
    Flag->SetVisible(false);
    hidden->SetQNField(Flag);
    ShowAndFocus(*FOther);
    EXPECT_FALSE(hidden->GetVisible());
    EXPECT_EQ(tabs->GetTabIndex(), 1);
    EXPECT_EQ(panel->GetColor(), static_cast<TColor>(0xE0FFE0));
    // Writes the shown screen to a file for a person to look at; the test fails only if writing
    // fails.
    EXPECT_TRUE(WriteScreenForViewing("bound_display_controls.png"));
}

} // namespace

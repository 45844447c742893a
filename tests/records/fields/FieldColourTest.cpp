/*
 * Checks which background and font colours a field gives its bound controls. The first test runs a
 * table of setups, each on a fresh field, and compares both colours after mapping them through
 * NearestScreenColor. The other tests cover focus colours, record colours taking precedence over
 * the field's own, clNone bringing back the designed background outside the designer, and how many
 * property refreshes the colour setters send to a bound control. Design and the two Design
 * constants are shared by all of these tests.
 */
#include "tests/records/fields/FieldValueFixture.h"

#include "tools/drawing/ColorUtils.h"

namespace {

constexpr TColor DesignBack = 0x00C0E0F0;
constexpr TColor DesignFont = 0x00102030;

// Gives the field the colours it was designed with: they are taken at Loaded.
void Design(TCustomQNField& field, TColor back, TColor font)
{
    // The colours are cleared again after Loaded so that a case sees only what Loaded captured.
    // Designing is switched off last because clNone behaves differently while designing, as the
    // background test further down shows.
    field.SetDesigning(true);
    field.SetBackGroundColor(back);
    field.SetFontColor(font);
    field.Loaded();
    field.SetBackGroundColor(clNone);
    field.SetFontColor(clNone);
    field.SetDesigning(false);
}

// Back and Font are the expected colours before screen mapping. Setup runs on a field that was
// just constructed with no owner.
struct TColourCase {
    const char* Name;
    std::function<void(TDefaultingField&)> Setup;
    TColor Back;
    TColor Font;
};

// Expected precedence: own colours come first (they beat calculated); optional and calculated
// backgrounds replace a design; a default value turns the font clGreen unless the field has its
// own font colour or is calculated.
const TColourCase kColourCases[] = {
    { "required", [](TDefaultingField&) {}, clWindow, clWindowText },
    { "required as designed", [](TDefaultingField& f) { Design(f, DesignBack, DesignFont); }, DesignBack, DesignFont },
    { "optional", [](TDefaultingField& f) { f.SetRequired(false); }, 0xEAFFEA, clWindowText },
    { "optional ignores the design",
        [](TDefaultingField& f) {
            Design(f, DesignBack, DesignFont);
            f.SetRequired(false);
        },
        0xEAFFEA, clWindowText },
    { "calculated",
        [](TDefaultingField& f) {
            Design(f, DesignBack, DesignFont);
            f.SetCalculated(true);
        },
        0xFEFFD2, clWindowText },
    { "own colours before all",
        [](TDefaultingField& f) {
            f.SetCalculated(true);
            f.SetBackGroundColor(clRed);
            f.SetFontColor(clNavy);
        },
        clRed, clNavy },
    { "default value in green",
        [](TDefaultingField& f) {
            Design(f, DesignBack, DesignFont);
            f.DefaultText = u"Polska";
            // The result is discarded. With DefaultText set, the case still expects the clGreen
            // font after this call.
            f.IsDefaultValue();
        },
        DesignBack, clGreen },
    { "default value of an optional field",
        [](TDefaultingField& f) {
            f.SetRequired(false);
            f.DefaultText = u"Polska";
            f.IsDefaultValue();
        },
        0xEAFFEA, clGreen },
    { "default value with an own font colour",
        [](TDefaultingField& f) {
            f.SetFontColor(clNavy);
            f.DefaultText = u"Polska";
            f.IsDefaultValue();
        },
        clWindow, clNavy },
    { "calculated default value",
        [](TDefaultingField& f) {
            f.SetCalculated(true);
            f.DefaultText = u"Polska";
            f.IsDefaultValue();
        },
        0xFEFFD2, clWindowText },
};

TEST_F(FieldValueFixture, BoundControlsTakeTheFieldColours)
{
    for (const TColourCase& c : kColourCases) {
        SCOPED_TRACE(c.Name);
        TDefaultingField field(nullptr);
        c.Setup(field);
        // Both sides go through NearestScreenColor, so a case passes when the colours map to the
        // same screen colour, even if the raw values differ.
        EXPECT_EQ(field.FieldColor(), NearestScreenColor(c.Back));
        EXPECT_EQ(field.FieldFontColor(), NearestScreenColor(c.Font));
    }
}

TEST_F(FieldValueFixture, FocusColoursAreTheDesignedOnes)
{
    TDefaultingField* field = NewField(u"Fokus", false);
    EXPECT_EQ(field->FocusColor(), NearestScreenColor(clWindow));
    EXPECT_EQ(field->FocusFontColor(), NearestScreenColor(clWindowText));
    // Before Design, the focus colours are the window defaults. After it, a runtime clRed
    // background still leaves the focus colour at DesignBack, compared raw here.
    Design(*field, DesignBack, DesignFont);
    field->SetBackGroundColor(clRed);
    EXPECT_EQ(field->FocusColor(), DesignBack);
    EXPECT_EQ(field->FocusFontColor(), DesignFont);
}

TEST_F(FieldValueFixture, TheRecordColoursComeBeforeTheFieldOwn)
{
    // Per the expectations, the true flag lets record colours reach the field. The loose field,
    // made with false, keeps its own clRed.
    TDefaultingField* field = NewField(u"Kolor", true);
    TDefaultingField* loose = NewField(u"Luzem", false);
    field->SetBackGroundColor(clRed);
    loose->SetBackGroundColor(clRed);
    field->SetFontColor(clNavy);
    Rec->SetBackGroundColor(clAqua);
    Rec->SetFontColor(clMaroon);
    EXPECT_EQ(field->GetBackGroundColor(), clAqua);
    EXPECT_EQ(field->GetFontColor(), clMaroon);
    EXPECT_EQ(field->FieldColor(), NearestScreenColor(clAqua));
    EXPECT_EQ(field->FieldFontColor(), NearestScreenColor(clMaroon));
    EXPECT_EQ(loose->GetBackGroundColor(), clRed);
    // Once the record background is clNone, the field's own clRed shows again.
    Rec->SetBackGroundColor(clNone);
    EXPECT_EQ(field->GetBackGroundColor(), clRed);
    // A record colour also stands in for a field without one.
    TDefaultingField* plain = NewField(u"Zwykle", true);
    // Plain has no own colour, so the record's font colour is used for it too.
    Rec->SetFontColor(clMaroon);
    EXPECT_EQ(plain->FieldFontColor(), NearestScreenColor(clMaroon));
}

TEST_F(FieldValueFixture, TakingTheBackgroundAwayRestoresTheDesignedOneOutsideTheDesigner)
{
    TDefaultingField* field = NewField(u"Tlo", false);
    field->SetBackGroundColor(clNone);
    EXPECT_EQ(field->GetBackGroundColor(), clNone);
    Design(*field, DesignBack, DesignFont);
    // Design ends by clearing the colours, so the getter still answers clNone here.
    EXPECT_EQ(field->GetBackGroundColor(), clNone);
    field->SetBackGroundColor(clRed);
    // Going from red to clNone outside the designer falls back to the background captured at
    // Loaded.
    field->SetBackGroundColor(clNone);
    EXPECT_EQ(field->GetBackGroundColor(), DesignBack);
    field->SetDesigning(true);
    field->SetBackGroundColor(clNone);
    // While designing, clNone stays clNone and the designed colour is not restored.
    EXPECT_EQ(field->GetBackGroundColor(), clNone);
}

TEST_F(FieldValueFixture, ColourSettersRefreshPropertiesOnChangeOnly)
{
    TDefaultingField* field = NewField(u"Odswiez", false);
    TFakeBoundControl control;
    control.SetQNField(field);
    field->SetBackGroundColor(clRed);
    field->SetBackGroundColor(clRed);
    field->SetFontColor(clNavy);
    field->SetFontColor(clNavy);
    field->SetBackGroundColor(clNone);
    // Repeating a setter with the same colour sends nothing. So the refreshes are clRed, clNavy
    // and clNone, which is three, and no value refresh is sent.
    EXPECT_EQ(control.Props, 3);
    EXPECT_EQ(control.Values, 0);
    // Unbinds the control before it leaves scope.
    control.SetQNField(nullptr);
}

} // namespace

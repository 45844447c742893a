#include "platform/graphics/Font.h"

#include "platform/graphics/Brush.h"

#include <gtest/gtest.h>

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    struct Case { Integer A, B, C, Expected; };
    const Case cases[] {
        { 8, 96, 72, 11 },     // 10.67
        { 9, 96, 72, 12 },
        { 3, 1, 2, 2 },        // 1.5
        { -3, 1, 2, -2 },
        { 3, -1, 2, -2 },
        { -11, 72, 96, -8 },   // -8.25
        { 5, 7, 0, -1 },
        { 2000000000, 2, 4, 1000000000 }, // no overflow in between
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}

TEST(Font, SizeAndHeightConvertAt96Dpi)
{
    struct Case { Integer Size, Height; };
    const Case cases[] { { 8, -11 }, { 9, -12 }, { 10, -13 }, { 12, -16 }, { 24, -32 } };
    for (const Case& c : cases) {
        TFont font;
        font.SetSize(c.Size);
        EXPECT_EQ(font.GetHeight(), c.Height) << "size " << c.Size;
        EXPECT_EQ(font.GetSize(), c.Size) << "size " << c.Size;
    }
    TFont font;
    font.SetHeight(-20);
    EXPECT_EQ(font.GetSize(), 15);
}

TEST(Font, AssignCopiesEveryAttributeWithOneChange)
{
    TFont source;
    source.SetName(u"Courier New");
    source.SetSize(14);
    source.SetStyle({ fsBold, fsUnderline });
    source.SetColor(clRed);
    source.SetCharset(EASTEUROPE_CHARSET);
    source.SetOrientation(900);

    TFont copy;
    int changes = 0;
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(&source);

    EXPECT_EQ(copy.GetName(), u"Courier New");
    EXPECT_EQ(copy.GetSize(), 14);
    EXPECT_EQ(copy.GetStyle(), (TFontStyles { fsBold, fsUnderline }));
    EXPECT_EQ(copy.GetColor(), clRed);
    EXPECT_EQ(copy.GetCharset(), EASTEUROPE_CHARSET);
    EXPECT_EQ(copy.GetOrientation(), 900);
    EXPECT_EQ(changes, 1);
}

TEST(Font, AssignFromAnotherClassIsRefused)
{
    TFont font;
    TBrush brush;
    EXPECT_THROW(font.Assign(&brush), EConvertError);
    EXPECT_THROW(font.Assign(nullptr), EConvertError);
}

TEST(Font, OnChangeFiresOnlyForRealChanges)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.SetColor(font.GetColor());
    font.SetName(u"");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(font.GetName(), u"MS Sans Serif");
    font.SetStyle({ fsItalic });
    font.SetSize(20);
    EXPECT_EQ(changes, 2);
}

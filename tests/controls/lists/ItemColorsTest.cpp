/*
 * Checks the two item colour functions against a table of eight cases, one for every combination
 * of selected, window colours and marked. Each case names the expected text and background
 * colours, and a failure reports the case's name.
 */
#include "controls/lists/ItemColors.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemColorsTest, TextAndBackgroundFollowTheStateTable)
{
    struct TCase {
        const char* Name;
        bool Selected, WindowColors, Marked;
        TColor Text, Back;
    };
    // Per the rows, the background depends only on Selected and then WindowColors: highlight, else
    // window, else button face. The text is the highlight text only when selected on the face;
    // otherwise it is the caption colour when marked and the window text when not.
    const TCase cases[] = {
        { "selected on the face", true, false, false, clHighlightText, clHighlight },
        { "selected and marked on the face", true, false, true, clHighlightText, clHighlight },
        { "selected in window colours", true, true, false, clWindowText, clHighlight },
        { "selected and marked in window colours", true, true, true, clActiveCaption, clHighlight },
        { "plain in window colours", false, true, false, clWindowText, clWindow },
        { "marked in window colours", false, true, true, clActiveCaption, clWindow },
        { "plain on the face", false, false, false, clWindowText, clBtnFace },
        { "marked on the face", false, false, true, clActiveCaption, clBtnFace },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(GetItemTextColor(c.Selected, c.WindowColors, c.Marked), c.Text) << c.Name;
        EXPECT_EQ(GetItemBackColor(c.Selected, c.WindowColors, c.Marked), c.Back) << c.Name;
    }
}

} // namespace

/*
 * Picks an owner-drawn list item's text and background colours from the selected, window-colour
 * and marked flags.
 */
#include "controls/lists/ItemColors.h"

TColor GetItemTextColor(bool selected, bool windowColors, bool marked)
{
    if (selected && !windowColors) return clHighlightText;
    return marked ? clActiveCaption : clWindowText;
}

TColor GetItemBackColor(bool selected, bool windowColors, bool)
{
    if (selected) return clHighlight;
    return windowColors ? clWindow : clBtnFace;
}

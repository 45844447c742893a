#pragma once

#include "platform/graphics/Colors.h"

// The colours of an item of the framework's owner-drawn lists. WindowColors
// draws on the window colour (and keeps the text colour when selected) instead
// of the button face; a Marked item's text is in the active caption's colour.
TColor GetItemTextColor(bool selected, bool windowColors, bool marked);
// Marked does not change the background.
TColor GetItemBackColor(bool selected, bool windowColors, bool marked);

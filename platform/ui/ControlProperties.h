#pragma once

#include "platform/classes/PublishedProperties.h"

#include <vector>

// The appearance properties of TControl that a published class lists among its
// own: Color, Font and BiDiMode (each stored only while it is not the
// parent's), ParentColor, ParentFont, ParentShowHint and ParentBiDiMode.
std::vector<TPropertyInfo> ControlAppearanceProperties();

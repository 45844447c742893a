#pragma once

#include "platform/classes/PublishedProperties.h"

#include <vector>

// The appearance properties of TControl that a published class lists among its
// own: Color and Font (each stored only while it is not the parent's),
// ParentColor, ParentFont and ParentShowHint.
std::vector<TPropertyInfo> ControlAppearanceProperties();

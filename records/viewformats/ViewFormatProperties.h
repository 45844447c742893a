#pragma once

#include "platform/classes/PublishedProperties.h"

// The published Visibility (8 bits) and VisibilityInFormatControl (16 bits) of the
// format classes that store them; both default to All and the four outputs.
TPropertyInfo VisibilityProperty();
TPropertyInfo VisibilityInFormatControlProperty();

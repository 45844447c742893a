#pragma once

#include "platform/classes/PublishedProperties.h"

#include <vector>

// What the platform's controls of one kind publish of the properties and events
// TControl and TWinControl keep (ControlProperties.h), appended to List.

// A control without a window that shows something (label, image): dragging and
// docking, clicks and the mouse.
void PublishGraphicControlKind(std::vector<TPropertyInfo>& list);
// A control that takes text (edit, memo): the same, and entry and keys.
void PublishTextControlKind(std::vector<TPropertyInfo>& list);

#pragma once

#include "platform/rtl/Types.h"

class TObject;

// The caption and the hint that a view format shows for the object it describes:
// a field's or a record's caption and hint, a control's text and hint. False for any
// other object (and none).
bool DescribedObjectCaption(const TObject* object, String& caption);
bool DescribedObjectHint(const TObject* object, String& hint);

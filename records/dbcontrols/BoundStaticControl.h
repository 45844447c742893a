#pragma once

#include "records/dbcontrols/BoundFieldLink.h"

// What the bound controls that only show a field share: they follow the
// field's visibility, enabled state or caption and never write back.

// Binds Control to Value through Link and points its hint at the field ("@$"
// and the field's id; empty when unbound). False, with nothing done, when Value
// is the field bound already.
bool BindShownControl(TBoundFieldLink& link, TControl& control, TQNField0* value);

// Visible while designing; else only when bound to a field whose controls show.
void FollowFieldVisibility(TControl& control, const TCustomQNField* field);

// Bound: with VisibleAsField the visibility as above, and the field's enabled
// state. Unbound: shown and enabled while designing, hidden at run time. True
// when bound, so that the caller takes the rest of its look from Field.
bool FollowFieldState(TControl& control, const TCustomQNField* field, bool visibleAsField);

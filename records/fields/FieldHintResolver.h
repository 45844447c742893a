#pragma once

#include "platform/rtl/Types.h"

// A bound control's hint is "@$" followed by its field's live-object id in
// decimal; the hint shown is built from the live field. Any other text, an id
// that names no live field, or a hint that fails to build shows as it stands.
// Hot-key marks are taken out in every case.
void ExpandFieldHintText(const String& text, String& result);

// The record model's start-up puts the resolver in the text hook; the finalisation
// puts back what was there while the resolver is still in place.
void InitializeFieldHintResolverUnit();
void FinalizeFieldHintResolverUnit();

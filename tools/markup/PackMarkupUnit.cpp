/*
 * Registers MarkupDrawText as the pack's markup drawer, and clears it on finalization.
 */
#include "tools/markup/PackMarkupUnit.h"

#include "platform/pack/PackDrawText.h"
#include "tools/markup/MarkupReplacements.h"

void InitializePackMarkupUnit() { SetPackMarkupDrawer(&MarkupDrawText); }

void FinalizePackMarkupUnit() { SetPackMarkupDrawer(nullptr); }

#pragma once

#include "platform/rtl/Types.h"

class TComponent;

// The roots a form may reference into: every form and data module that exists.
// A stored reference "Module.Component" names a component of one of them; the
// reader resolves it here once the names of its own root have been tried.
void AddGlobalComponent(TComponent* root);
void RemoveGlobalComponent(TComponent* root);
// The root named Name (ASCII case folding), the one made first when several share
// the name; nullptr when none has it.
TComponent* FindGlobalComponent(StringView name);

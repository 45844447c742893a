#pragma once

#include "platform/ui/Controls.h"

// Shows Cursor as Screen's cursor while the scope lives and puts back the one
// that was there before, however the scope is left, an exception included.
// Scopes nest. Without a Screen it does nothing.
class TScreenCursorScope {
public:
    explicit TScreenCursorScope(TCursor cursor = crHourGlass);
    ~TScreenCursorScope();
    TScreenCursorScope(const TScreenCursorScope&) = delete;
    TScreenCursorScope& operator=(const TScreenCursorScope&) = delete;

private:
    TCursor FSaved { crDefault };
};

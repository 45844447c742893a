#include "platform/ui/ScreenCursorScope.h"

#include "platform/ui/Screen.h"

TScreenCursorScope::TScreenCursorScope(TCursor cursor)
{
    if (!Screen) return;
    FSaved = Screen->GetCursor();
    Screen->SetCursor(cursor);
}

TScreenCursorScope::~TScreenCursorScope()
{
    if (Screen) Screen->SetCursor(FSaved);
}

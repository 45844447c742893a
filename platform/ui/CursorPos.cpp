#include "platform/ui/CursorPos.h"

namespace {

TPoint& Cursor()
{
    static TPoint cursor;
    return cursor;
}

} // namespace

bool GetCursorPos(TPoint& point)
{
    point = Cursor();
    return true;
}

bool SetCursorPos(Integer x, Integer y)
{
    Cursor() = { x, y };
    return true;
}

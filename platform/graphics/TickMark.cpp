#include "platform/graphics/TickMark.h"

#include "platform/graphics/Canvas.h"

void DrawTickMark(TCanvas& canvas, TPoint start, Integer rise, Integer rows)
{
    for (Integer row = 0; row < rows; ++row) {
        canvas.MoveTo(start.X, start.Y + row);
        canvas.LineTo(start.X + 2, start.Y + 2 + row);
        canvas.LineTo(start.X + 2 + rise, start.Y + 2 - rise + row);
    }
}

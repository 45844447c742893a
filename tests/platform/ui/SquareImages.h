#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"

// Adds a picture of the list's size filled with Color; returns its index.
inline Integer AddSquareImage(TImageList& images, TColor color)
{
    TBitmap square;
    square.SetSize(images.GetWidth(), images.GetHeight());
    square.Canvas().Brush().SetColor(color);
    square.Canvas().FillRect(Rect(0, 0, images.GetWidth(), images.GetHeight()));
    return images.Add(square);
}

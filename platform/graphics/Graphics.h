#pragma once

// Everything of the graphics layer in one include.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontFaces.h"
#include "platform/graphics/GraphicsErrors.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/SymbolCharMap.h"

#pragma once

#include "platform/rtl/Geometry.h"

class TCanvas;

// A check mark in the pen's colour, Rows pixels thick: from Start two pixels down
// and right, then Rise pixels up and right. The pen moves.
void DrawTickMark(TCanvas& canvas, TPoint start, Integer rise, Integer rows);

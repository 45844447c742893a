#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The faces of the buttons that edits and tab strips draw in their frames.
enum TBtnStyleAll {
    btnsNo,
    btnsSpin,
    btnsDots,
    btnsArrowDown,
    btnsArrowUp,
    btnsArrowRight,
    BtnsArrowLeft,
    btnsSpinUp,
    btnsSpinDown,
};

// Bits of a button's state byte, as an edit keeps them.
constexpr Byte BtnStatePressed = 1;
constexpr Byte BtnStateUpPressed = 2;
constexpr Byte BtnStateDownPressed = 4;
constexpr Byte BtnStateHot = 8;
constexpr Byte BtnStateUpHot = 16;
constexpr Byte BtnStateDownHot = 32;

// Draws one button face of Style filling Rect, themed when the "Spin" visual
// style is available at the moment of the call. btnsSpin draws both halves.
// Unthemed faces are flat frame controls unless Flat is False, which gives
// them the raised edge of a push button. The pen and brush keep the colour the
// face was drawn in.
void DrawEditButton(TCanvas& canvas, const TRect& rect, TBtnStyleAll style, Byte state, bool enabled, bool flat = true);

#pragma once

#include "platform/rtl/Types.h"

#include <vector>

class TCanvas;

// One line of DrawText output: its characters and which of them are underlined
// (the accelerator after "&").
struct TTextLine {
    String Text;
    std::vector<bool> Underlined;
};

// The lines DrawText shows for Text with Flags, wrapped to Width with
// DT_WORDBREAK and shortened with DT_END_ELLIPSIS; with DT_RTLREADING each line
// in the order it is shown.
std::vector<TTextLine> LayoutText(const TCanvas& canvas, StringView text, Cardinal flags, Integer width);

// The width of a line, tabs expanded with DT_EXPANDTABS.
Integer LineWidth(const TCanvas& canvas, const String& text, Cardinal flags);

// Where a tab at X moves the pen: the next multiple of eight average characters.
Integer NextTabStop(const TCanvas& canvas, Integer x);

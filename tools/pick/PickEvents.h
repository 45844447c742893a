#pragma once

#include "platform/rtl/Types.h"

#include <functional>

class TBitmap;
class TObject;

// The picked text that means "nothing was chosen", and the field text that
// keeps a value unchanged: two line feeds.
inline constexpr StringView KeepValueText = u"\n\n";

// How a pick handler puts a picked text into its control.
enum TSetTextMode { stmInsert, stmReplace };

// A pick handler: a pull-down list, a dialog or a help hook hands the chosen
// text back through it.
using TSetTextEvent = std::function<void(TObject* sender, const String& newText, const String& textPrefix)>;
// Asks for a list or dialog under the rectangle (X, Y, W, H) that answers
// through OnSetText.
using TQNPullDownEvent = std::function<void(TObject* sender, const TSetTextEvent& onSetText, const String& text,
    Integer x, Integer y, Integer w, Integer h)>;
using TQNHelpEvent = std::function<void(TObject* sender, const TSetTextEvent& onSetText, const String& text)>;
// Supplies a glyph; UseDefaultProc starts True and, left so, lets the control
// take its own.
using TGetGlyphEvent = std::function<void(TObject* sender, TBitmap*& glyph, bool& useDefaultProc)>;

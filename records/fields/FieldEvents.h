#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <functional>

class TBitmap;
class TCanvas;
class TCustomQNField;

// Field events get the field as Sender and a UseDefaultProc that starts False;
// setting it hands the work back to the field class.
using TQNFieldNotifyEvent = std::function<void(TCustomQNField* sender)>;
using TQNFieldGetTextEvent =
    std::function<void(TCustomQNField* sender, String& text, bool displayText, bool& useDefaultProc)>;
using TQNFieldGetText2Event = std::function<void(TCustomQNField* sender, String& text, bool& useDefaultProc)>;
using TQNFieldTextEvent = std::function<void(TCustomQNField* sender, const String& text)>;
using TQNFieldGetGlyphEvent = std::function<void(
    TCustomQNField* sender, bool onlyId, TBitmap*& glyph, Int64& id, bool& useDefaultProc)>;
using TQNFieldGettabCellStyleEvent = std::function<void(TCustomQNField* sender, WideChar& style)>;
using TQNFieldDrawEvent =
    std::function<void(TCustomQNField* sender, TCanvas& canvas, const TRect& rect, Word style, bool& useDefaultProc)>;
using TQNFieldGetValueFromFormulaEvent = std::function<void(TCustomQNField* sender, const String& text,
    Double& resValue, bool& result, bool& useDefaultProc, bool& dontSetValue)>;
// Leaves 0 in Result for a valid text, or a check kind.
using TQNFieldCehckTextEvent = std::function<void(TCustomQNField* sender, bool showErrMsg, bool validateStric,
    const String& text, Byte& result, bool& useDefaultProc)>;
using TQNFieldSetTextEvent = std::function<void(TCustomQNField* sender, const String& text, bool& useDefaultProc)>;
using TQNFieldGetDefaultTextEvent = std::function<void(TCustomQNField* sender, String& text)>;
using TQNFieldGetIntegerValue = std::function<void(TCustomQNField* sender, Integer& value)>;

// The handler's glyph or picture, or its id with OnlyId; False when there is no
// handler or it handed the work back.
bool GlyphFromHandler(const TQNFieldGetGlyphEvent& handler, TCustomQNField* field, bool onlyId, TBitmap*& glyph,
    Int64& id);

#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <functional>

class TObject;
class TDragObject;
class TDragDockObject;

// Where a control places itself in its parent: along one side, over what the
// sides leave (alClient), or where its bounds say (alNone).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// dmAutomatic starts a drag with every left press; dmManual leaves it to BeginDrag.
enum TDragMode { dmManual, dmAutomatic };
// What a drag of the control does: carries it as data, or docks the control itself.
enum TDragKind { dkDrag, dkDock };
// Where the mouse is, against the control asked whether it accepts a drop.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// The handler may make its own drag object (the control then passes it as the
// drag's source); left nullptr, the control makes the default one.
using TStartDragEvent = std::function<void(TObject* sender, TDragObject*& dragObject)>;
// Accept starts True; the drop is taken only where the last answer was True.
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, Integer x, Integer y)>;
// Target is the control that took the drop, nullptr (and X, Y 0) for none.
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, Integer x, Integer y)>;
using TStartDockEvent = std::function<void(TObject* sender, TDragDockObject*& dragObject)>;
using TDockOverEvent =
    std::function<void(TObject* sender, TDragDockObject* source, Integer x, Integer y, TDragState state, bool& accept)>;
using TDockDropEvent = std::function<void(TObject* sender, TDragDockObject* source, Integer x, Integer y)>;
// A context request at MousePos (client coordinates; -1, -1 from the keyboard);
// Handled True keeps the pop-up menu from showing.
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;

// The input method's state for a control, in the platform's order.
enum TImeMode {
    imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese, imSHanguel, imHanguel
};

// How far the mouse moves before a drag that does not start at once begins.
struct TMouseDragSettings {
    // An automatic drag (DragMode dmAutomatic) starts at the press.
    bool DragImmediate { true };
    Integer DragThreshold { 5 };
};

// The program's mouse settings.
TMouseDragSettings& Mouse();

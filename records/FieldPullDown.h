#pragma once

#include "platform/rtl/Types.h"
#include "tools/pick/PickEvents.h"

#include <functional>

class TControl;
class TCustomQNField;

// What a field's default pull-down opens.
enum TFieldPullDownKind {
    pdkLookUpList,    // the lookup's pop-up list
    pdkTreeList,      // the lookup shown as a tree list
    pdkTextPair,      // a pop-up of the boolean field's two texts
    pdkTextEditor,    // the simple text editor of a string field
    pdkHelp,          // the field's help
};

// From this many lookup items on, pdsTreeListIfManyItems shows the lookup as a tree list.
constexpr Integer TreeListPullDownMinItems = 61;

// Opens the tree-list pull-down of Field under Control's rectangle (X, Y, W, H).
using TFieldTreeListPullDown = std::function<void(TCustomQNField& field, TControl* control, const String& text,
    Integer x, Integer y, Integer w, Integer h, const TSetTextEvent& onSetText)>;
// Set by the tree-list unit; while it is empty a tree-list pull-down opens the
// lookup's pop-up list.
extern TFieldTreeListPullDown FieldTreeListPullDown;

#pragma once

#include "platform/rtl/Types.h"
#include "tools/pick/PickEvents.h"

class TControl;
class TCustomQNField;

// What a field's default pull-down opens.
enum TFieldPullDownKind {
    pdkLookUpList,    // the lookup's pop-up list
    pdkTextPair,      // a pop-up of the boolean field's two texts
    pdkTextEditor,    // the simple text editor of a string field
    pdkHelp,          // the field's help
};

// From this many lookup items on, pdsTreeListIfManyItems asks for a tree list;
// the default pull-down then leaves the lookup's pop-up list out.
constexpr Integer TreeListPullDownMinItems = 61;

// The pop-up of a boolean field's two texts: the lookup unit installs the lookup
// list's while it runs.
using TTextPairPopup = void (*)(TControl* control, const String& first, const String& second,
    const TSetTextEvent& onSetText);
void SetTextPairPopup(TTextPairPopup popup);

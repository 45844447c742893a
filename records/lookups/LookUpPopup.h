#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"

class TControl;
class TCustomLookUp;
class TWinControl;

// What a lookup list hands the pop-up list it opens over itself.
struct TLookUpPopupRequest {
    TCustomLookUp* LookUp { nullptr };
    // The control the list drops down under; nullptr for a list at Anchor.
    TWinControl* Control { nullptr };
    // Screen coordinates of the rectangle a list without control opens at.
    TRect Anchor {};
    TReturnStr ReturnStr { rsCaption };
    TSetTextEvent OnSetText;
    TDisplayStyle DisplayStyle { dsCaptionGlyph };
    Word Columns { 0 };
    // Given to a list under a control only; 0 = its own.
    Integer PictureWidth { 0 };
    Integer ItemHeight { 0 };
    bool ShowHint { false };
};

// Opens a pop-up list (TLookUpList) as the request says, shown above all
// windows without activation.
void OpenLookUpPopupList(const TLookUpPopupRequest& request);
// Whether Control is a lookup list control, which draws the glyphs of items itself.
bool IsLookUpPopupList(const TControl* control);

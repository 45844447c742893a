#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/OwnerDraw.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"

#include <functional>

class TBitmap;
class TCanvas;
class TControl;
class TCustomLookUp;
class TCustomLookUpItem;
class TObject;

using TUpdateEvent = std::function<void(TObject* sender)>;
// Told after the default measuring; it may change the three sizes.
using TLookUpMeasureItemEvent = std::function<void(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle,
    Integer index, Integer& textWidth, Integer& itemHeight, Integer& pictureWidth)>;
// Draws the item instead of the default drawing.
using TLookUpDrawItemEvent = std::function<void(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle,
    Integer index, Integer margin, TRect rect, TAlignment alignment, TOwnerDrawState state, Integer pictureWidth)>;
// Asked for an item's glyph (or with OnlyId its glyph id only).
using TLookUpGetGlyphEvent = std::function<void(TCustomLookUp* sender, bool onlyId, TCustomLookUpItem* item,
    TBitmap* glyph, Int64& id, bool& useDefaultProc)>;
using TLookUpGetPictureEvent = std::function<void(TCustomLookUp* sender, bool onlyId, TCustomLookUpItem* item,
    TObject*& picture, Int64& id, bool& useDefaultProc)>;
// The edit entry of a list was chosen: the handler edits the items.
using TEditItemsEvent = std::function<void(TObject* sender, const TSetTextEvent& onSetText)>;
// Lets the owner change the texts a pick returns.
using TBeforeLookUpSetTextEvent = std::function<void(TCustomLookUp* sender, Integer index, String& caption,
    String& hint, String& idStr)>;

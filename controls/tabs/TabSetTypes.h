#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <functional>

class TCanvas;
class TObject;
class TTabObject;

enum TTabStyle { tsStandard, tsEnhanced, tsFlat };
enum TPaintStyle { psCaption, psGlyph, psCaptionGlyph, psPicture, psCaptionPicture, psOwnerDraw };
// Where the strip stands against its page: tpTop above it (the tabs sit on the
// strip's bottom edge), tpBottom below it (the tabs hang from its top edge).
enum TQNTabPosition { tpTop, tpBottom };

using TMeasureTabEvent = std::function<void(TObject* sender, Integer index, Integer& tabWidth)>;
using TDrawTabEvent = std::function<void(TObject* sender, TCanvas& tabCanvas, TRect r, Integer index, bool selected)>;
using TBeforeChangeTabEvent = std::function<void(TObject* sender, Integer oryginalNewTab, bool& allowChange)>;
using TChangeTabEvent = std::function<void(TObject* sender, Integer oryginalNewTab)>;
using TTabEvent = std::function<void(TObject* sender, Integer index)>;
using TGetNewTabObjectEvent = std::function<void(TObject* sender, Integer index, TTabObject*& aTabObject)>;
using TInsertTabEvent = std::function<void(TObject* sender, Integer index, bool& allowInsert, String& tabCaption)>;
using TDeleteTabEvent =
    std::function<void(TObject* sender, Integer index, bool& allowDelete, bool& showDefaultMsg)>;
using TMoveTabEvent = std::function<void(TObject* sender, Integer curIndex, Integer newIndex, bool& allowMove)>;

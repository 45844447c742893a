/*
 * Answers the questions that entry controls ask a lookup list. One group maps a caption, hint, id
 * string or typed number to an item id by going through the matching IndexOf method. The other
 * group reads an item's fields by its position. A search that finds nothing gives a negative
 * index, which IdOfIndex turns into NoIntValue. The glyph and picture lookups give null for an
 * unknown id.
 */
#include "records/lookups/CustomLookUp.h"

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Controls.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"

// What entry controls ask of the list: items by id, and the items by position.

Integer TCustomLookUp::IdOfIndex(Integer index) const { return index < 0 ? NoIntValue : GetItem(index)->GetId(); }

// When the caption is not found, IndexOfCaption's negative index reaches IdOfIndex, which returns
// NoIntValue rather than reading an item.
Integer TCustomLookUp::IdOfCaption(const String& text) const { return IdOfIndex(IndexOfCaption(text)); }

Integer TCustomLookUp::IdOfHint(const String& text) const { return IdOfIndex(IndexOfHint(text)); }

Integer TCustomLookUp::IdOfIdStr(const String& text) const { return IdOfIndex(IndexOfIdStr(text)); }

// There are two different misses. Text that does not parse as a number returns -1, while a number
// that no item has returns NoIntValue. For example, "12" returns 12 only when an item has id 12.
Integer TCustomLookUp::IdOfIdText(const String& text) const
{
    Integer id = NoIntValue;
    {
        // The switch lives in its own block, so it covers only the parse and has ended before
        // IndexOfId runs.
        const TMessagesSwitch quiet(false);
        if (!NumTextToInt(text, id)) return -1;
    }
    return IndexOfId(id) < 0 ? NoIntValue : id;
}

TBitmap* TCustomLookUp::GlyphOf(Integer id) const
{
    const TCustomLookUpItem* item = FindItemById(id);
    return item ? item->GetGlyph() : nullptr;
}

TBitmap* TCustomLookUp::PictureOf(Integer id) const
{
    const TCustomLookUpItem* item = FindItemById(id);
    return item ? As<TBitmap>(item->GetPicture()) : nullptr;
}

// The id is turned into a position first. An id that no item has reaches DrawItem as a negative
// index.
void TCustomLookUp::DrawItemOf(TWinControl* control, TCanvas& canvas, TDisplayStyle style, Integer id, Integer level,
                               const TRect& rect, TAlignment alignment, TOwnerDrawState state, Integer pictureWidth)
{
    DrawItem(control, canvas, style, IndexOfId(id), level, rect, alignment, state, pictureWidth);
}

// Every positional reader goes straight through ItemAt. No range check is made here, so the index
// must be a valid position.
String TCustomLookUp::ItemCaption(Integer index) const { return ItemAt(index)->GetCaption(); }

String TCustomLookUp::ItemIdStr(Integer index) const { return ItemAt(index)->GetIdStr(); }

Int64 TCustomLookUp::ItemId(Integer index) const { return ItemAt(index)->GetId(); }

TBitmap* TCustomLookUp::ItemGlyph(Integer index) const { return ItemAt(index)->GetGlyph(); }

TBitmap* TCustomLookUp::ItemPicture(Integer index) const { return As<TBitmap>(ItemAt(index)->GetPicture()); }

Int64 TCustomLookUp::ItemGlyphId(Integer index) const { return ItemAt(index)->GetGlyphId(); }

Int64 TCustomLookUp::ItemPictureId(Integer index) const { return ItemAt(index)->GetPictureId(); }

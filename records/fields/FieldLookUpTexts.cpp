/*
 * Finds the lookup item that matches a field's current value and derives from it the item's text,
 * glyph, picture and their ids. An OnGetGlyph or OnGetPicture handler that supplies the result
 * itself comes first.
 */
#include "records/fields/CustomQNField.h"

#include "tools/numbers/NumberFormat.h"
#include "tools/pick/LookUpSource.h"

namespace {

bool NamesItemByValue(Byte dataType)
{
    switch (dataType) {
    case 2: case 3: case 4: case 5: case 11: case 12: return true;
    default: return false;
    }
}

bool ShowsCaption(TDisplayStyle style)
{
    return style == dsCaption || style == dsCaptionGlyph || style == dsCaptionPicture;
}

} // namespace

bool GlyphFromHandler(const TQNFieldGetGlyphEvent& handler, TCustomQNField* field, bool onlyId, TBitmap*& glyph,
    Int64& id)
{
    // True when the handler supplied the result; a missing handler, or one that sets
    // useDefaultProc, sends the caller on to the lookup.
    if (!handler) return false;
    bool useDefaultProc = false;
    handler(field, onlyId, glyph, id, useDefaultProc);
    return !useDefaultProc;
}

Integer TCustomQNField::LookUpItemIndex() const
{
    // -1 means no item: no lookup, no match, or an index out of range.
    if (!FLookUp) return -1;
    if (NamesItemByValue(GetDataType())) {
        switch (FValueMode) {
        case vmItemIndex: {
            const Integer index = GetAsInteger();
            // With 3 items, a value of 3 or of -1 gives -1.
            return index >= 0 && index < FLookUp->GetCount() ? index : -1;
        }
        case vmDefault:
        case vmItemId: return FLookUp->IndexOfId(GetAsInteger());
        }
        return -1;
    }
    // Other data types match the field's text against the part that LookUpReturnStr names; rsId
    // and rsNo match the integer value against the item ids.
    switch (LookUpReturnStr) {
    case rsCaption: return FLookUp->IndexOfCaption(GetText());
    case rsHint: return FLookUp->IndexOfHint(GetText());
    case rsIdStr: return FLookUp->IndexOfIdStr(GetText());
    case rsId:
    case rsNo: break;
    }
    return FLookUp->IndexOfId(GetAsInteger());
}

void TCustomQNField::LookUpTextInto(TDisplayStyle style, String& text) const
{
    // When both the field's own style and the style asked for show a caption, the display text is
    // used and the lookup is not searched.
    if (ShowsCaption(FDisplayStyle) && ShowsCaption(style)) {
        text = GetDisplayText();
        return;
    }
    // dsGlyph leaves text as it was; LookUpText starts from an empty string, so it returns empty.
    if (style == dsGlyph) return;
    const Integer index = LookUpItemIndex();
    if (index < 0) {
        text.clear();
        return;
    }
    switch (style) {
    case dsCaption:
    case dsCaptionGlyph:
    case dsPicture:
    case dsCaptionPicture: text = FLookUp->ItemCaption(index); return;
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: text = FLookUp->ItemIdStr(index); return;
    case dsId:
    case dsIdGlyph:
    case dsIdPicture: text = IntToNumText(static_cast<Integer>(FLookUp->ItemId(index)), 0); return;
    case dsGlyph: return;
    }
}

String TCustomQNField::LookUpText(TDisplayStyle style) const
{
    String text;
    LookUpTextInto(style, text);
    return text;
}

TBitmap* TCustomQNField::GetGlyph() const
{
    TBitmap* glyph = nullptr;
    Int64 id = -1;
    if (GlyphFromHandler(OnGetGlyph, const_cast<TCustomQNField*>(this), false, glyph, id)) return glyph;
    const Integer index = LookUpItemIndex();
    return index >= 0 ? FLookUp->ItemGlyph(index) : nullptr;
}

TBitmap* TCustomQNField::GetPicture() const
{
    TBitmap* picture = nullptr;
    Int64 id = -1;
    if (GlyphFromHandler(OnGetPicture, const_cast<TCustomQNField*>(this), false, picture, id)) return picture;
    const Integer index = LookUpItemIndex();
    return index >= 0 ? FLookUp->ItemPicture(index) : nullptr;
}

Int64 TCustomQNField::GetGlyphId() const
{
    TBitmap* glyph = nullptr;
    Int64 id = -1;
    // onlyId is true here, so the handler only needs to fill id; without a handler result or a
    // matching item the result is -1.
    if (GlyphFromHandler(OnGetGlyph, const_cast<TCustomQNField*>(this), true, glyph, id)) return id;
    const Integer index = LookUpItemIndex();
    return index >= 0 ? FLookUp->ItemGlyphId(index) : -1;
}

Int64 TCustomQNField::GetPictureId() const
{
    TBitmap* picture = nullptr;
    Int64 id = -1;
    if (GlyphFromHandler(OnGetPicture, const_cast<TCustomQNField*>(this), true, picture, id)) return id;
    const Integer index = LookUpItemIndex();
    return index >= 0 ? FLookUp->ItemPictureId(index) : -1;
}

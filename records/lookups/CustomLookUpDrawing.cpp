/*
 * Works out a lookup's default picture width and item height for its display style, and measures
 * and draws one item. A fixed table maps each style to the text it shows and the kind of glyph
 * column it uses. MeasureItem sets the requested style on the lookup for the length of the call,
 * so the virtual getters and the handler see that style. Sizes set on the lookup win over those of
 * its measure source, which in turn win over measured ones.
 */
#include "records/lookups/CustomLookUp.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "records/lookups/LookUpPopup.h"
#include "tools/drawing/ListItemDrawing.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/numbers/NumberFormat.h"

#include <algorithm>

namespace {

// The height of a line of text in the program's windows: on the main form's
// canvas, or the active form's; a bare canvas where there is no form.
Integer SampleTextHeight()
{
    // The height is taken from a form's canvas when there is a form, so measured rows match the
    // windows' font. The one-pixel bitmap only supplies a canvas to measure with.
    const String sample = u"Śy";
    TCustomForm* form = Application ? Application->MainForm() : nullptr;
    if (!form && Screen) form = Screen->ActiveForm();
    if (form) return form->Canvas().TextHeight(sample);
    TBitmap scratch(1, 1);
    return scratch.Canvas().TextHeight(sample);
}

// Which text a style shows, and how wide the glyph column is.
enum class TItemText { None, Caption, IdStr, IdText };
enum class TGlyphColumn { None, Given, Own };

struct TStyleLayout {
    TItemText Text;
    TGlyphColumn Column;
};

// The table is indexed directly by the display style's value, so its rows must stay in the order
// of the style enumeration named in the trailing comments.
constexpr TStyleLayout kStyleLayouts[] = {
    { TItemText::Caption, TGlyphColumn::None },  // dsCaption
    { TItemText::None, TGlyphColumn::Given },    // dsGlyph
    { TItemText::Caption, TGlyphColumn::Given }, // dsCaptionGlyph
    { TItemText::IdStr, TGlyphColumn::None },    // dsIdStr
    { TItemText::IdStr, TGlyphColumn::Given },   // dsIdStrGlyph
    { TItemText::IdText, TGlyphColumn::None },   // dsId
    { TItemText::IdText, TGlyphColumn::Given },  // dsIdGlyph
    { TItemText::None, TGlyphColumn::Given },    // dsPicture
    { TItemText::Caption, TGlyphColumn::Own },   // dsCaptionPicture
    { TItemText::IdStr, TGlyphColumn::Own },     // dsIdStrPicture
    { TItemText::IdText, TGlyphColumn::Own },    // dsIdPicture
};

String ItemText(const TCustomLookUpItem& item, TItemText text)
{
    switch (text) {
    case TItemText::None: return {};
    case TItemText::Caption: return item.GetCaption();
    case TItemText::IdStr: return item.GetIdStr();
    case TItemText::IdText: return IntToNumText(item.GetId(), 0);
    }
    return {};
}

bool MeasuresCaption(TDisplayStyle style)
{
    return style == dsCaption || style == dsCaptionGlyph || style == dsCaptionPicture;
}

// A size the list sets, else the one its source sets, else the measured one.
Integer FirstSetSize(Integer own, Integer source, Integer measured)
{
    // Own counts from 1 and source from above 0, so 0 or a negative value means not set. For
    // example, own 0, source 24 and measured 16 gives 24.
    return own >= 1 ? own : source > 0 ? source : measured;
}

// Puts the lookup's display style back when the measuring is done.
class TDisplayStyleScope {
public:
    // The constructor swaps the new value in and the destructor restores the saved one, so the
    // style comes back even when measuring throws.
    TDisplayStyleScope(TDisplayStyle& style, TDisplayStyle value) : FStyle(style), FSaved(style) { style = value; }
    ~TDisplayStyleScope() { FStyle = FSaved; }
    TDisplayStyleScope(const TDisplayStyleScope&) = delete;
    TDisplayStyleScope& operator=(const TDisplayStyleScope&) = delete;

private:
    TDisplayStyle& FStyle;
    TDisplayStyle FSaved;
};

} // namespace

Integer TCustomLookUp::GetPictureWidth() const
{
    // A stored width of 1 or more, or design time, returns the stored value unchanged. Otherwise
    // picture styles default to 30 and other non-glyph styles to 0. Glyph styles take the image
    // list's width, with a negative width clamped to 0, or 16 when there is no image list.
    if (FPictureWidth >= 1 || IsDesigning()) return FPictureWidth;
    if (!IsGlyphStyle(FDisplayStyle)) return IsPictureStyle(FDisplayStyle) ? 30 : 0;
    const TImageList* images = GetImages();
    return images ? std::max(0, images->GetWidth()) : 16;
}

Integer TCustomLookUp::GetItemHeight() const
{
    if (FItemHeight >= 1 || IsDesigning()) return FItemHeight;
    // Only text styles count a line of text. For example, a glyph style with a text line of 15 and
    // no image list gives max(15, 16) = 16.
    Integer height = IsTextStyle(FDisplayStyle) ? SampleTextHeight() : 0;
    if (IsPictureStyle(FDisplayStyle)) return std::max(height, 30);
    if (!IsGlyphStyle(FDisplayStyle)) return height;
    const TImageList* images = GetImages();
    return std::max(height, images ? images->GetHeight() : 16);
}

void TCustomLookUp::MeasureItem(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle, Integer index,
                                Integer& textWidth, Integer& itemHeight, Integer& pictureWidth)
{
    const TDisplayStyleScope scope(FDisplayStyle, displayStyle);
    if (index >= 0 && index < GetCount()) {
        const TCustomLookUpItem* item = GetItem(index);
        Integer measuredWidth = 0;
        Integer measuredHeight = 0;
        if (MeasuresCaption(displayStyle))
            GetMarkupTextSize(canvas, item->GetCaption(), measuredWidth, 0, false, measuredHeight);
        Integer glyphWidth = 0;
        if (displayStyle == dsGlyph || displayStyle == dsCaptionGlyph)
            if (const TBitmap* glyph = item->GetGlyph()) {
                glyphWidth = glyph->GetWidth();
                measuredHeight = std::max(measuredHeight, glyph->GetHeight());
            }
        // The text width only grows, so calling this for each item leaves the widest text. Picture
        // width and height are filled in only when the caller still holds a value below 1.
        textWidth = std::max(textWidth, measuredWidth);
        const TCustomLookUp* source = MeasureSource();
        if (pictureWidth < 1)
            pictureWidth = FirstSetSize(FPictureWidth, source ? source->StoredPictureWidth() : 0, glyphWidth);
        if (itemHeight < 1)
            itemHeight = FirstSetSize(FItemHeight, source ? source->StoredItemHeight() : 0, measuredHeight);
    }
    // The handler runs for every index, even one out of range, and may overwrite all three sizes.
    if (OnMeasureItem) OnMeasureItem(control, canvas, displayStyle, index, textWidth, itemHeight, pictureWidth);
}

void TCustomLookUp::DrawItem(TControl* control, TCanvas& canvas, TDisplayStyle displayStyle, Integer index,
                             Integer margin, const TRect& rect, TAlignment alignment, TOwnerDrawState state,
                             Integer pictureWidth)
{
    if (OnDrawItem) {
        OnDrawItem(control, canvas, displayStyle, index, margin, rect, alignment, state, pictureWidth);
        return;
    }
    if (index < 0 || index >= GetCount()) return;
    const TCustomLookUpItem* item = GetItem(index);
    // A pop-up list draws the glyphs itself, in a column of its own.
    const bool popupList = IsLookUpPopupList(control);
    // A pop-up list gets width 0 and no glyph. Otherwise a passed width of 1 or more wins over
    // GetPictureWidth.
    const Integer width = popupList ? 0 : pictureWidth >= 1 ? pictureWidth : GetPictureWidth();
    const TStyleLayout& layout = kStyleLayouts[displayStyle];
    const TBitmap* glyph = layout.Column == TGlyphColumn::None || popupList ? nullptr : item->GetGlyph();
    // None passes -1 and Own passes 0 as the glyph width; Given passes the width chosen above.
    const Integer glyphWidth =
        layout.Column == TGlyphColumn::None ? -1 : layout.Column == TGlyphColumn::Own ? 0 : width;
    DrawItemGlyphAndText(canvas, margin, rect, glyph, ItemText(*item, layout.Text), static_cast<Integer>(alignment),
        ItemStateBits(state), glyphWidth, 0);
}

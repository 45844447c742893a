/*
 * Publishes the list box's display properties and keeps its strings in step with the item
 * accessors. UpdateItems rebuilds every string and keeps the choice through ShownItems, which it
 * asks before clearing and refills after adding. UpdateAppendedItem adds one trailing caption only
 * when the result is the same as a rebuild would give. Drawing goes to OnDrawItem or to the shared
 * lookup item drawer, and MouseMove shows each item's hint.
 */
#include "records/lookups/LookUpListBox.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/ui/Application.h"
#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "records/lookups/LookUpProperties.h"
#include "tools/numbers/NoValues.h"

namespace {

const TPublishedProperties& CustomLookUpListBoxProperties()
{
    using C = TCustomLookUpListBox;
    static const TPublishedProperties properties { {
        Property(u"DisplayStyle", &C::GetDisplayStyle, &C::SetDisplayStyle).WithNames(DisplayStyleNames()),
        Property(u"Alignment", &C::GetAlignment, &C::SetAlignment)
            .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }),
        // Its own width: the one worked out for the style would come back as its own.
        Property(u"PictureWidth", &C::StoredPictureWidth, &C::SetPictureWidth).WithDefault(0),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomLookUpListBox, TQNCustomListBox, CustomLookUpListBoxProperties)

TCustomLookUpListBox::TCustomLookUpListBox(TComponent* owner) : TQNCustomListBox(owner)
{
    // Variable owner drawing measures each item on its own; CreateWnd switches to fixed heights
    // when there are columns.
    SetStyle(lbOwnerDrawVariable);
}

Integer TCustomLookUpListBox::GetPictureWidth() const
{
    return LookUpControlPictureWidth(FPictureWidth, FDisplayStyle, IsDesigning());
}

Integer TCustomLookUpListBox::GetItemId(Integer) const { return NoIntValue; }

void TCustomLookUpListBox::SetDisplayStyle(TDisplayStyle value)
{
    // Returns on an unchanged value, so there is no needless repaint.
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    Invalidate();
}

void TCustomLookUpListBox::SetAlignment(TAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

Integer TCustomLookUpListBox::GetItemSpacing() const { return LookUpItemSpacing(GetFont()); }

void TCustomLookUpListBox::UpdateItems()
{
    // A list box's text is its selected string.
    const Integer selected = GetItemIndex();
    // No choice, or an index past the strings, keeps an empty text.
    const String old = selected >= 0 && selected < Count() ? Items().Strings(selected) : String();
    // Asked before the clear, while the strings still match the items remembered at the last
    // rebuild.
    const Integer followed = ShownItems.PositionNow(selected, *this);
    Items().Clear();
    for (Integer i = 0; i < GetItemCount(); ++i) Items().Add(GetItemCaption(i));
    // Remembered after the adds, so the next rebuild compares against this set of items.
    ShownItems.Remember(*this);
    SetItemIndex(TShownLookUpItems::Choice(Items(), followed, old));
    ItemHints = Hint.empty();
}

bool TCustomLookUpListBox::UpdateAppendedItem()
{
    const Integer last = GetItemCount() - 1;
    // For example, with 5 accessor items, last is 4 and the strings must hold exactly 4; if
    // ItemHints no longer matches whether Hint is empty, a rebuild would change it, so only
    // UpdateItems will do.
    if (last < 0 || Count() != last || ItemHints != Hint.empty()) return false;
    // With nothing chosen, a rebuild chooses the first empty caption.
    const String caption = GetItemCaption(last);
    if (GetItemIndex() < 0 && caption.empty()) return false;
    Items().Add(caption);
    // Keeps ShownItems in step, so the next rebuild still follows the choice.
    ShownItems.RememberAppended(*this);
    return true;
}

void TCustomLookUpListBox::CreateWnd()
{
    inherited::CreateWnd();
    // The style is set before UpdateItems puts the strings in.
    if (GetColumns() > 0) SetStyle(lbOwnerDrawFixed);
    UpdateItems();
}

void TCustomLookUpListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    TCanvas& canvas = Canvas();
    // The cell is cleared before a handler draws on it.
    canvas.FillRect(rect);
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // Only glyph styles look up a glyph; every other style passes nullptr.
    const TBitmap* glyph = IsGlyphStyle(FDisplayStyle) ? GetItemGlyph(index) : nullptr;
    canvas.FillRect(rect);
    // The item is drawn 2 pixels in from every edge: a cell from 0,0 to 100,20 is drawn in 2,2 to
    // 98,18.
    DrawLookUpControlItem(canvas, GetItemSpacing(), Inflated(rect, -2), glyph, GetItemCaption(index), FDisplayStyle,
        FAlignment, state, GetPictureWidth());
}

void TCustomLookUpListBox::MouseMove(TShiftState shift, Integer x, Integer y)
{
    if (ItemHints) {
        // A point below the last item names no item, and so has no hint.
        const String text = GetItemHint(ItemAtPos(Point(x, y), false));
        if (text != Hint) {
            // The hint is placed at the control's right edge, on the mouse's row.
            const TPoint at = ClientToScreen(Point(GetWidth(), y));
            Hint = text;
            if (Application) Application->ActivateHint(at);
        }
    }
    // The inherited handling runs whether or not the hint changed.
    inherited::MouseMove(shift, x, y);
}

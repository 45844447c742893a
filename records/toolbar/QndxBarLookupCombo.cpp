/*
 * Keeps the combo's entry strings in step with a lookup list: SetLookUp and each ILookUpClient
 * call rebuild the entries from the list's items, with each item stored as its entry's object.
 * Display reads back through the list by index: EntryText, EntryGlyph and EntryEnabled fetch the
 * item with LookUpItemAt, and DrawItem combines them according to DisplayStyle. DropDown widens
 * the list so that text fits beside the glyph column. The control class commits the edit text when
 * focus leaves.
 */
#include "records/toolbar/QndxBarLookupCombo.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyState.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "records/lookups/LookUpProperties.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/text/TextUtils.h"

#include <algorithm>

namespace {

const TPublishedProperties& LookupComboProperties()
{
    using C = TQndxBarLookupCombo;
    static const TPublishedProperties properties { [] {
        std::vector<TPropertyInfo> list {
            ComponentProperty(u"LookUp", &C::GetLookUp, &C::SetLookUp),
            Property(u"DisplayStyle", &C::GetDisplayStyle, &C::SetDisplayStyle)
                .WithNames(DisplayStyleNames()).WithDefault(dsCaption),
            Property(u"PictureWidth", &C::GetStoredPictureWidth, &C::SetPictureWidth).WithDefault(0),
        };
        // The combo's own properties come first, and the inherited list properties are appended
        // after them.
        for (TPropertyInfo& property : TdxBarCustomCombo::ListProperties()) list.push_back(std::move(property));
        return list;
    }(), {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQndxBarLookupCombo, TdxBarCustomCombo, LookupComboProperties)
KELVO_DEFINE_CLASS(TQndxBarLookupComboControl, TdxBarComboControl)

namespace {

// The text alignment of each item alignment (iaLeft, iaCenter, iaRight, iaClient).
constexpr TAlignment kEntryAlignments[] = { taLeftJustify, taCenter, taRightJustify, taLeftJustify };

// Room the list gives an entry beside its text and glyph column.
constexpr Integer kDropDownEntryMargin = 8;

} // namespace

TQndxBarLookupCombo::~TQndxBarLookupCombo()
{
    // Leaves the client list so the lookup cannot call back into a destroyed combo.
    if (FLookUp) FLookUp->RemoveClient(this);
    FLookUp = nullptr;
}

void TQndxBarLookupCombo::SetLookUp(TCustomLookUp* value)
{
    if (value == FLookUp) return;
    SwitchLookUp(*this, FLookUp, value);
    RebuildItems();
}

void TQndxBarLookupCombo::LookUpDestroying(TCustomLookUp* lookUp)
{
    if (lookUp != FLookUp) return;
    // The entries' objects are the dying list's items.
    FLookUp = nullptr;
    RebuildItems();
}

void TQndxBarLookupCombo::RebuildItems()
{
    TStrings& items = Items();
    items.BeginUpdate();
    // EndUpdate runs on both paths, so a throwing GetItem or AddObject does not leave the strings
    // stuck inside an update.
    try {
        items.Clear();
        // With no list, the entries end up empty.
        const Integer count = FLookUp ? FLookUp->GetCount() : 0;
        for (Integer i = 0; i < count; ++i) {
            TCustomLookUpItem* item = FLookUp->GetItem(i);
            items.AddObject(item->GetCaption(), item);
        }
    } catch (...) {
        items.EndUpdate();
        throw;
    }
    items.EndUpdate();
}

Integer TQndxBarLookupCombo::GetPictureWidth() const
{
    return LookUpControlPictureWidth(FPictureWidth, FDisplayStyle, IsDesigning());
}

String TQndxBarLookupCombo::EntryText(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    switch (StyleText(FDisplayStyle)) {
    case TStyleText::IdStr: return item ? item->GetIdStr() : String();
    // In the Id style, an entry without an item shows NoIntValue formatted, not empty text.
    case TStyleText::Id: return IntToNumText(item ? item->GetId() : NoIntValue, 0);
    case TStyleText::Caption: break;
    }
    return item ? RemoveAmpersands(item->GetCaption()) : String();
}

TBitmap* TQndxBarLookupCombo::EntryGlyph(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    return item ? item->GetGlyph() : nullptr;
}

bool TQndxBarLookupCombo::EntryEnabled(Integer index) const
{
    const TCustomLookUpItem* item = LookUpItemAt(FLookUp, index);
    // A negative index is below the count: it has no item and counts as not enabled.
    if (!item) return !FLookUp || index >= FLookUp->GetCount();
    return GetEnabled() && item->GetEnabled();
}

void TQndxBarLookupCombo::DropDown()
{
    const Integer pictureWidth = GetPictureWidth();
    // Grows only when there is a glyph column and a canvas to measure with, and it never shrinks.
    // With DropDownWidth 100 and picture width 30, a text 60 wide gives 98 and the width stays
    // 100; a text 80 wide gives 118.
    if (pictureWidth > 0 && Canvas()) {
        Integer width = DropDownWidth;
        for (Integer i = 0; i < Items().Count(); ++i)
            width = std::max(width, Canvas()->TextWidth(EntryText(i)) + pictureWidth + kDropDownEntryMargin);
        DropDownWidth = width;
    }
    inherited::DropDown();
}

void TQndxBarLookupCombo::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    canvas->FillRect(rect);
    const Integer spacing = LookUpItemSpacing(canvas->Font());
    // The background is already filled when the handler runs, and the handler draws the rest
    // itself.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // An index of -1, or one the lookup lacks, leaves only the filled background.
    if (index > -1 && LookUpItemAt(FLookUp, index)) DrawEntry(*canvas, spacing, index, rect, state);
}

void TQndxBarLookupCombo::DrawEntry(TCanvas& canvas, Integer spacing, Integer index, const TRect& rect,
                                    TOwnerDrawState state) const
{
    // A read-only combo draws every entry as enabled; otherwise an entry that is not enabled draws
    // disabled.
    if (GetReadOnly()) state.Exclude(odDisabled);
    else if (!EntryEnabled(index)) state.Include(odDisabled);
    const TBitmap* glyph = IsGlyphStyle(FDisplayStyle) ? EntryGlyph(index) : nullptr;
    const String text = IsTextStyle(FDisplayStyle) ? EntryText(index) : String();
    // Drawn 2 pixels inside the rect. Align indexes kEntryAlignments, so iaClient aligns text
    // left, as iaLeft does.
    DrawLookUpControlItem(canvas, spacing, Inflated(rect, -2), glyph, text, FDisplayStyle,
        kEntryAlignments[Align], state, GetPictureWidth());
}

void TQndxBarLookupComboControl::WndProc(TMessage& message)
{
    // GetKeyState is negative while the key is down, so this runs only when focus is lost without
    // Escape held: the link is clicked, then the item takes the edit's text.
    if (message.Msg == WM_KILLFOCUS && GetKeyState(VK_ESCAPE) >= 0) {
        ItemLink().Clicked();
        if (TdxBarCustomCombo* item = Item()) item->SetText(GetEditText());
    }
    inherited::WndProc(message);
}

/*
 * Runs the lookup combo box, an owner-drawn control with variable item heights. It can end its
 * list with an extra "edit" entry whose text and hint come from the string table. UpdateItems
 * rebuilds the list's strings from GetItemCaption and keeps the current choice, while
 * UpdateAppendedItem inserts a single new item in place. DrawItem paints the glyph and text
 * according to the display style. DropDown, Change and ApplyLookUpText share LastText: when the
 * edit entry is chosen, the text from before is shown again and EditItems runs.
 */
#include "records/lookups/LookUpComboBox.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/os/StringTable.h"
#include "platform/stdctrls/ListMessages.h"
#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "records/lookups/LookUpProperties.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/text/TextUtils.h"

namespace {

// "Edytuj", the edit entry; "Dodawanie i usuwanie elementów listy.", its hint.
constexpr Integer kEditEntryText = 3495;
// These are string-table ids passed to LoadStr.
constexpr Integer kEditEntryHint = 3494;

TPropertyInfo AddEditItemProperty()
{
    using C = TCustomLookUpComboBox;
    TPropertyInfo info = Property(u"AddEditItem", &C::GetAddEditItem, &C::SetAddEditItem);
    return info;
}

const TPublishedProperties& CustomLookUpComboBoxProperties()
{
    using C = TCustomLookUpComboBox;
    static const TPublishedProperties properties { {
        AddEditItemProperty(),
        Property(u"DisplayStyle", &C::GetDisplayStyle, &C::SetDisplayStyle).WithNames(DisplayStyleNames()),
        Property(u"Alignment", &C::GetAlignment, &C::SetAlignment)
            .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }),
        Property(u"BorderStyle", &C::GetBorderStyle, &C::SetBorderStyle)
            .WithNames({ u"bsNone", u"bsSingle", u"bsFlat" }).WithDefault(static_cast<Int64>(TQNBorderStyle::bsSingle)),
        // Its own width: the one worked out for the style would come back as its own.
        Property(u"PictureWidth", &C::StoredPictureWidth, &C::SetPictureWidth).WithDefault(0),
        Property(u"LookUpDropDown", &C::LookUpDropDown).WithDefault(1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomLookUpComboBox, TQNCustomComboBox, CustomLookUpComboBoxProperties)

TCustomLookUpComboBox::TCustomLookUpComboBox(TComponent* owner) : TQNCustomComboBox(owner)
{
    // With csOwnerDrawVariable, the control draws every item itself through DrawItem.
    SetStyle(csOwnerDrawVariable);
}

Integer TCustomLookUpComboBox::GetPictureWidth() const
{
    // The width in use is derived from the stored width, the display style and whether the control
    // is designing.
    return LookUpControlPictureWidth(FPictureWidth, FDisplayStyle, IsDesigning());
}

String TCustomLookUpComboBox::GetItemText(Integer index, bool) const
{
    // The display style chooses the text. For example, with dsIdGlyph and an item id of 42, the
    // text is the number 42 written out. Every style not listed here falls to the caption.
    switch (FDisplayStyle) {
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: return GetItemIdStr(index);
    case dsId:
    case dsIdGlyph:
    case dsIdPicture: return IntToNumText(GetItemId(index), 0);
    default: return GetItemCaption(index);
    }
}

String TCustomLookUpComboBox::GetItemCaption(Integer) const
{
    // At this level the only caption is the edit entry's, with its ampersands removed, and it is
    // empty when there is no edit entry.
    return GetAddEditItem() ? RemoveAmpersands(LoadStr(kEditEntryText)) : String();
}

String TCustomLookUpComboBox::GetItemHint(Integer) const
{
    return GetAddEditItem() ? LoadStr(kEditEntryHint) : String();
}

TBitmap* TCustomLookUpComboBox::GetItemGlyph(Integer) const
{
    // The glyph comes from the shared image list at the edit entry's index, or is null when no
    // shared list is set.
    return SharedGlyphImages ? GetImageListBitmap(SharedGlyphImages, kEditEntryGlyphIndex) : nullptr;
}

Integer TCustomLookUpComboBox::GetItemId(Integer) const { return NoIntValue; }

void TCustomLookUpComboBox::SetDisplayStyle(TDisplayStyle value)
{
    // An unchanged style causes no repaint, and the same holds for alignment below.
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    Invalidate();
}

void TCustomLookUpComboBox::SetAlignment(TAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

Integer TCustomLookUpComboBox::GetItemSpacing() const { return LookUpItemSpacing(GetFont()); }

void TCustomLookUpComboBox::ShowText(const String& text)
{
    // When the text is not among the strings, IndexOf gives -1, so nothing is selected but the
    // text is still shown.
    SetItemIndex(Items().IndexOf(text));
    SetText(text);
}

void TCustomLookUpComboBox::UpdateItems()
{
    const String old = GetText();
    // The text and the position of the current choice are saved before the strings are cleared, so
    // Choice can pick the same item again afterwards.
    const Integer followed = ShownItems.PositionNow(GetItemIndex(), *this);
    if (Items().Count() > 0) Items().Clear();
    for (Integer i = 0; i < GetItemCount(); ++i) Items().Add(GetItemCaption(i));
    // The edit entry is always the last string.
    if (GetAddEditItem()) Items().Add(LoadStr(kEditEntryText));
    ShownItems.Remember(*this);
    SetItemIndex(TShownLookUpItems::Choice(Items(), followed, old));
    // The saved text is restored after SetItemIndex, which may have replaced it.
    SetText(old);
}

bool TCustomLookUpComboBox::UpdateAppendedItem()
{
    const Integer last = GetItemCount() - 1;
    const bool editEntry = GetAddEditItem();
    // This path applies only when exactly one item is missing from the strings. For example, with
    // five items and the edit entry on, last is 4 and there must be four item strings plus the
    // edit entry. Otherwise it returns false and leaves the strings untouched.
    if (last < 0 || Items().Count() != last + (editEntry ? 1 : 0)) return false;
    const String caption = GetItemCaption(last);
    // A choice before the new item stays; with none, an empty text names no new caption.
    const Integer chosen = GetItemIndex();
    // If an item before the new one is chosen, the choice stays. With no choice, the text must be
    // empty and the new caption non-empty.
    const bool choiceStays = chosen >= 0 ? chosen < last : GetText().empty() && !caption.empty();
    if (!choiceStays) return false;
    // The new caption is inserted at position last, which puts it before the edit entry when there
    // is one.
    Items().Insert(last, caption);
    ShownItems.RememberAppended(*this);
    return true;
}

void TCustomLookUpComboBox::CreateWnd()
{
    // The base window is created first, so the strings go into the new window.
    inherited::CreateWnd();
    UpdateItems();
}

void TCustomLookUpComboBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    const bool forEdit = state.Contains(odComboBoxEdit);
    // The edit part of the box is never drawn greyed or disabled.
    if (forEdit) state.Exclude(odGrayed).Exclude(odDisabled);
    TCanvas& canvas = Canvas();
    // The highlight colours are set before FillRect, so a selected item's background is filled in
    // the highlight colour.
    if (state.Contains(odSelected)) {
        canvas.Font().SetColor(clHighlightText);
        canvas.Brush().SetColor(clHighlight);
    }
    canvas.FillRect(rect);
    UpdateTextFlags(canvas);
    // A handler takes over the drawing once the background is filled and the text flags are set.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // A read-only combo is disabled, yet draws its items as they are.
    if (GetReadOnly())
        state.Exclude(odDisabled);
    else if (!forEdit && !IsItemEnabled(index))
        state.Include(odDisabled);
    // The glyph is drawn only for glyph styles and the text only for text styles. The rectangle is
    // shrunk by 2 on every side.
    const TBitmap* glyph = IsGlyphStyle(FDisplayStyle) ? GetItemGlyph(index) : nullptr;
    DrawLookUpControlItem(canvas, GetItemSpacing(), Inflated(rect, -2), glyph, IsTextStyle(FDisplayStyle) ? GetItemText(index, forEdit) : String(), FDisplayStyle,
        FAlignment, state, GetPictureWidth());
}

bool TCustomLookUpComboBox::EditEntrySelected() const
{
    // The edit entry counts as selected only when it is on and the last string is chosen.
    return GetAddEditItem() && GetItemIndex() == Items().Count() - 1;
}

void TCustomLookUpComboBox::DropDown()
{
    // The text is remembered before the list opens, so choosing the edit entry can put it back.
    if (GetAddEditItem()) LastText = GetText();
    inherited::DropDown();
}

void TCustomLookUpComboBox::Change()
{
    inherited::Change();
    // The remembered text is shown again before the items are edited.
    if (EditEntrySelected()) {
        ShowText(LastText);
        EditItems(true);
        // The edit entry is never left selected: the string before it stands in.
        if (EditEntrySelected()) {
            // If there is only the edit entry, the index becomes -1 and the text is left as it is.
            SetItemIndex(Items().Count() - 2);
            if (GetItemIndex() >= 0) SetText(Items().Strings(GetItemIndex()));
        }
    }
    // LastText keeps the text from after every change.
    LastText = GetText();
}

void TCustomLookUpComboBox::ApplyLookUpText(TObject*, const String& newText, const String& textPrefix)
{
    LastText = newText;
    // The first string is checked directly; any other string is found with IndexOf.
    SetItemIndex(Items().Count() > 0 && Items().Strings(0) == newText ? 0 : Items().IndexOf(newText));
    SetText(textPrefix + newText);
    // The call packs CBN_SELCHANGE into the high word of WPARAM, the way Windows sends a combo box
    // notification, so the control handles it as a selection change.
    Perform(CN_COMMAND, static_cast<WPARAM>(CBN_SELCHANGE) << 16, 0);
    // LastText is set again here. If handling the notification reaches Change, Change would store
    // the whole text with its prefix instead.
    LastText = newText;
}

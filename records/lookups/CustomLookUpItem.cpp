/*
 * The base lookup item's storage hooks do nothing and its getters return empty values, so
 * descendants keep the data. Each setter compares the new value with its getter, calls the Store
 * hook only on a real change, and then NotifyOwner forwards to the list's NotifyClients. Glyph ids
 * come from the owning list's OnGetGlyph handler, and KeysChanged forwards to the list's key
 * generation.
 */
#include "records/lookups/CustomLookUpItem.h"

#include "platform/graphics/Bitmap.h"
#include "records/lookups/CustomLookUp.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

#include <utility>

KELVO_DEFINE_STREAMABLE(TCustomLookUpItem, TLinesItem)

TCustomLookUpItem::~TCustomLookUpItem()
{
    // Letting go first tells the list that the item is on its way out already.
    if (TCustomLookUp* lookUp = std::exchange(FLookUp, nullptr)) lookUp->RemoveItem(this);
}

void TCustomLookUpItem::SetBitmap(const TBitmap*) {}
void TCustomLookUpItem::StoreCaption(const String&) {}
void TCustomLookUpItem::StoreHint(const String&) {}
void TCustomLookUpItem::StoreId(Integer) {}
// A picture would be found by the id string; no lookup item keeps one.
void TCustomLookUpItem::StoreIdStr(const String&) {}
void TCustomLookUpItem::SetSpareOption(bool value) { SetOption(OptionSpare, value); }
void TCustomLookUpItem::SetImageIndex(Integer) {}

Integer TCustomLookUpItem::GetId() const { return NoIntValue; }

TBitmap* TCustomLookUpItem::GetGlyph() const
{
    if (!FLookUp || !FLookUp->OnGetGlyph) return nullptr;
    Int64 id = -1;
    bool useDefaultProc = false;
    FLookUp->OnGetGlyph(FLookUp, false, const_cast<TCustomLookUpItem*>(this), nullptr, id, useDefaultProc);
    return nullptr;
}

Int64 TCustomLookUpItem::GetGlyphId() const
{
    if (!FLookUp || !FLookUp->OnGetGlyph) return -1;
    Int64 id = -1;
    bool useDefaultProc = false;
    FLookUp->OnGetGlyph(FLookUp, true, const_cast<TCustomLookUpItem*>(this), nullptr, id, useDefaultProc);
    // The handler is asked with its id flag set. If it asks for the default procedure the answer
    // is -1; otherwise it is the id the handler wrote.
    return useDefaultProc ? -1 : id;
}

// Only a free item shows its glyph as its picture.
TObject* TCustomLookUpItem::GetPicture() const { return FLookUp ? nullptr : GetGlyph(); }

Int64 TCustomLookUpItem::GetPictureId() const { return FLookUp ? -1 : GetGlyphId(); }

StringView TCustomLookUpItem::ShownText(TShownText text, String& buffer) const
{
    switch (text) {
    case TShownText::Caption: buffer = GetCaption(); break;
    case TShownText::Hint: buffer = GetHint(); break;
    case TShownText::IdStr: buffer = GetIdStr(); break;
    }
    return buffer;
}

void TCustomLookUpItem::SetOption(Word option, bool value)
{
    // Sets or clears only the given bits. For example, options 13 with OptionMarked set to true
    // becomes 15.
    FOptions = value ? (FOptions | option) : (FOptions & ~option);
}

void TCustomLookUpItem::KeysChanged() const
{
    if (FLookUp) FLookUp->KeysChanged();
}

void TCustomLookUpItem::SetVisible(bool value)
{
    // Equal values return before anything is stored, so the clients hear only of real changes; the
    // other setters work the same way.
    if (value == GetVisible()) return;
    SetOption(OptionVisible, value);
    NotifyOwner();
}

void TCustomLookUpItem::SetMarked(bool value) { SetOption(OptionMarked, value); }

void TCustomLookUpItem::SetCaption(const String& text)
{
    if (text == GetCaption()) return;
    StoreCaption(text);
    NotifyOwner();
}

void TCustomLookUpItem::SetHint(const String& text)
{
    if (text == GetHint()) return;
    StoreHint(text);
    NotifyOwner();
}

void TCustomLookUpItem::SetId(Integer id)
{
    if (id == GetId()) return;
    StoreId(id);
    NotifyOwner();
}

void TCustomLookUpItem::SetIdStr(const String& text)
{
    if (text == GetIdStr()) return;
    StoreIdStr(text);
    NotifyOwner();
}

void TCustomLookUpItem::SetEnabled(bool value)
{
    if (value == GetEnabled()) return;
    SetOption(OptionEnabled, value);
    NotifyOwner();
}

void TCustomLookUpItem::NotifyOwner() const
{
    if (FLookUp) FLookUp->NotifyClients();
}

String TCustomLookUpItem::GetIdStrPart(Integer n) const
{
    String text = GetIdStr();
    // Each pass drops the text up to and including the next bar. For "a|b|c" and n 1, one pass
    // leaves "b|c" and the result is "b". For n 5 the text runs empty and the result is empty. A
    // negative n gives field 0.
    for (; !text.empty() && n > 0; --n) {
        const std::size_t bar = text.find(u'|');
        text = bar == String::npos ? String() : text.substr(bar + 1);
    }
    return text.substr(0, text.find(u'|'));
}

String TCustomLookUpItem::GetCaptionPart(Integer n) const { return GetBarSeparatedItem(GetCaption(), n); }

Double TCustomLookUpItem::GetIdStrPartAsFloat(Integer n) const
{
    // The no-value stands unless the conversion writes a number.
    Double value = NoFloatValue;
    NumTextToFloatMsg(GetIdStrPart(n), false, value);
    return value;
}

Integer TCustomLookUpItem::GetIdStrPartAsInt(Integer n) const
{
    Integer value = NoIntValue;
    NumTextToIntMsg(GetIdStrPart(n), false, value);
    return value;
}

void TCustomLookUpItem::CutIdStrAtBar()
{
    const String idStr = GetIdStr();
    const std::size_t bar = idStr.find(u'|');
    // Only an id string containing a bar changes, and it goes through SetIdStr so the clients are
    // told. For example, "a|b" becomes "a".
    if (bar != String::npos) SetIdStr(idStr.substr(0, bar));
}

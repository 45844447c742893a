/*
 * Chooses the texts a boolean field shows for True and False, and its glyph and picture. Display
 * values of the form "true;false" set both texts. Without display values, TakeDefaultTexts takes
 * the captions of the lookup list's items 1 and 0, or the string-table texts when there is no
 * list. SetLookUp, LookUpChanged and Loaded each take the default texts again.
 */
#include "records/fields/BooleanField.h"

#include "controls/checks/DMGlyphs.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/StrUtils.h"
#include "tools/pick/LookUpSource.h"

namespace {

constexpr Integer TrueTextId = 3484;
constexpr Integer FalseTextId = 3485;
constexpr Integer FalseItemId = 0;
constexpr Integer TrueItemId = 1;
// A pair without ";" is split as if one stood here.
constexpr Integer UnseparatedSplitPos = 256;
constexpr Integer MaxFalseTextLength = 255;
constexpr Byte TrueGlyphState = 2;
constexpr Byte FalseGlyphState = 4;

// The caption of the item of Id into Text; Text stays when there is no such item.
void TakeItemCaption(const TLookUpSource& lookUp, Integer id, String& text)
{
    const Integer index = lookUp.IndexOfId(id);
    if (index >= 0) text = lookUp.ItemCaption(index);
}

} // namespace

bool TCustomBooleanField::TakeDefaultTexts()
{
    // Given display values win: the defaults are not taken and the answer is False.
    if (!FDisplayValues.empty()) return false;
    const String falseText = FFalseText;
    const String trueText = FTrueText;
    if (const TLookUpSource* lookUp = LookUp()) {
        TakeItemCaption(*lookUp, FalseItemId, FFalseText);
        TakeItemCaption(*lookUp, TrueItemId, FTrueText);
    } else {
        FFalseText = LoadStr(FalseTextId);
        FTrueText = LoadStr(TrueTextId);
    }
    // True only when a text changed, so that LookUpChanged refreshes the controls just then.
    return FFalseText != falseText || FTrueText != trueText;
}

void TCustomBooleanField::SetDisplayValues(const String& value)
{
    if (value == FDisplayValues) return;
    FDisplayValues = value;
    if (value.empty()) {
        TakeDefaultTexts();
    } else {
        // For "Yes;No" the separator is 4, so the True text is "Yes" and the False text is "No". A
        // value of at most 255 characters without ";" splits at 256: all of it becomes the True
        // text, and the False text is empty.
        Integer separator = Pos(u";", value);
        if (separator == 0) separator = UnseparatedSplitPos;
        FTrueText = Copy(value, 1, separator - 1);
        FFalseText = Copy(value, separator + 1, MaxFalseTextLength);
    }
    RefreshControls(false, false, false);
}

// The client link is made after the field's own reference, whose free
// notification it shares.
void TCustomBooleanField::SetLookUp(TComponent* value)
{
    if (value == LookUpComponent()) return;
    TLookUpSource* old = LookUp();
    // The base setter changes the list first; only then does the old list lose this field as a
    // client and the new one gain it.
    inherited::SetLookUp(value);
    if (old) old->LeaveClients(this);
    if (LookUp()) LookUp()->JoinClients(this, this);
    TakeDefaultTexts();
}

void TCustomBooleanField::LookUpChanged(TCustomLookUp*)
{
    if (TakeDefaultTexts()) RefreshControls(false, false, false);
}

void TCustomBooleanField::LookUpDestroying(TCustomLookUp*) { SetLookUp(nullptr); }

void TCustomBooleanField::Loaded()
{
    inherited::Loaded();
    TakeDefaultTexts();
}

TBitmap* TCustomBooleanField::GetGlyph() const
{
    TBitmap* glyph = nullptr;
    Int64 id = -1;
    if (GlyphFromHandler(OnGetGlyph, const_cast<TCustomBooleanField*>(this), false, glyph, id)) return glyph;
    // With a list, the glyph is the list's glyph for the integer value.
    if (const TLookUpSource* lookUp = LookUp()) return lookUp->GlyphOf(GetAsInteger());
    if (GetAsBoolean()) return GetBooleanGlyph(TrueGlyphState);
    // A False value shows a glyph only when there is a False text, so display values that give
    // none show no glyph for False.
    return FFalseText.empty() ? nullptr : GetBooleanGlyph(FalseGlyphState);
}

TBitmap* TCustomBooleanField::GetPicture() const
{
    TBitmap* picture = nullptr;
    Int64 id = -1;
    if (GlyphFromHandler(OnGetPicture, const_cast<TCustomBooleanField*>(this), false, picture, id)) return picture;
    const TLookUpSource* lookUp = LookUp();
    // By position, True first; items of a list have no picture of their own.
    if (!lookUp || lookUp->GetCount() < 2) return nullptr;
    return lookUp->ItemPicture(GetAsBoolean() ? 0 : 1);
}

Int64 TCustomBooleanField::GetGlyphId() const { return -1; }

Int64 TCustomBooleanField::GetPictureId() const { return -1; }

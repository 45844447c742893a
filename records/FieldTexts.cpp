/*
 * Captions, hints, units, formats and display texts of the field. The text getters all come down
 * to GetValueText, which reads the value through GetAsString. GetText and GetDisplayText differ
 * only in the flag they pass, and the tab, export and composed texts reuse those two. The lookup,
 * glyph and picture queries answer with -1 ids, no bitmap and empty text.
 */
#include "records/CustomQNField.h"

// TODO(texts): captions, hints and display texts, to be completed.
void TCustomQNField::SetCaption(const String& value) { FCaption = value; }
String TCustomQNField::GetCaption() const { return FCaption; }
// The caption is stored in every case, while the tab caption and hint are stored only when they
// are not empty.
bool TCustomQNField::IsCaptionStored() const { return true; }
String TCustomQNField::GetHint() const { return FHint; }
// The false flag is the only difference from GetDisplayText.
String TCustomQNField::GetText() const
{
    String text;
    GetValueText(text, false);
    return text;
}
String TCustomQNField::GetDisplayText() const
{
    String text;
    GetValueText(text, true);
    return text;
}
String TCustomQNField::GetTabTextEscaped() const { return GetTabText(); }
String TCustomQNField::GetTabText() const { return GetDisplayText(); }
String TCustomQNField::GetExportText() const { return GetDisplayText(); }
String TCustomQNField::GetComposedText() const { return GetText(); }
String TCustomQNField::GetResolvedHint() const { return GetHint(); }
String TCustomQNField::ReplaceMacros(const String& text) const { return text; }
String TCustomQNField::ComposedText(TTextExtDisplayStyle, const String& text, const String&) const { return text; }
// The flag is ignored here, so the edit text and the display text are the same GetAsString result.
void TCustomQNField::GetValueText(String& text, bool) const { text = GetAsString(); }
String TCustomQNField::WithUnits(const String& text) const { return text; }
String TCustomQNField::GetDisplayFormat() const { return FDisplayFormat; }
void TCustomQNField::SetDisplayFormat(const String& value) { FDisplayFormat = value; }
String TCustomQNField::GetEditFormat() const { return FEditFormat; }
void TCustomQNField::SetEditFormat(const String& value) { FEditFormat = value; }
Integer TCustomQNField::LookUpItemIndex() const { return -1; }
String TCustomQNField::LookUpText(TDisplayStyle) const { return {}; }
// Both bitmap getters return null, so callers must handle a field without glyph or picture.
TBitmap* TCustomQNField::GetGlyph() const { return nullptr; }
TBitmap* TCustomQNField::GetPicture() const { return nullptr; }
Int64 TCustomQNField::GetGlyphId() const { return -1; }
Int64 TCustomQNField::GetPictureId() const { return -1; }
String TCustomQNField::GetTabCaption() const { return FTabCaption; }
void TCustomQNField::SetTabCaption(const String& value) { FTabCaption = value; }
bool TCustomQNField::IsTabCaptionStored() const { return !FTabCaption.empty(); }
String TCustomQNField::GetUnits() const { return FUnits; }
void TCustomQNField::SetUnits(const String& value) { FUnits = value; }
String TCustomQNField::GetRawHint() const { return FHint; }
void TCustomQNField::SetHint(const String& value) { FHint = value; }
bool TCustomQNField::IsHintStored() const { return !FHint.empty(); }
void TCustomQNField::SetErrorMsg(const String& value) { FErrorMsg = value; }

/*
 * Reads a caption and hint from a field, a record or a control, tried in that order; a control's
 * caption is its text. Both public functions return false for any other object and leave the
 * output as it was.
 */
#include "records/ObjectCaptions.h"

#include "platform/ui/Controls.h"
#include "records/CustomQNField.h"
#include "records/QNDBRecord.h"

namespace {

// Holds both texts, so one type test serves both the caption getter and the hint getter.
struct TObjectTexts {
    String Caption;
    String Hint;
};

bool TextsOf(const TObject* object, TObjectTexts& texts)
{
    if (const auto* field = As<TCustomQNField>(object)) {
        texts = { field->GetCaption(), field->GetHint() };
        return true;
    }
    if (const auto* record = As<TCustomQNDBRecord>(object)) {
        texts = { record->GetCaption(), record->GetHint() };
        return true;
    }
    if (const auto* control = As<TControl>(object)) {
        texts = { control->GetText(), control->Hint };
        return true;
    }
    return false;
}

} // namespace

bool DescribedObjectCaption(const TObject* object, String& caption)
{
    TObjectTexts texts;
    if (!TextsOf(object, texts)) return false;
    caption = texts.Caption;
    return true;
}

bool DescribedObjectHint(const TObject* object, String& hint)
{
    TObjectTexts texts;
    if (!TextsOf(object, texts)) return false;
    hint = texts.Hint;
    return true;
}

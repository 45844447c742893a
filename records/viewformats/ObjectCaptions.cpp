/*
 * Picks the caption or hint for the object a view format describes. It tests the object's class in
 * a fixed order, field then record then control, and reads one text from the first match.
 */
#include "records/viewformats/ObjectCaptions.h"

#include "platform/ui/Controls.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"

namespace {

// One text of a field, a record or a control, each asked only for that text.
template <typename FieldText, typename RecordText, typename ControlText>
bool TextOf(const TObject* object, String& text, FieldText ofField, RecordText ofRecord, ControlText ofControl)
{
    // The first matching test wins, and the later ones are never asked.
    if (const auto* field = As<TCustomQNField>(object)) {
        text = ofField(*field);
        return true;
    }
    if (const auto* record = As<TCustomQNDBRecord>(object)) {
        text = ofRecord(*record);
        return true;
    }
    if (const auto* control = As<TControl>(object)) {
        text = ofControl(*control);
        return true;
    }
    // Null and any other class give false and leave Text as it was, so callers fall back to their
    // own texts.
    return false;
}

} // namespace

bool DescribedObjectCaption(const TObject* object, String& caption)
{
    return TextOf(object, caption, [](const TCustomQNField& f) { return f.GetCaption(); },
        [](const TCustomQNDBRecord& r) { return r.GetCaption(); }, [](const TControl& c) { return c.GetText(); });
}

bool DescribedObjectHint(const TObject* object, String& hint)
{
    return TextOf(object, hint, [](const TCustomQNField& f) { return f.GetHint(); },
        [](const TCustomQNDBRecord& r) { return r.GetHint(); }, [](const TControl& c) { return c.Hint; });
}

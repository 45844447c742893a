/*
 * Defines a field's visibility format, which can follow another field, the visibility parent, in
 * place of its own bits. The parent is published as a component property, and the stored class
 * adds Visibility and VisibilityInFormatControl. Setting a different parent, or the parent being
 * freed, marks the displayed fields changed. IsVisible defers to the parent's IsDisplayedIn under
 * a guard against re-entry.
 */
#include "records/viewformats/QNFieldViewVisibilityFormat.h"

#include "records/fields/CustomQNField.h"
#include "records/fields/DisplayedFieldsGeneration.h"
#include "records/viewformats/ViewFormatProperties.h"

namespace {

const TPublishedProperties& FieldFormatProperties()
{
    static const TPublishedProperties properties { {
        [] {
            TPropertyInfo info;
            info.Name = u"VisiblityParentQNField";
            info.Kind = TPropertyKind::pkComponent;
            info.GetComponent = [](const TPersistent& p) -> TComponent* {
                return static_cast<const TCustomQNFieldViewVisibilityFormat&>(p).GetVisiblityParentQNField();
            };
            info.SetComponent = [](TPersistent& p, TComponent* c) {
                // A component that is not a field becomes null here.
                static_cast<TCustomQNFieldViewVisibilityFormat&>(p).SetVisiblityParentQNField(As<TCustomQNField>(c));
            };
            return info;
        }(),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& StoredFieldFormatProperties()
{
    static const TPublishedProperties properties { { VisibilityProperty(), VisibilityInFormatControlProperty() }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(
    TCustomQNFieldViewVisibilityFormat, TCustomObjectViewVisibilityFormat, FieldFormatProperties)
KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(
    TQNFieldViewVisibilityFormat, TCustomQNFieldViewVisibilityFormat, StoredFieldFormatProperties)

TCustomQNField* TCustomQNFieldViewVisibilityFormat::GetDescribedField() const { return As<TCustomQNField>(GetObject()); }

void TCustomQNFieldViewVisibilityFormat::SetVisiblityParentQNField(TCustomQNField* value)
{
    // The change is signalled before the new parent is stored, and only when it differs; setting
    // the same field again does nothing.
    if (value != FVisiblityParentQNField) DisplayedFieldsChanged();
    FVisiblityParentQNField = value;
}

TCustomQNField* TCustomQNFieldViewVisibilityFormat::GetVisiblityParentQNField() const { return FVisiblityParentQNField; }

void TCustomQNFieldViewVisibilityFormat::ParentFreed() { DisplayedFieldsChanged(); }

String TCustomQNFieldViewVisibilityFormat::GetName() const
{
    const TCustomQNField* field = GetDescribedField();
    return field ? field->GetName() : inherited::GetName();
}

bool TCustomQNFieldViewVisibilityFormat::GetVisible() const
{
    const TCustomQNField* field = GetDescribedField();
    // With a parent, the parent field's Visible flag replaces the inherited one entirely, and the
    // described field must be visible as well.
    const bool parentVisible = FVisiblityParentQNField ? FVisiblityParentQNField->GetVisible() : inherited::GetVisible();
    return parentVisible && (!field || field->GetVisible());
}

bool TCustomQNFieldViewVisibilityFormat::IsVisible(TDisplayDevice output) const
{
    // The parent's IsDisplayedIn asks the parent's own format, and a chain of parents can lead
    // back here. While FAskingParent is set, a re-entered call uses this format's own bits instead
    // of asking the parent again.
    if (!FVisiblityParentQNField || FAskingParent) return inherited::IsVisible(output);
    FAskingParent = true;
    struct TDone {
        bool& Flag;
        // The guard clears the flag however the call leaves, including by an exception.
        ~TDone() { Flag = false; }
    } done { FAskingParent };
    return FVisiblityParentQNField->IsDisplayedIn(output);
}

String TCustomQNFieldViewVisibilityFormat::GetCaptionText() const
{
    const TCustomQNField* field = GetDescribedField();
    const String caption = field ? field->GetTabCaption() : inherited::GetCaptionText();
    const String hint = GetHintFirstLine();
    // When the hint's first line equals the caption, only the caption is shown. Otherwise the
    // caption is wrapped in the markup codes and followed by a dash and that hint line.
    if (hint == caption) return caption;
    return u"!B" + caption + u"!b!_ - " + hint;
}

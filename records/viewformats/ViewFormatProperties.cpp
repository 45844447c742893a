/*
 * Builds the published descriptions of the two visibility bit sets: each binds a name to its
 * getter and setter, the names of its bits, and AllOutputsBits as the default.
 */
#include "records/viewformats/ViewFormatProperties.h"

#include "records/viewformats/CustomItemViewVisibilityFormat.h"

TPropertyInfo VisibilityProperty()
{
    return Property(u"Visibility", &TCustomItemViewVisibilityFormat::GetVisibility,
        &TCustomItemViewVisibilityFormat::SetVisibility)
        .WithNames(VisibilityNames())
        .WithDefault(AllOutputsBits);
}

TPropertyInfo VisibilityInFormatControlProperty()
{
    return Property(u"VisibilityInFormatControl", &TCustomItemViewFormat::GetVisibilityInFormatControl,
        &TCustomItemViewFormat::SetVisibilityInFormatControl)
        .WithNames(VisibilityInFormatControlNames())
        .WithDefault(AllOutputsBits);
}

#include "records/fields/QNDBRecord.h"

#include "platform/rtl/Math.h"
#include "records/fields/CustomQNField.h"

#include <algorithm>
#include <cstdlib>

// The columns of a record's displayed fields: their total width and the fit of
// their widths to a given one. Neighbouring columns are one apart.

namespace {

template <typename TWidthOf>
Integer TotalColumnsWidth(const std::vector<TCustomQNField*>& fields, TWidthOf widthOf)
{
    if (fields.empty()) return 0;
    Integer sum = 0;
    for (const TCustomQNField* field : fields) sum += widthOf(*field);
    return sum + static_cast<Integer>(fields.size()) - 1;
}

Integer BaseWidthOf(const TCustomQNField& field) { return field.GetBaseColumnWidth(); }
Integer ColumnWidthOf(const TCustomQNField& field) { return field.GetTabDisplayLength(); }

// Hands the fields' columns the width a fit adds (or takes away), share by share.
class TColumnStretch {
public:
    TColumnStretch(Integer amount, Integer sum) : FAmount(amount), FSum(sum), FRest(amount) {}

    bool Done() const { return FRest == 0; }

    // A share in proportion to the field's base width, or all that is left. A
    // column never narrows below 1; a fitted field keeps its own width.
    void Adjust(TCustomQNField& field, bool takingRest)
    {
        Integer delta = takingRest
            ? FRest
            : static_cast<Integer>(Round(static_cast<Extended>(field.GetBaseColumnWidth()) / FSum * FAmount));
        if (std::abs(FRest) < std::abs(delta)) delta = FRest;
        TInherOptions options = field.InherOptions();
        options.Exclude(io_TabDisplayLength);
        field.SetInherOptions(options);
        const Integer width = field.GetTabDisplayLength();
        if (width + delta < 1) delta = 1 - width;
        field.SetColumnWidth(width + delta);
        FRest -= delta;
    }

private:
    Integer FAmount;
    Integer FSum;
    Integer FRest;
};

} // namespace

std::vector<TCustomQNField*> TCustomQNDBRecord::CurrentDisplayedFields() const
{
    const TDisplayDevice output = CurrentOutput();
    std::vector<TCustomQNField*> fields;
    for (Integer i = 0; i < DisplayedFieldCount(output); ++i) fields.push_back(DisplayedField(output, i));
    return fields;
}

Integer TCustomQNDBRecord::GetColumnsWidth() const { return TotalColumnsWidth(CurrentDisplayedFields(), BaseWidthOf); }

// The displayed columns of StretchFields, in their order; all displayed fields
// when none of them is.
std::vector<TCustomQNField*> TCustomQNDBRecord::FieldsToStretch(std::span<TCustomQNField* const> stretchFields) const
{
    std::vector<TCustomQNField*> fields;
    for (TCustomQNField* field : stretchFields)
        if (field && field->IsColumnDisplayed() && std::ranges::find(fields, field) == fields.end())
            fields.push_back(field);
    return fields.empty() ? CurrentDisplayedFields() : fields;
}

void TCustomQNDBRecord::FitColumns(Integer width, std::span<TCustomQNField* const> stretchFields)
{
    const std::vector<TCustomQNField*> displayed = CurrentDisplayedFields();
    if (width == TotalColumnsWidth(displayed, ColumnWidthOf)) return;
    const Integer amount = width - TotalColumnsWidth(displayed, BaseWidthOf);
    for (TCustomQNField* field : displayed) field->SetColumnWidth(field->GetBaseColumnWidth());

    const std::vector<TCustomQNField*> stretched = FieldsToStretch(stretchFields);
    Integer sum = 0;
    for (const TCustomQNField* field : stretched) sum += field->GetBaseColumnWidth();
    if (sum == 0 || stretched.empty()) return;
    TColumnStretch stretch(amount, sum);
    for (std::size_t i = 0; i + 1 < stretched.size(); ++i) {
        if (stretch.Done()) return;
        stretch.Adjust(*stretched[i], false);
    }
    if (!stretch.Done()) stretch.Adjust(*stretched.back(), true);
}

#pragma once

#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"
#include "records/viewformats/ViewFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Formats that tests link into trees; each owned by the fixture, as a field or a
// record owns its format.
class ViewFormatTreeFixture : public ::testing::Test {
protected:
    TCustomItemViewVisibilityFormat& MakeFormat(Integer id = 0)
    {
        Formats.push_back(std::make_unique<TCustomItemViewVisibilityFormat>(nullptr, -1, -1, id));
        return *Formats.back();
    }

    // A link to Target made by Parent, which frees it.
    static TViewFormatObjectLink& Link(TCustomTreeItem& parent, TCustomItemViewFormat& target)
    {
        auto link = std::make_unique<TViewFormatObjectLink>();
        link->SetTarget(&target);
        link->SetCreatedByParent(true);
        link->SetParent(&parent);
        return *link.release();
    }

    static void SetControl(TCustomItemViewFormat& format, std::initializer_list<TItemVisibilityInFormatControl> items)
    {
        format.SetVisibilityInFormatControl(TVisibilityInFormatControl(items));
    }

    std::vector<std::unique_ptr<TCustomItemViewVisibilityFormat>> Formats;
};

// The fields whose formats the record's format links to, in link order.
inline std::vector<TCustomQNField*> FieldsLinkedBy(const TCustomQNDBRecord& record)
{
    std::vector<TCustomQNField*> fields;
    record.GetViewFormat()->ForEachChildFormat([&](TCustomItemViewFormat& format) {
        fields.push_back(static_cast<TQNFieldViewVisibilityFormat&>(format).GetDescribedField());
    });
    return fields;
}

#pragma once

#include "platform/ui/Alignment.h"
#include "records/fields/FieldTypes.h"

// The platform's alignment of a bound control for the field's Alignment: right
// and centre as they are, the others left.
constexpr TAlignment ControlAlignment(TAlignmentEx alignment)
{
    switch (alignment) {
    case TAlignmentEx::taRightJustify: return TAlignment::taRightJustify;
    case TAlignmentEx::taCenter: return TAlignment::taCenter;
    case TAlignmentEx::taLeftJustify:
    case TAlignmentEx::taNoJustify: break;
    }
    return TAlignment::taLeftJustify;
}

// A tree-list column's: left and right as they are, the others centred.
constexpr TAlignment ColumnAlignment(TAlignmentEx alignment)
{
    switch (alignment) {
    case TAlignmentEx::taLeftJustify: return TAlignment::taLeftJustify;
    case TAlignmentEx::taRightJustify: return TAlignment::taRightJustify;
    case TAlignmentEx::taCenter:
    case TAlignmentEx::taNoJustify: break;
    }
    return TAlignment::taCenter;
}

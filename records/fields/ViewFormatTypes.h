#pragma once

#include "platform/rtl/Set.h"
#include "platform/rtl/Types.h"

#include <vector>

class TDBRecordViewFormat;
class TQNFieldViewVisibilityFormat;

// Records and fields own their view formats; the formats are freed at the level
// that knows their classes.
struct TViewFormatDeleter {
    void operator()(TDBRecordViewFormat* format) const;
    void operator()(TQNFieldViewVisibilityFormat* format) const;
};

// What a view format may show an item in, and how the format control treats it.
// The first six values are the outputs (TDisplayDevice); iv_No as an output means
// "as the parent".
enum TItemVisibilityInFormatControl : Byte {
    iv_All,
    iv_No,
    iv_Screen,
    iv_Printer,
    iv_File,
    iv_Excel,
    iv_ReadOnly,
    iv_DontAddSelf,
    iv_DontAddChildren,
    iv_HeaderFooterOnly,
    iv_NoVsibleInFormat,
    iv_NotVisibleInSort,
    iv_NoCheckBox
};
using TDisplayDevice = TItemVisibilityInFormatControl;

// 16 bits: every value of the enumeration.
using TVisibilityInFormatControl = TSet<TItemVisibilityInFormatControl, 16>;
// 8 bits: the outputs.
using TVisibility = TSet<TDisplayDevice, 8>;

// All, the four outputs: what a new format shows.
constexpr Word AllOutputsBits = 0x3D;

// True for iv_All..iv_Excel.
bool IsDisplayDevice(Integer value);

// The value a visibility setter stores when Requested replaces Old. Only bits 0-5
// take part; the others pass as requested.
Word ApplyVisibilityRule(Word oldBits, Word requested);

// Whether a visibility set shows an item in Output.
bool TestVisibility(Word bits, TDisplayDevice output);

// The element names the resources use, in ordinal order.
const std::vector<String>& VisibilityInFormatControlNames();
const std::vector<String>& VisibilityNames();

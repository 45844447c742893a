/*
 * Implements the visibility rules over bits 0 to 5, iv_All, iv_No and the four outputs:
 * ApplyVisibilityRule normalises a requested set against the old one, TestVisibility answers for
 * one output, and the name lists follow ordinal order.
 */
#include "records/fields/ViewFormatTypes.h"

namespace {

constexpr Word Bit(TItemVisibilityInFormatControl item) { return static_cast<Word>(1u << item); }

constexpr Word AllBit = Bit(iv_All);
constexpr Word NoBit = Bit(iv_No);
// AllBit is 0x01, NoBit 0x02 and OutputBits 0x3C, so AllOutputsBits 0x3D is All plus every output.
constexpr Word OutputBits = Bit(iv_Screen) | Bit(iv_Printer) | Bit(iv_File) | Bit(iv_Excel);
constexpr Word RuleBits = AllBit | NoBit | OutputBits;

bool Has(Word bits, Word mask) { return (bits & mask) != 0; }

} // namespace

bool IsDisplayDevice(Integer value) { return value >= iv_All && value <= iv_Excel; }

Word ApplyVisibilityRule(Word oldBits, Word requested)
{
    if (requested == oldBits) return oldBits;
    Word n = requested;
    // All beats No when both are requested.
    if (Has(n, AllBit) && Has(n, NoBit)) n &= ~NoBit;
    const Word added = n & ~oldBits & RuleBits;
    if (added == AllBit) n &= ~NoBit;
    if (added == NoBit) n &= ~(AllBit | OutputBits);

    // Each step reads the requested value; only the stored one changes.
    Word stored = n;
    // Example: old 0x1C, requested 0x3C adds Excel; all four outputs are then set, so All is added
    // and 0x3D is stored.
    if ((n & OutputBits) == OutputBits)
        stored |= AllBit;
    else
        stored &= ~AllBit;
    if (Has(n, AllBit | OutputBits)) stored &= ~NoBit;
    if (Has(n, AllBit))
        stored |= AllBit | OutputBits;
    else if (Has(n, NoBit))
        stored &= ~(AllBit | OutputBits);
    return stored;
}

bool TestVisibility(Word bits, TDisplayDevice output)
{
    if (Has(bits, NoBit) || output == iv_No) return false;
    if (Has(bits, AllBit)) return true;
    // Asking about iv_All means shown on any output.
    if (output == iv_All) return Has(bits, OutputBits);
    return IsDisplayDevice(output) && Has(bits, Bit(output));
}

const std::vector<String>& VisibilityInFormatControlNames()
{
    static const std::vector<String> names { u"iv_All", u"iv_No", u"iv_Screen", u"iv_Printer", u"iv_File",
        u"iv_Excel", u"iv_ReadOnly", u"iv_DontAddSelf", u"iv_DontAddChildren", u"iv_HeaderFooterOnly",
        u"iv_NoVsibleInFormat", u"iv_NotVisibleInSort", u"iv_NoCheckBox" };
    return names;
}

const std::vector<String>& VisibilityNames()
{
    // The first six names, iv_All to iv_Excel.
    static const std::vector<String> names(VisibilityInFormatControlNames().begin(),
        VisibilityInFormatControlNames().begin() + iv_Excel + 1);
    return names;
}

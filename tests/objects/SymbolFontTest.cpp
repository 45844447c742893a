#include "objects/SymbolFont.h"

#include "platform/graphics/SymbolCharMap.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct TSymbolCase {
    WideChar Code;
    WideChar Bare;
    WideChar Shown;
};

// Values from the published Symbol encoding and the replacement list.
const TSymbolCase SymbolCases[] = {
    { 0x00, 0x0000, 0x0000 }, // control codes pass unchanged
    { 0x0D, 0x000D, 0x000D },
    { 0x1F, 0x001F, 0x001F },
    { 0x20, 0x0020, 0x0020 }, // space
    { 0x22, 0x2200, 0x2200 }, // universal
    { 0x27, 0x220B, 0x044D }, // suchthat, shown as a Cyrillic letter
    { 0x2A, 0x2217, u'*' },
    { 0x2D, 0x2212, 0x2212 }, // minus
    { 0x30, u'0', u'0' },
    { 0x40, 0x2245, 0x2248 },
    { 0x41, 0x0391, 0x0391 }, // Alpha
    { 0x44, 0x0394, 0x0394 }, // Delta
    { 0x4A, 0x03D1, 0x03B8 }, // theta1
    { 0x57, 0x03A9, 0x03A9 }, // Omega
    { 0x5C, 0x2234, 0x2234 }, // therefore
    { 0x60, 0xF8E5, 0xF8E5 }, // radical extender (private use, no override)
    { 0x61, 0x03B1, 0x03B1 }, // alpha
    { 0x6A, 0x03D5, 0x03C6 }, // phi1
    { 0x6D, 0x03BC, 0x03BC }, // mu
    { 0x76, 0x03D6, 0x03C9 }, // omega1
    { 0x7E, 0x223C, u'~' },
    { 0x7F, 0x00BF, 0x00BF }, // undefined
    { 0x80, 0x00BF, 0x00BF },
    { 0x9F, 0x00BF, 0x00BF },
    { 0xA0, 0x20AC, 0x20AC }, // Euro
    { 0xA1, 0x03D2, 0x03A5 },
    { 0xA4, 0x2044, 0x2044 }, // fraction
    { 0xB0, 0x00B0, 0x00B0 }, // degree
    { 0xBD, 0xF8E6, 0x2502 },
    { 0xBE, 0xF8E7, 0x2500 },
    { 0xBF, 0x21B5, 0x21B5 }, // carriage return
    { 0xC6, 0x2205, 0x00D8 },
    { 0xC8, 0x222A, u'U' },
    { 0xD2, 0xF6DA, 0x00AE },
    { 0xD3, 0xF6D9, 0x00A9 },
    { 0xD4, 0xF6DB, 0x2122 },
    { 0xD6, 0x221A, 0x221A }, // radical
    { 0xD7, 0x22C5, u'.' },
    { 0xE1, 0x2329, u'<' },
    { 0xE2, 0xF8E8, 0x00AE },
    { 0xE3, 0xF8E9, 0x00A9 },
    { 0xE4, 0xF8EA, 0x2122 },
    { 0xE5, 0x2211, 0x2211 }, // summation
    { 0xF0, 0x00BF, 0x00BF }, // undefined
    { 0xF1, 0x232A, u'>' },
    { 0xF2, 0x222B, 0x222B }, // integral
    { 0xF4, 0xF8F5, 0x2502 },
    { 0xFE, 0xF8FE, 0xF8FE },
    { 0xFF, 0x00BF, 0x00BF }, // undefined
    { 0x100, 0x100, 0x100 },  // beyond the table: unchanged
    { 0x03B1, 0x03B1, 0x03B1 },
};

TEST(SymbolFontChar, MapsCodesByTheEncodingAndTheOverrides)
{
    for (const TSymbolCase& c : SymbolCases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(c.Code));
        EXPECT_EQ(int(SymbolFontChar(c.Code, false)), int(c.Bare));
        EXPECT_EQ(int(SymbolFontChar(c.Code, true)), int(c.Shown));
        EXPECT_EQ(int(SymbolFontChar(c.Code)), int(c.Shown));
    }
}

TEST(SymbolFontChar, LeavesExactlyTheUnassignedCodesUndefined)
{
    for (int code = 0x20; code <= 0xFF; ++code) {
        const bool unassigned = (code >= 0x7F && code <= 0x9F) || code == 0xF0 || code == 0xFF;
        EXPECT_EQ(SymbolFontChar(WideChar(code), false) == 0x00BF, unassigned) << "code " << code;
    }
}

TEST(SymbolFontChar, BareTableGivesEachAssignedCodeItsOwnCharacter)
{
    // A slipped row in the table would map two codes to one character.
    std::set<WideChar> seen;
    for (int code = 0; code <= 0xFF; ++code) {
        const WideChar ch = SymbolFontChar(WideChar(code), false);
        if (ch != 0x00BF) {
            EXPECT_TRUE(seen.insert(ch).second) << "code " << code << " repeats U+" << std::hex << int(ch);
        }
    }
}

TEST(ApplySymbolOverrides, KeepsCharactersOfCodesWithoutAnOverride)
{
    EXPECT_EQ(ApplySymbolOverrides(0x41, 0x0391), 0x0391);
    EXPECT_EQ(ApplySymbolOverrides(0x27, 0x220B), 0x044D);
    // The list is keyed by the code, not by the character passed in.
    EXPECT_EQ(ApplySymbolOverrides(0x41, u'x'), u'x');
}

TEST(ShiftDigit, TurnsDigitsIntoSuperscriptsAndSubscripts)
{
    const String digits = u"0123456789";
    const String superscripts = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    const String subscripts = u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(ShiftDigit(digits[i], 1), superscripts[i]) << i;
        EXPECT_EQ(ShiftDigit(digits[i], 3), superscripts[i]) << i;
        EXPECT_EQ(ShiftDigit(digits[i], -1), subscripts[i]) << i;
        EXPECT_EQ(ShiftDigit(digits[i], 0), digits[i]) << i;
    }
    for (WideChar other : { u'a', u'/', u':', u'\u00B2', u'\u0661' }) {
        EXPECT_EQ(ShiftDigit(other, 1), other);
        EXPECT_EQ(ShiftDigit(other, -1), other);
    }
}

TEST(SymbolFontUnit, InstallsTheMapForTheCanvasAndTakesItAway)
{
    InitializeSymbolFontUnit();
    const TSymbolCharMap installed = GetSymbolCharMap();
    FinalizeSymbolFontUnit();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed(0xE5), 0x2211);
    EXPECT_EQ(installed(0xD3), 0x00A9);
    EXPECT_EQ(GetSymbolCharMap()(0xE5), 0xE5);
}

} // namespace

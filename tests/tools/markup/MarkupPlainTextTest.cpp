/*
 * Tests MarkupToPlainText with its second argument off and on. With it off, codes and their
 * arguments are removed and the text is kept. With it on, symbol runs also map letters to Greek or
 * override characters, and digits under super- or subscript steps become Unicode superscript or
 * subscript digits. A table gives both expected outputs for each case. A timing test checks that
 * codes with no argument end stay as text without a rescan per code, and that symbol mode and
 * steps carry across repeated codes.
 */
#include "tools/markup/MarkupPlainText.h"

#include <gtest/gtest.h>

namespace {

// Plain is the expected result with false; WithSymbols is the expected result with true.
struct TPlainCase {
    const char* Name;
    String Text;
    String Plain;
    String WithSymbols;
};

// Worked rows: "!+!-1" ends at step zero, so the "1" stays plain; "x!+!+3" is two steps up and
// still gives superscript three; "!_" ends both symbol mode and the step, so only the first "1" of
// "!^!+1!_1" is raised.
const TPlainCase PlainCases[] = {
    { "style codes vanish, doubled mark stays once", u"!Bword!b!!", u"word!", u"word!" },
    { "every switch code vanishes", u"a!I!i!U!u!S!s!c!l!f!g!p!^!+!-!=!~!_b", u"ab", u"ab" },
    { "symbol run becomes Greek", u"!^a!~b", u"ab", u"\u03B1b" },
    { "symbol run uses the overrides", u"!^\u00D3!~", u"\u00D3", u"\u00A9" },
    { "superscript digit", u"H!+2!=O", u"H2O", u"H\u00B2O" },
    { "subscript digit", u"H!-2!=O", u"H2O", u"H\u2082O" },
    { "two steps up still superscript", u"x!+!+3", u"x3", u"x\u00B3" },
    { "up and down cancel", u"!+!-1", u"1", u"1" },
    { "reset ends symbol and step", u"!^!+1!_1", u"11", u"\u00B91" },
    { "base font keeps the step", u"!+!^1!~1", u"11", u"\u00B9\u00B9" },
    { "symbol mode leaves characters above 255", u"!^\u0416!~", u"\u0416", u"\u0416" },
    { "colour with its argument", u"!C255\u00A4red!c", u"red", u"red" },
    { "argument removed even when it is no number", u"!Cabc\u00A4x", u"x", u"x" },
    { "code without argument end stays", u"!C255 red", u"!C255 red", u"!C255 red" },
    { "font name and size", u"!FArial\u00A4!P12\u00A4a!G1\u00A4b", u"ab", u"ab" },
    { "link keeps its visible text", u"see !Lhttp://x\u00A4here!l.", u"see here.", u"see here." },
    { "courier codes go", u"!Hx!hy", u"xy", u"xy" },
    // Escaped characters are plain text: no link, no argument end, no code.
    { "escaped argument end", u"12 !\u00A4, razem !\u00A4", u"12 \u00A4, razem \u00A4", u"12 \u00A4, razem \u00A4" },
    { "escaped link mark", u"!!Lt!\u00A4x!l", u"!Lt\u00A4x", u"!Lt\u00A4x" },
    { "escaped mark before a code", u"!!!Bx", u"!x", u"!x" },
    { "escape ends no argument", u"!C25!\u00A45\u00A4a", u"a", u"a" },
    { "unknown pairs stay", u"!x!5!\u00E9", u"!x!5!\u00E9", u"!x!5!\u00E9" },
    { "mark before a blank stays", u"wow! yes", u"wow! yes", u"wow! yes" },
    { "lone mark at the end", u"end!", u"end!", u"end!" },
    { "lone argument end at the end", u"x\u00A4", u"x\u00A4", u"x\u00A4" },
    { "silent log prefix", u"   G7105791\u00A4!!!! Cap: txt!g", u"   G7105791!! Cap: txt", u"   G7105791!! Cap: txt" },
    { "stray pieces between argument ends go", u"a\u00A4b\u00A4c", u"ac", u"ac" },
    { "empty", u"", u"", u"" },
};

TEST(MarkupToPlainText, RemovesCodesAndAppliesSymbols)
{
    for (const TPlainCase& c : PlainCases) {
        // Labels both expectations of a row with its case name.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MarkupToPlainText(c.Text, false), c.Plain);
        EXPECT_EQ(MarkupToPlainText(c.Text, true), c.WithSymbols);
    }
}

TEST(MarkupToPlainText, MillionCharacterTextsTakeLinearTime)
{
    // Codes whose argument end never comes: a rescan per code would take hours.
    String unended;
    // 500000 "!C" codes and no argument end: none is removed, so the output equals the input.
    for (int i = 0; i < 500000; ++i)
        unended += u"!C";
    EXPECT_EQ(MarkupToPlainText(unended, true), unended);

    String styled;
    // Each repetition leaves two characters, "1" and "a", because "!B", "!b", "!^" and "!+"
    // vanish; that gives 200000.
    for (int i = 0; i < 100000; ++i)
        styled += u"!B1!b!^!+a";
    const String plain = MarkupToPlainText(styled, true);
    ASSERT_EQ(plain.size(), 200000u);
    // The symbol mode and the steps carry over from one repetition to the next.
    EXPECT_EQ(plain.substr(0, 4), u"1\u03B1\u00B9\u03B1");
    EXPECT_EQ(plain.substr(plain.size() - 2), u"\u00B9\u03B1");
}

} // namespace

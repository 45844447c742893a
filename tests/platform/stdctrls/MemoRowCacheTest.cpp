#include "platform/stdctrls/MemoRowCache.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace {

using TSpanPairs = std::vector<std::pair<Integer, Integer>>;

TSpanPairs Pairs(const std::vector<TMemoSpan>& spans)
{
    TSpanPairs pairs;
    for (const TMemoSpan& span : spans) pairs.emplace_back(span.Start, span.Length);
    return pairs;
}

// The rows as measured afresh from the whole text.
TSpanPairs FreshRows(const TFont& font, const String& text, Integer width, bool wrap)
{
    std::vector<TMemoSpan> rows;
    for (const TMemoSpan& line : SplitMemoLines(text)) {
        const std::vector<TMemoSpan> wrapped = wrap ? WrapMemoLine(font, text, line, width) : std::vector { line };
        rows.insert(rows.end(), wrapped.begin(), wrapped.end());
    }
    return Pairs(rows);
}

// The advance of the widest line, measured afresh.
Integer FreshWidest(const TFont& font, const String& text)
{
    Integer widest = 0;
    for (const TMemoSpan& line : SplitMemoLines(text))
        widest = std::max(widest, TextRenderer::Advance(font, text.substr(static_cast<std::size_t>(line.Start), static_cast<std::size_t>(line.Length))));
    return widest;
}

// One edit: Length code units at Position replaced by Inserted.
struct TMemoEdit {
    std::string Name;
    Integer Position;
    Integer Length;
    String Inserted;
};

// A change updates only the lines it touches; whatever it does to the line
// breaks (joins CR and LF, splits CR LF, adds or removes lines, wraps a line
// anew) the rows must be those of the whole text measured again.
TEST(MemoRowCache, EveryEditGivesTheRowsOfTheWholeText)
{
    const String start = u"Pierwsza linia tekstu, dość długa, by się zawinąć w wąskim polu.\r\nDruga\rTrzecia\n\r\nPiąta linia";
    const TMemoEdit edits[] {
        { "TypeInTheFirstLine", 5, 0, u"x" },
        { "SplitCrLfWithAChar", 66, 0, u"y" },
        { "JoinCrAndLf", 66, 1, u"" },
        { "LfAfterALoneCrJoinsIt", 73, 0, u"\n" },
        { "RemoveALineBreak", 73, 1, u"" },
        { "PasteLines", 10, 0, u"a\r\nb\r\nc d e f g h i j k l m n o p r s t u w\r\n" },
        { "DeleteAcrossLines", 3, 80, u"" },
        { "TypeAtTheEnd", -1, 0, u"z" },
        { "BreakAtTheEnd", -1, 0, u"\r\n" },
        { "ClearAll", 0, -1, u"" },
        { "TypeIntoEmpty", 0, 0, u"q" },
    };
    TFont font;
    for (const bool wrap : { true, false }) {
        TMemoRowCache cache;
        String text = start;
        Cardinal version = 0;
        cache.Rows(font, text, ++version, 120, wrap);
        for (const TMemoEdit& edit : edits) {
            const auto size = static_cast<Integer>(text.size());
            const Integer at = edit.Position < 0 ? size : std::min(edit.Position, size);
            const Integer length = edit.Length < 0 ? size - at : std::min(edit.Length, size - at);
            text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(length), edit.Inserted);
            EXPECT_EQ(Pairs(cache.Rows(font, text, ++version, 120, wrap)), FreshRows(font, text, 120, wrap)) << edit.Name << " wrap " << wrap;
            if (!wrap) {
                EXPECT_EQ(cache.WidestRow(), FreshWidest(font, text)) << edit.Name;
            }
        }
    }
}

TEST(MemoRowCache, RandomEditsKeepTheRowsOfTheWholeText)
{
    std::mt19937 random(11);
    const String pieces[] { u"a", u" ", u"\r", u"\n", u"\r\n", u"słowo ", u"" };
    TFont font;
    for (const bool wrap : { true, false }) {
        TMemoRowCache cache;
        String text = u"Początek tekstu\r\nw kilku liniach\rz różnymi\nkońcami linii";
        for (Integer step = 0; step < 400; ++step) {
            const auto size = static_cast<Integer>(text.size());
            const Integer at = std::uniform_int_distribution<Integer>(0, size)(random);
            const Integer removed = std::min(size - at, std::uniform_int_distribution<Integer>(0, 3)(random));
            text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), pieces[step % 7]);
            const Integer width = step % 50 == 49 ? 60 : 90;
            const Cardinal version = static_cast<Cardinal>(step) + 1;
            ASSERT_EQ(Pairs(cache.Rows(font, text, version, width, wrap)), FreshRows(font, text, width, wrap)) << "step " << step;
            // The widest line removed, another takes its place.
            if (!wrap) {
                ASSERT_EQ(cache.WidestRow(), FreshWidest(font, text)) << "step " << step;
            }
        }
    }
}

// Wrapping as the rule reads, each run measured whole: the longest run from a
// row's start that fits, broken after the last blank in it.
TSpanPairs PlainlyWrapped(const TFont& font, const String& text, Integer width)
{
    const auto advance = [&](Integer from, Integer to) {
        return TextRenderer::Advance(font, text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    };
    const auto blank = [&](Integer at) { return text[static_cast<std::size_t>(at)] == u' ' || text[static_cast<std::size_t>(at)] == u'\t'; };
    TSpanPairs rows;
    Integer start = 0;
    const auto end = static_cast<Integer>(text.size());
    while (advance(start, end) > width) {
        Integer fits = start + 1;
        while (fits + 1 < end && advance(start, fits + 1) <= width) ++fits;
        // Never between the two halves of a pair of surrogates.
        const auto in = [&](Integer at, WideChar low, WideChar high) {
            return text[static_cast<std::size_t>(at)] >= low && text[static_cast<std::size_t>(at)] <= high;
        };
        if (fits < end && in(fits - 1, 0xD800, 0xDBFF) && in(fits, 0xDC00, 0xDFFF)) fits += fits - 1 > start ? -1 : 1;
        if (fits >= end) break;
        Integer breakAt = fits;
        if (!blank(fits)) {
            while (breakAt > start && !blank(breakAt - 1)) --breakAt;
            if (breakAt == start) breakAt = fits;
        }
        while (breakAt < end && blank(breakAt)) ++breakAt;
        if (breakAt == end) break;
        rows.emplace_back(start, breakAt - start);
        start = breakAt;
    }
    rows.emplace_back(start, end - start);
    return rows;
}

// Runs measured once a line, from a row's start on, give the rows of runs measured whole,
// also with tabs, words longer than a row, surrogate pairs (never split) and a NUL (which ends a run).
TEST(MemoRowCache, WrappingALineGivesTheRowsOfRunsMeasuredWhole)
{
    std::mt19937 random(5);
    const String pieces[] { u"a", u" ", u"słowo ", u"\t", u"bardzodługiesłowobezprzerwy", u"\U0001F600", u"W", u"  " };
    TFont font;
    for (Integer step = 0; step < 300; ++step) {
        String text;
        const Integer count = std::uniform_int_distribution<Integer>(1, 60)(random);
        for (Integer i = 0; i < count; ++i) text += pieces[std::uniform_int_distribution<std::size_t>(0, 7)(random)];
        if (step % 10 == 9) text[text.size() / 2] = 0;
        const Integer width = std::uniform_int_distribution<Integer>(1, 200)(random);
        const TMemoSpan line { 0, static_cast<Integer>(text.size()) };
        ASSERT_EQ(Pairs(WrapMemoLine(font, text, line, width)), PlainlyWrapped(font, text, width)) << "step " << step;
    }
}

// Typing into one long wrapped paragraph keeps the rows before the edit and
// those after it once they meet again: the rows are those of the paragraph wrapped anew.
TEST(MemoRowCache, EditsInALongParagraphGiveTheRowsOfTheWholeText)
{
    std::mt19937 random(17);
    const String pieces[] { u"a", u" ", u"słowo ", u"", u"dłuuuuuuuuuuuuuuuugie ", u"  " };
    TFont font;
    TMemoRowCache cache;
    String text;
    for (Integer i = 0; i < 300; ++i) text += i % 7 == 0 ? u"długiesłowo " : u"ab cd ";
    for (Integer step = 0; step < 400; ++step) {
        const auto size = static_cast<Integer>(text.size());
        const Integer at = std::uniform_int_distribution<Integer>(0, size)(random);
        const Integer removed = std::min(size - at, std::uniform_int_distribution<Integer>(0, 4)(random));
        text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), pieces[step % 6]);
        const Integer width = step % 97 == 96 ? 70 : 110;
        ASSERT_EQ(Pairs(cache.Rows(font, text, static_cast<Cardinal>(step) + 1, width, true)), FreshRows(font, text, width, true))
            << "step " << step;
    }
}

// The layout it was made for changes: measured again.
TEST(MemoRowCache, AnotherWidthOrFontWrapsAgain)
{
    TFont font;
    TMemoRowCache cache;
    const String text = u"jeden dwa trzy cztery pięć sześć siedem osiem";
    const std::vector<TMemoSpan> wide = cache.Rows(font, text, 1, 400, true);
    EXPECT_EQ(wide.size(), 1u);
    EXPECT_EQ(Pairs(cache.Rows(font, text, 1, 60, true)), FreshRows(font, text, 60, true));
    font.SetSize(20);
    EXPECT_EQ(Pairs(cache.Rows(font, text, 1, 60, true)), FreshRows(font, text, 60, true));
}

// Unwrapped rows do not depend on the font, but their widths do.
TEST(MemoRowCache, AnotherFontMeasuresTheWidestRowAgain)
{
    TFont font;
    TMemoRowCache cache;
    const String text = u"krótka\r\nnajdłuższa linia tekstu\r\nśrednia linia";
    cache.Rows(font, text, 1, 60, false);
    const Integer small = cache.WidestRow();
    EXPECT_EQ(small, FreshWidest(font, text));
    font.SetSize(20);
    cache.Rows(font, text, 1, 60, false);
    EXPECT_EQ(cache.WidestRow(), FreshWidest(font, text));
    EXPECT_GT(cache.WidestRow(), small);
}

} // namespace

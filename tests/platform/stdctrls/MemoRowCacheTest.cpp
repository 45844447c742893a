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

#include "platform/graphics/TextRenderer.h"

#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

struct TFontCase {
    String Name;
    Integer Size;
    TFontStyles Style;
};

std::unique_ptr<TFont> FontOf(const TFontCase& c)
{
    auto font = std::make_unique<TFont>();
    font->SetName(c.Name);
    font->SetSize(c.Size);
    font->SetStyle(c.Style);
    return font;
}

String RandomText(std::mt19937& random, Integer length)
{
    static const String alphabet = u"aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄĆĘŁŃÓŚŹŻWMiIl.,;:!?()[]{}0123456789 \t\r\n-+*/=%$#@";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    String text;
    for (Integer i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

} // namespace

// The cached advance is the sum of the characters' advances; it must equal what
// cairo measures for the whole run in every font the controls use.
TEST(TextRenderer, CachedAdvanceEqualsTheWholeRunMeasured)
{
    std::mt19937 random(7);
    const TFontCase fonts[] {
        { u"MS Sans Serif", 8, {} }, { u"Tahoma", 10, TFontStyles { fsBold } },
        { u"Arial", 9, TFontStyles { fsItalic } }, { u"Courier New", 11, {} },
        { u"Times New Roman", 13, TFontStyles { fsBold, fsItalic, fsUnderline } }, { u"Symbol", 12, {} },
    };
    for (const TFontCase& c : fonts)
        for (Integer length : { 1, 7, 60, 500 }) {
            const auto owned = FontOf(c);
            const TFont& font = *owned;
            const String text = RandomText(random, length);
            EXPECT_EQ(TextRenderer::Advance(font, text), TextRenderer::MeasuredAdvance(font, text))
                << "font " << std::string(font.GetName().begin(), font.GetName().end()) << " length " << length;
        }
}

TEST(TextRenderer, SurrogatesAndNulMeasureAsCairoDoes)
{
    const auto owned = FontOf({ u"Tahoma", 10, {} });
    const TFont& font = *owned;
    const String cases[] { u"a\U0001F600b", u"a\xD800" u"b", u"\xDC00" u"x", u"ab\0cd" };
    for (const String& text : cases) {
        String withNul = text;
        EXPECT_EQ(TextRenderer::Advance(font, withNul), TextRenderer::MeasuredAdvance(font, withNul));
        std::vector<Integer> prefix;
        TextRenderer::AdvancesFrom(font, text, 0, prefix);
        ASSERT_EQ(prefix.size(), text.size() + 1);
        EXPECT_EQ(prefix.back(), TextRenderer::MeasuredAdvance(font, text));
    }
}

// Recomputing from a position keeps what lies before it and gives the same
// table as measuring afresh, also from inside a surrogate pair.
TEST(TextRenderer, AdvancesFromAPositionMatchAFreshTable)
{
    const auto owned = FontOf({ u"MS Sans Serif", 8, {} });
    const TFont& font = *owned;
    const String before = u"Zażółć gęślą \U0001F600 jaźń";
    String after = before;
    after.insert(after.begin() + 14, u'W');
    std::vector<Integer> incremental;
    TextRenderer::AdvancesFrom(font, before, 0, incremental);
    TextRenderer::AdvancesFrom(font, after, 14, incremental);
    std::vector<Integer> fresh;
    TextRenderer::AdvancesFrom(font, after, 0, fresh);
    EXPECT_EQ(incremental, fresh);
    for (std::size_t i = 0; i <= after.size(); ++i) {
        if (i > 0 && after[i - 1] >= 0xD800 && after[i - 1] <= 0xDBFF) continue;
        EXPECT_EQ(fresh[i], TextRenderer::MeasuredAdvance(font, after.substr(0, i))) << i;
    }
}

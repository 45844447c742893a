/*
 * Tests StripLinkMarkup, which drops each "!L" link mark with its target up to the argument end
 * and the paired "!l" closing mark, then up to three stray pieces between argument ends. It is
 * checked three ways: against a table of cases, against StripLinksStepByStep on random texts, and
 * on million-character texts. StripLinksStepByStep searches again from index 0 at each step and
 * reads MarkupEscapeMask so that escaped characters never count as marks. The last test holds
 * cases where a rescan per step would cost quadratic time.
 */
#include "tools/markup/MarkupLinks.h"

#include "platform/rtl/StrUtils.h"
#include "tools/markup/MarkupCodes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Only End[0] is read, by isEnd, as the single argument-end character.
const String End = u"\u00A4";

// Name is streamed with a failed expectation so the failing row can be found.
struct TLinkCase {
    const char* Name;
    String Text;
    String Stripped;
};

const TLinkCase LinkCases[] = {
    { "link target goes, visible word stays", u"see !Lhttp://a\u00A4here!l now", u"see here now" },
    { "two links", u"!La\u00A4x!l and !Lb\u00A4y!l", u"x and y" },
    { "link without end mark keeps its text", u"!Labc!l", u"!Labc" },
    { "link without closing mark", u"!La\u00A4x", u"x" },
    { "closing mark before the link is the first one removed", u"a!l!Lt\u00A4b!l", u"ab!l" },
    { "no link", u"plain !B text", u"plain !B text" },
    { "doubled argument end stays", u"a\u00A4\u00A4b", u"a\u00A4\u00A4b" },
    { "single argument end goes", u"a\u00A4b", u"ab" },
    { "argument end at the end stays", u"ab\u00A4", u"ab\u00A4" },
    { "at most three pieces go", u"\u00A41\u00A4\u00A42\u00A4\u00A43\u00A4\u00A44\u00A4", u"\u00A44\u00A4" },
    // "!!" is a plain "!": it starts no link, however the removals join the text.
    { "an escaped mark starts no link", u"!!La\u00A4Lb\u00A4c!l!l", u"!!Lac!l!l" },
    { "an escaped argument end stays", u"12 !\u00A4 a\u00A4b\u00A4c", u"12 !\u00A4 ac" },
    { "an escaped end is no link's end", u"!Lt!\u00A4x\u00A4y!l", u"y" },
    { "empty", u"", u"" },
};

TEST(StripLinkMarkup, RemovesLinkMarks)
{
    for (const TLinkCase& c : LinkCases)
        EXPECT_EQ(StripLinkMarkup(c.Text), c.Stripped) << c.Name;
}

// The removal as the rules state it, one search from the start per step; the
// characters of "!!" and "!\u00A4" take part in no mark.
String StripLinksStepByStep(const String& text)
{
    // Literal comes from the mask and stays with its character, so erasures that bring an escaped
    // character next to a mark never make it part of one.
    struct TChar {
        WideChar Ch;
        bool Literal;
    };
    // The mask is taken once on the untouched text; copying it into each TChar keeps it aligned
    // while erase shifts positions.
    const std::vector<bool> mask = MarkupEscapeMask(text);
    std::vector<TChar> s;
    for (std::size_t i = 0; i < text.size(); ++i) s.push_back({ text[i], mask[i] });
    // Both the "!" and the letter must be unescaped; i + 1 < size rejects a "!" at the very end.
    auto isMark = [&](std::size_t i, WideChar second) {
        return i + 1 < s.size() && s[i].Ch == u'!' && !s[i].Literal && s[i + 1].Ch == second && !s[i + 1].Literal;
    };
    auto isEnd = [&](std::size_t i) { return s[i].Ch == End[0] && !s[i].Literal; };
    // Plain linear search from `from`; String::npos means no match and ends the callers' loops.
    auto find = [&](auto is, std::size_t from) {
        for (std::size_t i = from; i < s.size(); ++i)
            if (is(i)) return i;
        return String::npos;
    };
    auto erase = [&](std::size_t from, std::size_t count) {
        s.erase(s.begin() + std::ptrdiff_t(from), s.begin() + std::ptrdiff_t(from + count));
    };
    // Example: in "!Labc!l" no argument end follows the link, so nothing goes with it; the closing
    // mark is erased, the next pass finds the link again with no "!l" left, and "!Labc" remains.
    for (;;) {
        const std::size_t link = find([&](std::size_t i) { return isMark(i, u'L'); }, 0);
        if (link == String::npos) break;
        // The search starts past "!L", so only an argument end after the mark can end the target.
        const std::size_t targetEnd = find(isEnd, link + 2);
        if (targetEnd != String::npos) erase(link, targetEnd - link + 1);
        const std::size_t close = find([&](std::size_t i) { return isMark(i, u'l'); }, 0);
        if (close == String::npos) break;
        erase(close, 2);
    }
    for (int round = 0; round < 3; ++round) {
        const std::size_t start = find(isEnd, 0);
        if (start == String::npos) break;
        if (start + 1 < s.size() && !isEnd(start + 1)) {
            const std::size_t next = find(isEnd, start + 1);
            erase(start, next == String::npos ? 1 : next - start + 1);
        }
    }
    String result;
    for (const TChar& c : s) result += c.Ch;
    return result;
}

TEST(StripLinkMarkup, AgreesWithTheStepByStepRemovalOnRandomTexts)
{
    // Three of the nine characters are "!", so marks and "!!" escapes turn up often in short
    // texts.
    const String alphabet = u"!!!LLll\u00A4a";
    // A fixed seed gives the same 20000 texts on each run, so the reported round can be replayed.
    std::mt19937 random(105);
    for (int round = 0; round < 20000; ++round) {
        String text;
        // Lengths run from 0 to 23, empty text included.
        const int length = int(random() % 24);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        ASSERT_EQ(StripLinkMarkup(text), StripLinksStepByStep(text)) << "round " << round;
    }
}

TEST(StripLinkMarkup, MillionCharacterTextsTakeLinearTime)
{
    // A link without its end mark is found again for every closing mark.
    String unended = u"!L";
    // A result of just "!L" shows that all 500000 closing marks went while the link, having no
    // end, stayed.
    for (int i = 0; i < 500000; ++i)
        unended += u"!l";
    EXPECT_EQ(StripLinkMarkup(unended), u"!L");

    String links;
    for (int i = 0; i < 100000; ++i)
        links += u"!Lt\u00A4vw!l";
    String visible;
    for (int i = 0; i < 100000; ++i)
        visible += u"vw";
    EXPECT_EQ(StripLinkMarkup(links), visible);
}

} // namespace

#include "tools/markup/MarkupLinks.h"

#include "platform/rtl/StrUtils.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const String End = u"\u00A4";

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
    { "removal joins a new link mark", u"!!La\u00A4Lb\u00A4c!l!l", u"c" },
    { "empty", u"", u"" },
};

TEST(StripLinkMarkup, RemovesLinkMarks)
{
    for (const TLinkCase& c : LinkCases)
        EXPECT_EQ(StripLinkMarkup(c.Text), c.Stripped) << c.Name;
}

// The removal as the rules state it, one search from the start per step.
String StripLinksStepByStep(String s)
{
    for (;;) {
        const Integer link = Pos(u"!L", s);
        if (link == 0)
            break;
        const Integer targetEnd = PosEx(End, s, link + 2);
        if (targetEnd > 0)
            Delete(s, link, targetEnd - link + 1);
        const Integer close = Pos(u"!l", s);
        if (close == 0)
            break;
        Delete(s, close, 2);
    }
    for (int round = 0; round < 3; ++round) {
        const Integer start = Pos(End, s);
        if (start == 0)
            break;
        if (start < Length(s) && s[start] != End[0]) {
            const Integer next = PosEx(End, s, start + 1);
            Delete(s, start, next == 0 ? 1 : next - start + 1);
        }
    }
    return s;
}

TEST(StripLinkMarkup, AgreesWithTheStepByStepRemovalOnRandomTexts)
{
    const String alphabet = u"!!!LLll\u00A4a";
    std::mt19937 random(105);
    for (int round = 0; round < 20000; ++round) {
        String text;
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

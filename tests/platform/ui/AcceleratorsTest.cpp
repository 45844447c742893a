/*
 * Checks how a caption's hot key is found and matched: a single ampersand marks the next
 * character, and a doubled one is literal text.
 */
#include "platform/ui/Accelerators.h"

#include <gtest/gtest.h>

namespace {

TEST(AcceleratorsTest, TheHotKeyFollowsTheSingleAmpersand)
{
    struct TCase {
        String Caption;
        WideChar HotKey;
    };
    // A doubled ampersand is skipped as literal, so "A && &B" still yields B, while a trailing
    // ampersand or an empty caption gives 0.
    const TCase cases[] = {
        { u"&Plik", u'P' }, { u"Za&pisz", u'p' }, { u"A && B", 0 }, { u"A && &B", u'B' },
        { u"Koniec&", 0 }, { u"", 0 }, { u"&Żółw", u'Ż' },
    };
    for (const TCase& c : cases) EXPECT_EQ(GetHotKey(c.Caption), c.HotKey) << std::u16string(c.Caption).size();
}

TEST(AcceleratorsTest, KeysMatchWithoutCase)
{
    EXPECT_TRUE(IsAccel(u'p', u"&Plik"));
    EXPECT_TRUE(IsAccel('P', u"za&pisz")) << "a virtual key is the capital letter";
    EXPECT_TRUE(IsAccel(u'ż', u"&Żółw"));
    EXPECT_FALSE(IsAccel(u'l', u"&Plik"));
    EXPECT_FALSE(IsAccel(u'&', u"A && B"));
    EXPECT_FALSE(IsAccel(0, u"Plik&"));
}

} // namespace

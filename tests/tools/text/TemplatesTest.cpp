/*
 * Tests FillTemplate, which replaces the keys of a key/value pair list in a template, ignoring
 * case. It works in a single pass, so no inserted value is searched again, and it turns {ENTER} in
 * any case into CR LF, also inside values. FillTemplateId and LoadTemplate take their template
 * from the installed string table.
 */
#include "tools/text/Templates.h"

#include "platform/os/StringTable.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

TEST(FillTemplate, ReplacesKeysWithoutRegardToCase)
{
    struct TCase {
        const char* Name;
        String Template;
        std::vector<String> Pairs;
        String Expected;
    };
    // In the "earlier pair wins" row, both "{A" and "{AB}" match at the start; the first pair is
    // used and "B}" is left behind, giving "1B}".
    const TCase cases[] = {
        { "keys in pair order", u"{Firm} {Program}", { u"{Firm}", u"TorVek", u"{Program}", u"Vantoria" },
          u"TorVek Vantoria" },
        { "every occurrence in any case", u"{FIRM}, {firm}", { u"{Firm}", u"X" }, u"X, X" },
        { "Polish letters fold too", u"{ŁÓDŹ}", { u"{łódź}", u"miasto" }, u"miasto" },
        { "ENTER in any case becomes CR LF", u"a{Enter}b{ENTER}", {}, u"a\r\nb\r\n" },
        { "a value may hold ENTER", u"{A}", { u"{A}", u"1{enter}2" }, u"1\r\n2" },
        { "an odd last element is ignored", u"{A}{B}", { u"{A}", u"1", u"{B}" }, u"1{B}" },
        { "an empty key is skipped", u"xy", { u"", u"z" }, u"xy" },
        // One pass over the template: a value that holds a later key stays as it is.
        { "a value holding a later key", u"{A}", { u"{A}", u"{B}", u"{B}", u"z" }, u"{B}" },
        { "a value holding an earlier key", u"{B}{A}", { u"{A}", u"x", u"{B}", u"{a}" }, u"{a}x" },
        { "keys side by side", u"{A}{B}{a}", { u"{A}", u"1", u"{B}", u"2" }, u"121" },
        { "the earlier pair wins at one place", u"{AB}", { u"{A", u"1", u"{AB}", u"2" }, u"1B}" },
        { "a value is not searched again", u"{A}", { u"{A}", u"{A}{A}" }, u"{A}{A}" },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(FillTemplate(row.Template, row.Pairs), row.Expected) << row.Name;
}

namespace {

// A string table of the test's own; the program's table comes back afterwards.
class StringTableTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // String 5 holds both a key and an ENTER, so both replacement and line breaking can be
        // seen in one result.
        InstallStringTable("STRINGTABLE\nBEGIN\n"
                           "    5, \"Witaj {Name}!{ENTER}Koniec\"\n"
                           "END\n");
    }
    void TearDown() override { InstallStringTable(StringTableSource()); }
};

} // namespace

TEST_F(StringTableTemplates, FillTemplateIdLooksUpTheLowWordOfTheId)
{
    // 0x00030005 has the low word 5, so string 5 is used; id 6 has no entry and gives an empty
    // text.
    EXPECT_EQ(FillTemplateId(0x00030005, { u"{name}", u"Ola" }), u"Witaj Ola!\r\nKoniec");
    EXPECT_EQ(FillTemplateId(6, { u"{Name}", u"Ola" }), u"");
}

TEST_F(StringTableTemplates, LoadTemplateBreaksLinesOnly)
{
    // LoadTemplate turns ENTER into CR LF but leaves {Name} as it is.
    EXPECT_EQ(LoadTemplate(0x7FFF0005), u"Witaj {Name}!\r\nKoniec");
}

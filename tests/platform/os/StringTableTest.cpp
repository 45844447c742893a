#include "platform/os/StringTable.h"

#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

std::string Printable(std::string_view source)
{
    std::string out;
    for (char c : source)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::string TestName(const char* description)
{
    std::string name;
    for (const char* p = description; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

String Text(std::initializer_list<char16_t> units) { return String(units); }

// Each source is one block whose entry 1 holds the text under test; the bytes of
// non-ASCII text are written out as UTF-8 by hand.
struct TextCase {
    const char* Name;
    std::string_view Source;
    String Expected;
};

const TextCase kTextCases[] = {
    { "plain", "STRINGTABLE BEGIN 1, \"Kelvo\" END", u"Kelvo" },
    { "comma is optional", "STRINGTABLE BEGIN 1 \"Kelvo\" END", u"Kelvo" },
    { "hex id", "STRINGTABLE BEGIN 0x1 \"hex\" END", u"hex" },
    { "braces and lower-case keyword", "stringtable { 1, \"b\" }", u"b" },
    { "empty text", "STRINGTABLE BEGIN 1, \"\" END", u"" },
    { "Polish UTF-8", "STRINGTABLE BEGIN 1, \"B\xC5\x82\xC4\x85" "d\" END", u"B\u0142\u0105d" },
    { "four-byte UTF-8", "STRINGTABLE BEGIN 1, \"\xF0\x9F\x98\x80\" END", Text({ 0xD83D, 0xDE00 }) },
    { "doubled quote", "STRINGTABLE BEGIN 1, \"say \"\"hi\"\"\" END", u"say \"hi\"" },
    { "simple escapes", "STRINGTABLE BEGIN 1, \"\\n\\r\\t\\a\\\\\\\"\" END", u"\n\r\t\a\\\"" },
    { "octal escapes", "STRINGTABLE BEGIN 1, \"a\\012b\\101\\0\" END", Text({ 'a', 0x0A, 'b', 'A', 0 }) },
    { "octal stops after three digits", "STRINGTABLE BEGIN 1, \"\\1012\" END", u"A2" },
    { "narrow hex takes two digits", "STRINGTABLE BEGIN 1, \"\\xC5\\x4142\" END", u"\u00C5A42" },
    { "wide hex takes four digits", "STRINGTABLE BEGIN 1, L\"\\x0141\\x41z\" END", u"\u0141Az" },
    { "adjacent strings join", "STRINGTABLE BEGIN 1, \"one \" L\"two \"\n  \"three\" END", u"one two three" },
    { "line continuation", "STRINGTABLE BEGIN 1, \"first \\\n second\" END", u"first  second" },
    { "line continuation with CR LF", "STRINGTABLE BEGIN 1, \"a\\\r\nb\" END", u"ab" },
    { "comments", "// top\n/* a\n block */ STRINGTABLE // after\nBEGIN /* x */ 1, /* y */ \"c\" // z\nEND", u"c" },
    { "comment marks inside a string", "STRINGTABLE BEGIN 1, \"// /* */\" END", u"// /* */" },
    { "block options", "STRINGTABLE DISCARDABLE LANGUAGE 0x15, 1 CHARACTERISTICS 7 VERSION 2\nBEGIN 1, \"o\" END", u"o" },
    { "byte order mark", "\xEF\xBB\xBFSTRINGTABLE BEGIN 1, \"bom\" END", u"bom" },
    { "CR LF lines", "STRINGTABLE\r\nBEGIN\r\n  1, \"crlf\"\r\nEND\r\n", u"crlf" },
};

class StringTableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StringTableTextTest, ParsesTheText)
{
    const TextCase& c = GetParam();
    SCOPED_TRACE(Printable(c.Source));
    EXPECT_EQ(TStringTable::Parse(c.Source).Get(1), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Syntax, StringTableTextTest, ::testing::ValuesIn(kTextCases),
    [](const auto& info) { return TestName(info.param.Name); });

TEST(StringTableTest, SeveralBlocksAndEntriesMakeOneTable)
{
    const TStringTable table = TStringTable::Parse(
        "STRINGTABLE\nBEGIN\n  700, \"A\"\n  0xFFFF, \"last\"\nEND\n"
        "STRINGTABLE { 0 \"zero\" 701 \"B\" }\n");

    EXPECT_EQ(table.Get(700), u"A");
    EXPECT_EQ(table.Get(701), u"B");
    EXPECT_EQ(table.Get(0), u"zero");
    EXPECT_EQ(table.Get(65535), u"last");
    EXPECT_EQ(table.Get(702), u"") << "an id without entry";
}

TEST(StringTableTest, SourceWithoutBlocksIsAnEmptyTable)
{
    EXPECT_EQ(TStringTable::Parse("").Get(1), u"");
    EXPECT_EQ(TStringTable::Parse("// nothing yet\n/* */\n").Get(1), u"");
}

struct ErrorCase {
    const char* Name;
    std::string_view Source;
    Integer Line;
};

const ErrorCase kErrorCases[] = {
    { "duplicate id", "STRINGTABLE\nBEGIN\n 5, \"a\"\n 0x5, \"b\"\nEND", 4 },
    { "duplicate id in another block", "STRINGTABLE { 5 \"a\" }\nSTRINGTABLE { 5 \"b\" }", 2 },
    { "missing END", "STRINGTABLE\nBEGIN\n 5, \"a\"\n", 1 },
    { "missing BEGIN", "STRINGTABLE\n 5, \"a\"\nEND", 2 },
    { "text outside a block", "STRINGTABLE { 5 \"a\" }\nMENU", 2 },
    { "id without text", "STRINGTABLE {\n 5,\n 6, \"b\" }", 2 },
    { "text without id", "STRINGTABLE {\n\"b\" }", 2 },
    { "id out of range", "STRINGTABLE {\n 65536, \"a\" }", 2 },
    { "symbolic id", "STRINGTABLE {\n IDS_HELLO, \"a\" }", 2 },
    { "number with suffix", "STRINGTABLE {\n 12L, \"a\" }", 2 },
    { "hex prefix without digits", "STRINGTABLE {\n 0x, \"a\" }", 2 },
    { "leading zero", "STRINGTABLE {\n 0700, \"a\" }", 2 },
    { "string runs over the line", "STRINGTABLE {\n 5, \"a\nb\" }", 2 },
    { "string never closed", "STRINGTABLE {\n 5, \"a", 2 },
    { "unknown escape", "STRINGTABLE {\n 5, \"\\q\" }", 2 },
    { "hex escape without digits", "STRINGTABLE {\n 5, \"\\xg\" }", 2 },
    { "comment never closed", "STRINGTABLE { 5 \"a\" }\n/* open\n\n", 2 },
    { "invalid UTF-8", "STRINGTABLE {\n 5, \"\xC5\" }", 2 },
    { "overlong UTF-8", "STRINGTABLE {\n 5, \"\xC0\xAF\" }", 2 },
    { "unknown option", "STRINGTABLE\nSHARED BEGIN END", 2 },
    { "option without its number", "STRINGTABLE\nVERSION BEGIN END", 2 },
    { "language without comma", "STRINGTABLE\nLANGUAGE 21 1 BEGIN END", 2 },
    { "stray character", "STRINGTABLE {\n 5, \"a\" ; }", 2 },
};

class StringTableErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StringTableErrorTest, RaisesWithTheLine)
{
    const ErrorCase& c = GetParam();
    SCOPED_TRACE(Printable(c.Source));
    try {
        TStringTable::Parse(c.Source);
        FAIL() << "no error raised";
    } catch (const EStringTableError& e) {
        EXPECT_EQ(e.Line(), c.Line) << e.what();
        EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.Line) + ":"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, StringTableErrorTest, ::testing::ValuesIn(kErrorCases),
    [](const auto& info) { return TestName(info.param.Name); });

TEST(StringTableTest, ErrorIsAnException)
{
    EXPECT_THROW(TStringTable::Parse("STRINGTABLE {"), Exception);
}

class ProgramStringTableTest : public ::testing::Test {
protected:
    void TearDown() override { InstallStringTable(""); }
};

TEST_F(ProgramStringTableTest, OnlyTheLow16BitsOfTheIdSelectTheText)
{
    InstallStringTable("STRINGTABLE { 720 \"title\" 0xFFFF \"top\" }");

    EXPECT_EQ(LoadStr(720), u"title");
    EXPECT_EQ(LoadStr(720 + 0x10000), u"title");
    EXPECT_EQ(LoadStr(720 - 0x10000), u"title");
    EXPECT_EQ(LoadStr(-1), u"top");
    EXPECT_EQ(LoadStr(721), u"");
}

TEST_F(ProgramStringTableTest, MalformedSourceKeepsTheInstalledTable)
{
    InstallStringTable("STRINGTABLE { 1 \"kept\" }");

    EXPECT_THROW(InstallStringTable("STRINGTABLE { 1 \"a\" 1 \"b\" }"), EStringTableError);
    EXPECT_EQ(LoadStr(1), u"kept");
}

TEST_F(ProgramStringTableTest, CompiledInTableParsesAndLoads)
{
    ASSERT_NO_THROW(InstallStringTable(StringTableSource()));

    EXPECT_EQ(LoadStr(720), u"Kelvo 7.2 Vantoria");
    EXPECT_EQ(LoadStr(720 + 0x10000), u"Kelvo 7.2 Vantoria");
    EXPECT_EQ(LoadStr(723), u"7.2");
    EXPECT_EQ(LoadStr(724), u"") << "the title suffix has no entry";
    EXPECT_EQ(LoadStr(1005), u"{Firm} {Program} - B\u0142\u0105d");
    EXPECT_EQ(LoadStr(1023), u"Vantoria");
}

} // namespace

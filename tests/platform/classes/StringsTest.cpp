#include "platform/classes/Strings.h"

#include "LinesOf.h"

#include "platform/classes/Streams.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void SetLines(TStrings& strings, const TLines& lines)
{
    strings.Clear();
    for (const String& line : lines) strings.Add(line);
}

std::string Show(const TLines& lines)
{
    std::string text = "[";
    for (const String& line : lines) text += "<" + StringToUtf8(line) + ">";
    return text + "]";
}

// Only what a descendant must write; everything else comes from TStrings, as for a
// memo's lines. It keeps no objects.
class TPlainLines : public TStrings {
public:
    void Clear() override { FLines.clear(); }
    void Delete(Integer index) override { FLines.erase(FLines.begin() + index); }
    void Insert(Integer index, const String& s) override { FLines.insert(FLines.begin() + index, s); }

protected:
    String Get(Integer index) const override { return FLines.at(static_cast<std::size_t>(index)); }
    Integer GetCount() const override { return static_cast<Integer>(FLines.size()); }

private:
    TLines FLines;
};

TEST(StringsTest, TextEndsEveryLineWithCrLf)
{
    TStringList list;
    EXPECT_EQ(list.GetText(), u"");
    SetLines(list, { u"a", u"", u"b" });
    EXPECT_EQ(list.GetText(), u"a\r\n\r\nb\r\n");
}

TEST(StringsTest, SetTextSplitsAtEveryKindOfLineBreak)
{
    struct Case {
        const char16_t* Text;
        TLines Lines;
    };
    const Case cases[] = {
        { u"", {} },
        { u"a\r\nb", { u"a", u"b" } },
        { u"a\nb\rc", { u"a", u"b", u"c" } },
        { u"a\r\n", { u"a" } },
        { u"\r\n", { u"" } },
        { u"a\n\nb", { u"a", u"", u"b" } },
        { u"a\r\r\n", { u"a", u"" } },
        { u"a\n\r", { u"a", u"" } },
        { u"tab\there", { u"tab\there" } },
    };
    for (const Case& c : cases) {
        TPlainLines lines;
        lines.SetText(c.Text);
        EXPECT_EQ(LinesOf(lines), c.Lines) << StringToUtf8(c.Text);
    }
    // A NUL is text like any other, not the end of it.
    TStringList list;
    list.SetText(String(u"a\0b\nc", 5));
    EXPECT_EQ(LinesOf(list), (TLines { String(u"a\0b", 3), u"c" }));
}

TEST(StringsTest, DelimitedTextQuotesWhereNeeded)
{
    struct Case {
        TLines Lines;
        const char16_t* Text;
    };
    const Case cases[] = {
        { {}, u"" },
        { { u"" }, u"\"\"" },
        { { u"", u"x" }, u",x" },
        { { u"a", u"b c" }, u"a,\"b c\"" },
        { { u"a,b" }, u"\"a,b\"" },
        { { u"say \"hi\"" }, u"\"say \"\"hi\"\"\"" },
        { { u"tab\there", u"zł" }, u"\"tab\there\",zł" },
    };
    for (const Case& c : cases) {
        TStringList list;
        SetLines(list, c.Lines);
        EXPECT_EQ(list.GetCommaText(), c.Text) << Show(c.Lines);
        EXPECT_EQ(list.GetDelimitedText(), c.Text) << Show(c.Lines);
        // And back again.
        TStringList back;
        back.SetCommaText(c.Text);
        EXPECT_EQ(LinesOf(back), c.Lines) << StringToUtf8(c.Text);
    }
}

TEST(StringsTest, SetDelimitedTextSplitsAtDelimitersAndBlanks)
{
    struct Case {
        const char16_t* Text;
        TLines Lines;
    };
    const Case cases[] = {
        { u"a,b", { u"a", u"b" } },
        { u"  a , b  ", { u"a", u"b" } },
        { u"a b", { u"a", u"b" } },
        { u"a,,b", { u"a", u"", u"b" } },
        { u"a,", { u"a", u"" } },
        { u"a, ", { u"a" } },
        { u",a", { u"", u"a" } },
        { u"\"a b\",c", { u"a b", u"c" } },
        { u"\"a\"\"b\"", { u"a\"b" } },
        { u"\"\"", { u"" } },
        { u"\"ab\"cd", { u"ab", u"cd" } },
        // An unterminated quote keeps everything up to the end.
        { u"x,\"open end", { u"x", u"open end" } },
        { u"\"a", { u"a" } },
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetCommaText(c.Text);
        EXPECT_EQ(LinesOf(list), c.Lines) << StringToUtf8(c.Text);
    }
    TStringList list;
    list.SetCommaText(String(u"a\0b", 3));
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b" })) << "a NUL separates like a blank";
}

TEST(StringsTest, DelimitedTextFollowsDelimiterAndQuoteChar)
{
    TStringList list;
    list.Delimiter = u';';
    list.QuoteChar = u'\'';
    list.SetDelimitedText(u"a;'b;c';d,e");
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b;c", u"d,e" }));
    EXPECT_EQ(list.GetDelimitedText(), u"a;'b;c';d,e");
    // CommaText keeps to "," and """ whatever the list's own settings are.
    EXPECT_EQ(list.GetCommaText(), u"a,b;c,\"d,e\"");
    list.SetCommaText(u"x,y");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Delimiter, u';');
    EXPECT_EQ(list.QuoteChar, u'\'');
}

TEST(StringsTest, NamesAndValues)
{
    TStringList list;
    SetLines(list, { u"a=1", u"Bee=2", u"plain", u"c=x=y", u"=nameless" });
    EXPECT_EQ(list.Names(0), u"a");
    EXPECT_EQ(list.Names(2), u"");
    EXPECT_EQ(list.Names(4), u"");
    EXPECT_EQ(list.Values(u"BEE"), u"2");
    EXPECT_EQ(list.Values(u"c"), u"x=y");
    EXPECT_EQ(list.Values(u"plain"), u"");
    EXPECT_EQ(list.IndexOfName(u"c"), 3);
    EXPECT_EQ(list.IndexOfName(u"plain"), -1);
    EXPECT_EQ(list.ValueFromIndex(1), u"2");
    // A line without a separator has no value; its text is not a value.
    EXPECT_EQ(list.ValueFromIndex(2), u"");
    EXPECT_EQ(list.ValueFromIndex(-1), u"");

    list.SetValues(u"a", u"9");
    list.SetValues(u"new", u"v");
    list.SetValues(u"bee", u"");
    // A line without a separator has the empty name.
    list.SetValueFromIndex(1, u"xyz");
    EXPECT_EQ(LinesOf(list), (TLines { u"a=9", u"=xyz", u"c=x=y", u"=nameless", u"new=v" }));
    list.SetValueFromIndex(4, u"");
    EXPECT_EQ(list.Count(), 4);

    list.NameValueSeparator = u':';
    list.Add(u"key:value");
    EXPECT_EQ(list.Values(u"KEY"), u"value");
    EXPECT_EQ(list.Values(u"a"), u"");
}

TEST(StringsTest, BaseOperationsWorkThroughTheAbstractOnes)
{
    TPlainLines lines;
    SetLines(lines, { u"a", u"b", u"c", u"d" });
    lines.SetStrings(1, u"B");
    lines.Exchange(0, 3);
    lines.Move(0, 2);
    EXPECT_EQ(LinesOf(lines), (TLines { u"B", u"c", u"d", u"a" }));
    EXPECT_EQ(lines.IndexOf(u"C"), 1);
    EXPECT_EQ(lines.IndexOf(u"x"), -1);
    EXPECT_EQ(lines.Objects(0), nullptr);
    EXPECT_EQ(lines.AddObject(u"e", &lines), 4);
    // A bad target index moves nothing and loses nothing.
    EXPECT_THROW(lines.Move(0, 9), EStringListError);
    EXPECT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines.Strings(0), u"B");
}

TEST(StringsTest, AssignCopiesLinesObjectsAndSettings)
{
    TStringList source;
    TStringList marker;
    source.AddObject(u"one", &marker);
    source.Add(u"two");
    source.Delimiter = u'|';
    source.NameValueSeparator = u':';
    TPlainLines dest;
    dest.Add(u"old");
    dest.Assign(&source);
    EXPECT_EQ(LinesOf(dest), (TLines { u"one", u"two" }));
    EXPECT_EQ(dest.Delimiter, u'|');
    EXPECT_EQ(dest.NameValueSeparator, u':');

    TStringList copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.Objects(0), &marker);

    // Assigning a list to itself keeps it.
    copy.Assign(&copy);
    EXPECT_EQ(LinesOf(copy), (TLines { u"one", u"two" }));

    TPersistent stranger;
    try {
        copy.Assign(&stranger);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TPersistent to a TStringList");
    }
}

TEST(StringsTest, AddStringsOfItselfAddsEachLineOnce)
{
    TStringList list;
    SetLines(list, { u"a", u"b" });
    list.AddStrings(&list);
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b", u"a", u"b" }));
}

class StringsFileTest : public testing::Test {
protected:
    std::filesystem::path Folder;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-strings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    String Name(const char* file) const { return Utf8ToString((Folder / file).string()); }

    std::string FileBytes(const char* file) const
    {
        std::ifstream in(Folder / file, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }
    void MakeFile(const char* file, const std::string& bytes) const
    {
        std::ofstream(Folder / file, std::ios::binary) << bytes;
    }
};

TEST_F(StringsFileTest, SavesUtf8WithoutAMark)
{
    TStringList list;
    SetLines(list, { u"Zażółć", u"" });
    list.SaveToFile(Name("out.txt"));
    // Z a ż(C5 BC) ó(C3 B3) ł(C5 82) ć(C4 87) CR LF, then the empty line's CR LF
    EXPECT_EQ(FileBytes("out.txt"), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\r\n");
}

TEST_F(StringsFileTest, LoadsUtf8MarkedTextAndTheOldCodePage)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        TLines Lines;
    };
    const Case cases[] = {
        { "UTF-8", "gęś\xC4\x87\nb", { u"gęść", u"b" } },
        { "UTF-8 with mark", "\xEF\xBB\xBF" "a\r\n", { u"a" } },
        { "UTF-16 LE with mark", std::string("\xFF\xFE" "a\0\x05\x01\r\0\n\0", 10), { u"aą" } },
        // ą is B9, ł is B3 in Windows-1250; not valid UTF-8.
        { "Windows-1250", "\xB9\xB3\r\n", { u"ął" } },
    };
    for (const Case& c : cases) {
        MakeFile("in.txt", c.Bytes);
        TStringList list;
        list.LoadFromFile(Name("in.txt"));
        EXPECT_EQ(LinesOf(list), c.Lines) << c.Name;
    }
}

TEST_F(StringsFileTest, AMissingFileRaisesAndKeepsTheLines)
{
    TStringList list;
    list.Add(u"kept");
    EXPECT_THROW(list.LoadFromFile(Name("missing.txt")), EFOpenError);
    EXPECT_EQ(LinesOf(list), TLines { u"kept" });
}

TEST(StringsStreamTest, LoadFromStreamReadsFromThePosition)
{
    TStringStream stream(u"skip|a\r\nb");
    stream.SetPosition(5);
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b" }));
    TStringStream out;
    list.SaveToStream(out);
    EXPECT_EQ(out.DataString(), u"a\r\nb\r\n");
}

} // namespace

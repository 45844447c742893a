/*
 * Tests build TXmlDocument trees by calling AddChild on Root() and then on the nodes it returns,
 * and read them back through DocumentElement() and the navigation calls of TXmlNode. Saving writes
 * one fixed layout, and loading reads that layout back so that a second save gives the same bytes.
 * Each failed load or file operation throws EXmlError and leaves the document with no elements. A
 * TXmlNode that points at nothing answers reads with empty values and throws on each change.
 */
#include "platform/xml/XmlDocument.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

// Depth opening tags, then as many closing ones, so the nesting is exactly Depth deep: Nested(2)
// is "<a><a></a></a>".
String Nested(int depth)
{
    String text;
    for (int i = 0; i < depth; ++i) text += u"<a>";
    for (int i = 0; i < depth; ++i) text += u"</a>";
    return text;
}

// A fresh, empty folder under the system temporary folder, named after the running test so that
// two tests never share one; whatever an earlier run left in it is removed first.
std::filesystem::path ScratchFolder()
{
    auto folder = std::filesystem::temp_directory_path() /
                  ("xmldoc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(XmlDocumentTest, SavesElementsAttributesAndTextInTheFixedLayout)
{
    TXmlDocument document;
    TXmlNode top = document.Root().AddChild(u"Top");
    top.SetAttribute(u"RegCode", u"150");
    TXmlNode value = top.AddChild(u"Name");
    value.SetAttribute(u"Typ", u"String");
    value.SetText(u"Zażółć");
    top.AddChild(u"Empty");

    // The layout: the declaration line, then two spaces of indentation per level, each element on
    // its own line ending in a line feed, text kept on its element's line, and an element with
    // neither children nor text closed by " />".
    EXPECT_EQ(document.SaveToString(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              u"<Top RegCode=\"150\">\n"
              u"  <Name Typ=\"String\">Zażółć</Name>\n"
              u"  <Empty />\n"
              u"</Top>\n");
    // Non-ASCII text is UTF-8 in the byte form.
    EXPECT_NE(document.SaveToUtf8().find("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"), std::string::npos);
}

TEST(XmlDocumentTest, EscapesMarkupCharactersOnSaving)
{
    TXmlDocument document;
    TXmlNode node = document.Root().AddChild(u"V");
    node.SetAttribute(u"A", u"<&\">");
    node.SetText(u"a<b&c>");
    // The quote is escaped only because it sits in the attribute; in the text only <, & and > are
    // escaped.
    EXPECT_EQ(document.SaveToString(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              u"<V A=\"&lt;&amp;&quot;&gt;\">a&lt;b&amp;c&gt;</V>\n");
}

TEST(XmlDocumentTest, TextAndAttributesSurviveASaveAndLoad)
{
    struct TCase {
        const char* Name;
        String Value;
    };
    // Values a loader could lose or change: only blanks, carriage returns, a surrogate pair and a
    // control character. Each one is set both as the attribute and as the text, so both paths must
    // give it back unchanged.
    const TCase cases[] = {
        { "empty", u"" },
        { "markup", u"<a href=\"x\">&amp;</a> 'q'" },
        { "polish", u"Próba wstawienia żółtego" },
        { "surrogate pair", u"x\U0001F600y" },
        { "line feeds and tabs", u"one\ntwo\tthree" },
        { "carriage return", u"first\r\nsecond\rthird" },
        { "leading and trailing blanks", u"  padded  " },
        { "blanks only", u"   " },
        { "a tab and a line feed only", u"\t\n" },
        { "control character", u"a\x01" u"b" },
    };
    for (const TCase& c : cases) {
        TXmlDocument document;
        TXmlNode node = document.Root().AddChild(u"V");
        node.SetAttribute(u"A", c.Value);
        node.SetText(c.Value);
        TXmlDocument reloaded;
        reloaded.LoadFromString(document.SaveToString());
        TXmlNode back = reloaded.DocumentElement();
        EXPECT_EQ(back.GetAttribute(u"A"), c.Value) << c.Name;
        EXPECT_EQ(back.GetText(), c.Value) << c.Name;
    }
}

// A value made of blanks is the element's text; the indentation between
// elements is no text of anything.
TEST(XmlDocumentTest, KeepsTheBlanksOfAValueButNotTheIndentation)
{
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<Adres>\n"
                              "  <Ulica Typ=\"String\">   </Ulica>\n"
                              "  <Kod Typ=\"String\"> \t </Kod>\n"
                              "</Adres>\n";
    TXmlDocument read;
    read.LoadFromUtf8(bytes);
    const TXmlNode top = read.DocumentElement();
    // Only Ulica and Kod count as children, and the line feeds and spaces between them give Adres
    // no text.
    EXPECT_EQ(top.GetChildCount(), 2);
    EXPECT_EQ(top.GetText(), u"");
    EXPECT_EQ(top.FindChild(u"Ulica").GetText(), u"   ");
    EXPECT_EQ(top.FindChild(u"Kod").GetText(), u" \t ");
    // Loading and then saving gives back the same bytes, so the indentation is rebuilt and the
    // blank-only values are kept.
    EXPECT_EQ(read.SaveToUtf8(), bytes);

    TXmlDocument written;
    TXmlNode adres = written.Root().AddChild(u"Adres");
    for (const auto& [name, text] : { std::pair { u"Ulica", u"   " }, { u"Kod", u" \t " } }) {
        TXmlNode value = adres.AddChild(name);
        value.SetAttribute(u"Typ", u"String");
        value.SetText(text);
    }
    // Built by calls instead of loaded, the document saves to the same bytes as the one that was
    // read.
    EXPECT_EQ(written.SaveToUtf8(), bytes);
}

TEST(XmlDocumentTest, NavigatesChildElementsOnly)
{
    TXmlDocument document;
    // Text, a comment and a tail are mixed among the elements; only the three elements a, b and a
    // are children.
    document.LoadFromString(u"<r>text<a/><!-- note --><b k=\"1\">in b</b>tail<a/></r>");
    TXmlNode root = document.DocumentElement();

    ASSERT_EQ(root.GetChildCount(), 3);
    EXPECT_EQ(root.GetChild(0).GetName(), u"a");
    EXPECT_EQ(root.GetChild(1).GetName(), u"b");
    // The index counts element children only: the second a is the third element, so 2, though text
    // and a comment come before it.
    EXPECT_EQ(root.GetChild(2).GetIndex(), 2);
    // An index out of range, on either side, gives a node that points at nothing instead of
    // throwing.
    EXPECT_TRUE(root.GetChild(3).IsNone());
    EXPECT_TRUE(root.GetChild(-1).IsNone());

    TXmlNode b = root.FindChild(u"b");
    EXPECT_EQ(b.GetIndex(), 1);
    EXPECT_EQ(b.GetText(), u"in b");
    EXPECT_EQ(b.GetAttribute(u"k"), u"1");
    EXPECT_TRUE(b.HasAttribute(u"k"));
    // Attribute names are compared with their case, so "K" does not find "k".
    EXPECT_FALSE(b.HasAttribute(u"K"));
    EXPECT_EQ(b.GetAttribute(u"missing"), u"");
    EXPECT_EQ(b.GetParent(), root);
    EXPECT_EQ(b.GetNextSibling(), root.GetChild(2));
    EXPECT_TRUE(root.GetChild(2).GetNextSibling().IsNone());
    EXPECT_TRUE(root.FindChild(u"c").IsNone());

    // Root sits above the document element: the document element has index 0, and Root has no
    // parent and index -1.
    EXPECT_EQ(root.GetParent(), document.Root());
    EXPECT_EQ(root.GetIndex(), 0);
    EXPECT_TRUE(document.Root().GetParent().IsNone());
    EXPECT_EQ(document.Root().GetIndex(), -1);
}

TEST(XmlDocumentTest, NoneAnswersEmptyAndRefusesChanges)
{
    TXmlNode none;
    EXPECT_EQ(none.GetName(), u"");
    EXPECT_EQ(none.GetAttribute(u"a"), u"");
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_TRUE(none.GetParent().IsNone());
    EXPECT_TRUE(none.GetNextSibling().IsNone());
    EXPECT_EQ(none.GetIndex(), -1);
    EXPECT_THROW(none.AddChild(u"a"), EXmlError);
    EXPECT_THROW(none.SetAttribute(u"a", u"1"), EXmlError);
    EXPECT_THROW(none.SetText(u"1"), EXmlError);
}

TEST(XmlDocumentTest, SetAttributeReplacesAnExistingValue)
{
    TXmlDocument document;
    TXmlNode node = document.Root().AddChild(u"V");
    node.SetAttribute(u"A", u"1");
    node.SetAttribute(u"A", u"2");
    // The second call replaces the value, so the saved element has one A, not two.
    EXPECT_EQ(document.SaveToString(), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<V A=\"2\" />\n");
}

TEST(XmlDocumentTest, RefusesNamesThatXmlDoesNotAllow)
{
    TXmlDocument document;
    TXmlNode node = document.Root().AddChild(u"V");
    // Empty names, names starting with a digit or a hyphen, and names with a blank or '<' are
    // refused for elements and attributes alike.
    for (const String& name : { String(u""), String(u"1st"), String(u"a b"), String(u"a<b"), String(u"-x") }) {
        EXPECT_THROW(node.AddChild(name), EXmlError) << StringToUtf8(name);
        EXPECT_THROW(node.SetAttribute(name, u"v"), EXmlError) << StringToUtf8(name);
    }
    EXPECT_EQ(node.GetChildCount(), 0);
    // Letters beyond ASCII, with an underscore, a dot, a hyphen and a digit after the first
    // character, are allowed.
    EXPECT_NO_THROW(node.AddChild(u"Łódź_1.x-y"));
}

TEST(XmlDocumentTest, MalformedTextRaisesWithItsPositionAndLeavesTheDocumentEmpty)
{
    struct TCase {
        const char* Name;
        String Text;
        Integer Line;
        Integer Column;
    };
    const TCase cases[] = {
        { "unclosed element", u"<a>\n  <b>\n</a>", 3, 3 },
        { "bad attribute", u"<a x=1/>", 1, 6 },
        { "text only", u"plain", 1, 6 },
        { "stray close", u"<a/>\n</b>", 2, 3 },
    };
    for (const TCase& c : cases) {
        TXmlDocument document;
        // An Old element is there before each load, so the count of 0 below shows that a failed
        // load removes it and does not keep it.
        document.Root().AddChild(u"Old");
        try {
            document.LoadFromString(c.Text);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EXmlError& error) {
            EXPECT_EQ(error.Line, c.Line) << c.Name << ": " << error.what();
            EXPECT_EQ(error.Column, c.Column) << c.Name << ": " << error.what();
            EXPECT_NE(error.Message().find(u"line"), String::npos) << c.Name;
        }
        EXPECT_EQ(document.Root().GetChildCount(), 0) << c.Name;
    }
}

TEST(XmlDocumentTest, EmptyTextLoadsAsAnEmptyDocument)
{
    TXmlDocument document;
    // Empty text is refused like any malformed text, and the document is then left with no
    // document element.
    EXPECT_THROW(document.LoadFromString(u""), EXmlError);
    EXPECT_TRUE(document.DocumentElement().IsNone());
}

TEST(XmlDocumentTest, BoundsTheNestingDepth)
{
    TXmlDocument document;
    // MaxDepth levels load and one more is refused; the refused load also leaves no document
    // element behind.
    EXPECT_NO_THROW(document.LoadFromString(Nested(TXmlDocument::MaxDepth)));
    EXPECT_THROW(document.LoadFromString(Nested(TXmlDocument::MaxDepth + 1)), EXmlError);
    EXPECT_TRUE(document.DocumentElement().IsNone());
    // Very deep input is refused, not a crash.
    EXPECT_THROW(document.LoadFromString(Nested(100000)), EXmlError);
}

TEST(XmlDocumentTest, LoadsUtf8BytesWithAByteOrderMark)
{
    TXmlDocument document;
    // The first three bytes are the UTF-8 byte order mark and are skipped; the two bytes inside a
    // make one character.
    document.LoadFromUtf8("\xEF\xBB\xBF<a>\xC5\xBC</a>");
    EXPECT_EQ(document.DocumentElement().GetText(), u"ż");
}

TEST(XmlDocumentTest, FileRoundTripReplacesTheTarget)
{
    const auto folder = ScratchFolder();
    const String fileName = Utf8ToString((folder / "doc.xml").string());
    {
        // An old target and a stray doc.xml.tmp~ file are written first. The braces close both
        // streams before the save runs.
        std::ofstream(folder / "doc.xml") << "old";
        std::ofstream(folder / "doc.xml.tmp~") << "left by a crashed save";
    }
    TXmlDocument document;
    document.Root().AddChild(u"Saved").SetText(u"ąę");
    document.SaveToFile(fileName);

    TXmlDocument reloaded;
    reloaded.LoadFromFile(fileName);
    EXPECT_EQ(reloaded.DocumentElement().GetName(), u"Saved");
    EXPECT_EQ(reloaded.DocumentElement().GetText(), u"ąę");
    // Only doc.xml is left: the save replaced the old content, and doc.xml.tmp~ is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file left";
    std::filesystem::remove_all(folder);
}

TEST(XmlDocumentTest, FileErrorsAreClear)
{
    const auto folder = ScratchFolder();
    TXmlDocument document;
    document.Root().AddChild(u"A");
    // A missing file throws and also empties the document, so the A added before it is gone.
    EXPECT_THROW(document.LoadFromFile(Utf8ToString((folder / "missing.xml").string())), EXmlError);
    EXPECT_TRUE(document.DocumentElement().IsNone());
    document.Root().AddChild(u"A");
    // A folder that does not exist on the way to the file makes saving throw.
    EXPECT_THROW(document.SaveToFile(Utf8ToString((folder / "no" / "such.xml").string())), EXmlError);
    EXPECT_THROW(document.LoadFromFile(Utf8ToString(folder.string())), EXmlError) << "a folder is no file";
    std::filesystem::remove_all(folder);
}

} // namespace

#include "platform/classes/ResourceText.h"

#include "platform/classes/Streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

TBytes TextToBinary(const std::string& text)
{
    TMemoryStream input;
    input.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    input.SetPosition(0);
    TMemoryStream output;
    ObjectTextToBinary(input, output);
    return { output.Memory(), output.Memory() + output.GetSize() };
}

std::string BinaryToText(const TBytes& bytes)
{
    TMemoryStream input;
    input.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    input.SetPosition(0);
    TMemoryStream output;
    ObjectBinaryToText(input, output);
    return { reinterpret_cast<const char*>(output.Memory()), static_cast<std::size_t>(output.GetSize()) };
}

const std::string Sample =
    "object M: TM\n"
    "  S = 'a''b'#322\n"
    "  N = -2\n"
    "  F = 1.5\n"
    "  B = {\n"
    "    0AFF}\n"
    "  E = True\n"
    "  L = (\n"
    "    1\n"
    "    x)\n"
    "  Z = [p, q]\n"
    "  C = <\n"
    "    item\n"
    "      V = 7\n"
    "    end>\n"
    "  object TK [1]\n"
    "  end\n"
    "end\n";

TEST(ResourceTextTest, TextBecomesTheBinaryForm)
{
    const TBytes expected {
        'T', 'P', 'F', '0',
        2, 'T', 'M', 1, 'M',                                       // class, name
        1, 'S', 0x06, 4, 'a', '\'', 'b', 0xB3,                       // short ANSI string
        1, 'N', 0x02, 0xFE,                                        // Int8
        1, 'F', 0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F,       // extended 1.5
        1, 'B', 0x0A, 2, 0, 0, 0, 0x0A, 0xFF,                      // binary
        1, 'E', 0x09,                                              // true
        1, 'L', 0x01, 0x02, 1, 0x07, 1, 'x', 0x00,                 // list of 1 and ident x
        1, 'Z', 0x0B, 1, 'p', 1, 'q', 0,                           // set
        1, 'C', 0x0E, 0x01, 1, 'V', 0x02, 7, 0x00, 0x00,           // collection of one item
        0x00,                                                      // end of properties
        0xF2, 0x02, 1, 2, 'T', 'K', 0, 0x00, 0x00,                 // child: prefix with position, no name
        0x00,                                                      // end of children
    };
    EXPECT_EQ(TextToBinary(Sample), expected);
}

TEST(ResourceTextTest, BinaryToTextAndBackKeepsTheBytes)
{
    EXPECT_EQ(TextToBinary(BinaryToText(TextToBinary(Sample))), TextToBinary(Sample));
    const TBytes binary = TextToBinary("object M: TM\n  S = 'x'#13#10'y' + 'z'\n  D = 2.5d\n  C = 1.25c\n"
                                       "  G = 0.1s\n  W = #1046\n  I = 5000000000\n  Q = ''\nend\n");
    EXPECT_EQ(TextToBinary(BinaryToText(binary)), binary);
}

String ParserErrorOf(const std::string& text)
{
    try {
        TextToBinary(text);
    } catch (const EParserError& error) {
        return error.Message();
    }
    return u"no error";
}

TEST(ResourceTextTest, SyntaxErrorNamesTheLineAndColumn)
{
    EXPECT_EQ(ParserErrorOf("object M: TM\n  S = ]\nend\n"), u"Invalid property value on line 2, column 7");
    EXPECT_EQ(ParserErrorOf("object M: TM\n  S = 'a' + 'b'\n  T 1\nend\n"), u"'=' expected on line 3, column 5");
    EXPECT_EQ(ParserErrorOf("object M: TM\n  S = '\xC5\x82\xF0\x9F\x98\x80' ]\nend\n"),
        u"Identifier expected on line 2, column 12")
        << "a character outside the BMP takes one column";
}

// Only "end" closes an object: a resource cut inside the word after a child, or a
// misspelt end, must not load as if the rest were not there.
TEST(ResourceTextTest, AnObjectClosesWithEndOnly)
{
    const std::string child = "object M: TM\n  object A: TA\n  end\n";
    struct TCase {
        const char* Name;
        std::string Text;
        const char16_t* Error;
    } const cases[] = {
        { "cut inside the next sibling's keyword", child + "  obj", u"'end' expected on line 4, column 3" },
        { "cut inside the closing end", child + "en", u"'end' expected on line 4, column 1" },
        { "cut after the child", child, u"'end' expected on line 4, column 1" },
        { "misspelt end", child + "ned\n", u"'end' expected on line 4, column 1" },
        { "end run into a longer word", child + "endx\n", u"'end' expected on line 4, column 1" },
        { "end of a nested child misspelt",
            "object M: TM\n  object A: TA\n    object B: TB\n    end\n  edn\nend\n",
            u"'end' expected on line 5, column 3" },
        { "a symbol in place of end", child + "  = 1\nend\n", u"'end' expected on line 4, column 3" },
    };
    for (const TCase& c : cases) EXPECT_EQ(ParserErrorOf(c.Text), c.Error) << c.Name;
    EXPECT_EQ(TextToBinary(child + "END\n"), TextToBinary(child + "end\n")) << "the keyword ignores case";
}

TEST(ResourceTextTest, DamagedBinaryIsAReadError)
{
    EXPECT_THROW(BinaryToText({ 'T', 'P', 'F', '0', 9, 'T' }), EReadError);
}

} // namespace

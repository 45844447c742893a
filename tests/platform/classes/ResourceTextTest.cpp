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

TEST(ResourceTextTest, SyntaxErrorNamesTheLine)
{
    try {
        TextToBinary("object M: TM\n  S = ]\nend\n");
        FAIL();
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), u"Invalid property value on line 2");
    }
}

TEST(ResourceTextTest, DamagedBinaryIsAReadError)
{
    EXPECT_THROW(BinaryToText({ 'T', 'P', 'F', '0', 9, 'T' }), EReadError);
}

} // namespace

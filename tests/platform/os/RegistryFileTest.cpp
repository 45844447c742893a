#include "platform/os/RegistryFile.h"

#include "RegistryFileHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr StringView kRoot = u"HKEY_CURRENT_USER";

std::string Utf16Le(std::u16string_view text)
{
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

std::unique_ptr<TRegistryKeyNode> Parsed(std::string_view bytes)
{
    TRegistryFileContents contents = ParseRegistryFile(bytes, kRoot);
    EXPECT_FALSE(contents.Error) << "line " << (contents.Error ? contents.Error->Line : 0);
    return contents.Root ? std::move(contents.Root) : std::make_unique<TRegistryKeyNode>(String(kRoot));
}

TRegistryValue Value(String name, Cardinal dataType, std::vector<Byte> data)
{
    return TRegistryValue { std::move(name), dataType, std::move(data), String() };
}

TEST(RegistryFileTest, FormatsKeysAndValuesAsTheRegistryEditorExportsThem)
{
    TRegistryKeyNode root { String(kRoot) };
    root.SetValue(Value(u"RootValue", REG_DWORD, DwordToRegistryData(1)));
    TRegistryKeyNode& x = CreateRegistryKey(root, { u"Software", u"TorVek", u"X" });
    x.SetValue(Value(u"Name", REG_SZ, TextToRegistryData(u"say \"hi\" in C:\\temp")));
    x.SetValue(Value(u"Count", REG_DWORD, DwordToRegistryData(10)));
    x.SetValue(Value(u"", REG_SZ, TextToRegistryData(u"default")));
    x.SetValue(Value(u"Tekst", REG_SZ, TextToRegistryData(u"zażółć")));
    // A line break cannot stand in a quoted text, so the text goes in its hex form.
    x.SetValue(Value(u"Lines", REG_SZ, TextToRegistryData(u"a\nb")));
    std::vector<Byte> blob;
    for (Byte b = 0; b < 30; ++b) blob.push_back(b);
    x.SetValue(Value(u"Blob", REG_BINARY, blob));
    CreateRegistryKey(root, { u"Software", u"TorVek", u"Empty" });

    const std::string expected = kRegistryFileHeader +
        "[HKEY_CURRENT_USER]\r\n"
        "\"RootValue\"=dword:00000001\r\n"
        "\r\n"
        // Software and TorVek have no values and are implied by the keys below them.
        "[HKEY_CURRENT_USER\\Software\\TorVek\\X]\r\n"
        "\"Name\"=\"say \\\"hi\\\" in C:\\\\temp\"\r\n"
        "\"Count\"=dword:0000000a\r\n"
        "@=\"default\"\r\n"
        "\"Tekst\"=\"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\"\r\n"
        "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\r\n"
        "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
        "  16,17,18,19,1a,1b,1c,1d\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\TorVek\\Empty]\r\n"
        "\r\n";
    EXPECT_EQ(FormatRegistryFile(root, kRoot), expected);
}

TEST(RegistryFileTest, EmptyHiveIsTheHeaderAlone)
{
    const TRegistryKeyNode root { String(kRoot) };
    EXPECT_EQ(FormatRegistryFile(root, kRoot), kRegistryFileHeader);
}

const std::string kHandWritten = kRegistryFileHeader +
    "[HKEY_CURRENT_USER\\Software\\TorVek\\Hex]\r\n"
    "\"Path\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,6b,00,00,00\r\n"
    "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
    "\"Raw\"=hex:de,ad,be,ef\r\n"
    "\"Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
    "    16,17,18,19\r\n"
    "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\r\n"
    "\"Upper\"=dword:0000ABCD\r\n"
    "\"Short\"=dword:7\r\n"
    "\r\n";

TEST(RegistryFileTest, HandWrittenValuesSurviveARewriteByteForByte)
{
    const auto root = Parsed(kHandWritten);
    EXPECT_EQ(FormatRegistryFile(*root, kRoot), kHandWritten);
}

TEST(RegistryFileTest, ChangingOneValueRewritesOnlyItsLine)
{
    const auto root = Parsed(kHandWritten);
    FindRegistryKey(*root, { u"SOFTWARE", u"torvek", u"hex" })->SetValue(Value(u"raw", REG_BINARY, { 0x01 }));

    std::string expected = kHandWritten;
    expected.replace(expected.find("\"Raw\"=hex:de,ad,be,ef"), 21, "\"Raw\"=hex:01");
    EXPECT_EQ(FormatRegistryFile(*root, kRoot), expected);
}

TEST(RegistryFileTest, ValuesReadWithTheirTypesAndData)
{
    const auto root = Parsed(kRegistryFileHeader +
        "[HKEY_CURRENT_USER\\A]\r\n"
        "\"Text\"=\"C:\\\\x \\\"y\\\"\"\r\n"
        "\"Number\"=dword:ffffffd6\r\n"
        "@=\"default\"\r\n"
        "\"Path\"=hex(2):25,00,54,00,00,00\r\n"
        "\"Bytes\"=hex:0a, 0B ,\\\r\n"
        "  c\r\n"
        "\"Nothing\"=hex:\r\n"
        // A later value of the same name (any case) replaces the earlier one.
        "\"TEXT\"=\"second\"\r\n");
    const TRegistryKeyNode* key = FindRegistryKey(*root, { u"a" });
    ASSERT_NE(key, nullptr);

    const TRegistryValue* text = key->FindValue(u"text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name, u"Text");
    EXPECT_EQ(text->DataType, REG_SZ);
    EXPECT_EQ(RegistryDataToText(text->Data), u"second");
    EXPECT_EQ(RegistryDataToDword(key->FindValue(u"Number")->Data), 0xFFFFFFD6u);
    EXPECT_EQ(key->FindValue(u"Number")->DataType, REG_DWORD);
    EXPECT_EQ(RegistryDataToText(key->FindValue(u"")->Data), u"default");
    EXPECT_EQ(key->FindValue(u"Path")->DataType, REG_EXPAND_SZ);
    EXPECT_EQ(RegistryDataToText(key->FindValue(u"Path")->Data), u"%T");
    EXPECT_EQ(key->FindValue(u"Bytes")->Data, (std::vector<Byte> { 0x0A, 0x0B, 0x0C }));
    EXPECT_TRUE(key->FindValue(u"Nothing")->Data.empty());
    EXPECT_EQ(key->Values().size(), 6u);
}

TEST(RegistryFileTest, AcceptsCommentsBlankLinesIndentationAndSplitSections)
{
    const auto root = Parsed(kRegistryFileHeader +
        "; exported by hand\r\n"
        "\r\n"
        "  [hkey_current_user\\A]  \r\n"
        "\t\"One\"=dword:00000001\r\n"
        "[HKEY_CURRENT_USER\\B\\C]\r\n"
        "[HKEY_CURRENT_USER\\A]\r\n"
        "\"Two\"=dword:00000002\r\n");
    const TRegistryKeyNode* a = FindRegistryKey(*root, { u"A" });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Values().size(), 2u);
    EXPECT_NE(FindRegistryKey(*root, { u"B", u"C" }), nullptr);
}

TEST(RegistryFileTest, NoBytesAtAllIsAnEmptyHive)
{
    const TRegistryFileContents contents = ParseRegistryFile("", kRoot);
    ASSERT_TRUE(contents.Root);
    EXPECT_TRUE(contents.Root->SubKeys().empty());
    EXPECT_FALSE(contents.Error);
}

TEST(RegistryFileTest, ReadsEveryAcceptedEncodingAlike)
{
    const std::u16string text = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                u"[HKEY_CURRENT_USER\\Gęś]\r\n"
                                u"\"Żółw\"=\"Łódź 𝄞\"\r\n\r\n";
    const std::string utf8 = kRegistryFileHeader + "[HKEY_CURRENT_USER\\G\xC4\x99\xC5\x9B]\r\n"
                                       "\"\xC5\xBB\xC3\xB3\xC5\x82w\"=\"\xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9D\x84\x9E\"\r\n\r\n";
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const Case cases[] = {
        { "utf-8", utf8 },
        { "utf-8 with BOM", "\xEF\xBB\xBF" + utf8 },
        { "utf-16le with BOM", "\xFF\xFE" + Utf16Le(text) },
        { "LF line ends", [&] {
             std::string lf;
             for (char c : utf8)
                 if (c != '\r') lf.push_back(c);
             return lf;
         }() },
    };
    for (const Case& c : cases) {
        const auto root = Parsed(c.Bytes);
        const TRegistryKeyNode* key = FindRegistryKey(*root, { u"GĘŚ" });
        ASSERT_NE(key, nullptr) << c.Name;
        ASSERT_NE(key->FindValue(u"żółw"), nullptr) << c.Name;
        EXPECT_EQ(RegistryDataToText(key->FindValue(u"Żółw")->Data), u"Łódź 𝄞") << c.Name;
        // Whatever came in, the hive is written back as UTF-8 with CR LF.
        EXPECT_EQ(FormatRegistryFile(*root, kRoot), utf8) << c.Name;
    }
}

TEST(RegistryFileTest, DamagedFilesNameTheLine)
{
    const std::string key = "[HKEY_CURRENT_USER\\A]\r\n";
    struct Case {
        const char* Name;
        std::string Bytes;
        Integer Line;
    };
    const Case cases[] = {
        { "no header", key, 1 },
        { "old header", "REGEDIT4\r\n\r\n" + key, 1 },
        { "blank line before the header", "\r\n" + kRegistryFileHeader, 1 },
        { "only blanks", "   ", 1 },
        { "plain text line", kRegistryFileHeader + "hello\r\n", 3 },
        { "key without ]", kRegistryFileHeader + "[HKEY_CURRENT_USER\\A\r\n", 3 },
        { "key of the other hive", kRegistryFileHeader + "[HKEY_LOCAL_MACHINE\\A]\r\n", 3 },
        { "key with an empty part", kRegistryFileHeader + "[HKEY_CURRENT_USER\\A\\\\B]\r\n", 3 },
        { "key deletion", kRegistryFileHeader + "[-HKEY_CURRENT_USER\\A]\r\n", 3 },
        { "value deletion", kRegistryFileHeader + key + "\"x\"=-\r\n", 4 },
        { "value before any key", kRegistryFileHeader + "\"x\"=\"y\"\r\n", 3 },
        { "unterminated name", kRegistryFileHeader + key + "\"x=\\\"y\\\"\r\n", 4 },
        { "unterminated text", kRegistryFileHeader + key + "\"x\"=\"abc\r\n", 4 },
        { "single backslash in text", kRegistryFileHeader + key + "\"x\"=\"C:\\temp\"\r\n", 4 },
        { "text followed by more", kRegistryFileHeader + key + "\"x\"=\"a\"b\r\n", 4 },
        { "no equals sign", kRegistryFileHeader + key + "\"x\" \"y\"\r\n", 4 },
        { "dword with a bad digit", kRegistryFileHeader + key + "\"x\"=dword:0000000g\r\n", 4 },
        { "dword of nine digits", kRegistryFileHeader + key + "\"x\"=dword:123456789\r\n", 4 },
        { "dword without digits", kRegistryFileHeader + key + "\"x\"=dword:\r\n", 4 },
        { "bad hex byte", kRegistryFileHeader + key + "\"x\"=hex:01,zz\r\n", 4 },
        { "hex byte of three digits", kRegistryFileHeader + key + "\"x\"=hex:123\r\n", 4 },
        { "hex cut off at the end", kRegistryFileHeader + key + "\"x\"=hex:01,\\", 4 },
        { "hex continued into a blank line", kRegistryFileHeader + key + "\"x\"=hex:01,\\\r\n\r\n\"y\"=dword:1\r\n", 4 },
        { "line after a continued value", kRegistryFileHeader + key + "\"x\"=hex:01,\\\r\n  02\r\n\"y\"=dword:zz\r\n", 6 },
        { "unknown value type", kRegistryFileHeader + key + "\"x\"=float:1.5\r\n", 4 },
        { "bad hex type", kRegistryFileHeader + key + "\"x\"=hex(zz):00\r\n", 4 },
        { "no data", kRegistryFileHeader + key + "\"x\"=\r\n", 4 },
        { "invalid UTF-8", kRegistryFileHeader + key + "\"x\"=\"\xC5\"\r\n", 4 },
        { "overlong UTF-8", kRegistryFileHeader + key + "\"x\"=\"\xC0\xAF\"\r\n", 4 },
        { "UTF-16 of odd length", "\xFF\xFE" + Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n") + "A", 3 },
        { "UTF-16 lone surrogate",
            "\xFF\xFE" + Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"") +
                std::string("\x00\xD8", 2) + Utf16Le(u"\"=\"\"\r\n"),
            4 },
    };
    for (const Case& c : cases) {
        const TRegistryFileContents contents = ParseRegistryFile(c.Bytes, kRoot);
        ASSERT_TRUE(contents.Error) << c.Name;
        EXPECT_EQ(contents.Error->Line, c.Line) << c.Name;
        EXPECT_FALSE(contents.Error->Reason.empty()) << c.Name;
        EXPECT_FALSE(contents.Root) << c.Name;
    }
}

} // namespace

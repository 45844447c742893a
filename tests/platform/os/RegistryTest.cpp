#include "platform/os/Registry.h"

#include "RegistryFileHeader.h"
#include "RegistryFolderFixture.h"
#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::vector<String> Names(const TStrings& strings)
{
    std::vector<String> names;
    for (Integer i = 0; i < strings.Count(); ++i) names.push_back(strings.Strings(i));
    return names;
}

class RegistryTest : public RegistryFolderFixture {
protected:
    // Runs Call and answers the message of the ERegistryException it raises.
    template <typename Call>
    static String RegistryError(Call call)
    {
        try {
            call();
        } catch (const ERegistryException& error) {
            return error.Message();
        }
        return u"(no exception)";
    }

    TRegistry FRegistry;
};

TEST_F(RegistryTest, WritesTheHiveFileAsExpected)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"Software\\TorVek\\X", true));
    FRegistry.WriteString(u"Name", u"say \"hi\" in C:\\temp");
    FRegistry.WriteInteger(u"Count", 10);
    FRegistry.WriteInteger(u"Negative", -42);
    FRegistry.WriteBool(u"Flag", true);
    FRegistry.WriteString(u"", u"zażółć");
    // Another case of the same name replaces the value and keeps the first spelling.
    FRegistry.WriteInteger(u"COUNT", 11);
    ASSERT_TRUE(FRegistry.OpenKey(u"\\Software\\TorVek\\Y", true));
    FRegistry.WriteString(u"Empty", u"");

    EXPECT_EQ(HiveText(), kRegistryFileHeader +
            "[HKEY_CURRENT_USER\\Software\\TorVek\\X]\r\n"
            "\"Name\"=\"say \\\"hi\\\" in C:\\\\temp\"\r\n"
            "\"Count\"=dword:0000000b\r\n"
            "\"Negative\"=dword:ffffffd6\r\n"
            "\"Flag\"=dword:00000001\r\n"
            "@=\"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\"\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\TorVek\\Y]\r\n"
            "\"Empty\"=\"\"\r\n"
            "\r\n");
}

TEST_F(RegistryTest, ValuesReadBackAsWritten)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"Software\\TorVek", true));
    FRegistry.WriteString(u"Text", u"Łódź\tmulti\r\nline");
    FRegistry.WriteInteger(u"Min", INT32_MIN);
    FRegistry.WriteBool(u"Off", false);

    TRegistry other;
    ASSERT_TRUE(other.OpenKey(u"SOFTWARE\\torvek", false));
    EXPECT_EQ(other.ReadString(u"text"), u"Łódź\tmulti\r\nline");
    EXPECT_EQ(other.ReadInteger(u"Min"), INT32_MIN);
    EXPECT_FALSE(other.ReadBool(u"Off"));
}

TEST_F(RegistryTest, TypesSizesAndReadRulesFollowTheValue)
{
    PutHiveText(kRegistryFileHeader +
        "[HKEY_CURRENT_USER\\T]\r\n"
        "\"Text\"=\"abc\"\r\n"
        "\"Number\"=dword:00000007\r\n"
        "\"Expand\"=hex(2):25,00,54,00,00,00\r\n"
        "\"Binary\"=hex:01,02,03\r\n"
        "\"NoData\"=hex:\r\n"
        "\"Multi\"=hex(7):61,00,00,00,00,00\r\n"
        "\r\n");
    ASSERT_TRUE(FRegistry.OpenKey(u"T", false));
    struct Case {
        const char16_t* Name;
        TRegDataType Type;
        Integer Size;
        const char16_t* AsString; // nullptr: ReadString raises
        std::optional<Integer> AsInteger; // nullopt: ReadInteger raises
    };
    const Case cases[] = {
        { u"Text", TRegDataType::rdString, 8, u"abc", std::nullopt },
        { u"Number", TRegDataType::rdInteger, 4, nullptr, 7 },
        { u"Expand", TRegDataType::rdExpandString, 6, u"%T", std::nullopt },
        { u"Binary", TRegDataType::rdBinary, 3, nullptr, std::nullopt },
        { u"NoData", TRegDataType::rdBinary, 0, u"", std::nullopt },
        { u"Multi", TRegDataType::rdUnknown, 6, nullptr, std::nullopt },
    };
    for (const Case& c : cases) {
        const std::string name = StringToUtf8(c.Name);
        EXPECT_TRUE(FRegistry.ValueExists(c.Name)) << name;
        EXPECT_EQ(FRegistry.GetDataType(c.Name), c.Type) << name;
        EXPECT_EQ(FRegistry.GetDataSize(c.Name), c.Size) << name;
        const String invalid = u"Invalid data type for '" + String(c.Name) + u"'";
        if (c.AsString) EXPECT_EQ(FRegistry.ReadString(c.Name), c.AsString) << name;
        else EXPECT_EQ(RegistryError([&] { FRegistry.ReadString(c.Name); }), invalid) << name;
        if (c.AsInteger) EXPECT_EQ(FRegistry.ReadInteger(c.Name), *c.AsInteger) << name;
        else EXPECT_EQ(RegistryError([&] { FRegistry.ReadInteger(c.Name); }), invalid) << name;
    }
}

TEST_F(RegistryTest, MissingValues)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"K", true));
    EXPECT_FALSE(FRegistry.ValueExists(u"Nope"));
    EXPECT_EQ(FRegistry.GetDataType(u"Nope"), TRegDataType::rdUnknown);
    EXPECT_EQ(FRegistry.GetDataSize(u"Nope"), -1);
    EXPECT_EQ(FRegistry.ReadString(u"Nope"), u"");
    EXPECT_EQ(RegistryError([&] { FRegistry.ReadInteger(u"Nope"); }), u"Failed to get data for 'Nope'");
    EXPECT_EQ(RegistryError([&] { FRegistry.ReadBool(u"Nope"); }), u"Failed to get data for 'Nope'");
    EXPECT_FALSE(FRegistry.DeleteValue(u"Nope"));
}

TEST_F(RegistryTest, OpenKeyResolvesRelativeAndAbsoluteNames)
{
    EXPECT_EQ(FRegistry.CurrentKey(), 0u);
    EXPECT_FALSE(FRegistry.OpenKey(u"Software\\TorVek", false));
    EXPECT_EQ(FRegistry.CurrentKey(), 0u);

    ASSERT_TRUE(FRegistry.OpenKey(u"Software\\TorVek\\", true));
    EXPECT_NE(FRegistry.CurrentKey(), 0u);
    EXPECT_EQ(FRegistry.CurrentPath(), u"Software\\TorVek");

    ASSERT_TRUE(FRegistry.OpenKey(u"Child", true));
    EXPECT_EQ(FRegistry.CurrentPath(), u"Software\\TorVek\\Child");
    // A missing key leaves the current one open.
    const HKEY child = FRegistry.CurrentKey();
    EXPECT_FALSE(FRegistry.OpenKey(u"Missing", false));
    EXPECT_EQ(FRegistry.CurrentKey(), child);

    ASSERT_TRUE(FRegistry.OpenKey(u"\\Software", false));
    EXPECT_EQ(FRegistry.CurrentPath(), u"Software");
    EXPECT_TRUE(FRegistry.KeyExists(u"TorVek\\Child"));
    EXPECT_TRUE(FRegistry.KeyExists(u"\\software\\TORVEK"));
    EXPECT_FALSE(FRegistry.KeyExists(u"Child"));
    EXPECT_TRUE(FRegistry.HasSubKeys());

    FRegistry.CloseKey();
    EXPECT_EQ(FRegistry.CurrentKey(), 0u);
    EXPECT_EQ(FRegistry.CurrentPath(), u"");
    EXPECT_TRUE(FRegistry.KeyExists(u"Software\\TorVek\\Child"));
}

TEST_F(RegistryTest, RootKeySelectsTheHiveAndClosesTheKey)
{
    EXPECT_EQ(FRegistry.GetRootKey(), HKEY_CURRENT_USER);
    ASSERT_TRUE(FRegistry.OpenKey(u"Software", true));
    FRegistry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(FRegistry.CurrentKey(), 0u);
    EXPECT_FALSE(FRegistry.KeyExists(u"Software"));

    ASSERT_TRUE(FRegistry.OpenKey(u"Software\\Machine", true));
    FRegistry.WriteString(u"Program", u"/opt/kelvo");
    EXPECT_EQ(HiveText("HKEY_LOCAL_MACHINE"),
        kRegistryFileHeader + "[HKEY_LOCAL_MACHINE\\Software\\Machine]\r\n\"Program\"=\"/opt/kelvo\"\r\n\r\n");

    FRegistry.SetRootKey(0x80000000); // a hive we do not keep
    EXPECT_FALSE(FRegistry.OpenKey(u"Software", true));
}

TEST_F(RegistryTest, ListsSubkeysSortedAndValuesInOrder)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"List", true));
    for (const char16_t* key : { u"beta", u"Alpha", u"gamma" }) ASSERT_TRUE(FRegistry.CreateKey(key));
    for (const char16_t* value : { u"z", u"a", u"M" }) FRegistry.WriteInteger(value, 1);

    TStringList names;
    names.Add(u"left over");
    FRegistry.GetKeyNames(names);
    EXPECT_EQ(Names(names), (std::vector<String> { u"Alpha", u"beta", u"gamma" }));
    FRegistry.GetValueNames(names);
    EXPECT_EQ(Names(names), (std::vector<String> { u"z", u"a", u"M" }));

    FRegistry.CloseKey();
    FRegistry.GetValueNames(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(RegistryTest, DeletingKeysAndValues)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"A\\B\\C", true));
    FRegistry.WriteInteger(u"V", 1);
    ASSERT_TRUE(FRegistry.OpenKey(u"\\A", false));
    FRegistry.WriteInteger(u"Keep", 1);
    FRegistry.WriteInteger(u"Drop", 1);

    EXPECT_TRUE(FRegistry.DeleteValue(u"drop"));
    EXPECT_FALSE(FRegistry.ValueExists(u"Drop"));
    EXPECT_TRUE(FRegistry.DeleteKey(u"B"));
    EXPECT_FALSE(FRegistry.KeyExists(u"\\A\\B\\C"));
    EXPECT_FALSE(FRegistry.DeleteKey(u"B"));
    // The base of a name is never deleted through it.
    EXPECT_FALSE(FRegistry.DeleteKey(u""));
    EXPECT_EQ(HiveText(), kRegistryFileHeader + "[HKEY_CURRENT_USER\\A]\r\n\"Keep\"=dword:00000001\r\n\r\n");
}

TEST_F(RegistryTest, KeyDeletedUnderneathIsNotRecreated)
{
    TRegistry other;
    ASSERT_TRUE(FRegistry.OpenKey(u"Gone", true));
    FRegistry.WriteInteger(u"V", 1);
    ASSERT_TRUE(other.DeleteKey(u"Gone"));

    EXPECT_FALSE(FRegistry.ValueExists(u"V"));
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteInteger(u"V", 2); }), u"Failed to set data for 'V'");
    EXPECT_FALSE(FRegistry.OpenKey(u"Below", true));
    EXPECT_FALSE(other.KeyExists(u"Gone"));
}

TEST_F(RegistryTest, ReadOnlyKeyRefusesWrites)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"R", true));
    FRegistry.WriteInteger(u"V", 1);
    ASSERT_TRUE(FRegistry.OpenKeyReadOnly(u"\\R"));
    EXPECT_EQ(FRegistry.ReadInteger(u"V"), 1);
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteInteger(u"V", 2); }), u"Failed to set data for 'V'");
    EXPECT_FALSE(FRegistry.DeleteValue(u"V"));
    EXPECT_FALSE(FRegistry.OpenKey(u"Sub", true));
    EXPECT_FALSE(FRegistry.OpenKeyReadOnly(u"\\Missing"));
    EXPECT_EQ(FRegistry.ReadInteger(u"V"), 1);
}

TEST_F(RegistryTest, WritesWithoutAnOpenKeyFail)
{
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteString(u"V", u"x"); }), u"Failed to set data for 'V'");
    EXPECT_FALSE(FRegistry.ValueExists(u"V"));
    EXPECT_FALSE(std::filesystem::exists(HivePath()));
}

TEST_F(RegistryTest, NamesThatCannotStandInTheFileAreRefused)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"N", true));
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteInteger(u"two\nlines", 1); }), u"Failed to set data for 'two\nlines'");
    EXPECT_FALSE(FRegistry.OpenKey(u"bad\rkey", true));
    EXPECT_EQ(RegistryError([&] { FRegistry.CreateKey(u"bad\rkey"); }), u"Failed to create key bad\rkey");
}

TEST_F(RegistryTest, UnwritableHiveRefusesWrites)
{
    std::filesystem::create_directories(FFolder);
    std::ofstream(FFolder / "blocker") << "not a folder";
    SetRegistryFolder((FFolder / "blocker" / "registry").string());

    EXPECT_FALSE(FRegistry.OpenKey(u"Software\\TorVek", true));
    EXPECT_EQ(RegistryError([&] { FRegistry.CreateKey(u"Software"); }), u"Failed to create key Software");
    ASSERT_TRUE(FRegistry.OpenKey(u"", false)); // the root always exists
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteString(u"Name", u"x"); }), u"Failed to set data for 'Name'");
    EXPECT_FALSE(FRegistry.DeleteKey(u"Software"));
    EXPECT_FALSE(FRegistry.ValueExists(u"Name"));
}

TEST_F(RegistryTest, ExistingKeyOpensForReadingInAnUnwritableHive)
{
    PutHiveText(kRegistryFileHeader + "[HKEY_CURRENT_USER\\K]\r\n\"V\"=dword:00000003\r\n\r\n");
    std::filesystem::create_directory(FFolder / "HKEY_CURRENT_USER.lock");
    ASSERT_TRUE(FRegistry.OpenKey(u"K", true));
    EXPECT_EQ(FRegistry.ReadInteger(u"V"), 3);
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteInteger(u"V", 4); }), u"Failed to set data for 'V'");
}

TEST_F(RegistryTest, DamagedHiveRaisesOnEveryAccess)
{
    ASSERT_TRUE(FRegistry.OpenKey(u"K", true));
    PutHiveText(kRegistryFileHeader + "[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"open\r\n");
    const String expected = u"Registry file \"" + Utf8ToString(HivePath().string()) +
        u"\" is damaged at line 4: unterminated string";

    EXPECT_EQ(RegistryError([&] { FRegistry.ValueExists(u"V"); }), expected);
    EXPECT_EQ(RegistryError([&] { FRegistry.ReadString(u"V"); }), expected);
    EXPECT_EQ(RegistryError([&] { FRegistry.WriteString(u"V", u"x"); }), expected);
    EXPECT_EQ(RegistryError([&] { FRegistry.OpenKey(u"\\Other", true); }), expected);
    EXPECT_EQ(RegistryError([&] { FRegistry.DeleteKey(u"\\K"); }), expected);
    // The other hive is not affected.
    FRegistry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(FRegistry.OpenKey(u"K", true));
}

} // namespace

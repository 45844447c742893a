#include "platform/os/RegIniFile.h"

#include "RegistryFileHeader.h"
#include "RegistryFolderFixture.h"
#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

constexpr StringView kStoreKey = u"Software\\TorVek\\Store";

std::vector<String> Names(const TStrings& strings)
{
    std::vector<String> names;
    for (Integer i = 0; i < strings.Count(); ++i) names.push_back(strings.Strings(i));
    return names;
}

using RegIniFileTest = RegistryFolderFixture;

TEST_F(RegIniFileTest, RegIniFileOpensItsKeyCreatingIt)
{
    const TRegIniFile file(kStoreKey);
    EXPECT_EQ(file.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_NE(file.CurrentKey(), 0u);
    EXPECT_EQ(file.CurrentPath(), kStoreKey);
    EXPECT_EQ(HiveText(), kRegistryFileHeader + "[HKEY_CURRENT_USER\\Software\\TorVek\\Store]\r\n\r\n");
}

TEST_F(RegIniFileTest, ValuesGoToSectionsBelowTheKey)
{
    TRegistryIniFile store(kStoreKey);
    store.WriteString(u"Path", u"Program", u"/opt/kelvo");
    store.WriteInteger(u"ControlSize\\Form", u"Left", -5);
    store.WriteBool(u"ControlSize\\Form", u"Maximized", true);
    store.WriteBool(u"ControlSize\\Form", u"Minimized", false);

    EXPECT_EQ(HiveText(), kRegistryFileHeader +
            "[HKEY_CURRENT_USER\\Software\\TorVek\\Store\\Path]\r\n"
            "\"Program\"=\"/opt/kelvo\"\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\TorVek\\Store\\ControlSize\\Form]\r\n"
            "\"Left\"=dword:fffffffb\r\n"
            "\"Maximized\"=\"1\"\r\n"
            "\"Minimized\"=\"0\"\r\n"
            "\r\n");
    EXPECT_EQ(store.ReadString(u"path", u"PROGRAM", u"default"), u"/opt/kelvo");
    EXPECT_EQ(store.ReadInteger(u"ControlSize\\Form", u"Left", 0), -5);
    EXPECT_TRUE(store.ReadBool(u"ControlSize\\Form", u"Maximized", false));
    EXPECT_FALSE(store.ReadBool(u"ControlSize\\Form", u"Minimized", true));
}

TEST_F(RegIniFileTest, ReadsFollowTheStoredType)
{
    PutHiveText(kRegistryFileHeader +
        "[HKEY_CURRENT_USER\\Software\\TorVek\\Store\\S]\r\n"
        "\"TextNumber\"=\"12\"\r\n"
        "\"TextWord\"=\"abc\"\r\n"
        "\"Dword\"=dword:00000009\r\n"
        "\"Zero\"=dword:00000000\r\n"
        "\r\n");
    TRegistryIniFile store(kStoreKey);
    struct Case {
        const char16_t* Ident;
        Integer Number;
        bool Flag;
    };
    // Defaults 77 and true show where the value was missing or not a number.
    const Case cases[] = {
        { u"TextNumber", 12, true },
        { u"TextWord", 77, true },
        { u"Dword", 9, true },
        { u"Zero", 0, false },
        { u"Missing", 77, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.ReadInteger(u"S", c.Ident, 77), c.Number) << StringToUtf8(c.Ident);
        EXPECT_EQ(store.ReadBool(u"S", c.Ident, true), c.Flag) << StringToUtf8(c.Ident);
    }
    EXPECT_EQ(store.ReadString(u"S", u"TextWord", u"d"), u"abc");
    EXPECT_EQ(store.ReadString(u"S", u"Missing", u"d"), u"d");
    EXPECT_EQ(store.ReadString(u"NoSection", u"TextWord", u"d"), u"d");
    EXPECT_THROW(store.ReadString(u"S", u"Dword", u"d"), ERegistryException);
}

TEST_F(RegIniFileTest, WriteIntegerKeepsATextValueAText)
{
    TRegistryIniFile store(kStoreKey);
    store.WriteString(u"S", u"Number", u"1");
    store.WriteInteger(u"S", u"Number", 42);
    store.WriteInteger(u"S", u"Fresh", 42);

    TRegistry& key = store.RegIniFile();
    ASSERT_TRUE(key.OpenKey(u"S", false));
    EXPECT_EQ(key.GetDataType(u"Number"), TRegDataType::rdString);
    EXPECT_EQ(key.ReadString(u"Number"), u"42");
    EXPECT_EQ(key.GetDataType(u"Fresh"), TRegDataType::rdInteger);
}

TEST_F(RegIniFileTest, EveryCallPutsTheKeyBack)
{
    TRegistryIniFile store(kStoreKey);
    TRegIniFile& file = store.RegIniFile();
    const HKEY key = file.CurrentKey();
    TStringList names;
    const std::function<void()> calls[] = {
        [&] { store.WriteString(u"A\\B", u"V", u"x"); },
        [&] { store.WriteInteger(u"A", u"N", 1); },
        [&] { store.WriteBool(u"A", u"F", true); },
        [&] { store.ReadString(u"A\\B", u"V", u""); },
        [&] { store.ReadInteger(u"A", u"N", 0); },
        [&] { store.ReadBool(u"Missing", u"F", false); },
        [&] { store.ValueExists(u"A", u"N"); },
        [&] { store.SectionExists(u"A"); },
        [&] { store.ReadSection(u"A", names); },
        [&] { store.ReadSections(names); },
        [&] { store.DeleteKey(u"A", u"F"); },
        [&] { store.EraseSection(u"Missing"); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        calls[i]();
        EXPECT_EQ(file.CurrentKey(), key) << "call " << i;
        EXPECT_EQ(file.CurrentPath(), kStoreKey) << "call " << i;
    }
    // And the key is writable again after a read opened a section read-only.
    file.WriteString(u"Direct", u"ok");
    EXPECT_EQ(store.ReadString(u"", u"Direct", u""), u"ok");
}

TEST_F(RegIniFileTest, SectionsAndIdents)
{
    TRegistryIniFile store(kStoreKey);
    store.WriteInteger(u"Zeta", u"Z", 1);
    store.WriteInteger(u"Alpha", u"B", 1);
    store.WriteInteger(u"Alpha", u"A", 1);
    store.WriteInteger(u"Alpha\\Inner", u"I", 1);
    ASSERT_TRUE(store.RegIniFile().CreateKey(u"Empty"));

    TStringList names;
    store.ReadSections(names);
    EXPECT_EQ(Names(names), (std::vector<String> { u"Alpha", u"Empty", u"Zeta" }));
    store.ReadSection(u"alpha", names);
    EXPECT_EQ(Names(names), (std::vector<String> { u"B", u"A" }));
    store.ReadSection(u"Missing", names);
    EXPECT_EQ(names.Count(), 0);

    EXPECT_TRUE(store.SectionExists(u"Zeta"));
    EXPECT_FALSE(store.SectionExists(u"Empty")); // a section needs a value to exist
    EXPECT_FALSE(store.SectionExists(u"Missing"));
    EXPECT_TRUE(store.ValueExists(u"Alpha", u"a"));
    EXPECT_FALSE(store.ValueExists(u"Alpha", u"I"));

    store.DeleteKey(u"Alpha", u"B");
    EXPECT_FALSE(store.ValueExists(u"Alpha", u"B"));
    store.EraseSection(u"Alpha");
    EXPECT_FALSE(store.ValueExists(u"Alpha\\Inner", u"I"));
    store.ReadSections(names);
    EXPECT_EQ(Names(names), (std::vector<String> { u"Empty", u"Zeta" }));
}

TEST_F(RegIniFileTest, SwitchedToTheMachineHive)
{
    TRegistryIniFile store(kStoreKey);
    store.RegIniFile().SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(store.RegIniFile().OpenKey(kStoreKey, true));
    store.WriteString(u"Path", u"Program", u"/opt/kelvo");

    EXPECT_EQ(HiveText("HKEY_LOCAL_MACHINE"),
        kRegistryFileHeader + "[HKEY_LOCAL_MACHINE\\Software\\TorVek\\Store\\Path]\r\n\"Program\"=\"/opt/kelvo\"\r\n\r\n");
    EXPECT_EQ(HiveText(), kRegistryFileHeader + "[HKEY_CURRENT_USER\\Software\\TorVek\\Store]\r\n\r\n");
}

TEST_F(RegIniFileTest, UnwritableHiveRefusesWritesAndReadsDefaults)
{
    std::filesystem::create_directories(FFolder);
    std::ofstream(FFolder / "blocker") << "not a folder";
    SetRegistryFolder((FFolder / "blocker" / "registry").string());

    TRegistryIniFile store(kStoreKey);
    EXPECT_EQ(store.RegIniFile().CurrentKey(), 0u);
    EXPECT_THROW(store.WriteString(u"S", u"V", u"x"), ERegistryException);
    EXPECT_THROW(store.WriteInteger(u"S", u"V", 1), ERegistryException);
    EXPECT_THROW(store.WriteBool(u"S", u"V", true), ERegistryException);
    EXPECT_EQ(store.ReadString(u"S", u"V", u"default"), u"default");
    EXPECT_EQ(store.ReadInteger(u"S", u"V", 3), 3);
}

} // namespace

/*
 * Tests the three settings stores chosen by index: LocalMachineStore in the machine hive, and
 * UserShortKeyStore and UserStore under the short and full keys of the user hive. Each hive is a
 * .reg text file in the fixture's folder. Typed reads return what typed writes stored. Misses and
 * indices of 3 or more answer the default, and writes that cannot reach a store are dropped
 * without throwing. CreateSettingsStores rebuilds the stores; a hive that fails to parse leaves
 * only its own stores unopened, is named on standard error, and its file is left as it was.
 */
#include "tools/startup/SettingsStores.h"

#include "ProgramFixture.h"
#include "platform/os/RegIniFile.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/startup/Startup.h"
#include "platform/rtl/Utf.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

class SettingsStoresTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
    }

    // Replaces a hive file with one that fails to parse, and returns its bytes.
    std::string DamageHive(const char* hiveName)
    {
        // The dword value "xyz" is not hexadecimal, which is what makes parsing fail; the header
        // and key line are well formed.
        const std::string damaged = std::string("Windows Registry Editor Version 5.00\r\n\r\n[") + hiveName +
            "\\A]\r\n\"V\"=dword:xyz\r\n";
        std::ofstream(FRegistryFolder / (std::string(hiveName) + ".reg"), std::ios::binary) << damaged;
        return damaged;
    }
};

TEST_F(SettingsStoresTest, IndicesSelectTheirHiveAndKey)
{
    WriteSettingString(u"machine", u"S", u"V", LocalMachineStore);
    WriteSettingString(u"short", u"S", u"V", UserShortKeyStore);
    WriteSettingString(u"user", u"S", u"V", UserStore);

    const std::string machine = HiveText("HKEY_LOCAL_MACHINE");
    const std::string user = HiveText("HKEY_CURRENT_USER");
    // Matching the key line and value line together, with their CRLF, proves each write landed
    // under its own key and not merely somewhere in the hive.
    EXPECT_NE(machine.find("[HKEY_LOCAL_MACHINE\\Software\\TorVek\\KVT_71_TORVEK_POL\\S]\r\n\"V\"=\"machine\""),
        std::string::npos)
        << machine;
    EXPECT_NE(user.find("[HKEY_CURRENT_USER\\Software\\TorVek\\KVT_71_POL\\S]\r\n\"V\"=\"short\""), std::string::npos)
        << user;
    EXPECT_NE(user.find("[HKEY_CURRENT_USER\\Software\\TorVek\\KVT_71_TORVEK_POL\\S]\r\n\"V\"=\"user\""),
        std::string::npos)
        << user;
}

TEST_F(SettingsStoresTest, ValuesReadBackWithTheirTypes)
{
    // A nested section and non-ASCII text check that sub-keys and such characters round-trip.
    WriteSettingString(u"zażółć", u"Sec\\Sub", u"Text", UserStore);
    WriteSettingInteger(-42, u"Sec", u"Number", UserStore);
    WriteSettingBool(true, u"Sec", u"Flag", UserStore);

    EXPECT_EQ(ReadSettingString(u"Sec\\Sub", u"Text", UserStore, u""), u"zażółć");
    EXPECT_EQ(ReadSettingInteger(u"Sec", u"Number", UserStore, 0), -42);
    EXPECT_TRUE(ReadSettingBool(u"Sec", u"Flag", UserStore, false));
}

TEST_F(SettingsStoresTest, MissingValuesReadAsTheDefault)
{
    EXPECT_EQ(ReadSettingString(u"Nowhere", u"Text", UserStore, u"default"), u"default");
    EXPECT_EQ(ReadSettingInteger(u"Nowhere", u"Number", UserShortKeyStore, 7), 7);
    EXPECT_TRUE(ReadSettingBool(u"Nowhere", u"Flag", LocalMachineStore, true));
}

TEST_F(SettingsStoresTest, IndexThreeAndAboveHaveNoStore)
{
    // 255 is the largest Byte, so indices above 2 are sampled at the start, middle and end of the
    // range.
    for (Byte index : { Byte(3), Byte(7), Byte(255) }) {
        EXPECT_EQ(SettingsStore(index), nullptr) << int(index);
        EXPECT_NO_THROW(WriteSettingString(u"x", u"S", u"V", index)) << int(index);
        EXPECT_EQ(ReadSettingString(u"S", u"V", index, u"default"), u"default") << int(index);
        EXPECT_EQ(ReadSettingInteger(u"S", u"V", index, 5), 5) << int(index);
        EXPECT_FALSE(ReadSettingBool(u"S", u"V", index, false)) << int(index);
    }
    for (Byte index : { Byte(0), Byte(1), Byte(2) })
        EXPECT_NE(SettingsStore(index), nullptr) << int(index);
}

TEST_F(SettingsStoresTest, RefusedWritesAreDropped)
{
    MakeRegistryUnwritable();
    // The stores are rebuilt after the folder is made uncreatable, so the writes go to stores that
    // cannot save.
    CreateSettingsStores();
    EXPECT_NO_THROW(WriteSettingString(u"x", u"S", u"V", UserStore));
    EXPECT_NO_THROW(WriteSettingInteger(1, u"S", u"V", LocalMachineStore));
    EXPECT_NO_THROW(WriteSettingBool(true, u"S", u"V", UserShortKeyStore));
    // The dropped write leaves nothing behind, so the default comes back.
    EXPECT_EQ(ReadSettingString(u"S", u"V", UserStore, u"default"), u"default");
}

TEST_F(SettingsStoresTest, EachStoreStandsOrFallsWithItsOwnHive)
{
    struct Case {
        const char* Damaged;
        const char* Intact;
        std::vector<Byte> Open;
        std::vector<Byte> Missing;
    };
    const Case cases[] = {
        { "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", { LocalMachineStore }, { UserShortKeyStore, UserStore } },
        { "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", { UserShortKeyStore, UserStore }, { LocalMachineStore } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Damaged);
        const std::string damaged = DamageHive(test.Damaged);
        testing::internal::CaptureStderr();
        CreateSettingsStores();
        const std::string report = testing::internal::GetCapturedStderr();
        // The report on standard error must name the hive that failed.
        EXPECT_NE(report.find(test.Damaged), std::string::npos) << report;

        for (Byte index : test.Missing) {
            EXPECT_EQ(SettingsStore(index), nullptr) << int(index);
            EXPECT_NO_THROW(WriteSettingString(u"lost", u"S", u"V", index)) << int(index);
        }
        for (Byte index : test.Open) {
            ASSERT_NE(SettingsStore(index), nullptr) << int(index);
            // Each open store writes a value carrying its own index, and the test checks that the
            // value reached the intact hive's file.
            const String value = u"kept" + Str(std::to_string(index));
            WriteSettingString(value, u"S", u"V", index);
            EXPECT_EQ(ReadSettingString(u"S", u"V", index, u""), value) << int(index);
            EXPECT_NE(HiveText(test.Intact).find("\"V\"=\"kept" + std::to_string(index) + "\""), std::string::npos)
                << HiveText(test.Intact);
        }
        // The damaged file must stay byte for byte as written, so a failed open never overwrites
        // it.
        EXPECT_EQ(HiveText(test.Damaged), damaged);
        // Removing it lets the next pass, which damages the other hive, find this one parsable
        // again.
        std::filesystem::remove(FRegistryFolder / (std::string(test.Damaged) + ".reg"));
    }
}

TEST_F(SettingsStoresTest, RebuildingKeepsWhatWasWritten)
{
    // A value written before the rebuild is read back through the new stores, so the rebuild
    // reopens the hive file rather than starting empty.
    WriteSettingInteger(12, u"S", u"V", UserStore);
    CreateSettingsStores();
    EXPECT_EQ(ReadSettingInteger(u"S", u"V", UserStore, 0), 12);
}

} // namespace

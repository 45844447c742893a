#include "platform/rtl/IntConversions.h"
#include "tests/records/RecordFixture.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/startup/SettingsStores.h"
#include "tools/startup/Startup.h"

#include <string>
#include <vector>

namespace {

// Its text differs from its value: the value with a prefix, which a text given
// back loses, as a field reads its own text. It logs the texts it is given.
class TSettingsLogField : public TTestValueField {
    KELVO_CLASS(TSettingsLogField, TTestValueField)
    explicit TSettingsLogField(TComponent* owner) : TTestValueField(owner) {}

    String GetText() const override { return TextPrefix + Value; }
    void SetAsString(const String& value) override
    {
        Given.push_back(value);
        inherited::SetAsString(value.starts_with(TextPrefix) ? value.substr(TextPrefix.size()) : value);
    }
    bool IsDefaultValue() const override { return AtDefault; }

    String TextPrefix { u"t:" };
    std::vector<String> Given;
    bool AtDefault { false };
};

} // namespace

KELVO_DEFINE_CLASS(TSettingsLogField, TTestValueField)

namespace {

// Fields keep their values in the settings stores of a registry folder of the test's own.
class FieldSettingsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
        Saving.SetName(u"Moc");
        Reading.SetName(u"Moc");
    }

    TSettingsLogField Saving { nullptr };
    TSettingsLogField Reading { nullptr };
};

TEST_F(FieldSettingsTest, TheValueGoesUnderSectionAndNameInValueF)
{
    Saving.Value = u"12,5";
    Saving.SaveToSettings(u"Dialogi\\Kociol", UserStore);
    const std::string hive = HiveText("HKEY_CURRENT_USER");
    EXPECT_NE(hive.find("[HKEY_CURRENT_USER\\Software\\TorVek\\KVT_71_TORVEK_POL\\Dialogi\\Kociol\\Moc]\r\n"
                        "\"F\"=\"12,5\""),
        std::string::npos)
        << hive;
}

TEST_F(FieldSettingsTest, EachStoreKeepsItsOwnValue)
{
    const Byte stores[] = { LocalMachineStore, UserShortKeyStore, UserStore };
    for (Byte store : stores) {
        Saving.Value = u"w" + IntToStr(store);
        Saving.SaveToSettings(u"Okno", store);
    }
    for (Byte store : stores) {
        SCOPED_TRACE(int(store));
        Reading.Value.clear();
        Reading.LoadFromSettings(u"Okno", store);
        EXPECT_EQ(Reading.Value, u"w" + IntToStr(store));
    }
}

TEST_F(FieldSettingsTest, StoredByTheValueNotItsTextAndReadBackThroughSetAsString)
{
    Saving.Value = u"zażółć";
    Saving.SaveToSettings(u"Okno", UserStore);
    EXPECT_EQ(ReadSettingString(u"Okno\\Moc", u"F", UserStore, u""), u"zażółć");

    for (int load = 0; load < 3; ++load) Reading.LoadFromSettings(u"Okno", UserStore);
    EXPECT_EQ(Reading.Given, (std::vector<String>(3, u"zażółć"))) << "the value goes in as it was stored";
    EXPECT_EQ(Reading.Value, u"zażółć");
    EXPECT_EQ(Reading.GetText(), Saving.GetText());
}

TEST_F(FieldSettingsTest, AtItsDefaultValueTheFieldStoresAnEmptyText)
{
    Saving.Value = u"domyślna";
    Saving.AtDefault = true;
    Saving.SaveToSettings(u"Okno", UserStore);
    EXPECT_EQ(ReadSettingString(u"Okno\\Moc", u"F", UserStore, u"nic"), u"");
}

TEST_F(FieldSettingsTest, NothingStoredLeavesTheValueAsItIs)
{
    // The text differs from the value, so a load that took the text as its default
    // would change the value at each load.
    Reading.TextPrefix = u"<";
    Reading.Value = u"stara";
    for (int load = 0; load < 3; ++load) Reading.LoadFromSettings(u"Nigdzie", UserStore);
    EXPECT_EQ(Reading.Value, u"stara");
    EXPECT_TRUE(Reading.Given.empty());

    Saving.Value = u"nowa";
    Saving.SaveToSettings(u"Okno", NoStore);
    Reading.LoadFromSettings(u"Okno", NoStore);
    EXPECT_EQ(Reading.Value, u"stara");
}

} // namespace

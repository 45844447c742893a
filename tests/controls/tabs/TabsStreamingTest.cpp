#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A component with a tab list of its own, as a strip stores it.
class TTabsHolder : public TComponent {
    KELVO_CLASS(TTabsHolder, TComponent)
    explicit TTabsHolder(TComponent* owner) : TComponent(owner) { SetName(u"Holder"); }
    TTabs* GetTabs() const { return FTabs.get(); }

private:
    std::unique_ptr<TTabs> FTabs { std::make_unique<TTabs>() };
};

const TPublishedProperties& TabsHolderProperties()
{
    static const TPublishedProperties properties { { ObjectProperty(u"Tabs", &TTabsHolder::GetTabs) }, {}, {} };
    return properties;
}

using TBytes = std::vector<Byte>;

TBytes BytesOf(TMemoryStream& stream) { return { stream.Memory(), stream.Memory() + stream.GetSize() }; }

bool Contains(const TBytes& bytes, const TBytes& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

void Append(TBytes& to, const TBytes& part) { to.insert(to.end(), part.begin(), part.end()); }

TBytes ShortString(const std::string& text)
{
    TBytes bytes { static_cast<Byte>(text.size()) };
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// A 1 x 1 red bitmap in the bitmap's stream form.
const TBytes kRedPixelBmp {
    'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header: size 58, pixels at 54
    40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,          // info header: size, width 1, height 1
    1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,           // planes 1, 24 bits, uncompressed, 4 bytes of pixels
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // resolution and palette: none
    0x00, 0x00, 0xFF, 0x00,                        // blue, green, red, row padding
};

void WriteHolder(TTabsHolder& holder, TMemoryStream& stream)
{
    TWriter(stream).WriteDescendent(holder);
    stream.SetPosition(0);
}

// A resource of the holder whose one property is "Tabs.Objects" with this value.
TBytes ResourceWithObjects(const TBytes& objectsValue)
{
    TBytes bytes { 'T', 'P', 'F', '0' };
    Append(bytes, ShortString("TTabsHolder"));
    Append(bytes, ShortString("Holder"));
    Append(bytes, ShortString("Tabs.Objects"));
    Append(bytes, objectsValue);
    Append(bytes, { 0x00, 0x00 }); // end of properties, end of children
    return bytes;
}

void ReadBytes(TTabsHolder& holder, const TBytes& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&holder);
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTabsHolder, TComponent, TabsHolderProperties)

TEST(TabsStreamingTest, BothPartsAreWrittenAsTheirTablesSay)
{
    TTabsHolder holder(nullptr);
    TTabs& tabs = *holder.GetTabs();
    tabs.Add(u"A|h");
    tabs.Add(u"B");
    TTabObject& first = *tabs.TabObject(0);
    first.Caption = u"A";
    first.SecondText = u"h";
    first.SetImageIndex(0);
    TTabObject& second = *tabs.TabObject(1);
    second.Caption = u"B";
    second.SecondText = u" ";
    second.Predefined = false;
    second.SetEnabled(false);
    TBitmap red(1, 1);
    red.Canvas().SetPixel(0, 0, clRed);
    second.SetGlyph(&red);
    TMemoryStream stream;
    WriteHolder(holder, stream);

    TBytes golden = ShortString("Tabs.Strings");
    Append(golden, { 0x01, 0x06, 3, 'A', '|', 'h', 0x06, 1, 'B', 0x00 }); // list of the two entries
    Append(golden, ShortString("Tabs.Objects"));
    Append(golden, { 0x01 });                             // list
    Append(golden, { 0x06, 3, 'A', '|', 'h' });           // entry text from Caption and SecondText
    Append(golden, { 0x09, 0x02, 0x00, 0x08 });           // predefined, image 0, no glyph
    Append(golden, { 0x06, 3, 'B', 0xA4, 'N' });          // blank second text left out, "¤N" in code page 1250
    Append(golden, { 0x08, 0x02, 0xFF, 0x09 });           // not predefined, image -1, a glyph
    Append(golden, { 0x0A, 58, 0, 0, 0 });                // block value of 58 bytes
    Append(golden, kRedPixelBmp);
    Append(golden, { 0x00 });                             // end of list
    EXPECT_TRUE(Contains(BytesOf(stream), golden));
}

TEST(TabsStreamingTest, AnEmptyListStillWritesBothParts)
{
    TTabsHolder holder(nullptr);
    TMemoryStream stream;
    WriteHolder(holder, stream);
    TBytes golden = ShortString("Tabs.Strings");
    Append(golden, { 0x01, 0x00 });
    Append(golden, ShortString("Tabs.Objects"));
    Append(golden, { 0x01, 0x00 });
    EXPECT_TRUE(Contains(BytesOf(stream), golden));
}

TEST(TabsStreamingTest, TheListReadsBackEqualWithItsGlyphs)
{
    TTabsHolder holder(nullptr);
    TTabs& tabs = *holder.GetTabs();
    for (const char16_t* entry : { u"Dane|Dane ogólne", u"|-", u"Wyniki" }) tabs.Add(entry);
    tabs.TabObject(0)->Caption = u"Dane";
    tabs.TabObject(0)->SecondText = u"Dane ogólne";
    tabs.TabObject(1)->SecondText = u"-";
    tabs.TabObject(1)->SetEnabled(false);
    tabs.TabObject(2)->Predefined = false;
    TBitmap glyph(3, 2);
    glyph.Canvas().SetPixel(2, 1, clBlue);
    tabs.TabObject(2)->SetGlyph(&glyph);
    TMemoryStream stream;
    WriteHolder(holder, stream);

    TTabsHolder copy(nullptr);
    copy.GetTabs()->Add(u"stara");
    TReader(stream).ReadRootComponent(&copy);
    TTabs& read = *copy.GetTabs();
    ASSERT_EQ(read.Count(), 3);
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Strings(i), tabs.Strings(i));
        TTabObject& expected = *tabs.TabObject(i);
        TTabObject& got = *read.TabObject(i);
        EXPECT_EQ(got.Id, i);
        EXPECT_EQ(got.Caption, expected.Caption);
        EXPECT_EQ(got.SecondText, expected.SecondText);
        EXPECT_EQ(got.GetEnabled(), expected.GetEnabled());
        EXPECT_EQ(got.Predefined, expected.Predefined);
        EXPECT_EQ(got.GetImageIndex(), expected.GetImageIndex());
        EXPECT_EQ(got.GetGlyph() != nullptr, expected.GetGlyph() != nullptr);
    }
    EXPECT_TRUE(read.TabObject(1)->IsSeparator());
    const TBitmap* readGlyph = read.TabObject(2)->GetGlyph();
    ASSERT_NE(readGlyph, nullptr);
    EXPECT_EQ(readGlyph->GetWidth(), 3);
    EXPECT_EQ(readGlyph->Surface().Pixel(2, 1), clBlue);
}

TEST(TabsStreamingTest, AResourceWithOnlyTheEntriesGivesEachTabTheImageOfItsPosition)
{
    TBytes bytes { 'T', 'P', 'F', '0' };
    Append(bytes, ShortString("TTabsHolder"));
    Append(bytes, ShortString("Holder"));
    Append(bytes, ShortString("Tabs.Strings"));
    Append(bytes, { 0x01, 0x06, 1, 'A', 0x06, 1, 'B', 0x06, 1, 'C', 0x00, 0x00, 0x00 });
    TTabsHolder holder(nullptr);
    ReadBytes(holder, bytes);
    TTabs& tabs = *holder.GetTabs();
    ASSERT_EQ(tabs.Count(), 3);
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.TabObject(i)->GetImageIndex(), i);
        EXPECT_EQ(tabs.TabObject(i)->Id, i);
    }
}

struct DamageCase {
    std::string Name;
    TBytes ObjectsValue;
};

class TabsDamagedObjectsTest : public ::testing::TestWithParam<DamageCase> {};

// One good record of a tab "A": predefined, image 0, no glyph.
const TBytes kGoodRecord { 0x06, 1, 'A', 0x09, 0x02, 0x00, 0x08 };
// A record that has a glyph, up to the block's length.
const TBytes kGlyphRecordStart { 0x06, 1, 'B', 0x09, 0x02, 0x01, 0x09 };

TBytes ListOf(std::initializer_list<TBytes> parts, bool closed = true)
{
    TBytes bytes { 0x01 };
    for (const TBytes& part : parts) Append(bytes, part);
    if (closed) bytes.push_back(0x00);
    return bytes;
}

TBytes Concat(const TBytes& a, const TBytes& b)
{
    TBytes bytes = a;
    Append(bytes, b);
    return bytes;
}

TEST_P(TabsDamagedObjectsTest, RaisesAReadErrorAndLeavesTheTabsAsTheyWere)
{
    TTabsHolder holder(nullptr);
    TTabs& tabs = *holder.GetTabs();
    tabs.Add(u"A");
    tabs.Add(u"B");
    tabs.TabObject(1)->SetImageIndex(5);
    EXPECT_THROW(ReadBytes(holder, ResourceWithObjects(GetParam().ObjectsValue)), EReadError);
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs.Strings(1), u"B");
    EXPECT_EQ(tabs.TabObject(0)->GetImageIndex(), -1);
    EXPECT_EQ(tabs.TabObject(1)->GetImageIndex(), 5);
    EXPECT_EQ(tabs.TabObject(1)->GetGlyph(), nullptr);
    EXPECT_TRUE(tabs.TabObject(1)->GetEnabled());
}

INSTANTIATE_TEST_SUITE_P(Damages, TabsDamagedObjectsTest,
    ::testing::Values(DamageCase { "FewerRecordsThanTabs", ListOf({ kGoodRecord }) },
        DamageCase { "MoreRecordsThanTabs", ListOf({ kGoodRecord, kGoodRecord, kGoodRecord }) },
        DamageCase { "GlyphRunsPastTheData",
            ListOf({ kGoodRecord, Concat(kGlyphRecordStart, { 0x0A, 0xE8, 0x03, 0, 0, 'B', 'M' }) }, false) },
        DamageCase { "GlyphOfNegativeLength",
            ListOf({ kGoodRecord, Concat(kGlyphRecordStart, { 0x0A, 0xFF, 0xFF, 0xFF, 0xFF }) }) },
        DamageCase { "GlyphLengthCutOff", ListOf({ kGoodRecord, Concat(kGlyphRecordStart, { 0x0A, 0x04 }) }, false) },
        DamageCase { "GlyphThatIsNoBitmap",
            ListOf({ kGoodRecord, Concat(kGlyphRecordStart, { 0x0A, 4, 0, 0, 0, 'X', 'X', 'X', 'X' }) }) },
        DamageCase { "GlyphThatIsNoBlock", ListOf({ kGoodRecord, Concat(kGlyphRecordStart, { 0x02, 0x07 }) }) },
        DamageCase { "RecordCutShort", ListOf({ kGoodRecord, { 0x06, 1, 'B', 0x09 } }, false) },
        DamageCase { "ImageIndexNotANumber", ListOf({ kGoodRecord, { 0x06, 1, 'B', 0x09, 0x06, 1, 'x', 0x08 } }) }),
    [](const auto& info) { return info.param.Name; });

TEST(TabsStreamingTest, IdsThatAreNotThePositionsFollowTheirRecordsAndReadBack)
{
    TTabsHolder holder(nullptr);
    TTabs& tabs = *holder.GetTabs();
    for (const char16_t* entry : { u"A", u"B", u"C" }) tabs.Add(entry);
    tabs.Delete(1);
    tabs.Add(u"D"); // takes the free id 1 at position 2
    TMemoryStream stream;
    WriteHolder(holder, stream);

    TBytes golden = ShortString("Tabs.Objects");
    Append(golden, { 0x01 });                               // list
    // Each record: the empty entry text (a wide string of length 0), predefined,
    // image -1, no glyph.
    const TBytes plainRecord { 0x12, 0, 0, 0, 0, 0x09, 0x02, 0xFF, 0x08 };
    Append(golden, plainRecord);                            // id 0 at position 0: no id
    Append(golden, plainRecord);                            // id 2 at position 1:
    Append(golden, { 0x02, 0x02 });                         //   the id, Int8 2
    Append(golden, plainRecord);                            // id 1 at position 2:
    Append(golden, { 0x02, 0x01 });                         //   the id, Int8 1
    Append(golden, { 0x00 });                               // end of list
    EXPECT_TRUE(Contains(BytesOf(stream), golden));

    TTabsHolder copy(nullptr);
    TReader(stream).ReadRootComponent(&copy);
    TTabs& read = *copy.GetTabs();
    ASSERT_EQ(read.Count(), 3);
    const Integer ids[] = { 0, 2, 1 };
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Strings(i), tabs.Strings(i));
        EXPECT_EQ(read.TabObject(i)->Id, ids[i]) << i;
    }
    EXPECT_EQ(read.GetTabObjectById(1), read.TabObject(2));
}

TEST(TabsStreamingTest, ADamagedObjectsPartAfterGoodStringsPutsTheOldTabsBack)
{
    TTabsHolder holder(nullptr);
    TTabs& tabs = *holder.GetTabs();
    tabs.Add(u"A");
    tabs.Add(u"B");
    TTabObject* oldSecond = tabs.TabObject(1);
    oldSecond->SetImageIndex(5);
    TBytes bytes { 'T', 'P', 'F', '0' };
    Append(bytes, ShortString("TTabsHolder"));
    Append(bytes, ShortString("Holder"));
    Append(bytes, ShortString("Tabs.Strings"));
    Append(bytes, { 0x01, 0x06, 1, 'X', 0x06, 1, 'Y', 0x06, 1, 'Z', 0x00 });
    Append(bytes, ShortString("Tabs.Objects"));
    Append(bytes, ListOf({ kGoodRecord })); // one record for three tabs
    Append(bytes, { 0x00, 0x00 });
    EXPECT_THROW(ReadBytes(holder, bytes), EReadError);
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs.Strings(0), u"A");
    EXPECT_EQ(tabs.Strings(1), u"B");
    EXPECT_EQ(tabs.TabObject(1), oldSecond);
    EXPECT_EQ(oldSecond->GetImageIndex(), 5);
    EXPECT_EQ(oldSecond->Id, 1);
}

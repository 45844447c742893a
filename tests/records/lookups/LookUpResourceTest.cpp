#include "tests/records/LookUpFixture.h"

#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "tools/intset/IntSet.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using TBytes = std::vector<Byte>;

TBytes BytesOf(TMemoryStream& stream) { return { stream.Memory(), stream.Memory() + stream.GetSize() }; }

TBytes Written(TComponent& root)
{
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(root);
    return BytesOf(stream);
}

bool Contains(const TBytes& bytes, const TBytes& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

void Append(TBytes& bytes, const TBytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

TBytes Str(std::string_view text)
{
    TBytes bytes { static_cast<Byte>(text.size()) };
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// A resource of form F holding lookup list L with the given properties.
TBytes FormWithLookUp(const TBytes& properties)
{
    TBytes bytes { 'T', 'P', 'F', '0' };
    Append(bytes, Str("TLookUpTestForm"));
    Append(bytes, Str("F"));
    bytes.push_back(0x00);            // end of the form's properties
    Append(bytes, Str("TLookUp"));
    Append(bytes, Str("L"));
    Append(bytes, properties);
    Append(bytes, { 0x00, 0x00 });    // end of L's properties, of its children
    bytes.push_back(0x00);            // end of the form's children
    return bytes;
}

// Items.Items, a list: vaList, the records, vaNull.
TBytes ItemsProperty(const TBytes& records)
{
    TBytes bytes = Str("Items.Items");
    bytes.push_back(0x01);
    Append(bytes, records);
    bytes.push_back(0x00);
    return bytes;
}

TLookUp& ReadForm(TComponent& form, const TBytes& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&form);
    auto* lookUp = As<TLookUp>(form.FindComponent(u"L"));
    if (!lookUp) throw EReadError(u"no lookup list");
    return *lookUp;
}

// The 1 x 1 red bitmap as the bitmap writer writes it: the file header, the
// info header and one padded row (blue, green, red, pad).
const TBytes kRedPixelBmp {
    'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0,   // "BM", file size 58, reserved, pixel offset 54
    0x28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,                // info header size 40, width 1, height 1
    1, 0, 0x18, 0, 0, 0, 0, 0, 4, 0, 0, 0,                 // 1 plane, 24 bits, uncompressed, image size 4
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // resolution, colours
    0x00, 0x00, 0xFF, 0x00,                                // the pixel
};

// Two records: 'Polski' as the languages module stores it (with a caret), and one
// with a UTF-8 caption, an ANSI hint, no id string, a 16-bit id, disabled, with
// its own bitmap.
TBytes TwoRecords()
{
    TBytes bytes;
    Append(bytes, { 0x06 });
    Append(bytes, Str("^Polski"));                                     // caption, short string
    Append(bytes, { 0x12, 0, 0, 0, 0 });                               // hint '', empty wide string
    Append(bytes, { 0x06 });
    Append(bytes, Str("POL|POLISH|1"));                                // id string
    Append(bytes, { 0x02, 0x00 });                                     // id 0, Int8
    Append(bytes, { 0x09 });                                           // enabled True
    Append(bytes, { 0x02, 0x03 });                                     // image index 3
    Append(bytes, { 0x08 });                                           // no bitmap
    Append(bytes, { 0x14, 6, 0, 0, 0, 0xCE, 0xA9, 'm', 'e', 'g', 'a' });// caption "Ωmega", UTF-8
    Append(bytes, { 0x06, 4, 0xA3, 0xB9, 'k', 'a' });                  // hint "Łąka", code page 1250
    Append(bytes, { 0x12, 0, 0, 0, 0 });                               // id string ''
    Append(bytes, { 0x03, 0x2C, 0x01 });                               // id 300, Int16
    Append(bytes, { 0x08 });                                           // enabled False
    Append(bytes, { 0x02, 0xFF });                                     // image index -1
    Append(bytes, { 0x09 });                                           // has a bitmap
    Append(bytes, { 0x0A, 0x3E, 0, 0, 0, 0x3A, 0, 0, 0 });             // binary of 62: the file's length 58
    Append(bytes, kRedPixelBmp);
    return bytes;
}

void AddTwoItems(TLookUp& lookUp)
{
    lookUp.AddItem(u"^Polski", u"POL|POLISH|1", 0, u"Polski");
    TLookUpItem* omega = lookUp.AddItem(u"Ωmega", u"", 300, u"Łąka");
    omega->SetEnabled(false);
    TBitmap red(1, 1);
    red.Canvas().SetPixel(0, 0, clRed);
    omega->SetBitmap(&red);
    lookUp.GetItem(0)->SetImageIndex(3);
}

TEST_F(LookUpFixture, ItemsAreWrittenAsRecordsOfSevenValues)
{
    TLookUpTestForm form(nullptr);
    form.SetName(u"F");
    auto* lookUp = new TLookUp(&form);
    lookUp->SetName(u"L");
    AddTwoItems(*lookUp);
    const TBytes written = Written(form);
    EXPECT_TRUE(Contains(written, ItemsProperty(TwoRecords())));
    // Columns and AddEditItem are published without a default: always stored.
    TBytes columns = Str("Columns");
    Append(columns, { 0x02, 0x00 });
    EXPECT_TRUE(Contains(written, columns));
    TBytes addEdit = Str("AddEditItem");
    addEdit.push_back(0x08);
    EXPECT_TRUE(Contains(written, addEdit));
}

TEST_F(LookUpFixture, RecordsAreReadIntoItemsWithTheirFields)
{
    TLookUpTestForm form(nullptr);
    TLookUp& lookUp = ReadForm(form, FormWithLookUp(ItemsProperty(TwoRecords())));
    ASSERT_EQ(lookUp.GetCount(), 2);
    const auto* polski = As<TLookUpItem>(lookUp.GetItem(0));
    ASSERT_NE(polski, nullptr);
    EXPECT_EQ(polski->GetCaption(), u"Polski");
    EXPECT_EQ(polski->StoredCaption(), u"^Polski");
    EXPECT_EQ(polski->GetHint(), u"Polski");
    EXPECT_EQ(polski->GetIdStrPart(1), u"POLISH");
    EXPECT_EQ(polski->GetId(), 0);
    EXPECT_TRUE(polski->GetEnabled());
    EXPECT_EQ(polski->GetImageIndex(), 3);
    EXPECT_EQ(polski->Bitmap(), nullptr);
    EXPECT_EQ(polski->LookUp(), &lookUp);
    const auto* omega = As<TLookUpItem>(lookUp.GetItem(1));
    EXPECT_EQ(omega->GetCaption(), u"Ωmega");
    EXPECT_EQ(omega->GetHint(), u"Łąka");
    EXPECT_EQ(omega->GetId(), 300);
    EXPECT_FALSE(omega->GetEnabled());
    EXPECT_EQ(omega->GetImageIndex(), -1);
    ASSERT_NE(omega->Bitmap(), nullptr);
    EXPECT_EQ(omega->Bitmap()->GetWidth(), 1);
    EXPECT_EQ(omega->Bitmap()->Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(Written(form), FormWithLookUp([] {
        TBytes columnsAndEdit = Str("Columns");
        Append(columnsAndEdit, { 0x02, 0x00 });
        Append(columnsAndEdit, Str("AddEditItem"));
        columnsAndEdit.push_back(0x08);
        Append(columnsAndEdit, ItemsProperty(TwoRecords()));
        return columnsAndEdit;
    }())) << "written back as read";
}

// The reader takes each string form and each integer width.
TEST_F(LookUpFixture, EveryStringFormAndIntegerWidthIsRead)
{
    struct TWidthCase {
        const char* Name;
        TBytes Caption;
        TBytes Id;
        String ExpectedCaption;
        Integer ExpectedId;
    };
    const TWidthCase cases[] = {
        { "short string, Int8", { 0x06, 2, 'A', 'b' }, { 0x02, 0x80 }, u"Ab", -128 },
        { "long string, Int16", { 0x0C, 2, 0, 0, 0, 0xA5, 'b' }, { 0x03, 0x00, 0x80 }, u"Ąb", -32768 },
        { "wide string, Int32", { 0x12, 2, 0, 0, 0, 0x05, 0x01, 'b', 0 }, { 0x04, 0x01, 0, 0, 0x80 }, u"ąb",
            NoIntValue },
        { "UTF-8 string, Int64", { 0x14, 3, 0, 0, 0, 0xC4, 0x84, 'b' }, { 0x13, 0x2A, 0, 0, 0, 0, 0, 0, 0 },
            u"Ąb", 42 },
    };
    for (const TWidthCase& c : cases) {
        TBytes record = c.Caption;
        Append(record, { 0x06, 0, 0x06, 0 });   // hint '', id string '' (short strings)
        Append(record, c.Id);
        Append(record, { 0x09, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x08 });   // enabled, image -1 as Int32, no bitmap
        TLookUpTestForm form(nullptr);
        TLookUp& lookUp = ReadForm(form, FormWithLookUp(ItemsProperty(record)));
        ASSERT_EQ(lookUp.GetCount(), 1) << c.Name;
        EXPECT_EQ(lookUp.GetItem(0)->GetCaption(), c.ExpectedCaption) << c.Name;
        EXPECT_EQ(lookUp.GetItem(0)->GetId(), c.ExpectedId) << c.Name;
        EXPECT_EQ(lookUp.GetItem(0)->GetImageIndex(), -1) << c.Name;
    }
}

TEST_F(LookUpFixture, DamagedRecordsAreRefused)
{
    TBytes complete { 0x06, 1, 'a', 0x06, 0, 0x06, 0, 0x02, 1, 0x09, 0x02, 0xFF, 0x08 };
    TBytes shortRecord(complete.begin(), complete.end() - 1);
    TBytes idTooWide = { 0x06, 1, 'a', 0x06, 0, 0x06, 0, 0x13, 0, 0, 0, 0, 1, 0, 0, 0, 0x09, 0x02, 0xFF, 0x08 };
    TBytes withBitmap(complete.begin(), complete.end() - 1);
    Append(withBitmap, { 0x09, 0x0A, 0x3E, 0, 0, 0, 0x39, 0, 0, 0 });   // the file's length says 57 of 58
    Append(withBitmap, kRedPixelBmp);
    TBytes trailing = complete;
    trailing.push_back(0x09);
    for (const TBytes& records : { shortRecord, idTooWide, withBitmap, trailing }) {
        TLookUpTestForm form(nullptr);
        EXPECT_THROW(ReadForm(form, FormWithLookUp(ItemsProperty(records))), EReadError);
    }
    TLookUpTestForm form(nullptr);
    EXPECT_EQ(ReadForm(form, FormWithLookUp(ItemsProperty(complete))).GetCount(), 1);
}

// A lookup list of an ancestor form, whose items its ancestor's resource holds.
class TInheritedLookUp : public TLookUp {
public:
    explicit TInheritedLookUp(TComponent* owner) : TLookUp(owner)
    {
        SetComponentState(TComponentStateFlag::csAncestor, true);
    }
};

TEST_F(LookUpFixture, AnInheritedListWritesAndReadsNoRecords)
{
    TLookUpTestForm form(nullptr);
    form.SetName(u"F");
    auto* lookUp = new TInheritedLookUp(&form);
    lookUp->SetName(u"L");
    AddTwoItems(*lookUp);
    EXPECT_TRUE(Contains(Written(form), ItemsProperty({})));
    EXPECT_FALSE(Contains(Written(form), ItemsProperty(TwoRecords())));

    lookUp->ClearItems();
    // Flagged inherited, the list is found as the root's component of that name.
    TBytes inherited = FormWithLookUp(ItemsProperty(TwoRecords()));
    inherited.insert(inherited.begin() + 4 + 16 + 2 + 1, 0xF1);   // L's prefix byte: ffInherited
    TMemoryStream flagged;
    flagged.WriteBuffer(inherited.data(), static_cast<Integer>(inherited.size()));
    flagged.SetPosition(0);
    TReader(flagged).ReadRootComponent(&form);
    EXPECT_EQ(lookUp->GetCount(), 0);
}

// The text form of our resources: the record of the languages module's listing.
TEST_F(LookUpFixture, TheTextFormHoldsTheSameRecords)
{
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, R"(object F: TLookUpTestForm
  object L: TLookUp
    Columns = 0
    AddEditItem = False
    Items.Items = (
      '^Polski'
      ''
      'POL|POLISH|1'
      0
      True
      3
      False
      'Ωmega'
      'Łąka'
      ''
      300
      False
      -1
      True
      {3A000000424D3A00000000000000360000002800000001000000010000000100
       18000000000004000000000000000000000000000000000000000000FF00})
  end
end
)");
    EXPECT_EQ(Written(form), FormWithLookUp([] {
        TBytes columnsAndEdit = Str("Columns");
        Append(columnsAndEdit, { 0x02, 0x00 });
        Append(columnsAndEdit, Str("AddEditItem"));
        columnsAndEdit.push_back(0x08);
        Append(columnsAndEdit, ItemsProperty(TwoRecords()));
        return columnsAndEdit;
    }()));
}

// RuntimeSortMethod follows Items: the items read are then sorted.
TEST_F(LookUpFixture, AStoredSortMethodSortsTheItemsRead)
{
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, R"(object F: TLookUpTestForm
  object L: TLookUp
    Caption = 'Kolory'
    DisplayStyle = dsIdStr
    Items.Items = (
      'Zielony' '' 'G' 3 True -1 False
      'Czerwony' '' 'R' 1 True -1 False
      'Niebieski' '' 'B' 2 True -1 False)
    RuntimeSortMethod = lsSortById
    _Documentation = 'Uwagi projektanta'
  end
end
)");
    auto* lookUp = As<TLookUp>(form.FindComponent(u"L"));
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lookUp->Caption, u"Kolory");
    EXPECT_EQ(lookUp->GetDisplayStyle(), dsIdStr);
    ASSERT_EQ(lookUp->GetCount(), 3);
    EXPECT_EQ(lookUp->GetItem(0)->GetCaption(), u"Czerwony");
    EXPECT_EQ(lookUp->GetItem(2)->GetCaption(), u"Zielony");
    EXPECT_EQ(lookUp->IndexOfId(2), 1);
}

// A list sorted before its records are read: each record fills its own item,
// wherever the sorting puts it.
TEST_F(LookUpFixture, EachRecordFillsTheItemItMakes)
{
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, R"(object F: TLookUpTestForm
  object L: TLookUp
    RuntimeSortMethod = lsSortByCaption
    Items.Items = (
      'Zielony' 'trawa' 'G' 3 True -1 False
      'Czerwony' '' 'R' 1 False -1 False
      'Niebieski' '' 'B' 2 True 4 False)
  end
end
)");
    auto* lookUp = As<TLookUp>(form.FindComponent(u"L"));
    ASSERT_NE(lookUp, nullptr);
    struct TExpected {
        const char16_t* Caption;
        const char16_t* Hint;
        const char16_t* IdStr;
        Integer Id;
        bool Enabled;
        Integer ImageIndex;
    };
    const TExpected expected[] = {
        { u"Czerwony", u"Czerwony", u"R", 1, false, -1 },
        { u"Niebieski", u"Niebieski", u"B", 2, true, 4 },
        { u"Zielony", u"trawa", u"G", 3, true, -1 },
    };
    ASSERT_EQ(lookUp->GetCount(), 3);
    for (Integer i = 0; i < 3; ++i) {
        const TCustomLookUpItem* item = lookUp->GetItem(i);
        const TExpected& e = expected[i];
        EXPECT_EQ(item->GetCaption(), e.Caption) << i;
        EXPECT_EQ(item->GetHint(), e.Hint) << i;
        EXPECT_EQ(item->GetIdStr(), e.IdStr) << i;
        EXPECT_EQ(item->GetId(), e.Id) << i;
        EXPECT_EQ(item->GetEnabled(), e.Enabled) << i;
        EXPECT_EQ(item->GetImageIndex(), e.ImageIndex) << i;
    }
}

// An inherited form: the ancestor's resource gives the sub-lookup its source, the
// form's own resource then only its subset. The items follow once loading ends.
TEST_F(LookUpFixture, ASubLookUpWhoseSubsetIsReadLaterShowsItsItems)
{
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, R"(object F: TLookUpTestForm
  object L: TLookUp
    Items.Items = (
      'a' '' '' 1 True -1 False
      'b' '' '' 3 True -1 False
      'c' '' '' 9 True -1 False)
  end
  object S: TSubLookUp
    LookUp = L
  end
end
)");
    auto* sub = As<TSubLookUp>(form.FindComponent(u"S"));
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->GetCount(), 0);
    ReadResourceText(form, R"(inherited F: TLookUpTestForm
  inherited S: TSubLookUp
    ItemsSubSet.SubSet = {
      0202000000000000000000000000000000000000000000000000000000000000}
  end
end
)");
    ASSERT_EQ(sub->GetLookUp(), form.FindComponent(u"L"));
    ASSERT_EQ(sub->GetCount(), 2);
    EXPECT_EQ(sub->GetItem(0)->GetCaption(), u"a");
    EXPECT_EQ(sub->GetItem(1)->GetCaption(), u"c");
}

// "ItemsSubSet.SubSet": the integer set's short form (size 32 and the bitmap of
// 0..255), or its long form (size 73: the bitmap, the no-value flag, one chunk
// of base 3 holding 776).
TEST_F(LookUpFixture, ASubsetIsStoredInTheIntegerSetForm)
{
    TLookUpTestForm form(nullptr);
    form.SetName(u"F");
    auto* sub = new TSubLookUp(&form);
    sub->SetName(u"S");
    auto* source = new TLookUp(&form);
    source->SetName(u"L");
    Fill(*source, { { u"a", u"", 1 }, { u"b", u"", 3 }, { u"c", u"", 9 } });
    sub->SetLookUp(source);
    sub->AddItemId(1);
    sub->AddItemId(9);
    TBytes subset = Str("ItemsSubSet.SubSet");
    Append(subset, { 0x0A, 32, 0, 0, 0, 0x02, 0x02 });   // size 32; bits 1 and 9
    subset.resize(subset.size() + 30, 0);
    const TBytes written = Written(form);
    EXPECT_TRUE(Contains(written, subset));

    TLookUpTestForm read(nullptr);
    TMemoryStream stream;
    stream.WriteBuffer(written.data(), static_cast<Integer>(written.size()));
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&read);
    auto* readSub = As<TSubLookUp>(read.FindComponent(u"S"));
    ASSERT_NE(readSub, nullptr);
    EXPECT_EQ(readSub->GetLookUp(), read.FindComponent(u"L"));
    ASSERT_EQ(readSub->GetCount(), 2);
    EXPECT_EQ(readSub->GetItem(1)->GetCaption(), u"c");

    sub->AddItemId(1000);   // the source lacks it: kept, not shown
    EXPECT_TRUE(sub->HasId(1000));
    EXPECT_EQ(sub->GetCount(), 2);
    TLookUpTestForm other(nullptr);
    ReadResourceText(other, R"(object F: TLookUpTestForm
  object S: TSubLookUp
    SubSetType = ss_OrdSubset
    ItemsSubSet.SubSet = {
      0100000000000000000000000000000000000000000000000000000000000000
      00 01000000
      03000000 0001000000000000000000000000000000000000000000000000000000000000}
  end
end
)");
    auto* ordinal = As<TSubLookUp>(other.FindComponent(u"S"));
    ASSERT_NE(ordinal, nullptr);
    EXPECT_EQ(ordinal->GetSubSetType(), ss_OrdSubset);
    EXPECT_TRUE(ordinal->GetItemsSubSet()->Set().Contains(0));
    EXPECT_TRUE(ordinal->GetItemsSubSet()->Set().Contains(776));
}

// Sub-lookup S over L = {a 1, b 3, c 9}, showing ids 1 and 9 (Subset holds the bits).
std::string SubLookUpForm(bool sourceFirst, std::string_view subset)
{
    const std::string source = R"(  object L: TLookUp
    Items.Items = (
      'a' '' '' 1 True -1 False
      'b' '' '' 3 True -1 False
      'c' '' '' 9 True -1 False)
  end
)";
    const std::string sub = "  object S: TSubLookUp\n    LookUp = L\n    ItemsSubSet.SubSet = {\n      "
        + std::string(subset) + "}\n  end\n";
    return "object F: TLookUpTestForm\n" + (sourceFirst ? source + sub : sub + source) + "end\n";
}

constexpr std::string_view kIds1And9 = "0202000000000000000000000000000000000000000000000000000000000000";

// Once loading ends the sub-lookup shows the source's items in its subset, whatever
// the order of the two, and also when a descendant's resource changes only the subset.
TEST_F(LookUpFixture, ASubLookUpReadFromAResourceShowsItsSubset)
{
    for (const bool sourceFirst : { true, false }) {
        TLookUpTestForm form(nullptr);
        ReadResourceText(form, SubLookUpForm(sourceFirst, kIds1And9));
        auto* sub = As<TSubLookUp>(form.FindComponent(u"S"));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(CaptionsOf(*sub), (std::vector<String> { u"a", u"c" })) << "source first: " << sourceFirst;
    }
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, SubLookUpForm(true, kIds1And9));
    ReadResourceText(form, R"(inherited F: TLookUpTestForm
  inherited S: TSubLookUp
    ItemsSubSet.SubSet = {
      0A02000000000000000000000000000000000000000000000000000000000000}
  end
end
)");
    auto* sub = As<TSubLookUp>(form.FindComponent(u"S"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(CaptionsOf(*sub), (std::vector<String> { u"a", u"b", u"c" })) << "the descendant's subset";
}

} // namespace

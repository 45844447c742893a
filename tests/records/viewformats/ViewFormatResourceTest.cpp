/*
 * Tests how view formats pass through the component resource form, both binary and text. A
 * record's or a field's format is not a child component: each of its settings appears as a dotted
 * property such as ViewFormat.Visibility. The fixture registers a field class so the reader can
 * create fields by name from text. The tests build the expected binary bytes by hand, read them
 * back and write them again, and do the same with the text form. Loading a record also rebuilds
 * its links to its fields' formats.
 */
#include "tests/records/RecordFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "records/fields/QNField.h"
#include "records/viewformats/ViewFormat.h"

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

void Append(TBytes& bytes, std::initializer_list<Byte> more) { bytes.insert(bytes.end(), more); }

// A short string of the component form: the length byte and the ASCII text.
void AppendStr(TBytes& bytes, const std::string& text)
{
    // One length byte, so text longer than 255 bytes would not fit.
    bytes.push_back(static_cast<Byte>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A set value: vaSet (11), the element names, an empty name.
void AppendSet(TBytes& bytes, std::initializer_list<const char*> names)
{
    bytes.push_back(11);
    for (const char* name : names) AppendStr(bytes, name);
    bytes.push_back(0);
}

TBytes StoredRecordRoot()
{
    // Binary form: signature, class name, component name, then name and value pairs.
    TBytes bytes { 'T', 'P', 'F', '0' };
    AppendStr(bytes, "TQNDBRecord");
    AppendStr(bytes, "Rec");
    AppendStr(bytes, "HasViewFormat");
    Append(bytes, { 9 }); // vaTrue
    AppendStr(bytes, "ViewFormat.Visibility"); // 8 bits
    AppendSet(bytes, { "iv_Screen", "iv_Printer" });
    AppendStr(bytes, "ViewFormat.VisibilityInFormatControl"); // 16 bits
    AppendSet(bytes, { "iv_All", "iv_Screen", "iv_Printer", "iv_File", "iv_Excel", "iv_ReadOnly", "iv_NoCheckBox" });
    Append(bytes, { 0, 0 }); // end of the properties, end of the children
    return bytes;
}

TBytes WrittenRoot(TComponent& root)
{
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(root);
    const auto* data = static_cast<const Byte*>(stream.Memory());
    return TBytes(data, data + stream.GetSize());
}

// A field class of the application's kind: everything TQNField publishes.
class TFormatTestField : public TQNField {
    KELVO_CLASS(TFormatTestField, TQNField)
    explicit TFormatTestField(TComponent* owner) : TQNField(owner) {}
};

class ViewFormatResourceTest : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        // The text reader creates each field from its class name, so TFormatTestField must be
        // registered. TearDown removes it again so no other test sees it.
        RegisterClass(TFormatTestField::ClassInfo());
    }
    void TearDown() override
    {
        UnRegisterClass(TFormatTestField::ClassInfo());
        RecordFixture::TearDown();
    }
};

TEST_F(ViewFormatResourceTest, ARecordFormatIsWrittenAsDottedSetProperties)
{
    TQNDBRecord record(nullptr);
    record.SetName(u"Rec");
    record.SetHasViewFormat(true);
    record.GetViewFormat()->SetVisibility(TVisibility { iv_Screen, iv_Printer });
    record.GetViewFormat()->SetVisibilityInFormatControl(TVisibilityInFormatControl {
        iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel, iv_ReadOnly, iv_NoCheckBox });
    EXPECT_EQ(WrittenRoot(record), StoredRecordRoot());
}

TEST_F(ViewFormatResourceTest, TheStoredRecordFormatReadsBackAndWritesTheSameBytes)
{
    const TBytes stored = StoredRecordRoot();
    TMemoryStream stream;
    stream.WriteBuffer(stored.data(), static_cast<Integer>(stored.size()));
    stream.SetPosition(0);
    TQNDBRecord record(nullptr);
    TReader(stream).ReadRootComponent(&record);
    ASSERT_TRUE(record.GetHasViewFormat());
    EXPECT_EQ(record.GetViewFormat()->GetVisibility(), (TVisibility { iv_Screen, iv_Printer }));
    EXPECT_TRUE(record.GetViewFormat()->HasControlFlag(iv_NoCheckBox));
    EXPECT_EQ(WrittenRoot(record), stored);
}

TEST_F(ViewFormatResourceTest, WithoutAFormatNothingOfItIsWritten)
{
    TQNDBRecord record(nullptr);
    record.SetName(u"Rec");
    record.SetHasViewFormat(true);
    TBytes bare { 'T', 'P', 'F', '0' };
    AppendStr(bare, "TQNDBRecord");
    AppendStr(bare, "Rec");
    AppendStr(bare, "HasViewFormat");
    Append(bare, { 9, 0, 0 });
    EXPECT_EQ(WrittenRoot(record), bare) << "a format at its defaults adds nothing";
    record.SetHasViewFormat(false);
    // The 15 bytes are the "HasViewFormat" name (1 length byte + 13) and its one vaTrue byte.
    // False is the default, so the whole property is left out.
    EXPECT_EQ(WrittenRoot(record).size(), bare.size() - 15);
}

constexpr std::string_view FormText = R"(object Osoby: TTestRecordForm
  object Rec: TQNDBRecord
    HasViewFormat = True
    ViewFormat.Visibility = [iv_File]
    object FieldName: TFormatTestField
      Caption = 'Nazwisko'
      HasViewFormat = True
      ViewFormat.VisiblityParentQNField = FieldCity
      ViewFormat.Visibility = [iv_No]
      ViewFormat.VisibilityInFormatControl = [iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel, iv_DontAddSelf]
    end
    object FieldCity: TFormatTestField
      HasViewFormat = True
      ViewFormat.Visibility = [iv_Printer, iv_Excel]
    end
  end
end
)";

TEST_F(ViewFormatResourceTest, FormatsOfARecordAndItsFieldsRoundTripThroughTheTextForm)
{
    TTestRecordForm form(nullptr);
    ReadResourceText(form, FormText);
    auto* rec = static_cast<TQNDBRecord*>(form.FindComponent(u"Rec"));
    auto* name = static_cast<TCustomQNField*>(form.FindComponent(u"FieldName"));
    auto* city = static_cast<TCustomQNField*>(form.FindComponent(u"FieldCity"));
    ASSERT_NE(rec->GetViewFormat(), nullptr);
    ASSERT_NE(name->GetViewFormat(), nullptr);
    // A field is referred to by its component name and resolved to the component after reading.
    EXPECT_EQ(name->GetViewFormat()->GetVisiblityParentQNField(), city);
    EXPECT_EQ(name->GetViewFormat()->GetVisibility(), TVisibility { iv_No });
    EXPECT_TRUE(name->GetViewFormat()->HasControlFlag(iv_DontAddSelf));
    EXPECT_EQ(city->GetViewFormat()->GetVisibility(), (TVisibility { iv_Printer, iv_Excel }));
    // Its own visibility is iv_No, yet it shows on the printer, because FieldCity's format allows
    // iv_Printer.
    EXPECT_TRUE(name->IsDisplayedIn(iv_Printer)) << "it follows its parent field";
    // Loaded rebuilt the record's links.
    std::vector<TCustomItemViewFormat*> linked;
    rec->GetViewFormat()->ForEachChildFormat([&](TCustomItemViewFormat& f) { linked.push_back(&f); });
    // The links follow the fields' order in the record: FieldName, then FieldCity.
    EXPECT_EQ(linked, (std::vector<TCustomItemViewFormat*> { name->GetViewFormat(), city->GetViewFormat() }));

    // The formats' captions are the fields': they are not written again.
    EXPECT_EQ(WrittenResourceText(form), Utf8ToString(std::string(FormText)));
}

TEST_F(ViewFormatResourceTest, AFormatPropertyWithoutTheFormatIsAClearError)
{
    TTestRecordForm form(nullptr);
    // The field has no "HasViewFormat = True", so the dotted property has no format object to go
    // into.
    EXPECT_THROW(ReadResourceText(form, R"(object Osoby: TTestRecordForm
  object Loose: TFormatTestField
    ViewFormat.Visibility = [iv_File]
  end
end
)"),
        EReadError);
}

// Keeps a value format as a published sub-object.
class TValueFormatHolder : public TComponent {
    KELVO_CLASS(TValueFormatHolder, TComponent)
    explicit TValueFormatHolder(TComponent* owner) : TComponent(owner) {}
    TQNFieldObjectValueViewFormat* GetFormat() const { return FFormat.get(); }

    // The format exists from construction on, so the reader always finds an object behind
    // "Format.".
    std::unique_ptr<TQNFieldObjectValueViewFormat> FFormat { std::make_unique<TQNFieldObjectValueViewFormat>() };
};

const TPublishedProperties& HolderProperties()
{
    // One published object property, read through GetFormat; the other two lists are left empty.
    static const TPublishedProperties properties { { ObjectProperty(u"Format", &TValueFormatHolder::GetFormat) }, {},
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TFormatTestField, TQNField)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TValueFormatHolder, TComponent, HolderProperties)

namespace {

TEST_F(ViewFormatResourceTest, AValueFormatKeepsItsFormatControlSettings)
{
    constexpr std::string_view text = R"(object Holder: TValueFormatHolder
  Format.VisibilityInFormatControl = [iv_Printer, iv_DontAddChildren]
end
)";
    TValueFormatHolder holder(nullptr);
    ReadResourceText(holder, text);
    EXPECT_EQ(holder.GetFormat()->GetVisibilityInFormatControl(),
        (TVisibilityInFormatControl { iv_Printer, iv_DontAddChildren }));
    // Only the changed control flags are written, under the dotted name.
    EXPECT_EQ(WrittenResourceText(holder), Utf8ToString(std::string(text)));
}

} // namespace

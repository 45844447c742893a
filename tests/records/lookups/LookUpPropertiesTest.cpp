/*
 * Reads a text form resource into a form that publishes two handler methods, then checks each
 * TLookUp property that was read. It fires the lookup's update and edit events to show they were
 * bound by name to the form's methods. Finally it writes the form back and expects exactly the
 * same text. The fixture registers the form and image list classes before the read, so the reader
 * can create them by class name, and unregisters them afterwards.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/Utf.h"
#include "records/fields/QNDBRecord.h"

namespace {

// A form whose methods the lookup's events are bound to by name.
class TLookUpEventsForm : public TLookUpTestForm {
    KELVO_CLASS(TLookUpEventsForm, TLookUpTestForm)
    explicit TLookUpEventsForm(TComponent* owner) : TLookUpTestForm(owner) {}

    // Counts calls, so the test can see that OnUpdateItems = KoloryUpdateItems in the resource
    // reached this method.
    void KoloryUpdateItems(TObject*) { ++Updates; }
    void KoloryEditItems(TObject*, const TSetTextEvent&) { ++Edits; }

    // Both counters start at zero; after one UpdateItems and one EditItems the test expects each
    // to be 1.
    Integer Updates { 0 };
    Integer Edits { 0 };
};

const TPublishedProperties& LookUpEventsFormProperties()
{
    // Built once, at the first call. Only the middle list, the published methods, is filled, under
    // the names the resource uses.
    static const TPublishedProperties properties { {},
        { TypedPublishedMethod(u"KoloryUpdateItems", &TLookUpEventsForm::KoloryUpdateItems),
            TypedPublishedMethod(u"KoloryEditItems", &TLookUpEventsForm::KoloryEditItems) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUpEventsForm, TLookUpTestForm, LookUpEventsFormProperties)

namespace {

// As the writer writes it: a character outside ASCII as its number.
constexpr std::string_view kForm = R"(object Form: TLookUpEventsForm
  object Pictures: TImageList
  end
  object Columns: TQNDBRecord
    Caption = 'Kolumny'
  end
  object Group: TCustomLookUpGroup
  end
  object Kolory: TLookUp
    Caption = 'Kolory'
    Hint = 'Kolory t'#322'a'
    ImageIndex = 2
    DrawStyle = ldsLookUpDraw
    OnUpdateItems = KoloryUpdateItems
    Columns = 3
    SlimRows = True
    PictureWidth = 20
    ItemHeight = 18
    NextLookUp = Inne
    QNDBColumnsRecord = Columns
    AddEditItem = True
    Images = Pictures
    Items.Items = (
      'Bia'#322'y'
      ''
      'W'
      1
      True
      0
      False)
    DisplayStyle = dsCaption
    OnEditItems = KoloryEditItems
    LookUpGroup = Group
    RuntimeSortMethod = lsSortByCaption
  end
  object Inne: TLookUp
    Columns = 0
    AddEditItem = False
    Items.Items = ()
  end
end
)";

class LookUpProperties : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        // The resource holds a TQNDBRecord, so its unit is set up before anything is read;
        // TearDown finalizes it after the classes are unregistered.
        InitializeQNDBRecordUnit();
        for (const TClassInfo* info : { &TLookUpEventsForm::ClassInfo(), &TImageList::ClassInfo() })
            RegisterClass(*info);
    }
    void TearDown() override
    {
        for (const TClassInfo* info : { &TLookUpEventsForm::ClassInfo(), &TImageList::ClassInfo() })
            UnRegisterClass(*info);
        FinalizeQNDBRecordUnit();
        LookUpFixture::TearDown();
    }
};

TEST_F(LookUpProperties, EveryPublishedPropertyIsReadAndWrittenBack)
{
    TLookUpEventsForm form(nullptr);
    ReadResourceText(form, kForm);
    auto* kolory = As<TLookUp>(form.FindComponent(u"Kolory"));
    ASSERT_NE(kolory, nullptr);
    // The resource stores the non-ASCII character as a number, and the reader turns it back into
    // the character.
    EXPECT_EQ(kolory->Hint, u"Kolory tła");
    EXPECT_EQ(kolory->ImageIndex, 2);
    EXPECT_EQ(kolory->DrawStyle(), ldsLookUpDraw);
    EXPECT_EQ(kolory->Columns, 3);
    EXPECT_TRUE(kolory->GetSlimRows());
    EXPECT_EQ(kolory->StoredPictureWidth(), 20);
    EXPECT_EQ(kolory->GetItemHeight(), 18);
    // Inne is declared after Kolory in the resource, so this reference is resolved only once Inne
    // exists.
    EXPECT_EQ(kolory->GetNextLookUp(), form.FindComponent(u"Inne"));
    EXPECT_EQ(kolory->GetQNDBColumnsRecord(), form.FindComponent(u"Columns"));
    EXPECT_TRUE(kolory->GetAddEditItem());
    EXPECT_EQ(kolory->GetImages(), form.FindComponent(u"Pictures"));
    EXPECT_EQ(kolory->GetDisplayStyle(), dsCaption);
    EXPECT_EQ(kolory->GetLookUpGroup(), form.FindComponent(u"Group"));
    EXPECT_EQ(kolory->GetRuntimeSortMethod(), lsSortByCaption);
    // The first of the record's seven values is the caption.
    EXPECT_EQ(kolory->GetItem(0)->GetCaption(), u"Biały");
    kolory->UpdateItems();
    kolory->EditItems(kolory, nullptr);
    EXPECT_EQ(form.Updates, 1);
    EXPECT_EQ(form.Edits, 1);
    // Byte-for-byte equality means every property is written back in the resource's order,
    // including Inne's Columns = 0, AddEditItem = False and empty Items.
    EXPECT_EQ(StringToUtf8(WrittenResourceText(form)), kForm);
}

} // namespace

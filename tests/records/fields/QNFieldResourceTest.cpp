/*
 * Loads a form from resource text with three fields. Source sets every published property away
 * from its default, Copy inherits from it, and Loose sits outside the record. The tests then check
 * the values read, the references resolved after loading and the text written back. The form class
 * publishes FieldGetText so that OnGetText entries can be bound by name. TTestQNField is
 * registered for each test before the read and unregistered after the form is freed.
 */
#include "tests/records/RecordFixture.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/Utf.h"
#include "records/fields/QNField.h"

namespace {

// A field class of the application's kind: everything TQNField publishes.
class TTestQNField : public TQNField {
    KELVO_CLASS(TTestQNField, TQNField)
    explicit TTestQNField(TComponent* owner) : TQNField(owner) {}
};

// This is the class that the resource's top object names. It gathers its children with
// GetComponentsWithoutParent, so writing the form visits the record and fields it owns.
class TF_Fields : public TComponent {
    KELVO_CLASS(TF_Fields, TComponent)
    explicit TF_Fields(TComponent* owner) : TComponent(owner) {}
    void GetChildren(const TGetChildProc& proc, TComponent*) override { GetComponentsWithoutParent(proc); }

    // Returns "shown" for display text and "edited" otherwise, so a test can tell which text path
    // a field took.
    void FieldGetText(TCustomQNField*, String& text, bool displayText, bool&) { text = displayText ? u"shown" : u"edited"; }
};

const TPublishedProperties& FieldsFormProperties()
{
    // The single method entry maps the name FieldGetText to the member, which lets "OnGetText =
    // FieldGetText" be resolved while reading; the static table lasts for the whole run.
    static const TPublishedProperties properties { {}, { TypedPublishedMethod(u"FieldGetText", &TF_Fields::FieldGetText) },
        {} };
    return properties;
}

} // namespace

// Defines the class info for both classes; TF_Fields also receives FieldsFormProperties as its
// published table.
KELVO_DEFINE_CLASS(TTestQNField, TQNField)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_Fields, TComponent, FieldsFormProperties)

namespace {

// Every published property away from its default; colours by name.
constexpr std::string_view FieldsFormText = R"(object F_Fields: TF_Fields
  object Rec: TQNDBRecord
    object Source: TTestQNField
      LookUpReturnStr = rsHint
      Caption = '^Dlugosc %U'
      TabCaption = 'Dl.'
      TabEditStretch = True
      Hint = 'Dlugosc przewodu'
      Units = 'm'
      Enabled = False
      Visible = False
      ColumnVisible = False
      DontCheckIsEmpty = True
      Required = False
      RequiredMsgLevel = msglWarning
      Calculated = True
      SetTextMode = stmInsert
      ErrorMsg = 'Zla dlugosc'
      SampleText = '12,5'
      ErrorColor = clLime
      BackGroundColor = clBlue
      FontColor = clRed
      BtnStyle = btnsDots
      HelpContext = 12
      Alignment = taNoJustify
      MaxLength = 20
      CharCase = ecUpperCase
      DisplayLength = 8
      TabDisplayLength = 10
      TreeDisplayLength = 12
      TabPictureWidth = 16
      DisplayStyle = dsIdStr
      PullDownDisplayStyle = pdsTreeList
      HelpDisplayStyle = hsTreeList
      TabTextDisplayStyle = texds_Caption_Text_Units
      StoreEnabled = False
      StoreForResEnabled = False
      OnGetText = FieldGetText
      ExportOptions = 3
      DontExitControlIfWrongData = True
      HideContrtolsIfEmpty = True
      HideContrtolsIfDefaultValue = True
      ProjectParts = [pp_Zone]
    end
    object Copy: TTestQNField
      Caption = 'Kopia'
      Hint = 'Podpowiedz kopii'
      Units = 'cm'
      OnGetText = FieldGetText
      InherOptions = [io_Caption, io_Hint, io_Units]
      InherEventOptions = [io_OnGetText]
      SourceField = Source
      LinkedQNField = Loose
    end
  end
  object Loose: TTestQNField
    Caption = 'Luzem'
    TabCaption = 'Luzem'
    Hint = 'Luzem'
  end
end
)";

// Written back: colours as numbers, and what the stored conditions leave out is
// missing (the inherited texts, a tab caption and a hint equal to the caption).
constexpr std::u16string_view WrittenFieldsForm = uR"(object F_Fields: TF_Fields
  object Rec: TQNDBRecord
    object Source: TTestQNField
      LookUpReturnStr = rsHint
      Caption = '^Dlugosc %U'
      TabCaption = 'Dl.'
      TabEditStretch = True
      Hint = 'Dlugosc przewodu'
      Units = 'm'
      Enabled = False
      Visible = False
      ColumnVisible = False
      DontCheckIsEmpty = True
      Required = False
      RequiredMsgLevel = msglWarning
      Calculated = True
      SetTextMode = stmInsert
      ErrorMsg = 'Zla dlugosc'
      SampleText = '12,5'
      ErrorColor = 65280
      BackGroundColor = 16711680
      FontColor = 255
      BtnStyle = btnsDots
      HelpContext = 12
      Alignment = taNoJustify
      MaxLength = 20
      CharCase = ecUpperCase
      DisplayLength = 8
      TabDisplayLength = 10
      TreeDisplayLength = 12
      TabPictureWidth = 16
      DisplayStyle = dsIdStr
      PullDownDisplayStyle = pdsTreeList
      HelpDisplayStyle = hsTreeList
      TabTextDisplayStyle = texds_Caption_Text_Units
      StoreEnabled = False
      StoreForResEnabled = False
      OnGetText = FieldGetText
      ExportOptions = 3
      DontExitControlIfWrongData = True
      HideContrtolsIfEmpty = True
      HideContrtolsIfDefaultValue = True
      ProjectParts = [pp_Zone]
    end
    object Copy: TTestQNField
      OnGetText = FieldGetText
      InherOptions = [io_Caption, io_Hint, io_Units]
      InherEventOptions = [io_OnGetText]
      SourceField = Source
      LinkedQNField = Loose
    end
  end
  object Loose: TTestQNField
    Caption = 'Luzem'
  end
end
)";

class QNFieldResource : public ::testing::Test {
protected:
    // The record unit is initialised and the field class registered before the read, so the reader
    // can create TTestQNField objects by their class name.
    void SetUp() override
    {
        InitializeQNDBRecordUnit();
        RegisterClass(TTestQNField::ClassInfo());
        ReadResourceText(*Form, FieldsFormText);
    }
    void TearDown() override
    {
        // Teardown runs in reverse: the form and its fields are freed while the class is still
        // registered and the unit still initialised.
        Form.reset();
        UnRegisterClass(TTestQNField::ClassInfo());
        FinalizeQNDBRecordUnit();
    }

    // Assumes a component of that name exists and is a TTestQNField; the cast is unchecked.
    TTestQNField& FieldNamed(const char16_t* name) { return *static_cast<TTestQNField*>(Form->FindComponent(name)); }

    // A fresh form per test; SetUp reads the resource into it.
    std::unique_ptr<TF_Fields> Form { std::make_unique<TF_Fields>(nullptr) };
};

TEST_F(QNFieldResource, ReadsEveryPublishedProperty)
{
    const TTestQNField& source = FieldNamed(u"Source");
    EXPECT_EQ(source.Record(), Form->FindComponent(u"Rec"));
    EXPECT_EQ(source.LookUpReturnStr, rsHint);
    // The caption read back is the processed form of the stored text, not the text itself; Copy
    // shows the same result.
    EXPECT_EQ(source.GetCaption(), u"Dlugosc m!=");
    EXPECT_EQ(source.StoredTabCaption(), u"Dl.");
    // Only flags set to True in the resource appear; Enabled, Visible, ColumnVisible and Required,
    // all set to False, add no bit here.
    EXPECT_EQ(source.Options(), foTabEditStretch | foCalculated | foDontCheckIsEmpty | foDontExitControlIfWrongData |
        foHideContrtolsIfEmpty | foHideContrtolsIfDefaultValue);
    EXPECT_EQ(source.RequiredMsgLevel, msglWarning);
    EXPECT_EQ(source.SetTextMode, stmInsert);
    EXPECT_EQ(source.GetErrorMsg(), u"Zla dlugosc");
    EXPECT_EQ(source.SampleText, u"12,5");
    EXPECT_EQ(source.GetErrorColor(), clLime);
    EXPECT_EQ(source.StoredBackGroundColor(), clBlue);
    EXPECT_EQ(source.StoredFontColor(), clRed);
    EXPECT_EQ(source.GetBtnStyle(), btnsDots);
    EXPECT_EQ(source.HelpContext, 12);
    EXPECT_EQ(source.GetAlignment(), TAlignmentEx::taNoJustify);
    EXPECT_EQ(source.GetMaxLength(), 20);
    EXPECT_EQ(source.GetCharCase(), ecUpperCase);
    EXPECT_EQ(source.GetDisplayLength(), 8);
    EXPECT_EQ(source.GetTabDisplayLength(), 10);
    // With no fit run, the base column width equals TabDisplayLength.
    EXPECT_EQ(source.GetBaseColumnWidth(), 10);
    EXPECT_EQ(source.GetTreeDisplayLength(), 12);
    EXPECT_EQ(source.GetTabPictureWidth(), 16);
    EXPECT_EQ(source.GetDisplayStyle(), dsIdStr);
    EXPECT_EQ(source.PullDownDisplayStyle, pdsTreeList);
    EXPECT_EQ(source.HelpDisplayStyle, hsTreeList);
    EXPECT_EQ(source.GetTabTextDisplayStyle(), texds_Caption_Text_Units);
    EXPECT_EQ(source.ExportOptions, 3);
    EXPECT_EQ(ProjectPartsToWord(source.GetProjectParts()), 1u << pp_Zone);
    // The handler is kept by name, and GetText calls it with displayText false, hence "edited".
    EXPECT_EQ(source.OnGetTextMethod, u"FieldGetText");
    EXPECT_EQ(source.GetText(), u"edited");
}

TEST_F(QNFieldResource, ReferencesAreFixedUpAfterLoading)
{
    const TTestQNField& copy = FieldNamed(u"Copy");
    // Loose comes after Copy in the text, so this link can only be resolved once the whole form
    // has been read.
    EXPECT_EQ(copy.SourceField(), &FieldNamed(u"Source"));
    EXPECT_EQ(copy.LinkedQNField(), &FieldNamed(u"Loose"));
    EXPECT_EQ(copy.InherOptions(), (TInherOptions { io_Caption, io_Hint, io_Units }));
    EXPECT_EQ(copy.InherEventOptions(), TInherEventOptions { io_OnGetText });
    // With io_Caption, io_Hint and io_Units set, Copy's own Caption, Hint and Units from the
    // resource give way to Source's values.
    EXPECT_EQ(copy.GetCaption(), u"Dlugosc m!=");
    EXPECT_EQ(copy.GetUnits(), u"m");
    EXPECT_EQ(copy.GetRawHint(), u"Dlugosc przewodu");
    // GetDisplayText calls the same handler with displayText true.
    EXPECT_EQ(copy.GetDisplayText(), u"shown");
    // A hint equal to the caption is not kept.
    EXPECT_EQ(FieldNamed(u"Loose").StoredHint(), u"");
}

TEST_F(QNFieldResource, IsWrittenBackWithItsStoredConditions)
{
    // The written text is compared whole, so any change in property order, value format or stored
    // conditions fails the test.
    EXPECT_EQ(WrittenResourceText(*Form), String(WrittenFieldsForm));
}

} // namespace

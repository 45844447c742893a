/*
 * Tests how fields attach to a record on the fixture's form, and how the record is written.
 * Reading the form puts Name and City into Rec in order and leaves Loose in no record. The writer
 * nests a record's fields under it, SetIndex reorders fields within the record, and freeing either
 * side detaches the other. A name already in the record, even in another case, is refused with one
 * message box that names the other form's field. The refused field stays in no record.
 */
#include "tests/records/RecordFixture.h"

#include "platform/classes/Writer.h"
#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Utf.h"
#include "resources/ProgramResources.h"
#include "tools/messages/Messages.h"

namespace {

TEST_F(RecordFixture, FieldsJoinTheirRecordAsTheyAreRead)
{
    ASSERT_NE(Rec, nullptr);
    // Rec holds Name and City only; Loose sits on the same form but belongs to no record.
    ASSERT_EQ(Rec->GetFieldCount(), 2);
    EXPECT_EQ(Rec->GetField(0), Name);
    EXPECT_EQ(Rec->GetField(1), City);
    EXPECT_EQ(Name->Record(), Rec);
    EXPECT_EQ(Name->GetParentComponent(), Rec);
    EXPECT_EQ(City->GetIndex(), 1);
    EXPECT_EQ(Loose->Record(), nullptr);
    EXPECT_FALSE(Loose->HasParent());
    // A field in no record reports index -1.
    EXPECT_EQ(Loose->GetIndex(), -1);
    EXPECT_TRUE(Rec->HasField(City));
    EXPECT_FALSE(Rec->HasField(Loose));
    EXPECT_EQ(Rec->GetCaption(), u"Osoba");
    // With two fields, index 2 is past the end, so the lookup throws instead of returning null.
    EXPECT_THROW(Rec->GetField(2), EListError);
}

TEST_F(RecordFixture, FieldsAreWrittenAsChildrenOfTheirRecord)
{
    std::vector<TComponent*> children;
    // The form is passed as root; the callback collects what the record writes as its children,
    // which must be its fields alone.
    Rec->GetChildren([&](TComponent* child) { children.push_back(child); }, Form.get());
    EXPECT_EQ(children, (std::vector<TComponent*> { Name, City }));
    children.clear();
    Form->GetChildren([&](TComponent* child) { children.push_back(child); }, Form.get());
    // At form level only the record and the loose field appear; Name and City are not listed a
    // second time.
    EXPECT_EQ(children, (std::vector<TComponent*> { Rec, Loose }));
}

TEST_F(RecordFixture, SetIndexMovesTheFieldInItsRecord)
{
    City->SetIndex(0);
    EXPECT_EQ(Rec->GetField(0), City);
    EXPECT_EQ(Name->GetIndex(), 1);
    // With two fields the valid indexes are 0 and 1, so moving to 2 throws.
    EXPECT_THROW(City->SetIndex(2), EListError);
}

TEST_F(RecordFixture, ARecordFreesTheFieldsStillAttached)
{
    // Deleting the record also frees the fields still in it, so the form no longer finds them;
    // Loose, in no record, survives.
    delete Rec;
    EXPECT_EQ(Form->FindComponent(u"FieldName"), nullptr);
    EXPECT_EQ(Form->FindComponent(u"FieldCity"), nullptr);
    EXPECT_EQ(Form->FindComponent(u"Loose"), Loose);
}

TEST_F(RecordFixture, AFreedFieldLeavesItsRecord)
{
    // Deleting a field removes it from the record's list and from its name lookup.
    delete Name;
    ASSERT_EQ(Rec->GetFieldCount(), 1);
    EXPECT_EQ(Rec->GetField(0), City);
    EXPECT_EQ(Rec->FindFieldByNameIndexed(u"FieldName"), nullptr);
}

TEST_F(RecordFixture, ADuplicateNameIsRefusedWithMessage1945)
{
    // Loads the program's texts and turns messages on, so the refusal reaches the scripted boxes
    // with its text.
    InstallStringTable(StringTableSource());
    MessagesEnabled = true;
    TScriptedMessageBoxes boxes;
    TTestRecordForm other(nullptr);
    other.SetName(u"Inne");
    auto* twin = new TTestField(&other);
    twin->SetName(u"fieldNAME");
    // fieldNAME differs from FieldName only in case, yet SetRecord refuses it: one box names
    // Inne.fieldNAME, the twin stays in no record and the count stays 2.
    twin->SetRecord(Rec);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find(u"Inne.fieldNAME"), String::npos) << StringToUtf8(boxes.Boxes[0].Text);
    EXPECT_EQ(twin->Record(), nullptr);
    EXPECT_EQ(Rec->GetFieldCount(), 2);
    // A field with a new name still joins after a refusal, adds no box and takes the next index,
    // 2.
    Loose->SetRecord(Rec);
    EXPECT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(Loose->GetIndex(), 2);
}

} // namespace

namespace {

TEST_F(RecordFixture, TheRecordIsWrittenWithItsFieldsInside)
{
    Rec->SetHint(u"Dane osoby");
    Rec->SetFontColor(clRed);
    // The word 0x0006 is written as the set [pp_Plan, pp_BC] and must read back as the same word.
    Rec->SetProjectParts(WordToProjectParts(0x0006));
    const String written = WrittenResourceText(*Form);
    TTestRecordForm copy(nullptr);
    ReadResourceText(copy, StringToUtf8(written));
    auto* rec = static_cast<TQNDBRecord*>(copy.FindComponent(u"Rec"));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->GetFieldCount(), 2);
    // GetCaption gives Osoba, but the caption is written and read back in its stored form with a
    // leading ^.
    EXPECT_EQ(rec->StoredCaption(), u"^Osoba");
    EXPECT_EQ(ProjectPartsToWord(rec->GetProjectParts()), 0x0006);
    EXPECT_EQ(rec->GetFontColor(), clRed);
    // The record's own properties come first, then its fields in record order inside its block;
    // Loose is written at form level after the record.
    EXPECT_EQ(written, u"object Osoby: TTestRecordForm\n"
                                  u"  object Rec: TQNDBRecord\n"
                                  u"    Caption = '^Osoba'\n"
                                  u"    Hint = 'Dane osoby'\n"
                                  u"    FontColor = 255\n"
                                  u"    ProjectParts = [pp_Plan, pp_BC]\n"
                                  u"    object FieldName: TTestField\n"
                                  u"    end\n"
                                  u"    object FieldCity: TTestField\n"
                                  u"    end\n"
                                  u"  end\n"
                                  u"  object Loose: TTestField\n"
                                  u"  end\n"
                                  u"end\n");
}

} // namespace

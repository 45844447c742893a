/*
 * Tests the record's field lookups: by name, through the name index, by CRC of the name or full
 * name, and by path. It checks that the index and the plain search keep up with renames, attach,
 * detach and fields of other owners that come to share a name. It also checks how the record
 * stores and reads its hint against its caption. The fixture record holds Name and City, and Loose
 * stays outside it.
 */
#include "tests/records/RecordFixture.h"

#include "objects/StrCrc.h"
#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "resources/ProgramResources.h"
#include "tools/messages/Messages.h"
#include "platform/rtl/Utf.h"

#include <functional>

namespace {

struct TFindCase {
    const char* Name;
    std::function<TCustomQNField*(TQNDBRecord&)> Find;
    bool FindsCity;
};

// The rows show that name, index and path lookups ignore case, while CRC lookups depend on it. The
// full-name CRC is taken over the owner's class name followed by the field name. A path uses a
// backslash as separator, not a dot.
const TFindCase kFindCases[] = {
    { "name", [](TQNDBRecord& r) { return r.FindFieldByName(u"fieldcity"); }, true },
    { "name unknown", [](TQNDBRecord& r) { return r.FindFieldByName(u"Loose"); }, false },
    { "indexed", [](TQNDBRecord& r) { return r.FindFieldByNameIndexed(u"FIELDCITY"); }, true },
    { "indexed unknown", [](TQNDBRecord& r) { return r.FindFieldByNameIndexed(u"Field"); }, false },
    { "crc32", [](TQNDBRecord& r) { return r.FindFieldByNameCrc(StrCrc32(u"FieldCity")); }, true },
    { "crc32 of another case", [](TQNDBRecord& r) { return r.FindFieldByNameCrc(StrCrc32(u"fieldcity")); }, false },
    { "crc16", [](TQNDBRecord& r) { return r.FindFieldByNameCrc16(StrCrc16(u"FieldCity")); }, true },
    { "full name crc", [](TQNDBRecord& r) { return r.FindFieldByFullNameCrc(StrCrc32(u"TTestRecordFormFieldCity")); }, true },
    { "full name crc by owner name", [](TQNDBRecord& r) { return r.FindFieldByFullNameCrc(StrCrc32(u"OsobyFieldCity")); }, false },
    { "path", [](TQNDBRecord& r) { return r.FindFieldByPath(u"osoby\\FIELDCITY"); }, true },
    { "path with a dot", [](TQNDBRecord& r) { return r.FindFieldByPath(u"Osoby.FieldCity"); }, false },
};

class RecordFind : public RecordFixture, public ::testing::WithParamInterface<TFindCase> {};

TEST_P(RecordFind, FindsTheFieldOrNil)
{
    TCustomQNField* found = GetParam().Find(*Rec);
    // Each row either finds the fixture's City or returns null.
    EXPECT_EQ(found, GetParam().FindsCity ? City : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFind, ::testing::ValuesIn(kFindCases), CaseName());

TEST_F(RecordFixture, TheNameIndexFollowsARename)
{
    ASSERT_EQ(Rec->FindFieldByNameIndexed(u"FieldName"), Name);
    // A rename updates both the name index and the CRC lookup.
    Name->SetName(u"FieldFirst");
    EXPECT_EQ(Rec->FindFieldByNameIndexed(u"FieldName"), nullptr);
    EXPECT_EQ(Rec->FindFieldByNameIndexed(u"fieldfirst"), Name);
    EXPECT_EQ(Rec->FindFieldByNameCrc(StrCrc32(u"FieldFirst")), Name);
}

// The plain find and the check of a joining field answer by the names as they are now.
TEST_F(RecordFixture, FindAndAttachCheckFollowARename)
{
    // Messages are enabled with a string table installed, so the refused attach below shows a box,
    // which TScriptedMessageBoxes collects.
    InstallStringTable(StringTableSource());
    MessagesEnabled = true;
    TScriptedMessageBoxes boxes;
    ASSERT_EQ(Rec->FindFieldByName(u"FieldName"), Name);
    Name->SetName(u"FieldFirst");
    EXPECT_EQ(Rec->FindFieldByName(u"fieldname"), nullptr);
    EXPECT_EQ(Rec->FindFieldByName(u"FIELDFIRST"), Name);
    TTestRecordForm other(nullptr);
    auto* oldName = new TTestField(&other);
    oldName->SetName(u"FieldName");
    // The rename freed FieldName, so a field of another form can join under it.
    oldName->SetRecord(Rec);
    EXPECT_EQ(oldName->Record(), Rec);
    auto* newName = new TTestField(&other);
    // This name clashes with FieldFirst when case is ignored, so the attach is refused and one box
    // is shown.
    newName->SetName(u"fieldFirst");
    newName->SetRecord(Rec);
    EXPECT_EQ(newName->Record(), nullptr);
    EXPECT_EQ(boxes.Boxes.size(), 1u);
    // Detached before its owner `other` goes out of scope.
    oldName->SetRecord(nullptr);
}

TEST_F(RecordFixture, TheNameIndexFollowsAttachAndDetach)
{
    ASSERT_EQ(Rec->FindFieldByNameIndexed(u"Loose"), nullptr);
    Loose->SetRecord(Rec);
    EXPECT_EQ(Rec->FindFieldByNameIndexed(u"Loose"), Loose);
    City->SetRecord(nullptr);
    EXPECT_EQ(Rec->FindFieldByNameIndexed(u"FieldCity"), nullptr);
    // The count is the original two, plus Loose, minus City.
    EXPECT_EQ(Rec->GetFieldCount(), 2);
}

// Fields of two owners can come to share a name by a rename; the one first in the
// field list answers, by the order SetIndex gives, and the other once it leaves.
TEST_F(RecordFixture, NamesakesAnswerInListOrder)
{
    // The loop runs once detaching the namesake and once deleting it; both must leave first as the
    // answer.
    for (bool freeFirst : { false, true }) {
        TTestRecordForm other(nullptr);
        TTestRecordForm third(nullptr);
        auto* namesake = new TTestField(&other);
        namesake->SetName(u"Other");
        namesake->SetRecord(Rec);
        auto* first = new TTestField(&third);
        first->SetName(u"First");
        first->SetRecord(Rec);
        ASSERT_EQ(Rec->FindFieldByName(u"First"), first);
        // The namesake joined earlier and stands first in the list, so it answers for both the
        // plain and the indexed lookup.
        namesake->SetName(u"FIRST");
        EXPECT_EQ(Rec->FindFieldByName(u"first"), namesake);
        EXPECT_EQ(Rec->FindFieldByNameIndexed(u"first"), namesake);
        // Moving the namesake to first's index puts first ahead of it.
        namesake->SetIndex(first->GetIndex());
        EXPECT_EQ(Rec->FindFieldByName(u"first"), first);
        first->SetIndex(Rec->GetFieldCount() - 1);
        EXPECT_EQ(Rec->FindFieldByName(u"first"), namesake);
        if (freeFirst)
            delete namesake;
        else
            namesake->SetRecord(nullptr);
        EXPECT_EQ(Rec->FindFieldByName(u"First"), first) << freeFirst;
        first->SetRecord(nullptr);
        EXPECT_EQ(Rec->FindFieldByName(u"First"), nullptr);
    }
}

struct THintCase {
    const char* Caption;
    const char16_t* Hint;
    const char16_t* Stored;
    const char16_t* Read;
};

TEST_F(RecordFixture, HintRules)
{
    // A hint equal to the caption's text, or given as "@123", is not stored and reads as the
    // caption. With a caption starting "^^" and an empty hint, the hint reads back with one caret.
    const THintCase cases[] = {
        { "^Osoba", u"Osoba", u"", u"Osoba" },
        { "^Osoba", u"@123", u"", u"Osoba" },
        { "^Osoba", u"Dane osoby", u"Dane osoby", u"Dane osoby" },
        { "^^Osoba", u"", u"", u"^Osoba" },
    };
    for (const THintCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        // Reset to another hint so each row starts from a changed state, whatever the previous row
        // left.
        Rec->SetHint(u"x");
        Rec->SetCaption(Utf8ToString(c.Caption));
        Rec->SetHint(c.Hint);
        EXPECT_EQ(Rec->StoredHint(), c.Stored);
        EXPECT_EQ(Rec->GetHint(), c.Read);
    }
}

} // namespace
